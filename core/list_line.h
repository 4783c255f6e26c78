#pragma once
#include <string>
#include <string_view>

#include "core/out.h"

namespace vorpel {

// The one writer of list-style lines, used by every message and diagnostic:
// the line begins with one blank; a text item is written as stored (trailing
// blanks included); two text items in a row are joined with nothing between
// them, any other two items are separated by one blank; an integer is
// right-aligned in 11 characters; a double has 17 significant digits in a
// 25-character field: fixed notation for magnitudes from 0.1 to below 1e17
// (right-aligned in 20 characters, then five blanks), otherwise exponent
// notation with a three-digit exponent, right-aligned in 25. A negative zero
// keeps its sign. A line with no items is an empty line.
//
//   ListLine(run.msg()).t("Plan").i(52).i(1).end();
//
// Given a string, the line keeps a copy of itself there too (line end
// included), for a message that is also shown elsewhere.
class ListLine {
 public:
  explicit ListLine(Out& out, std::string* copy = nullptr) : out_(out), copy_(copy) {}
  ListLine(const ListLine&) = delete;
  ListLine& operator=(const ListLine&) = delete;

  ListLine& t(std::string_view text);
  ListLine& i(long long v);
  ListLine& d(double v);
  void end();

 private:
  enum class Last { none, text, number };
  void sep(Last next);
  void emit(std::string_view s);
  Out& out_;
  std::string* copy_;
  Last last_ = Last::none;
};

// The 25-character field of a double in a list-style line (no separator).
void format_list_double(double v, char field[26]);

}  // namespace vorpel
