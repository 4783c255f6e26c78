// Input amounts reach 1e12 in magnitude (the validation refuses more). A sweep
// at that bound and one cent under it, through the whole program: every law
// year 1960 to 2023 (every state from 1977), every filing status, all amounts
// at the bound together (all positive, and every amount that may be negative
// negative), and each amount alone at the bound in either sign. No record may
// stop or fault, no operation may overflow, divide by zero or be invalid, and
// every column written is finite.
//
// Every "no limit" of the tables lies beyond what amounts within the bound
// reach, a couple's sums included (all 24 amounts at the bound add up to
// 2.4e13): the open tops and unlimited ceilings of the state tables are the
// single-precision 1e20 (checked below), those of the federal schedules
// about 1e29; and a tax without a maximum keeps its rate up to the bound.
// From 1994 hospital insurance takes 2.9 percent of every dollar of wages, so
// the payroll tax is at least that much of the wages; the federal income tax
// on wages alone at the bound is at least 25 percent of them in every law
// year (the lowest top rate, 1988 to 1990, is 28 percent, and the deductions
// and credits are nothing beside 1e12).
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state_case.h"

namespace vorpel {
namespace {

static_assert(kOpenTop > 1e6 * 24 * kMaxAmount);

// The amount columns of the input, and whether each may be negative.
struct Amount {
  X var;
  bool may_be_negative;
  bool spouse;  // only a joint return may have it
};
const Amount kAmounts[] = {
    {X::pwages, true, false},    {X::swages, true, true},     {X::dividends, false, false},
    {X::intrec, true, false},    {X::stcg, true, false},      {X::ltcg, true, false},
    {X::otherprop, true, false}, {X::nonprop, true, false},   {X::pensions, false, false},
    {X::gssi, false, false},     {X::ui, false, false},       {X::transfers, false, false},
    {X::rentpaid, false, false}, {X::proptax, false, false},  {X::otheritem, false, false},
    {X::childcare, false, false}, {X::mortgage, false, false}, {X::scorp, true, false},
    {X::pbusinc, true, false},   {X::pprofinc, true, false},  {X::sbusinc, true, true},
    {X::sprofinc, true, true},   {X::pui, false, false},      {X::sui, false, true},
};
static_assert(std::size(kAmounts) == 24);

// Input filing status, ages and dependents.
struct Status {
  int mstat;
  double page, sage;
  int deps, kids6;
};
const Status kStatuses[] = {
    {1, 70, 0, 0, 0},   // single, aged
    {1, 40, 0, 3, 1},   // head of household
    {2, 70, 70, 2, 1},  // joint, both aged
    {6, 40, 0, 0, 0},   // separate
    {8, 17, 0, 0, 0},   // dependent filer
};

// The least payroll tax and federal income tax of a record of the sweep (0:
// none is checked).
struct Floor {
  double fica = 0, fiitax = 0;
};
Floor floor_of(int year, const Status& st, const std::vector<double>& amounts) {
  Floor f;
  const double wages = std::max(amounts[0], 0.0) + (st.mstat == 2 ? std::max(amounts[1], 0.0) : 0.0);
  if (year >= 1994) f.fica = 0.0289 * wages;  // 2.9 percent as a single-precision rate, less a little
  bool wages_alone = amounts[0] > 0;
  for (std::size_t k = 1; k < amounts.size(); ++k) wages_alone = wages_alone && amounts[k] == 0;
  if (wages_alone) f.fiitax = 0.25 * amounts[0];
  return f;
}

std::string num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// One record of the sweep: the input line, with amounts given as values by
// their index in kAmounts (0 for the others).
std::string record(int id, int year, const Status& st, const std::vector<double>& amounts) {
  std::string s = std::to_string(id) + " " + std::to_string(year) + " " + (year >= 1977 ? "-1" : "0") + " " +
                  std::to_string(st.mstat) + " " + num(st.page) + " " + num(st.sage) + " " +
                  std::to_string(st.deps) + " " + std::to_string(st.kids6) + " " + std::to_string(st.deps) +
                  " " + std::to_string(st.deps) + " " + std::to_string(st.deps);
  for (std::size_t k = 0; k < std::size(kAmounts); ++k) {
    const bool allowed = st.mstat == 2 || !kAmounts[k].spouse;
    s += ' ';
    s += num(allowed ? amounts[k] : 0.0);
  }
  return s + " 2\n";
}

std::string header() {
  std::string h = "vorpelid year state mstat page sage depx dep6 dep13 dep17 dep18";
  for (const Amount& a : kAmounts) {
    h += ' ';
    h += vars[static_cast<std::size_t>(a.var)].name;
  }
  return h + " idtl\n";
}

void sweep(int first_year, int last_year, double bound) {
  std::string in = header();
  std::size_t rows_expected = 0;
  std::vector<Floor> floors;  // of each output record
  int id = 0;
  for (int year = first_year; year <= last_year; ++year) {
    const std::size_t states = year >= 1977 ? 51 : 1;
    for (const Status& st : kStatuses) {
      std::vector<std::vector<double>> patterns;
      std::vector<double> all(std::size(kAmounts), bound), signed_all(std::size(kAmounts), bound);
      for (std::size_t k = 0; k < std::size(kAmounts); ++k)
        if (kAmounts[k].may_be_negative) signed_all[k] = -bound;
      patterns.push_back(all);
      patterns.push_back(signed_all);
      for (std::size_t k = 0; k < std::size(kAmounts); ++k) {
        std::vector<double> one(std::size(kAmounts), 0.0);
        one[k] = bound;
        patterns.push_back(one);
        if (kAmounts[k].may_be_negative) {
          one[k] = -bound;
          patterns.push_back(one);
        }
      }
      for (const auto& p : patterns) {
        in += record(++id, year, st, p);
        rows_expected += states;
        floors.insert(floors.end(), states, floor_of(year, st, p));
      }
    }
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  const auto e = testing::run_text(in);
  const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  ASSERT_EQ(e.stop, 0) << "stop " << e.stop << "\n" << e.out.substr(e.out.size() > 2000 ? e.out.size() - 2000 : 0);
  EXPECT_EQ(e.err, "");
  EXPECT_EQ(raised & FE_INVALID, 0) << "invalid operation";
  EXPECT_EQ(raised & FE_DIVBYZERO, 0) << "division by zero";
  EXPECT_EQ(raised & FE_OVERFLOW, 0) << "overflow";
  std::size_t rows = 0;
  int bad = 0;
  for (std::size_t a = e.out.find('\n') + 1, b; (b = e.out.find('\n', a)) != std::string::npos && bad < 5;
       a = b + 1, ++rows) {
    const std::string line = e.out.substr(a, b - a + 1);
    const auto row = testing::csv_fields(line);
    bool ok = row.size() == 45;
    for (std::size_t i = 1; ok && i < row.size(); ++i) ok = std::isfinite(std::strtod(row[i].c_str(), nullptr));
    if (!ok) {
      ADD_FAILURE() << "not 45 finite columns: " << line;
      ++bad;
      continue;
    }
    const Floor& f = floors.at(rows);
    const double fiitax = std::strtod(row[3].c_str(), nullptr), fica = std::strtod(row[5].c_str(), nullptr);
    if ((f.fica > 0 && fica < f.fica) || (f.fiitax > 0 && fiitax < f.fiitax)) {
      ADD_FAILURE() << "payroll tax below " << f.fica << " or federal tax below " << f.fiitax << ": " << line;
      ++bad;
    }
  }
  EXPECT_EQ(rows, rows_expected);
}

TEST(AmountBoundRates, MarginalRatesOfTheLawUpToTheBound) {
  // 2019, wages alone: from a taxable income of 510300 (single) or 612350
  // (joint) every dollar of wages pays the top federal rate of 37 percent
  // (there is no phase-out of deductions from 2018 to 2025), and in Illinois
  // (14) the flat 4.95 percent (its exemption is gone above an income of
  // 250000). The payroll rate is 2.9 + 0.9 percent (Medicare and its
  // addition), written as a whole number: 4. A cent is too little a raise for
  // these amounts.
  const std::string in =
      "vorpelid,year,state,mstat,pwages,swages,mtr\n"
      "1,2019,14,1,1e10,0,85\n"
      "2,2019,14,1,1e11,0,85\n"
      "3,2019,14,1,3e11,0,85\n"
      "4,2019,14,1,1e12,0,85\n"
      "5,2019,14,1,999999999999.99,0,85\n"
      "6,2019,14,2,1e12,1e12,11\n"
      "7,2019,14,2,1e12,1e12,86\n"
      "8,2019,0,1,1e12,0,85\n";
  const auto e = testing::run_text(in);
  ASSERT_EQ(e.stop, 0) << e.out;
  std::size_t a = e.out.find('\n') + 1;
  for (int id = 1; id <= 8; ++id) {
    const std::size_t b = e.out.find('\n', a);
    ASSERT_NE(b, std::string::npos);
    const auto row = testing::csv_fields(e.out.substr(a, b - a + 1));
    ASSERT_EQ(row.size(), 9u);
    EXPECT_EQ(row[6], "37.00") << "record " << id;
    EXPECT_EQ(row[7], id == 8 ? ".00" : "4.95") << "record " << id;
    EXPECT_EQ(row[8], "4.") << "record " << id;
    a = b + 1;
  }
}

// Law years in blocks of eight (each block a test of its own, so that they run in parallel).
class AmountBound : public ::testing::TestWithParam<int> {};

TEST_P(AmountBound, AtTheBound) { sweep(GetParam(), GetParam() + 7, kMaxAmount); }
TEST_P(AmountBound, OneCentUnder) { sweep(GetParam(), GetParam() + 7, kMaxAmount - 0.01); }

INSTANTIATE_TEST_SUITE_P(Years, AmountBound, ::testing::Values(1960, 1968, 1976, 1984, 1992, 2000, 2008, 2016),
                         [](const auto& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace vorpel
