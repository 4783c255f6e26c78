#include "driver/format.h"

#include "core/numfmt.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace vorpel {

namespace {
// Fixed notation with d decimals, correctly rounded (ties to even on the exact
// stored value), locale-free.
int fixed(char* buf, int cap, double v, int d) {
  auto r = std::to_chars(buf, buf + cap, v, std::chars_format::fixed, d);
  return static_cast<int>(r.ptr - buf);
}

// The value rounded to a whole number (an exact tie to the even number) with
// its sign, written into buf, for magnitudes below 10^15, where the
// fraction of the stored value is exact; -1 for any other value.
int whole_text(double v, char* buf) {
  const double x = std::fabs(v);
  if (!(x < 1e15)) return -1;  // larger, infinities and not-a-number
  const double fl = std::floor(x);
  const double f = x - fl;
  auto m = static_cast<unsigned long long>(fl);
  if (f > 0.5 || (f == 0.5 && m % 2 == 1)) ++m;
  char* p = buf;
  if (std::signbit(v)) *p++ = '-';
  p = std::to_chars(p, p + kIntMax, m).ptr;
  return static_cast<int>(p - buf);
}

// The two-decimal text the slow way: correctly rounded from the stored value;
// an amount that rounds to zero has no sign.
char* put_dec2_exact(char* p, double v) {
  int n = fixed(p, static_cast<int>(kDec2Max), v, 2);
  if (n == 5 && std::string_view(p, 5) == "-0.00") {
    std::memmove(p, p + 1, 4);
    --n;
  }
  // Drop the zero before the point: 0.25 -> .25, -0.50 -> -.50.
  const bool neg = p[0] == '-';
  const int lead = neg ? 1 : 0;
  if (n - lead >= 4 && p[lead] == '0' && p[lead + 1] == '.') {
    std::memmove(p + lead, p + lead + 1, static_cast<std::size_t>(n - lead - 1));
    --n;
  }
  return p + n;
}
}  // namespace

char* put_dec2(char* p, double v) {
  // Fast path: the stored value times 100, rounded to an integer. The product
  // is within half a unit in the last place of the exact one, so unless it
  // lies within a few units of a half the nearest integer is the same as that
  // of the exact product, and the text is the one of the exact rounding.
  const double x = std::fabs(v) * 100;
  if (!(x < 4503599627370496.0)) return put_dec2_exact(p, v);  // 2^52, infinities, NaN
  const double fl = std::floor(x);
  const double f = x - fl;
  if (std::fabs(f - 0.5) <= 8 * x * 2.220446049250313e-16 + 1e-300) return put_dec2_exact(p, v);
  const auto m = static_cast<unsigned long long>(fl) + (f > 0.5 ? 1 : 0);
  // The whole part (none below 1), the point, two decimals.
  const unsigned long long whole = m / 100;
  const auto cents = static_cast<unsigned>(m % 100);
  if (std::signbit(v) && m > 0) *p++ = '-';  // zero has no sign
  if (whole > 0) p = std::to_chars(p, p + kIntMax, whole).ptr;
  *p++ = '.';
  *p++ = static_cast<char>('0' + cents / 10);
  *p++ = static_cast<char>('0' + cents % 10);
  return p;
}

void write_dec2(Out& o, double v) {
  char buf[kDec2Max];
  o.write(std::string_view(buf, static_cast<std::size_t>(put_dec2(buf, v) - buf)));
}

char* put_int(char* p, long long v) { return std::to_chars(p, p + kIntMax, v).ptr; }

std::string_view dec0_text(double v, char (&buf)[kDec0Max]) {
  int n = whole_text(v, buf);
  if (n < 0) n = fixed(buf, kDec0Max - 1, v, 0);
  if (n == 2 && buf[0] == '-' && buf[1] == '0') {  // zero has no sign
    buf[0] = '0';
    n = 1;
  }
  buf[n++] = '.';
  return std::string_view(buf, static_cast<std::size_t>(n));
}

void write_int(Out& o, long long v, int width) {
  char buf[kIntMax];
  const int n = static_cast<int>(put_int(buf, v) - buf);
  for (int i = n; i < width; ++i) o.put(' ');
  o.write(std::string_view(buf, static_cast<std::size_t>(n)));
}

void write_fw2(Out& o, double v, int w) { write_fw(o, v, w, 2); }

std::string_view id_text(double v, char (&buf)[32]) {
  // The text must fit 20 characters: from 1e19 in magnitude (1e18 for a
  // negative identifier, whose sign takes a place) it does not.
  int n = whole_text(v, buf);
  if (n < 0) n = std::fabs(v) < 1e20 ? fixed(buf, 30, v, 0) : 99;
  if (n + 1 > 20) {
    std::memset(buf, '*', 20);
    return std::string_view(buf, 20);
  }
  buf[n++] = '.';
  return std::string_view(buf, static_cast<std::size_t>(n));
}

std::string shortest_text(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      s.push_back(ch);
    } else {
      s += "\\x";
      s.push_back(kHex[c >> 4]);
      s.push_back(kHex[c & 15]);
    }
  }
  return s;
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

std::string quoted_excerpt(std::string_view text) {
  constexpr std::size_t kMax = 40;
  std::string s(1, '\'');
  s += escaped(text.substr(0, kMax));
  s += '\'';
  if (text.size() > kMax) s += "...";
  return s;
}

}  // namespace vorpel
