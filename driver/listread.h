#pragma once
#include <array>
#include <string>
#include <string_view>

namespace vorpel {

// A number as the input writes it: optional sign, digits with an optional
// point, an optional exponent with E or D ("1.5e3", "-.5", "2.", "1D-2").
// Values that are not finite ("nan", "inf", "1e999") are not numbers. scratch
// is reused for the rare forms that need rewriting.
bool parse_number(std::string_view tok, double& v, std::string& scratch);

// The items of a free-format list of numbers: items are separated by a comma
// or by blanks (a comma with blanks around it is one separator), a comma right
// after another separator (or at the start) gives an empty item, "r*c" stands
// for r copies of c and "r*" for r empty items (the count is counted down,
// never expanded), and "/" ends the list. In the stream mode a list runs over
// several lines, each line end acting as a blank. A list that is one record
// line (start_line) ends with one more empty item when the line ends in a
// comma (blanks after it aside), as a spreadsheet writes a last empty cell.
class NumberScanner {
 public:
  enum class Item { value, empty, slash, end, bad };

  // Begins a new list (forgets a pending separator and repeat count).
  void reset();
  // Continues the list on the text of a new line.
  void feed(std::string_view text) {
    t_ = text;
    p_ = 0;
  }
  // Begins a list that is the one record line text.
  void start_line(std::string_view text) {
    reset();
    feed(text);
    one_line_ = true;
  }
  // The next item; a value is stored in v. end: the text is used up.
  Item next(double& v);
  // The text of the last item that was bad (valid as long as the text fed).
  std::string_view bad_text() const { return bad_; }
  // The items left in the text, up to its end or a "/", read and counted (a
  // repeat r*c or r* as r items, not counted down): how many, and how many of
  // them are not empty (a value, or a text that is no number).
  struct Rest {
    unsigned long long items = 0, filled = 0;
  };
  Rest skip_rest();
  // Whether the text is used up (skip_rest stopped at its end, not at a "/").
  bool used_up() const { return p_ >= t_.size() && repeat_ == 0; }

 private:
  std::string_view t_;
  std::size_t p_ = 0;
  bool one_line_ = false;     // the list is one record line
  bool after_comma_ = false;  // a comma separator was read and no item after it yet
  std::string_view bad_;
  bool need_sep_ = false;     // a value was read and its separator is still ahead
  unsigned long repeat_ = 0;  // copies of a repeated item still to deliver
  bool repeat_empty_ = false;
  double repeat_value_ = 0;
  std::string scratch_;
};

// The names of the header line, read as a free-format list of text items:
// separated by commas or blanks, an item may be quoted with ' or " (a doubled
// quote stands for one), "/" ends the list, two commas in a row give a blank
// (empty) name, at most 50 names are read, each whole with its trailing
// blanks dropped.
// A problem (an unclosed quote) is not reported: the names read so far stand.
// names[1..50] receive the names, the rest stay empty.
void read_names(std::string_view line, std::array<std::string, 51>& names);

}  // namespace vorpel
