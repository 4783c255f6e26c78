#pragma once
#include <limits.h>
#include <signal.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorpel {

class Tape;

// Blocks, for its lifetime, the signals that stop a run from outside in this
// thread: Ctrl-C, kill, timeout, a hang-up (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT). A unit writing to a regular file or a pipe holds them during each
// write, so that a run stopped at any moment stops between two writes: a
// write cut short by a stop would leave a piece of a line. (Not a terminal or
// a socket, where a write may wait on a user or a network, and a stop must
// not wait with it; SIGKILL cannot be held.) Every other thread keeps them
// blocked all the time (Pipeline), so that they reach the writing thread.
class HeldStopSignals {
 public:
  HeldStopSignals();
  HeldStopSignals(const HeldStopSignals&) = delete;
  HeldStopSignals& operator=(const HeldStopSignals&) = delete;
  ~HeldStopSignals();

 private:
  sigset_t old_;
};

// A buffered output unit: standard output, standard error, or (for tests) a
// string that captures everything written. No locale, no iostreams on the
// per-record path.
//
// A unit writing to a file delivers its text in whole lines, so that a run
// stopped at any moment (killed, or out of power) leaves only whole lines: the
// text is cut into pieces, each running from the end of the one before to the
// first line end at or after its kFlushAt-th character, and a piece is
// delivered as soon as its line end is written (the pieces written at once in
// one system call); flush() delivers the rest. The pieces depend on the text
// alone, not on how it was cut into writes, so writing a text at once or in
// parts makes the same deliveries at the same places, and standard output and
// standard error sharing one file interleave the same way.
//
// To a pipe, what is delivered at once is written in parts of at most
// kPipeAtomic characters that each end at a line end: the system writes such
// a part whole or not at all, so not even SIGKILL leaves a piece of a line in
// the pipe. A line longer than kPipeAtomic is written in one part of its own,
// which a stop held off by HeldStopSignals cannot cut, but SIGKILL can.
class Out {
 public:
  static constexpr int kCapture = -1;
  static constexpr std::size_t kFlushAt = std::size_t{1} << 16;
  // The longest write that the system makes whole into a pipe.
  static constexpr std::size_t kPipeAtomic = PIPE_BUF;

  explicit Out(int fd = kCapture, bool owns_fd = false);
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;
  ~Out();

  void write(std::string_view s);
  void put(char c);
  // Delivers everything written, a last line without its line end too.
  void flush();

  // From now on every write goes to tape, as its unit `unit` (0 standard
  // output, 1 standard error), instead of the buffer; nullptr ends that.
  void set_tape(Tape* tape, int unit) {
    tape_ = tape;
    unit_ = unit;
  }
  // Holds what is written instead of delivering it, for a response whose
  // first line depends on how the run ends, until release(), however long it
  // grows up to max characters (0: no bound): up to memory characters in
  // memory, the rest in a temporary file (see open_unnamed_temporary), so that
  // memory stays bounded. flush() delivers nothing while held. A unit that
  // captures keeps it all in memory.
  void hold(std::size_t memory, std::uint64_t max = 0);
  bool held() const { return held_; }
  // The characters held (in memory and in the file).
  std::uint64_t held_size() const { return spilled_ + buf_.size(); }
  // Ends the hold: first goes before the held text, and both are delivered.
  void release(std::string_view first);
  // The errno of the first failure to make or write the temporary file, 0
  // while everything held is kept; past_limit() when the held text grew
  // beyond its bound. After either the held text is lost, its temporary file
  // closed at once (its space freed): what is written while held from then on
  // is dropped.
  int hold_error() const { return hold_error_; }
  bool past_limit() const { return past_limit_; }
  // Whether the held text was lost, for either reason.
  bool held_lost() const { return hold_error_ != 0 || past_limit_; }
  // The bound of the held text (0: none).
  std::uint64_t hold_max() const { return hold_max_; }
  // Drops the text held so far (in memory and in the file); still held, and
  // what is written from now on is kept again.
  void discard_held();
  // The temporary file of the held text, -1 while none; its text comes
  // before text(). For a fault handler, which may only make system calls.
  int held_file() const { return spill_fd_; }
  // From now on what is written is counted but dropped: neither delivered
  // nor captured. What was written before stays.
  void drop_writes() { dropping_ = true; }
  // Ends drop_writes(): what is written from now on is kept again.
  void keep_writes() { dropping_ = false; }

