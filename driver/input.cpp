/*
 * Splits the bytes of a file descriptor into lines held in one reused buffer. next_line scans the
 * bytes already buffered for a line end, and only when none is found moves the partial line to the
 * front, doubles the buffer if it is full, and reads more. from_text fills the buffer at once and
 * marks the end of input, so its lines never reach read.
 */
#include "driver/input.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vorpel {

namespace {
constexpr std::size_t kChunk = std::size_t{1} << 16;
}

Input::Input(int fd) : fd_(fd) { buf_.resize(kChunk); }

Input Input::from_text(std::string text, long fail_at_line) {
  Input in;
  in.buf_ = std::move(text);
  in.end_ = in.buf_.size();
  in.eof_ = true;
  in.fail_at_ = fail_at_line;
  return in;
}

Input::Status Input::next_line(std::string_view& line) {
  // The simulated failure is checked before any scan, so that line is never delivered and lines_
  // does not advance.
  if (fail_at_ > 0 && lines_ + 1 == fail_at_) {
    read_error_ = EIO;
    return Status::error;
  }
  for (;;) {
    const char* data = buf_.data();
    if (pos_ < end_) {
      const void* nl = std::memchr(data + pos_, '\n', end_ - pos_);
      // At end of input a last line without '\n' is delivered whole, and ended_ records false.
      if (nl != nullptr || eof_) {
        const std::size_t stop = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - data) : end_;
        std::size_t len = stop - pos_;
        if (len > 0 && data[pos_ + len - 1] == '\r') --len;
        if (len > kMaxLine) return Status::too_long;
        line = std::string_view(data + pos_, len);
        pos_ = nl ? stop + 1 : end_;
        ended_ = nl != nullptr;
        ++lines_;
        return Status::ok;
      }
      // A line without its end yet; a line end and a carriage return may follow.
      if (end_ - pos_ > kMaxLine + 1) return Status::too_long;
    } else if (eof_) {
      return Status::eof;
    }
    // Move the partial line to the front, grow when it fills the buffer, read more.
    if (pos_ > 0) {
      std::memmove(buf_.data(), data + pos_, end_ - pos_);
      end_ -= pos_;
      pos_ = 0;
    }
    // From 64 KiB the buffer grows to 128 KiB, then 256 KiB, until the partial line fits.
    if (end_ == buf_.size()) buf_.resize(buf_.size() * 2);
    ssize_t n;
    do {
      n = ::read(fd_, buf_.data() + end_, buf_.size() - end_);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
      read_error_ = errno;
      return Status::error;
    }
    if (n == 0) eof_ = true;
    end_ += static_cast<std::size_t>(n);
  }
}

}  // namespace vorpel
