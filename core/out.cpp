#include "core/out.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace vorpel {

Out::Out(int fd, bool owns_fd) : fd_(fd), owns_fd_(owns_fd) {
  if (fd_ != kCapture) buf_.reserve(kFlushAt + 4096);
}

Out::~Out() {
  release({});
  flush();
  if (owns_fd_) ::close(fd_);
}

void Out::after_write() {
  if (held_) {
    if (buf_.size() > hold_limit_) release({});
  } else if (fd_ != kCapture && buf_.size() >= kFlushAt) {
    flush();
  }
}

namespace {

bool separator(char c) { return c == ',' || c == ' ' || c == '\n'; }

}  // namespace

void Out::write_line(std::string_view s) {
  if (dropping_) {
    written_ += s.size();
    return;
  }
  if (tape_ != nullptr) {
    written_ += s.size();
    tape_->add(unit_, s, true);
    return;
  }
  for (;;) {
    // A write of its own that leaves the buffer at `limit` characters or more
    // is followed by a flush or the end of the hold.
    std::size_t limit = SIZE_MAX;
    if (held_) {
      limit = hold_limit_ + 1;
    } else if (fd_ != kCapture) {
      limit = kFlushAt;
    }
    if (buf_.size() + s.size() < limit || s.empty()) break;
    // The end of the first number or separator that reaches the limit.
    std::size_t e = limit > buf_.size() ? limit - buf_.size() : 1;
    while (e < s.size() && !separator(s[e - 1]) && !separator(s[e])) ++e;
    write(s.substr(0, e));
    s.remove_prefix(e);
  }
  if (!s.empty()) write(s);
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

void Tape::play(Out& out, Out& err, Pos from, Pos to) const {
  Out* const units[2] = {&out, &err};
  std::size_t at[2] = {from.out, from.err};
  std::size_t i = from.writes;
  while (i < to.writes) {
    // A run of writes to one unit.
    const std::uint64_t unit_bit = marks_[i] & kErrBit;
    std::size_t j = i + 1;
    while (j < to.writes && (marks_[j] & kErrBit) == unit_bit) ++j;
    const int u = unit_bit != 0;
    Out& o = *units[u];
    const std::string& t = text_[u];
    const std::size_t end = static_cast<std::size_t>(marks_[j - 1] & kEndMask);
    if (o.capturing() || o.buffered() + (end - at[u]) < Out::kFlushAt) {
      // No write of the run fills the buffer: one write does the same.
      o.write(std::string_view(t).substr(at[u], end - at[u]));
      at[u] = end;
    } else {
      for (std::size_t k = i; k < j; ++k) {
        const std::size_t e = static_cast<std::size_t>(marks_[k] & kEndMask);
        const std::string_view w = std::string_view(t).substr(at[u], e - at[u]);
        if ((marks_[k] & kLineBit) != 0) {
          o.write_line(w);
        } else {
          o.write(w);
        }
        at[u] = e;
      }
    }
    i = j;
  }
}

}  // namespace vorpel
