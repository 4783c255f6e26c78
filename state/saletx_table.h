#pragma once
// Coefficients of the sales-tax curve
//   amount = exp(a + b ln(income) + c ln(family size))
// per state (1 to 51) and year (2004 to 2015), single-precision values.
#include <array>
#include <source_location>

#include "core/arith.h"
#include "tables/lookup.h"

namespace vorpel {

struct SalesCoef {
  int year;
  int state;
  double a;  // intercept
  double b;  // elasticity with respect to the logarithm of income
  double c;  // elasticity with respect to the logarithm of family size
};

inline constexpr int kSalesFirstYear = 2004;
inline constexpr int kSalesLastYear = 2015;

inline constexpr SalesCoef kSalesCoef[] = {
#include "state/salestax_coefficients.inc"
};

// Every year and state once, year by year, states in code order.
constexpr bool sales_table_complete() {
  constexpr int n = (kSalesLastYear - kSalesFirstYear + 1) * 51;
  if (std::size(kSalesCoef) != n) return false;
  for (int i = 0; i < n; ++i) {
    if (kSalesCoef[i].year != kSalesFirstYear + i / 51 || kSalesCoef[i].state != i % 51 + 1) {
      return false;
    }
  }
  return true;
}
static_assert(sales_table_complete(), "sales-tax coefficients: one row per year and state");

constexpr const SalesCoef& salestax_coef(
    int state, int year, std::source_location w = std::source_location::current()) {
  check_index("salestax", "state", state, 1, 51, w);
  check_year("salestax", year, kSalesFirstYear, kSalesLastYear, w);
  return kSalesCoef[(year - kSalesFirstYear) * 51 + (state - 1)];
}

}  // namespace vorpel
