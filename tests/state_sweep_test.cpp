// A sweep of every state code through the whole program (reader, mapping,
// validation, calculation driver, state and marginal-rate loops, output
// records of level 2): every state law year 1977 to 2023 (2022 and 2023 on
// deflated amounts), every filing status, and a handful of units. No record
// may fault or stop, every column is finite, the state marginal rate stays
// inside the clamp, no bracket or threshold table read on the way is out of
// order, and the state tax of a federal itemizer is fed back into its federal
// itemized deduction.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state_case.h"

namespace vorpel {
namespace {

struct Unit {
  const char* name;
  int deps, kids6;
  double page, sage, pwages, swages, dividends, intrec, stcg, ltcg, pensions, gssi, rentpaid,
      proptax, childcare, mortgage;
};

const Unit kUnits[] = {
    {"zero income", 0, 0, 40, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"wage earner", 1, 0, 35, 33, 30000, 12000, 0, 150, 0, 0, 0, 0, 7200, 0, 0, 0},
    {"aged couple", 0, 0, 70, 68, 0, 0, 2500, 4000, 0, 0, 30000, 24000, 0, 2500, 0, 0},
    {"high-income itemizer", 2, 0, 50, 48, 350000, 150000, 20000, 8000, -3000, 60000, 0, 0, 0,
     18000, 0, 40000},
    {"negative income", 0, 0, 45, 45, -60000, 0, 0, 500, 0, -2000, 0, 0, 9000, 0, 0, 0},
    {"three children and child care", 3, 2, 32, 30, 28000, 9000, 0, 0, 0, 0, 0, 0, 10800, 0,
     6000, 0},
};

// Input filing codes: single, single with dependents (head of household),
// joint, separate, dependent filer.
struct Status {
  int mstat;
  const char* name;
};
const Status kStatuses[] = {
    {1, "single"}, {33, "head of household"}, {2, "joint"}, {6, "separate"}, {8, "dependent"}};

std::string fmt(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// One run of the program over every law year, status and unit of a state.
void sweep(int state) {
  std::string in =
      "vorpelid year state mstat page sage depx dep6 dep13 dep17 dep18 pwages swages dividends "
      "intrec stcg ltcg pensions gssi rentpaid proptax childcare mortgage idtl\n";
  std::vector<std::string> names;
  int id = 0;
  for (int year = 1977; year <= 2023; ++year) {
    for (const Status& st : kStatuses) {
      for (const Unit& u : kUnits) {
        const bool joint = st.mstat == 2;
        int deps = u.deps;
        if (st.mstat == 1 || st.mstat == 8) deps = 0;
        if (st.mstat == 33 && deps == 0) deps = 1;
        const int kids6 = std::min(u.kids6, deps);
        in += std::to_string(++id) + " " + std::to_string(year) + " " + std::to_string(state) +
              " " + std::to_string(st.mstat) + " " + fmt(st.mstat == 8 ? 17 : u.page) + " " +
              fmt(joint ? u.sage : 0) + " " + std::to_string(deps) + " " +
              std::to_string(kids6) + " " + std::to_string(deps) + " " + std::to_string(deps) +
              " " + std::to_string(deps) + " " + fmt(u.pwages) + " " +
              fmt(joint ? u.swages : 0) + " " + fmt(u.dividends) + " " + fmt(u.intrec) + " " +
              fmt(u.stcg) + " " + fmt(u.ltcg) + " " + fmt(u.pensions) + " " + fmt(u.gssi) +
              " " + fmt(u.rentpaid) + " " + fmt(u.proptax) + " " + fmt(u.childcare) + " " +
              fmt(u.mortgage) + " 2\n";
        names.push_back(std::string("state ") + std::to_string(state) + " year " +
                        std::to_string(year) + " " + st.name + ", " + u.name);
      }
    }
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  const auto e = testing::run_text(in);
  ASSERT_EQ(e.stop, 0) << "state " << state << ": stop " << e.stop << "\n" << e.err;
  // No message: in particular no bracket table with a falling top or a rate
  // given as a fraction (look2, on standard error) and no threshold table
  // whose thresholds do not rise (tablk, tablki, among the records).
  EXPECT_EQ(e.err, "") << "state " << state;
  EXPECT_EQ(e.out.find(" error in "), std::string::npos) << "state " << state;
  EXPECT_EQ(e.out.find(" Error in TWN"), std::string::npos) << "state " << state;
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO), 0)
      << "state " << state << ": invalid operation or division by zero";

  const auto rows = testing::records(e.out);
  ASSERT_EQ(rows.size(), names.size()) << "state " << state;
  int bad = 0;
  for (std::size_t r = 0; r < rows.size() && bad < 5; ++r) {
    const auto& row = rows[r];
    const std::string& where = names[r];
    if (row.size() != 45) {
      ADD_FAILURE() << where << ": " << row.size() << " columns";
      ++bad;
      continue;
    }
    std::vector<double> v(46);
    for (std::size_t i = 1; i < row.size(); ++i) {
      v[i + 1] = std::strtod(row[i].c_str(), nullptr);
      if (!std::isfinite(v[i + 1])) {
        ADD_FAILURE() << where << ": column " << i + 1 << " is " << row[i];
        ++bad;
      }
    }
    const double srate = v[8];
    if (!(srate >= -99 && srate <= 999)) {
      ADD_FAILURE() << where << ": state marginal rate " << srate;
      ++bad;
    }
    // Feedback: in 1987 to 1990 (no limit on itemized deductions, no sales
    // tax estimate) a federal itemizer deducts property tax, mortgage
    // interest and the state income tax of the last pass, which is the state
    // tax written out up to the small change between the last two passes.
    const int year = static_cast<int>(v[2]);
    if (where.find("itemizer") != std::string::npos && year >= 1987 && year <= 1990 && v[17] > 0) {
      const double deduc = v[17];
      const double expect = 18000 + 40000 + std::max(v[5], 0.0);
      if (std::fabs(deduc - expect) > std::max(1.0, 0.02 * std::fabs(v[5]))) {
        ADD_FAILURE() << where << ": itemized " << deduc << ", state tax " << v[5];
        ++bad;
      }
    }
  }
}

class StateSweep : public ::testing::TestWithParam<int> {};

TEST_P(StateSweep, EveryYearStatusAndUnit) { sweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Codes, StateSweep, ::testing::Range(1, 52),
                         [](const auto& p) { return "state" + std::to_string(p.param); });

}  // namespace
}  // namespace vorpel
