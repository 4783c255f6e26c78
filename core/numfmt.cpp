/*
 * Formats numbers the way the G12.5 and Fw.d edit descriptors write them, letting std::to_chars do
 * the rounding and the helper right do the alignment and the asterisk fill on overflow.
 */
#include "core/numfmt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace vorpel {

namespace {

// Right-aligns text[0..n) in field[0..w); w asterisks when it does not fit.
void right(char* field, int w, const char* text, int n) {
  if (n > w) {
    std::memset(field, '*', static_cast<std::size_t>(w));
    return;
  }
  std::memset(field, ' ', static_cast<std::size_t>(w - n));
  std::memcpy(field + (w - n), text, static_cast<std::size_t>(n));
}

}  // namespace

G12 g12_5(double v) {
  G12 g;
  std::memset(g.c, ' ', sizeof g.c);
  char t[48];
  if (!std::isfinite(v)) {
    const char* s = std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
    right(g.c, 12, s, static_cast<int>(std::strlen(s)));
    return g;
  }
  // Decimal exponent of the value rounded to five significant digits.
  const double mag = std::fabs(v);
  int x = 0;
  if (mag != 0.0) {
    char e[32];
    // Four digits after the point round to five significant digits, so 99999.7 becomes 1.0000e+05
    // and x is 5, which sends it to exponent notation.
    auto r = std::to_chars(e, e + sizeof e, mag, std::chars_format::scientific, 4);
    const char* p = std::find(e, r.ptr, 'e') + 1;  // e+XX or e-XX
    if (*p == '+') ++p;
    std::from_chars(p, r.ptr, x);
  }
  if (mag == 0.0 || (x >= -1 && x <= 4)) {
    // Fixed: F8.d with d = 4 - x decimals (4 for zero), then four blanks.
    const int d = mag == 0.0 ? 4 : 4 - x;
    auto r = std::to_chars(t, t + sizeof t, v, std::chars_format::fixed, d);
    if (d == 0) *r.ptr++ = '.';
    // Only the first eight characters are filled, so the last four keep the blanks from the
    // memset.
    right(g.c, 8, t, static_cast<int>(r.ptr - t));
    return g;
  }
  // Exponent: 0.ddddd with exponent x + 1.
  char e[32];
  auto r = std::to_chars(e, e + sizeof e, mag, std::chars_format::scientific, 4);
  *r.ptr = '\0';  // d.dddde+XX
  int n = 0;
  if (std::signbit(v)) t[n++] = '-';
  t[n++] = '0';
  t[n++] = '.';
  // The point moves one digit left: 1.2346e+05 becomes 0.12346, and the exponent grows by one to
  // 6.
  t[n++] = e[0];
  std::memcpy(t + n, e + 2, 4);
  n += 4;
  const int k = x + 1;
  const int ak = k < 0 ? -k : k;
  if (ak <= 99) {
    t[n++] = 'E';
    t[n++] = k < 0 ? '-' : '+';
    t[n++] = static_cast<char>('0' + ak / 10);
    t[n++] = static_cast<char>('0' + ak % 10);
  } else {
    // A three-digit exponent takes the place of the E, keeping the text within 12 characters.
    t[n++] = k < 0 ? '-' : '+';
    t[n++] = static_cast<char>('0' + ak / 100);
    t[n++] = static_cast<char>('0' + ak / 10 % 10);
    t[n++] = static_cast<char>('0' + ak % 10);
  }
  right(g.c, 12, t, n);
  return g;
}

void write_fw(Out& o, double v, int w, int d) {
  char buf[400];
  // One byte is held back so the point appended for d = 0 still fits in buf.
  auto r = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, d);
  if (d == 0) *r.ptr++ = '.';
  const int n = static_cast<int>(r.ptr - buf);
  if (n > w) {
    for (int i = 0; i < w; ++i) o.put('*');
    return;
  }
  for (int i = n; i < w; ++i) o.put(' ');
  o.write(std::string_view(buf, static_cast<std::size_t>(n)));
}

}  // namespace vorpel
