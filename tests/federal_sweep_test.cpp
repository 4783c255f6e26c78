// A sweep of every federal law year through the whole calculation of a
// record (the driver's input mapping and household income, the payroll tax,
// the calculation driver, the state and marginal-rate loops and the output
// record of level 2): input filing statuses 1, 2, 6 and 33, no and two
// dependents (so single, head of household, joint and separate returns),
// wages on a coarse grid from 0 to 2 million, with and without itemized
// deductions and capital gains or losses. No record may fault, raise an
// invalid operation or a division by zero, or write a value that is not
// finite; the federal marginal rate stays inside the clamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/stop.h"
#include "driver/calc.h"
#include "driver/driver.h"
#include "driver/state_loop.h"
#include "state_case.h"

namespace vorpel {
namespace {

struct Income {
  double dividends, intrec, stcg, ltcg;
};
struct Items {
  double proptax, mortgage, otheritem, childcare;
};

// One record of the sweep, mapped into run.data by the driver's own mapping
// and household income; the input record for the output writer. Input
// filing status 1 is head of household with dependents; 33 is single with
// them.
RecordRun record_of(Run& run, int year, int mstat, int deps, double wages, const Income& inc,
                    const Items& itm) {
  Input none = Input::from_text("");
  Driver drv(none);
  InputRecord& x = drv.x;
  const bool joint = mstat == 2;
  const double pwages = joint ? 0.6 * wages : wages;
  x[X::vorpelid] = 1;
  x[X::year] = year;
  x[X::mstat] = mstat;
  x[X::page] = 40;
  x[X::sage] = joint ? 40 : 0;
  x[X::depx] = deps;
  x[X::dep13] = x[X::dep17] = x[X::dep18] = deps;
  x[X::pwages] = pwages;
  x[X::swages] = joint ? wages - pwages : 0;
  x[X::dividends] = inc.dividends;
  x[X::intrec] = inc.intrec;
  x[X::stcg] = inc.stcg;
  x[X::ltcg] = inc.ltcg;
  x[X::proptax] = itm.proptax;
  x[X::otheritem] = itm.otheritem;
  x[X::childcare] = itm.childcare;
  x[X::mortgage] = itm.mortgage;
  x[X::idtl] = 2;
  x[X::mtr] = 85;
  map_record(run, drv);
  run.data[U::hy] = household_income(run.data);
  RecordRun rec;
  rec.x = x.values();
  rec.lawyr = drv.lawyr;
  rec.state = drv.state_code;
  return rec;
}

TEST(FederalSweep, EveryLawYearGivesFiniteAmountsAndRatesInsideTheClamp) {
  vorpel::Run run;
  run.data[U::avgbase] = -1;  // as at start-up: no income averaging
  run.mtr = 85;
  run.idtl = 2;

  const int statuses[] = {1, 2, 6, 33};
  const int dependents[] = {0, 2};
  const double wage_grid[] = {0, 3000, 12000, 40000, 150000, 600000, 2000000};
  const Income incomes[] = {
      {0, 0, 0, 0},                // wages only
      {3000, 1500, -2000, 30000},  // dividends, interest, net long-term gain
      {500, 0, 0, -5000},          // long-term loss
  };
  const Items items[] = {{0, 0, 0, 0}, {4000, 9000, 2000, 3000}};

  int records = 0;
  for (int year = 1960; year <= 2023; ++year) {
    int bad = 0;  // failures of this year, reported up to a few
    for (int mstat : statuses)
      for (int deps : dependents)
        for (double wages : wage_grid)
          for (const Income& inc : incomes)
            for (const Items& itm : items) {
              if (bad > 3) continue;
              const std::string where =
                  "year " + std::to_string(year) + " mstat " + std::to_string(mstat) + " deps " +
                  std::to_string(deps) + " wages " + std::to_string(wages) + " ltcg " +
                  std::to_string(inc.ltcg) + " itemized " + std::to_string(itm.proptax);
              RecordRun rec = record_of(run, year, mstat, deps, wages, inc, itm);
              run.out.clear_text();
              std::feclearexcept(FE_ALL_EXCEPT);
              try {
                calculate_record(run, Calculators::real(), rec);
              } catch (const Fault& f) {
                ADD_FAILURE() << where << ": fault " << f.what();
                ++bad;
                continue;
              } catch (const Stop& s) {
                ADD_FAILURE() << where << ": stop " << s.code;
                ++bad;
                continue;
              }
              const bool fp_fault = std::fetestexcept(FE_INVALID | FE_DIVBYZERO) != 0;
              EXPECT_FALSE(fp_fault) << where << ": invalid operation or division by zero";
              ++records;

              const std::string& text = run.out.text();
              ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << where << "\n" << text;
              const auto row = testing::csv_fields(text);
              ASSERT_EQ(row.size(), 45u) << where << "\n" << text;
              bool finite = true;
              for (std::size_t i = 1; i < row.size(); ++i) {
                const double v = std::strtod(row[i].c_str(), nullptr);
                if (!std::isfinite(v)) {
                  ADD_FAILURE() << where << ": column " << i + 1 << " is " << row[i];
                  finite = false;
                }
              }
              const double frate = std::strtod(row[6].c_str(), nullptr);
              const bool in_clamp = frate >= -99 && frate <= 999;
              EXPECT_TRUE(in_clamp) << where << ": federal marginal rate " << frate;
              if (fp_fault || !finite || !in_clamp) ++bad;
            }
  }
  EXPECT_EQ(records, 64 * 4 * 2 * 7 * 3 * 2);
}

}  // namespace
}  // namespace vorpel
