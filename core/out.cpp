#include "core/out.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace vorpel {

Out::Out(int fd, bool owns_fd) : fd_(fd), owns_fd_(owns_fd) {
  if (fd_ == kCapture) return;
  buf_.reserve(2 * kFlushAt);
  struct stat st {};
  const bool known = ::fstat(fd_, &st) == 0;
  regular_file_ = known && S_ISREG(st.st_mode);
  pipe_ = known && S_ISFIFO(st.st_mode);
}

Out::~Out() {
  release({});
  flush();
  if (spill_fd_ >= 0) ::close(spill_fd_);
  if (owns_fd_) ::close(fd_);
}

void Out::after_write() {
  if (held_) {
    if (hold_max_ != 0 && !held_lost() && spilled_ + buf_.size() > hold_max_) {
      past_limit_ = true;
      lose_held();
    }
    if (buf_.size() > hold_limit_ && fd_ != kCapture) spill();
    return;
  }
  if (fd_ != kCapture && buf_.size() >= kFlushAt) deliver_pieces();
}

int open_unnamed_temporary() {
  const char* env = std::getenv("TMPDIR");
  const std::string dir = env != nullptr && *env != '\0' ? env : "/tmp";
  const int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
  // A file system without unnamed files: a named one, its name removed at
  // once (a stop from outside is held off in between).
  std::string path = dir + "/vorpel-response-XXXXXX";
  HeldStopSignals held;
  const int named = ::mkostemp(path.data(), O_CLOEXEC);
  if (named >= 0) ::unlink(path.c_str());
  return named;
}

void Out::spill() {
  if (!held_lost() && spill_fd_ < 0) {
    spill_fd_ = open_unnamed_temporary();
    if (spill_fd_ < 0) hold_error_ = errno;
  }
  std::size_t done = 0;
  while (spill_fd_ >= 0 && done < buf_.size()) {
    const ssize_t k = ::write(spill_fd_, buf_.data() + done, buf_.size() - done);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) {
      hold_error_ = k < 0 ? errno : ENOSPC;
      lose_held();
      break;
    }
    done += static_cast<std::size_t>(k);
  }
  spilled_ += done;
  buf_.clear();
}

void Out::lose_held() {
  // The space of the file is freed now, not at the end of the run: the
  // directory may be shared with other requests.
  if (spill_fd_ >= 0) ::close(spill_fd_);
  spill_fd_ = -1;
  spilled_ = 0;
  buf_.clear();
}

void Out::deliver_pieces() {
  // The end of the last complete piece: each piece ends at the first line end
  // at or after its kFlushAt-th character.
  std::size_t end = 0;
  std::size_t from = std::max(searched_, kFlushAt - 1);
  while (from < buf_.size()) {
    const void* nl = std::memchr(buf_.data() + from, '\n', buf_.size() - from);
    if (nl == nullptr) break;
    end = static_cast<std::size_t>(static_cast<const char*>(nl) - buf_.data()) + 1;
    from = end + kFlushAt - 1;
  }
  // The rest holds no line end that ends a piece (before `from` none can).
  searched_ = buf_.size();
  if (end == 0) return;
  send(end);
  searched_ -= std::min(searched_, end);
}

HeldStopSignals::HeldStopSignals() {
  sigset_t stop;
  sigemptyset(&stop);
  for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stop, s);
  pthread_sigmask(SIG_BLOCK, &stop, &old_);
}

HeldStopSignals::~HeldStopSignals() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

bool Out::write_part(std::size_t from, std::size_t n) {
  std::optional<HeldStopSignals> held;
  if (regular_file_ || pipe_) held.emplace();
  std::size_t done = 0;
  while (done < n) {
    ssize_t k = ::write(fd_, buf_.data() + from + done, n - done);
    if (k < 0) {
      if (errno == EINTR) continue;
      if (error_ == 0) error_ = errno;
      // The reader has gone or the disk is full; nothing more can be delivered.
      buf_.clear();
      searched_ = 0;
      return false;
    }
    done += static_cast<std::size_t>(k);
  }
  return true;
}

void Out::send(std::size_t n) {
  std::size_t done = 0;
  while (done < n) {
    std::size_t part = n - done;
    if (pipe_ && part > kPipeAtomic) {
      // Up to the last line end among the first kPipeAtomic characters; a
      // longer line whole.
      const char* const p = buf_.data() + done;
      const void* nl = memrchr(p, '\n', kPipeAtomic);
      if (nl == nullptr) nl = std::memchr(p + kPipeAtomic, '\n', part - kPipeAtomic);
      if (nl != nullptr) part = static_cast<std::size_t>(static_cast<const char*>(nl) - p) + 1;
    }
    if (!write_part(done, part)) return;
    done += part;
  }
  buf_.erase(0, n);
}

void Out::hold(std::size_t memory, std::uint64_t max) {
  held_ = true;
  hold_limit_ = memory;
  hold_max_ = max;
}

void Out::release(std::string_view first) {
  if (!held_) return;
  held_ = false;
  written_ += first.size();
  if (spill_fd_ < 0) {
    buf_.insert(0, first);
    flush();
    return;
  }
  // first, the text of the file, then the rest in memory: read in parts and
  // delivered in whole lines as they come.
  std::string rest = std::move(buf_);
  buf_.assign(first);
  searched_ = 0;
  if (::lseek(spill_fd_, 0, SEEK_SET) < 0 && error_ == 0) error_ = errno;
  while (error_ == 0) {
    const std::size_t had = buf_.size();
    buf_.resize(had + kFlushAt);
    ssize_t k;
    do k = ::read(spill_fd_, buf_.data() + had, kFlushAt);
    while (k < 0 && errno == EINTR);
    buf_.resize(had + static_cast<std::size_t>(std::max<ssize_t>(k, 0)));
    if (k < 0) error_ = errno;
    if (k <= 0) break;
    deliver_pieces();
  }
  ::close(spill_fd_);
  spill_fd_ = -1;
  spilled_ = 0;
  if (error_ != 0) {
    buf_.clear();
    return;
  }
  buf_.append(rest);
  flush();
}

void Out::discard_held() {
  lose_held();
  searched_ = 0;
  hold_error_ = 0;
  past_limit_ = false;
  hold_max_ = 0;
}

void Out::flush() {
  if (fd_ == kCapture || held_) return;
  searched_ = 0;
  if (!buf_.empty()) send(buf_.size());
}

void Tape::play(Out& out, Out& err, Pos from, Pos to) const {
  Out* const units[2] = {&out, &err};
  std::size_t at[2] = {from.out, from.err};
  std::size_t i = from.writes;
  while (i < to.writes) {
    // A run of writes to one unit delivers what one write of their text does.
    const std::uint64_t unit_bit = marks_[i] & kErrBit;
    std::size_t j = i + 1;
    while (j < to.writes && (marks_[j] & kErrBit) == unit_bit) ++j;
    const int u = unit_bit != 0;
    const std::size_t end = static_cast<std::size_t>(marks_[j - 1] & kEndMask);
    units[u]->write(std::string_view(text_[u]).substr(at[u], end - at[u]));
    at[u] = end;
    i = j;
  }
}

}  // namespace vorpel
