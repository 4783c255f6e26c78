#pragma once
#include <array>
#include <climits>
#include <cmath>
#include <string_view>

namespace vorpel {

// The 38 input variables, in the order of the input record x (1-based).
enum class X : int {
  vorpelid = 1, year, state, mstat, page, sage, depx, dep13, dep17, dep18,
  pwages, swages, dividends, intrec, stcg, ltcg, otherprop, nonprop, pensions, gssi,
  ui, transfers, rentpaid, proptax, otheritem, childcare, mortgage, scorp, pbusinc, pprofinc,
  sbusinc, sprofinc, idtl, mtr, pui, sui, dep6, dep19,
};

inline constexpr int nx = 38;

// The input record x: 38 doubles, numbered 1..38 as in the variable table.
class InputRecord {
 public:
  double& operator[](X n) { return v_[static_cast<std::size_t>(n) - 1]; }
  double operator[](X n) const { return v_[static_cast<std::size_t>(n) - 1]; }
  // By index 1..38; every caller keeps the index in range (column map, loops).
  double& at(int i) { return v_[static_cast<std::size_t>(i - 1)]; }
  double at(int i) const { return v_[static_cast<std::size_t>(i - 1)]; }
  // The 38 values in their order (values()[0] is vorpelid).
  const std::array<double, nx>& values() const { return v_; }
  void clear() { v_.fill(0.0); }

 private:
  std::array<double, nx> v_{};
};

// The input variables that are amounts of money: the wages to the spouse's
// business income (11 to 32) and the two unemployment amounts (35, 36); in
// the business-income mode also the state column, which carries business
// income there.
inline bool is_amount(int i, bool qbimode) {
  return (i >= static_cast<int>(X::pwages) && i <= static_cast<int>(X::sprofinc)) ||
         i == static_cast<int>(X::pui) || i == static_cast<int>(X::sui) ||
         (qbimode && i == static_cast<int>(X::state));
}

// The sum of the magnitudes of the amounts of money in x (those is_amount
// names): no sum of the amounts exceeds it.
inline double amount_magnitude(const std::array<double, nx>& x, bool qbimode) {
  const auto at = [&x](X i) { return std::fabs(x[static_cast<std::size_t>(i) - 1]); };
  double m = qbimode ? at(X::state) : 0;
  for (int i = static_cast<int>(X::pwages); i <= static_cast<int>(X::sprofinc); ++i)
    m += at(static_cast<X>(i));
  m += at(X::pui);
  return m + at(X::sui);
}

// One entry of the input variable table: the name (as the header line and the
// query string spell it) and whether the variable must not be negative.
struct InputVar {
  std::string_view name;
  bool positive;
};

// vars(1..38); vars[0] is an unused placeholder.
inline constexpr std::array<InputVar, nx + 1> vars{{
    {"", false},
    {"vorpelid", true},   // 1
    {"year", true},       // 2
    {"state", true},      // 3
    {"mstat", true},      // 4
    {"page", true},       // 5
    {"sage", true},       // 6
    {"depx", true},       // 7
    {"dep13", true},      // 8
    {"dep17", true},      // 9
    {"dep18", true},      // 10
    {"pwages", false},    // 11
    {"swages", false},    // 12
    {"dividends", true},  // 13
    {"intrec", false},    // 14
    {"stcg", false},      // 15
    {"ltcg", false},      // 16
    {"otherprop", false}, // 17
    {"nonprop", false},   // 18
    {"pensions", true},   // 19
    {"gssi", true},       // 20
    {"ui", true},         // 21
    {"transfers", true},  // 22
    {"rentpaid", true},   // 23
    {"proptax", true},    // 24
    {"otheritem", true},  // 25
    {"childcare", true},  // 26
    {"mortgage", true},   // 27
    {"scorp", false},     // 28
    {"pbusinc", false},   // 29
    {"pprofinc", false},  // 30
    {"sbusinc", false},   // 31
    {"sprofinc", false},  // 32
    {"idtl", true},       // 33
    {"mtr", true},        // 34
    {"pui", true},        // 35
    {"sui", true},        // 36
    {"dep6", true},       // 37
    {"dep19", true},      // 38
}};

// An input value truncated toward zero to a 32-bit integer, saturating at the
// limits: an absurd value (1e300, a 12-digit age) becomes INT_MAX or INT_MIN
// and reaches validation instead of trapping. Input values are always finite.
constexpr int trunc_int(double v) {
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return static_cast<int>(v);
}

// An input value truncated toward zero to a 64-bit integer, saturating at the
// limits (1e300 becomes LLONG_MAX): every amount the validation accepts, and
// far beyond, as it is.
constexpr long long trunc_ll(double v) {
  if (v >= 9223372036854775807.0) return LLONG_MAX;
  if (v <= -9223372036854775808.0) return LLONG_MIN;
  return static_cast<long long>(v);
}

}  // namespace vorpel