  // Everything written so far (capture mode only).
  const std::string& text() const { return buf_; }
  void clear_text() { buf_.clear(); }
  bool capturing() const { return fd_ == kCapture; }
  // Characters written since the unit was made.
  unsigned long long written() const { return written_; }
  // Characters in the buffer, not yet delivered.
  std::size_t buffered() const { return buf_.size(); }

  // The errno of the first write that failed (closed pipe, full disk), 0 while
  // everything written has been delivered. After a failure the buffered text
  // is dropped.
  int error() const { return error_; }

 private:
  int fd_;
  bool owns_fd_;
  bool regular_file_ = false;  // fd_ is a regular file
  bool pipe_ = false;          // fd_ is a pipe
  unsigned long long written_ = 0;
  std::string buf_;
  // The buffer from here on holds no line end that ends a piece (searched).
  std::size_t searched_ = 0;
  int error_ = 0;
  Tape* tape_ = nullptr;
  int unit_ = 0;
  bool held_ = false;
  bool dropping_ = false;
  std::size_t hold_limit_ = 0;
  std::uint64_t hold_max_ = 0;
  bool past_limit_ = false;
  int spill_fd_ = -1;
  std::uint64_t spilled_ = 0;  // characters in the temporary file
  int hold_error_ = 0;
  // Ends holding text after a failure: drops the held text and closes the
  // temporary file.
  void lose_held();
  void after_write();
  // Moves the held text of the buffer to the temporary file.
  void spill();
  // Delivers the complete pieces in the buffer.
  void deliver_pieces();
  // Writes n characters of the buffer's start to the file.
  void send(std::size_t n);
  // Writes the n characters at from of the buffer, holding the stop signals
  // for a regular file or a pipe; false (the buffer dropped) when the write
  // fails.
  bool write_part(std::size_t from, std::size_t n);
};

// A new file for temporary text, open for reading and writing, that has no
// name (or loses it at once), so that the system removes it when it is closed
// or the process ends, however it ends (a stop from outside, SIGKILL, a
// fault): in the directory that TMPDIR names, else /tmp. Only a file system
// without unnamed files gives it a name for an instant, during which a stop
// from outside waits but SIGKILL cannot be held off. -1 with errno set when
// none can be made.
int open_unnamed_temporary();

// The writes of standard output and standard error kept for later, in their
// order: the text of each unit and, for every write, its unit and where it
// ended. Played into two units later, it delivers what the very same writes
// would deliver, at the same places: two units sharing one file interleave
// the same way. The storage is reused after clear().
class Tape {
 public:
  // A place on the tape: the number of writes and the length of each text.
  struct Pos {
    std::size_t writes = 0, out = 0, err = 0;
  };

  void add(int unit, std::string_view s) {
    std::string& t = text_[unit != 0];
    t.append(s);
    marks_.push_back(static_cast<std::uint64_t>(t.size()) | (unit != 0 ? kErrBit : 0));
  }
  Pos pos() const { return {marks_.size(), text_[0].size(), text_[1].size()}; }
  void clear() {
    text_[0].clear();
    text_[1].clear();
    marks_.clear();
  }
  // Makes the writes from `from` to `to` again into out (unit 0) and err
  // (unit 1).
  void play(Out& out, Out& err, Pos from, Pos to) const;

 private:
  static constexpr std::uint64_t kErrBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kEndMask = kErrBit - 1;
  std::string text_[2];
  // End of each write in its unit's text, kErrBit for unit 1.
  std::vector<std::uint64_t> marks_;
};

inline void Out::write(std::string_view s) {
  written_ += s.size();
  if (dropping_) return;
  if (tape_ != nullptr) {
    tape_->add(unit_, s);
    return;
  }
  buf_.append(s);
  if (held_ || (fd_ != kCapture && buf_.size() >= kFlushAt)) after_write();
}

inline void Out::put(char c) {
  ++written_;
  if (dropping_) return;
  if (tape_ != nullptr) {
    tape_->add(unit_, std::string_view(&c, 1));
    return;
  }
  buf_.push_back(c);
  if (held_ || (fd_ != kCapture && buf_.size() >= kFlushAt)) after_write();
}

}  // namespace vorpel
