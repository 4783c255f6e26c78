#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vorpel {

// A buffered output unit: standard output, standard error, or (for tests) a
// string that captures everything written. No locale, no iostreams on the
// per-record path.
class Out {
 public:
  static constexpr int kCapture = -1;
  static constexpr std::size_t kFlushAt = 1 << 16;  // a unit writes when it holds this much
  explicit Out(int fd = kCapture, bool owns_fd = false);
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;
  ~Out();

  void write(std::string_view s) {
    written_ += s.size();
    buf_.append(s);
    if (fd_ != kCapture && buf_.size() >= kFlushAt) flush();
  }
  void put(char c) {
    ++written_;
    buf_.push_back(c);
    if (fd_ != kCapture && buf_.size() >= kFlushAt) flush();
  }
  void flush();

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
};

}  // namespace vorpel
