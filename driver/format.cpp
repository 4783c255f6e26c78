#include "driver/format.h"

#include <charconv>

namespace vorpel::fmt {

namespace {

// Enough for the fixed form of any finite double with a few decimals
// (DBL_MAX has 309 digits).
constexpr int kMax = 340;

// Fixed notation with d decimals into buf; returns the length.
int fixed_text(char* buf, double v, int d) {
  auto r = std::to_chars(buf, buf + kMax, v, std::chars_format::fixed, d);
  return static_cast<int>(r.ptr - buf);
}

}  // namespace

void two_dec(std::string& s, double v) {
  char buf[kMax];
  const int n = fixed_text(buf, v, 2);
  // "0.25" -> ".25", "-0.50" -> "-.50"
  const int neg = buf[0] == '-' ? 1 : 0;
  if (buf[neg] == '0' && buf[neg + 1] == '.') {
    if (neg) s.push_back('-');
    s.append(buf + neg + 1, static_cast<std::size_t>(n - neg - 1));
  } else {
    s.append(buf, static_cast<std::size_t>(n));
  }
}

void no_dec(std::string& s, double v) {
  char buf[kMax];
  const int n = fixed_text(buf, v, 0);
  s.append(buf, static_cast<std::size_t>(n));
  s.push_back('.');
}

void fixed(std::string& s, double v, int w, int d) {
  char buf[kMax];
  int n = fixed_text(buf, v, d);
  if (d == 0) buf[n++] = '.';
  const char* p = buf;
  if (n > w) {
    // Without room for it, the zero before the point is left off: "-0.50" -> "-.50".
    const bool neg = buf[0] == '-';
    const char* digits = buf + (neg ? 1 : 0);
    if (d > 0 && n - 1 <= w && digits[0] == '0' && digits[1] == '.') {
      if (neg) buf[1] = '-';
      ++p;
      --n;
    } else {
      s.append(static_cast<std::size_t>(w), '*');
      return;
    }
  }
  s.append(static_cast<std::size_t>(w - n), ' ');
  s.append(p, static_cast<std::size_t>(n));
}

void ident(std::string& s, double v, bool trailing_blanks) {
  char buf[kMax];
  int n = fixed_text(buf, v, 0);
  buf[n++] = '.';
  if (n > 20) {
    s.append(20, '*');
    n = 20;
  } else {
    s.append(buf, static_cast<std::size_t>(n));
  }
  if (trailing_blanks) s.append(static_cast<std::size_t>(30 - n), ' ');
}

}  // namespace vorpel::fmt
