#pragma once
// Plain wage earners through the whole program, one law year per decade, for
// the state tax each gives: every record of a table is run as one input file
// and column 5 (the state income tax, to the cent) is compared with the
// amount derived by hand from the state's own law. Ages 40 (both spouses);
// dependents are children under 13.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state_case.h"

namespace vorpel::testing {

struct WageEarner {
  int state;
  int year;
  int mstat;        // input filing code: 1 single (with dependents head of household), 2 joint
  double pwages;
  double swages;
  int depx;
  const char* siitax;  // the state tax as written: two decimals, no leading zero
};

inline void check_wage_earners(const std::vector<WageEarner>& rows) {
  std::string in = "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages swages idtl\n";
  int id = 0;
  for (const WageEarner& r : rows) {
    const std::string d = std::to_string(r.depx);
    in += std::to_string(++id) + " " + std::to_string(r.year) + " " + std::to_string(r.state) +
          " " + std::to_string(r.mstat) + " 40 " + (r.mstat == 2 ? "40 " : "0 ") + d + " " + d +
          " " + d + " " + d + " " + std::to_string(r.pwages) + " " + std::to_string(r.swages) +
          " 2\n";
  }
  const Ended e = run_text(in);
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  std::size_t a = e.out.find('\n') + 1;
  for (const WageEarner& r : rows) {
    const std::size_t b = e.out.find('\n', a);
    ASSERT_NE(b, std::string::npos) << e.out;
    const auto f = csv_fields(e.out.substr(a, b - a + 1));
    a = b + 1;
    ASSERT_GE(f.size(), 5u);
    EXPECT_EQ(f[4], r.siitax) << "state " << r.state << " year " << r.year << " mstat " << r.mstat
                              << " wages " << r.pwages << "+" << r.swages << " deps " << r.depx;
  }
}

}  // namespace vorpel::testing
