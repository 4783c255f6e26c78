#include "driver/pipeline.h"

#include <pthread.h>
#include <sched.h>
#include <setjmp.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>

namespace vorpel {

namespace {

// A block closes at this many records or state calculations: large enough
// that handing blocks over (waking a worker is a system call) costs little
// beside the reading of the records, small enough that every worker gets
// blocks from a file of a few thousand records.
constexpr int kBlockRecords = 256;
constexpr int kBlockWeight = 256;
constexpr int kMaxThreads = 256;

// The guard of the calculation running on this thread, if any.
thread_local sigjmp_buf* guard = nullptr;

enum class Guarded { ok, threw, trapped };

// Runs f. An exception ends it (kept in error), and so does a floating-point
// trap: the handler jumps back here, and the thread gets its floating-point
// environment back (the handler ran with the default one) and may take
// SIGFPE again.
template <class F>
Guarded guarded(const fenv_t& env, std::exception_ptr& error, F&& f) {
  sigjmp_buf jb;
  if (sigsetjmp(jb, 0) != 0) {
    guard = nullptr;
    sigset_t fpe;
    sigemptyset(&fpe);
    sigaddset(&fpe, SIGFPE);
    pthread_sigmask(SIG_UNBLOCK, &fpe, nullptr);
    fesetenv(&env);
    return Guarded::trapped;
  }
  guard = &jb;
  try {
    f();
  } catch (...) {
    guard = nullptr;
    error = std::current_exception();
    return Guarded::threw;
  }
  guard = nullptr;
  return Guarded::ok;
}

// The mapping of a settled record into run.data again, finished as the
// reader finishes it: a function of the input values alone, and settling has
// validated them, so it writes nothing. (A record that writes diagnostics is
// never mapped again.)
void map_again(Run& run, Driver& drv, const RecordRun& rec) {
  for (int i = 1; i <= nx; ++i) drv.x.at(i) = rec.x[static_cast<std::size_t>(i - 1)];
  map_record(run, drv);
  finish_tax_unit(run.data);
}

}  // namespace

void leave_guarded_trap() {
  if (guard != nullptr) siglongjmp(*guard, 1);
}

Pipeline::Next next_record(Run& run, Driver& drv, Pipeline* pipe, RecordRun& rec) {
  if (pipe != nullptr) return pipe->next(rec);
  if (drv.last || (drv.inp == Mode::query && run.nrec > 0)) return Pipeline::Next::end;
  return read_record(run, drv) ? Pipeline::Next::settle : Pipeline::Next::end;
}

int thread_count(const char* setting, int cores) {
  if (setting != nullptr && *setting != '\0') {
    // The digits' value, held at kMaxThreads + 1 once it is above kMaxThreads.
    long n = 0;
    const char* p = setting;
    for (; *p >= '0' && *p <= '9'; ++p) n = std::min<long>(n * 10 + (*p - '0'), kMaxThreads + 1);
    if (*p == '\0' && n >= 1) return static_cast<int>(std::min<long>(n, kMaxThreads));
  }
  return std::clamp(cores, 1, kMaxThreads);
}

int thread_count_from_environment() {
  int cores = 1;
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) cores = CPU_COUNT(&set);
  return thread_count(std::getenv("VORPEL_THREADS"), cores);
}

Pipeline::Pipeline(Run& run, Driver& drv, int workers)
    : run_(run),
      drv_(drv),
      workers_(workers),
      reader_(std::make_unique<Run>()),
      iu_(run.iu),
      web_mode_(run.web_mode),
      psubr_(run.psubr),
      data_(run.data) {
  fegetenv(&env_);
  reader_->iu = iu_;
  reader_->web_mode = web_mode_;
  reader_->psubr = psubr_;
  reader_->data = data_;
  reader_->nrec = run_.nrec;
  Settled::of(run_).into(*reader_);
  // Blocks are made when the reader first comes to them.
  ring_.resize(static_cast<std::size_t>(8 * workers + 8));
}

