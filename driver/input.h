#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vorpel {

// The lines of standard input, each read whole however long (up to kMaxLine
// characters), without its line end; a carriage return before the line end
// is removed. A last line without a line end still counts as a line. The
// buffer is reused, so the per-record path allocates nothing once it has
// grown to the longest line.
class Input {
 public:
  enum class Status { ok, eof, error, too_long };
  static constexpr std::size_t kMaxLine = std::size_t{1} << 20;

  explicit Input(int fd);
  // A fixed text instead of a file (tests); fail_at_line > 0 makes the read of
  // that line (1-based) a read error (EIO).
  static Input from_text(std::string text, long fail_at_line = 0);

  // The next line; the view is valid until the next call.
  Status next_line(std::string_view& line);
  // Number of lines delivered so far.
  long lines() const { return lines_; }
  // Whether the last line delivered ended with a line end (the last line of
  // an input may have none).
  bool line_ended() const { return ended_; }
  // The errno of the read that failed (Status::error), 0 while none has.
  int read_error() const { return read_error_; }
  // The characters read but not yet delivered as lines (after too_long, the
  // start of the line that is too long).
  std::string_view rest() const { return std::string_view(buf_).substr(pos_, end_ - pos_); }

 private:
  Input() = default;
  int fd_ = -1;
  std::string buf_;
  std::size_t pos_ = 0, end_ = 0;
  bool eof_ = false;
  long lines_ = 0;
  bool ended_ = false;
  long fail_at_ = 0;
  int read_error_ = 0;
};

}  // namespace vorpel
