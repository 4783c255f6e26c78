#include "driver/listread.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vorpel {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool ends_item(char c) { return is_blank(c) || c == ',' || c == '/'; }

// The length of the integer of at most 15 digits, with an optional minus
// sign, that s begins with (0 when it begins with none: more digits, no
// digit), its value in v. Below 10^15 every integer is a double exactly, so
// the value is the one the general reading gives ("-0" included). Whether the
// item ends there is the caller's to judge.
std::size_t short_integer(std::string_view s, double& v) {
  const std::size_t first = !s.empty() && s[0] == '-' ? 1 : 0;
  std::size_t i = first;
  std::uint64_t m = 0;
  for (; i < s.size() && i - first < 16; ++i) {
    const unsigned d = static_cast<unsigned char>(s[i]) - static_cast<unsigned>('0');
    if (d > 9) break;
    m = m * 10 + d;
  }
  const std::size_t digits = i - first;
  if (digits < 1 || digits > 15) return 0;
  const double r = static_cast<double>(m);
  v = first != 0 ? -r : r;
  return i;
}

}  // namespace

bool parse_number(std::string_view tok, double& v, std::string& scratch) {
  if (tok.empty()) return false;
  // The common form, read directly.
  {
    double w = 0;
    if (short_integer(tok, w) == tok.size()) {
      v = w;
      return true;
    }
  }
  // from_chars takes neither a plus sign nor a D exponent: rewrite those forms.
  bool rewrite = tok[0] == '+';
  for (char c : tok) rewrite = rewrite || c == 'd' || c == 'D';
  if (rewrite) {
    scratch.assign(tok.substr(tok[0] == '+' ? 1 : 0));
    if (scratch.empty() || scratch[0] == '+' || scratch[0] == '-') return false;
    for (char& c : scratch)
      if (c == 'd' || c == 'D') c = 'e';
    tok = scratch;
  }
  double r = 0;
  const auto res = std::from_chars(tok.data(), tok.data() + tok.size(), r);
  if (res.ptr != tok.data() + tok.size()) return false;
  if (res.ec == std::errc::result_out_of_range) {
    // Underflow reads as the nearest value (zero); overflow is no number.
    if (!rewrite) scratch.assign(tok);
    r = std::strtod(scratch.c_str(), nullptr);
  } else if (res.ec != std::errc()) {
    return false;
  }
  if (!std::isfinite(r)) return false;
  v = r;
  return true;
}

void NumberScanner::reset() {
  t_ = {};
  p_ = 0;
  one_line_ = false;
  after_comma_ = false;
  need_sep_ = false;
  repeat_ = 0;
}

NumberScanner::Item NumberScanner::next(double& v) {
  if (repeat_ > 0) {
    --repeat_;
    if (repeat_empty_) return Item::empty;
    v = repeat_value_;
    return Item::value;
  }
  const std::size_t n = t_.size();
  while (p_ < n && is_blank(t_[p_])) ++p_;
  if (need_sep_ && p_ < n && t_[p_] == ',') {
    // The separator of the previous item.
    ++p_;
    need_sep_ = false;
    after_comma_ = true;
    while (p_ < n && is_blank(t_[p_])) ++p_;
  }
  if (p_ >= n) {
    if (one_line_ && after_comma_) {
      // The line ends in a comma: the empty item after it.
      after_comma_ = false;
      return Item::empty;
    }
    return Item::end;
  }
  after_comma_ = false;
  if (t_[p_] == '/') {
    ++p_;
    need_sep_ = false;
    return Item::slash;
  }
  if (t_[p_] == ',') {
    // Nothing between two separators: an empty item; this comma is its separator.
    need_sep_ = true;
    return Item::empty;
  }
  const std::size_t b = p_;
  need_sep_ = true;
  {
    // The common item, read as it is scanned.
    double w = 0;
    const std::size_t len = short_integer(t_.substr(b), w);
    if (len > 0 && (b + len == n || ends_item(t_[b + len]))) {
      p_ = b + len;
      v = w;
      return Item::value;
    }
  }
  while (p_ < n && !ends_item(t_[p_])) ++p_;
  std::string_view tok = t_.substr(b, p_ - b);

  const std::size_t star = tok.find('*');
  if (star == std::string_view::npos) {
    if (!parse_number(tok, v, scratch_)) {
      bad_ = tok;
      return Item::bad;
    }
    return Item::value;
  }
  // r*c: r a count from 1 to 2^31-1 written in digits.
  std::string_view rs = tok.substr(0, star), cs = tok.substr(star + 1);
  unsigned long r = 0;
  const auto res = std::from_chars(rs.data(), rs.data() + rs.size(), r);
  if (rs.empty() || rs[0] == '-' || res.ec != std::errc() || res.ptr != rs.data() + rs.size() ||
      r < 1 || r > 2147483647UL) {
    bad_ = tok;
    return Item::bad;
  }
  if (cs.empty()) {
    repeat_empty_ = true;
  } else {
    if (!parse_number(cs, repeat_value_, scratch_)) {
      bad_ = tok;
      return Item::bad;
    }
    repeat_empty_ = false;
  }
  repeat_ = r;
  return next(v);
}

NumberScanner::Rest NumberScanner::skip_rest() {
  Rest r;
  for (;;) {
    if (repeat_ > 0) {
      r.items += repeat_;
      if (!repeat_empty_) r.filled += repeat_;
      repeat_ = 0;
    }
    double v = 0;
    switch (next(v)) {
      case Item::value:
      case Item::bad:
        ++r.filled;
        ++r.items;
        break;
      case Item::empty:
        ++r.items;
        break;
      case Item::slash:
      case Item::end:
        return r;
    }
  }
}

void read_names(std::string_view line, std::array<std::string, 51>& names) {
  for (auto& s : names) s.clear();
  const std::size_t n = line.size();
  std::size_t p = 0;
  bool need_sep = false;
  for (int i = 1; i <= 50; ++i) {
    while (p < n && is_blank(line[p])) ++p;
    if (need_sep && p < n && line[p] == ',') {
      ++p;
      need_sep = false;
      while (p < n && is_blank(line[p])) ++p;
    }
    if (p >= n || line[p] == '/') return;
    need_sep = true;
    if (line[p] == ',') continue;  // an empty name
    std::string& name = names[static_cast<std::size_t>(i)];
    if (line[p] == '\'' || line[p] == '"') {
      const char q = line[p++];
      std::size_t e = p;
      for (;;) {
        if (e >= n) return;  // unclosed quote: the names before it stand
        if (line[e] == q) {
          if (e + 1 < n && line[e + 1] == q) {
            e += 2;
            continue;
          }
          break;
        }
        ++e;
      }
      for (; p < e; ++p) {
        name.push_back(line[p]);
        if (line[p] == q) ++p;  // a doubled quote stands for one
      }
      ++p;  // the closing quote
    } else {
      while (p < n && !ends_item(line[p])) name.push_back(line[p++]);
    }
    // Blanks after a name (inside quotes) are padding.
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // A quoted name may be followed directly by more text; it ends at the next separator.
    while (p < n && !ends_item(line[p])) ++p;
  }
}

}  // namespace vorpel