Pipeline::~Pipeline() {
  {
    std::lock_guard<std::mutex> l(m_);
    stop_ = true;
  }
  abandon_ = true;
  work_cv_.notify_all();
  for (std::thread& t : threads_) t.join();
}

// ------------------------------------------------------------------ reader

void Pipeline::read_one(Block& b) {
  Run& r = *reader_;
  Slot& s = b.slots[static_cast<std::size_t>(b.n)];
  s.kind = Kind::calc;
  s.pre_begin = b.prefix.pos();
  try {
    if (!read_record(r, drv_)) {
      // What the reader wrote at the end is written after the records.
      input_ended_ = true;
      s.kind = Kind::end;
      s.pre_settle = s.pre_end = b.prefix.pos();
      s.notices = drv_.notices;
      ++b.n;
      return;
    }
  } catch (...) {
    stop_error_ = std::current_exception();
    s.kind = Kind::stop;
  }
  s.pre_settle = b.prefix.pos();
  if (s.kind == Kind::calc) {
    before_ = {r.nrec, Settled::of(r), drv_.isfirst, drv_.last, drv_.first_level, drv_.notices};
    switch (guarded(env_, stop_error_, [&] { settle_record(r, drv_, s.rec); })) {
      case Guarded::ok:
        break;
      case Guarded::threw:
        s.kind = Kind::stop;
        break;
      case Guarded::trapped:
        s.kind = Kind::settle;
        break;
    }
  }
  s.pre_end = b.prefix.pos();
  s.notices = drv_.notices;
  ++b.n;
  if (s.kind == Kind::stop) {
    input_ended_ = true;
    return;
  }
  if (s.kind == Kind::settle) {
    barrier_ = true;
    return;
  }
  s.settled = Settled::of(r);
  const StateRange states = state_range(s.rec.state);
  b.weight += states.last - states.first + 1;
  // The state loop leaves the last state code in the record (the message of
  // an unreadable line names it).
  r.data[U::state] = states.last;
  // Diagnostics (lines, numbered files) are written from this thread.
  if (s.rec.x[0] < 0 || s.settled.idtl == 9) {
    s.kind = Kind::here;
    barrier_ = true;
  }
  if (drv_.last) input_ended_ = true;
}

void Pipeline::fill(Block& b) {
  b.slots.resize(kBlockRecords);
  b.n = 0;
  b.weight = 0;
  b.failed = -1;
  b.prefix.clear();
  reader_->out.set_tape(&b.prefix, 0);
  reader_->err.set_tape(&b.prefix, 1);
  while (b.n < kBlockRecords && b.weight < kBlockWeight && !input_ended_ && !barrier_) read_one(b);
}

void Pipeline::submit(Block& b) {
  // A worker more for each block until there are enough: a small file
  // starts no more threads than it has blocks.
  if (static_cast<int>(threads_.size()) < workers_) {
    // The worker keeps the stop signals blocked, as this thread blocks them
    // now: they reach the thread that writes (see HeldStopSignals).
    const HeldStopSignals held;
    threads_.emplace_back([this] { work(); });
  }
  {
    std::lock_guard<std::mutex> l(m_);
    b.done = false;
    ++submitted_;
  }
  work_cv_.notify_one();
}

// ------------------------------------------------------------------ workers

Pipeline::Block* Pipeline::take() {
  std::unique_lock<std::mutex> l(m_);
  work_cv_.wait(l, [&] { return stop_ || taken_ < submitted_; });
  if (stop_) return nullptr;
  return &at(taken_++);
}

