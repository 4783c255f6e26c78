#pragma once
#include <string>
#include <string_view>

namespace vorpel {

// A buffered output unit: standard output, standard error, or (for tests) a
// string that captures everything written. No locale, no iostreams on the
// per-record path.
class Out {
 public:
  static constexpr int kCapture = -1;
  explicit Out(int fd = kCapture, bool owns_fd = false);
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;
  ~Out();

  void write(std::string_view s);
  void put(char c);
  void flush();

  // Holds what is written instead of delivering it, for a response whose
  // first line depends on how the run ends, until release(); once more than
  // limit characters are held they are delivered as they are and the unit
  // delivers as usual from then on. flush() delivers nothing while held.
  void hold(std::size_t limit);
  bool held() const { return held_; }
  // Ends the hold: first goes before the held text, and both are delivered.
  void release(std::string_view first);

  // Everything written so far (capture mode only).
  const std::string& text() const { return buf_; }
  void clear_text() { buf_.clear(); }
  bool capturing() const { return fd_ == kCapture; }
  // Characters written since the unit was made.
  unsigned long long written() const { return written_; }

  // The errno of the first write that failed (closed pipe, full disk), 0 while
  // everything written has been delivered. After a failure the buffered text
  // is dropped.
  int error() const { return error_; }

 private:
  int fd_;
  bool owns_fd_;
  unsigned long long written_ = 0;
  std::string buf_;
  int error_ = 0;
  bool held_ = false;
  std::size_t hold_limit_ = 0;
  void after_write();
};

}  // namespace vorpel
