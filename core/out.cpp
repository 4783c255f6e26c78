#include "core/out.h"

#include <unistd.h>

#include <cerrno>

namespace vorpel {

namespace {
constexpr std::size_t kFlushAt = 1 << 16;
}

Out::Out(int fd, bool owns_fd) : fd_(fd), owns_fd_(owns_fd) {
  if (fd_ != kCapture) buf_.reserve(kFlushAt + 4096);
}

Out::~Out() {
  release({});
  flush();
  if (owns_fd_) ::close(fd_);
}

void Out::write(std::string_view s) {
  written_ += s.size();
  buf_.append(s);
  after_write();
}

void Out::put(char c) {
  ++written_;
  buf_.push_back(c);
  after_write();
}

void Out::after_write() {
  if (held_) {
    if (buf_.size() > hold_limit_) release({});
  } else if (fd_ != kCapture && buf_.size() >= kFlushAt) {
    flush();
  }
}

void Out::hold(std::size_t limit) {
  held_ = true;
  hold_limit_ = limit;
}

void Out::release(std::string_view first) {
  if (!held_) return;
  held_ = false;
  written_ += first.size();
  buf_.insert(0, first);
  flush();
}

void Out::flush() {
  if (fd_ == kCapture || held_) return;
  std::size_t done = 0;
  while (done < buf_.size()) {
    ssize_t n = ::write(fd_, buf_.data() + done, buf_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error_ == 0) error_ = errno;
      break;  // the reader has gone or the disk is full; nothing more can be delivered
    }
    done += static_cast<std::size_t>(n);
  }
  buf_.clear();
}

}  // namespace vorpel