void Pipeline::work() {
  fesetenv(&env_);
  auto run = std::make_unique<Run>();
  run->iu = iu_;
  run->web_mode = web_mode_;
  run->psubr = psubr_;
  run->data = data_;  // the slots the mapping does not write, as at the start
  Input none = Input::from_text({});
  Driver drv(none);
  while (Block* b = take()) {
    b->out.clear();
    run->out.set_tape(&b->out, 0);
    run->err.set_tape(&b->out, 1);
    for (int i = 0; i < b->n && !abandon_; ++i) {
      Slot& s = b->slots[static_cast<std::size_t>(i)];
      if (s.kind != Kind::calc) break;
      s.settled.into(*run);
      std::exception_ptr ignored;  // the record is calculated again on the reading thread
      const auto calculate = [&] {
        map_again(*run, drv, s.rec);
        calculate_record(*run, *drv_.calculators, s.rec);
      };
      if (guarded(env_, ignored, calculate) != Guarded::ok) {
        b->failed = i;
        break;
      }
      s.out_end = b->out.pos();
    }
    {
      std::lock_guard<std::mutex> l(m_);
      b->done = true;
    }
    done_cv_.notify_one();
  }
}

// ------------------------------------------------------------------ writer

void Pipeline::load(const Slot& s, RecordRun& rec) {
  if (s.kind == Kind::here) {
    run_.data = reader_->data;  // the reader waits at this record
  } else {
    Input none = Input::from_text({});
    Driver drv(none);
    map_again(run_, drv, s.rec);
  }
  s.settled.into(run_);
  rec = s.rec;
}

void Pipeline::resume() {
  const Slot& s = at(committed_).slots[static_cast<std::size_t>(cursor_)];
  if (s.kind == Kind::settle) {
    // Settled here after all: the reader goes on from here.
    Run& r = *reader_;
    r.data = run_.data;
    r.nrec = run_.nrec;
    Settled::of(run_).into(r);
    input_ended_ = drv_.last;
  }
  if (s.kind != Kind::calc) barrier_ = false;
  ++cursor_;
}

Pipeline::Next Pipeline::next(RecordRun& rec) {
  if (resume_) {
    resume_ = false;
    resume();
  }
  for (;;) {
    // Write what the workers have finished, in input order.
    while (committed_ < submitted_) {
      Block& b = at(committed_);
      {
        std::lock_guard<std::mutex> l(m_);
        if (!b.done) break;
      }
      for (; cursor_ < b.n; ++cursor_) {
        const Slot& s = b.slots[static_cast<std::size_t>(cursor_)];
        if (s.kind == Kind::settle) {
          b.prefix.play(run_.out, run_.err, s.pre_begin, s.pre_settle);
          run_.data = reader_->data;
          run_.nrec = before_.nrec;
          before_.settled.into(run_);
          drv_.isfirst = before_.isfirst;
          drv_.last = before_.last;
          drv_.first_level = before_.first_level;
          drv_.notices = before_.notices;
          resume_ = true;
          return Next::settle;
        }
        b.prefix.play(run_.out, run_.err, s.pre_begin, s.pre_end);
        if (s.kind == Kind::stop) std::rethrow_exception(stop_error_);
        if (s.kind == Kind::end) continue;
        if (s.kind == Kind::here || (b.failed >= 0 && cursor_ >= b.failed)) {
          load(s, rec);
          resume_ = true;
          return Next::calculate;
        }
        const Tape::Pos from = cursor_ == 0 ? Tape::Pos{} : b.slots[static_cast<std::size_t>(cursor_ - 1)].out_end;
        b.out.play(run_.out, run_.err, from, s.out_end);
        if (run_.out.error() != 0) throw OutputError{run_.out.error()};
      }
      cursor_ = 0;
      ++committed_;
    }
    // Read more records while there is room.
    if (!input_ended_ && !barrier_ && submitted_ - committed_ < ring_.size()) {
      std::unique_ptr<Block>& place = ring_[submitted_ % ring_.size()];
      if (!place) place = std::make_unique<Block>();
      Block& b = *place;
      fill(b);
      if (b.n > 0) submit(b);
      continue;
    }
    if (committed_ == submitted_) {
      run_.nrec = reader_->nrec;
      return Next::end;
    }
    std::unique_lock<std::mutex> l(m_);
    done_cv_.wait(l, [&] { return at(committed_).done; });
  }
}

}  // namespace vorpel
