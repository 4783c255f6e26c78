#pragma once
#include <fenv.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/run.h"
#include "driver/driver.h"

namespace vorpel {

// The records of a plain data file calculated on worker threads and written
// in input order. This thread reads and settles every record (in a Run of its
// own, whose writes are kept on tape), hands the settled records to the
// workers in blocks, and plays each record's writes (the reader's, then the
// worker's) into the run's output units in input order. The output is the
// output of one thread, byte for byte, flushes included.
class Pipeline {
 public:
  enum class Next {
    end,        // every record has been written
    settle,     // settle and calculate the record in drv.x on this thread
    calculate,  // calculate the record in run.data on this thread
  };

  Pipeline(Run& run, Driver& drv, int workers);
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;
  ~Pipeline();  // stops the workers

  // Goes on until a record must be handled on this thread, after the output
  // of every record before it:
  // - calculate: a record that writes diagnostics (a negative identifier,
  //   output level 9), or one whose calculation failed on a worker (a trap, a
  //   fault): calculated here it fails the same way, with the same report.
  //   run.data, run.mtr, run.idtl, the switches and rec hold it.
  // - settle: a record whose settling trapped; run and drv hold what they
  //   held before it, so settling it here traps the same way.
  // A stop of the reader (a bad record, a bad item, an unreadable line) is
  // thrown after the output of every record before it and the reader's lines.
  // Throws OutputError when standard output fails, after the record whose
  // output failed.
  Next next(RecordRun& rec);
  // The warnings given once a run, as counted up to the record last handed
  // to this thread or stopped at (the reader may have read further).
  const Notices& notices() const { return at(committed_).slots[static_cast<std::size_t>(cursor_)].notices; }

 private:
  enum class Kind {
    calc,    // calculated by a worker
    here,    // calculated on this thread (writes diagnostics)
    settle,  // settled and calculated on this thread (its settling trapped)
    stop,    // the reader's stop: the run ends here
    end,     // the end of the input (the reader's writes there: a warning)
  };
  // What settling leaves in the Run besides run.data and the record count,
  // for the record's calculation: the marginal-rate code in force, the
  // output level and the earned-income switch.
  struct Settled {
    int mtr = 0, idtl = 0;
    double eicliff = 0;
    static Settled of(const Run& run) { return {run.mtr, run.idtl, run.psubr.extnd[ext::eicliff]}; }
    void into(Run& run) const {
      run.mtr = mtr;
      run.idtl = idtl;
      run.psubr.extnd[ext::eicliff] = eicliff;
    }
  };
  struct Slot {
    Kind kind = Kind::calc;
    RecordRun rec;  // the input values (mapped again where it is calculated)
    Settled settled;
    // The reader's writes: reading from pre_begin, settling from pre_settle.
    Tape::Pos pre_begin, pre_settle, pre_end;
    Tape::Pos out_end;  // the end of the worker's writes of this record
    Notices notices;    // the warnings counted up to this record
  };
  struct Block {
    std::vector<Slot> slots;
    int n = 0;       // records in the block
    int weight = 0;  // state calculations of its records
    Tape prefix;     // the reader's writes
    Tape out;        // the worker's writes
    int failed = -1; // the record whose calculation failed, -1 none
    bool done = false;
  };
  // What settling changes, as it was before the record being settled.
  struct Before {
    int nrec = 0;
    Settled settled;
    bool isfirst = true, last = false;
    int first_level = 0;
    Notices notices;
  };

  void fill(Block& b);
  void read_one(Block& b);
  void submit(Block& b);
  Block* take();
  void work();
  void load(const Slot& s, RecordRun& rec);
  void resume();
  Block& at(std::uint64_t seq) { return *ring_[seq % ring_.size()]; }
  const Block& at(std::uint64_t seq) const { return *ring_[seq % ring_.size()]; }

  Run& run_;
  Driver& drv_;
  const int workers_;
  std::unique_ptr<Run> reader_;
  fenv_t env_;  // the floating-point environment (traps) of every thread
  // The run's settings and record at the start, for the workers' runs.
  int iu_;
  bool web_mode_;
  Psubr psubr_;
  TaxUnit data_;

  std::vector<std::unique_ptr<Block>> ring_;
  std::vector<std::thread> threads_;
  std::mutex m_;
  std::condition_variable work_cv_, done_cv_;
  std::uint64_t submitted_ = 0, taken_ = 0, committed_ = 0;  // blocks, in input order
  bool stop_ = false;
  std::atomic<bool> abandon_{false};

  // Reader.
  bool input_ended_ = false;
  bool barrier_ = false;  // a record to be handled on this thread is queued: read no further
  std::exception_ptr stop_error_;
  Before before_;
  // Writer: the next record of block committed_ to write.
  int cursor_ = 0;
  bool resume_ = false;  // the record at the cursor was handed to this thread
};

// The next record for this thread to handle: with workers, pipe->next(rec);
// without, the next record read (settle), or the end of the input, the end
// after a record marked as the last one and after the one record of a query.
Pipeline::Next next_record(Run& run, Driver& drv, Pipeline* pipe, RecordRun& rec);

// The number of threads that calculate records: setting (the environment
// variable VORPEL_THREADS) when it is a whole number from 1 (a larger one
// than 256 is taken as 256); otherwise (absent, empty, 0, anything else)
// cores, at most 256.
int thread_count(const char* setting, int cores);
// thread_count of VORPEL_THREADS and the cores this process may run on.
int thread_count_from_environment();

// The floating-point trap handler calls this first: on a thread whose
// calculation is guarded (a worker, or the reader settling a record) it leaves
// the handler for the guard, which reports the failure; otherwise it returns.
void leave_guarded_trap();

}  // namespace vorpel
