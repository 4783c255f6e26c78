// A sweep of every federal law year through the whole calculation (the
// calculation driver, the state and marginal-rate loops and the output record
// of level 2): filing statuses 1, 2, 4 and 6, no and two dependents, wages on
// a coarse grid from 0 to 2 million, with and without itemized deductions and
// capital gains or losses. No record may fault, raise an invalid operation or
// a division by zero, or write a value that is not finite; the federal
// marginal rate stays inside the clamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/stop.h"
#include "driver/calc.h"
#include "driver/state_loop.h"
#include "federal/payroll.h"

namespace vorpel {
namespace {

struct Income {
  double dividends, intrec, stcg, ltcg;
};
struct Items {
  double proptax, mortgage, otheritem, childcare;
};

// Maps one record into run.data as the record loop does (the input mapping of
// the record reader, with the filing-status code already decided) and returns
// the input record for the output writer.
RecordRun map_record(Run& run, int year, int mstat, int deps, double wages, const Income& inc,
                     const Items& itm) {
  TaxUnit& data = run.data;
  RecordRun rec;
  auto& x = rec.x;
  const bool joint = mstat == 2;
  const double pwages = joint ? 0.6 * wages : wages;
  const double swages = joint ? wages - pwages : 0;
  x = {};
  x[0] = 1;  // vorpelid
  x[1] = year;
  x[3] = mstat == 4 ? 1 : mstat;
  x[4] = 40;  // page
  x[5] = joint ? 40 : 0;
  x[6] = deps;
  x[7] = x[8] = x[9] = deps;  // dep13, dep17, dep18
  x[10] = pwages;
  x[11] = swages;
  x[12] = inc.dividends;
  x[13] = inc.intrec;
  x[14] = inc.stcg;
  x[15] = inc.ltcg;
  x[23] = itm.proptax;
  x[24] = itm.otheritem;
  x[25] = itm.childcare;
  x[26] = itm.mortgage;
  x[32] = 2;   // idtl
  x[33] = 85;  // mtr

  data[U::vorpelid] = x[0];
  data[U::year] = year;
  data[U::datayr] = year;
  data[U::txp] = joint ? 2 : 1;
  data[U::depx] = deps;
  data[U::depfiler] = 0;
  data[U::mstat] = mstat;
  data[U::nold] = 0;
  data[U::agemax] = 40;
  data[U::agemin] = joint ? 40 : 0;
  data[U::schedc] = 0;
  data[U::pwages] = pwages;
  data[U::swages] = swages;
  data[U::wages] = pwages + swages;
  data[U::othinc] = 0;
  data[U::dividends] = inc.dividends + 0.001;
  data[U::qualdiv] = data[U::dividends];
  data[U::intrec] = inc.intrec;
  data[U::stcg] = inc.stcg;
  data[U::ltcg] = inc.ltcg;
  data[U::otherprop] = 0;
  data[U::othadj] = 0;
  data[U::pensions] = 0;
  data[U::gssi] = 0;
  data[U::sui] = 0;
  data[U::ui] = 0;
  data[U::transfers] = 0;
  data[U::rentpaid] = 0;
  data[U::proptax] = itm.proptax;
  data[U::otheritem] = itm.otheritem;
  data[U::childcare] = itm.childcare;
  data[U::mortgage] = itm.mortgage;
  data[U::dep13] = deps;
  data[U::dep17] = deps;
  data[U::dep18] = deps;
  data[U::adultdep] = 0;
  data[U::dep6] = 0;
  data[U::hy] =
      data[U::wages] + data[U::dividends] + data[U::intrec] + std::max(0.0, inc.stcg + inc.ltcg);

  rec.lawyr = year;
  rec.state = 0;
  return rec;
}

// Splits the record lines of level 2 into their columns; every line must have
// exactly 45.
std::vector<std::vector<std::string>> columns(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> row;
    std::string cell;
    std::istringstream cells(line);
    while (std::getline(cells, cell, ',')) row.push_back(cell);
    rows.push_back(row);
  }
  return rows;
}

TEST(FederalSweep, EveryLawYearGivesFiniteAmountsAndRatesInsideTheClamp) {
  vorpel::Run run;
  run.data[U::avgbase] = -1;  // as at start-up: no income averaging
  run.mtr = 85;
  run.idtl = 2;

  const int statuses[] = {1, 2, 4, 6};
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
              run.comnew.clear();
              run.calc = StateBlock{};
              RecordRun rec = map_record(run, year, mstat, deps, wages, inc, itm);
              run.out.clear_text();
              std::feclearexcept(FE_ALL_EXCEPT);
              try {
                sstax(run, run.data, year);
                rec.fica = run.comnew[F::fica];
                rec.ficar = 100 * run.comnew[F::hope];  // taxpayer's payroll rate (mtr 85)
                state_loop(run, Calculators::real(), rec);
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

              const auto rows = columns(run.out.text());
              ASSERT_EQ(rows.size(), 1u) << where << "\n" << run.out.text();
              const auto& row = rows[0];
              ASSERT_EQ(row.size(), 45u) << where << "\n" << run.out.text();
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
