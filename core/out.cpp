#include "core/out.h"

#include <unistd.h>

#include <cerrno>

namespace vorpel {

Out::Out(int fd, bool owns_fd) : fd_(fd), owns_fd_(owns_fd) {
  if (fd_ != kCapture) buf_.reserve(kFlushAt + 4096);
}

Out::~Out() {
  flush();
  if (owns_fd_) ::close(fd_);
}

void Out::flush() {
  if (fd_ == kCapture) return;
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
