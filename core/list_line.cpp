/*
 * Builds list-style lines item by item: t, i and d each first call sep, which picks the separator
 * from the kind of the previous item, then write through emit, which also mirrors the text into
 * the optional copy string. format_list_double supplies the 25-character field of a double.
 */
#include "core/list_line.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vorpel {

void ListLine::emit(std::string_view s) {
  out_.write(s);
  if (copy_ != nullptr) copy_->append(s);
}

void ListLine::sep(Last next) {
  // Last::none marks the start of the line, so the first item always gets the leading blank; only
  // text following text is joined without one.
  if (last_ == Last::none || !(last_ == Last::text && next == Last::text)) emit(" ");
  last_ = next;
}

ListLine& ListLine::t(std::string_view text) {
  sep(Last::text);
  emit(text);
  return *this;
}

ListLine& ListLine::i(long long v) {
  sep(Last::number);
  char buf[32];
  int n = std::snprintf(buf, sizeof buf, "%11lld", v);
  emit(std::string_view(buf, static_cast<std::size_t>(n)));
  return *this;
}

ListLine& ListLine::d(double v) {
  sep(Last::number);
  char field[26];
  format_list_double(v, field);
  emit(std::string_view(field, 25));
  return *this;
}

void ListLine::end() { emit("\n"); }

void format_list_double(double v, char field[26]) {
  std::memset(field, ' ', 25);
  field[25] = '\0';
  char body[48];
  int n;
  const double mag = std::fabs(v);
  // Decimal exponent after rounding to 17 significant digits.
  char probe[48];
  std::snprintf(probe, sizeof probe, "%.16e", mag);
  const int exp10 = std::atoi(std::strchr(probe, 'e') + 1);
  if (v == 0.0) {
    n = std::snprintf(body, sizeof body, "%s0.0000000000000000", std::signbit(v) ? "-" : "");
  } else if (std::isfinite(v) && exp10 >= -1 && exp10 <= 16) {
    // With 16 - exp10 decimals the fixed text keeps 17 significant digits: for 123.5 exp10 is 2,
    // giving 14 decimals, 123.50000000000000.
    n = std::snprintf(body, sizeof body, "%#.*f", 16 - exp10, v);
  } else if (!std::isfinite(v)) {
    n = std::snprintf(body, sizeof body, "%s", std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity"));
  } else {
    char mant[48];
    std::snprintf(mant, sizeof mant, "%.16E", v);
    char* e = std::strchr(mant, 'E');
    *e = '\0';
    const int x = std::atoi(e + 1);
    n = std::snprintf(body, sizeof body, "%sE%c%03d", mant, x < 0 ? '-' : '+', std::abs(x));
  }
  const bool fixed = v == 0.0 || (std::isfinite(v) && exp10 >= -1 && exp10 <= 16);
  // Fixed text ends at column 20, so the memset leaves five trailing blanks; zero counts as fixed.
  const int width = fixed ? 20 : 25;
  if (n > width) n = width;
  std::memcpy(field + width - n, body, static_cast<std::size_t>(n));
}

}  // namespace vorpel
