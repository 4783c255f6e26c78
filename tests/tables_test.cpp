#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/arith.h"
#include "core/stop.h"
#include "tables/deductions.h"
#include "tables/eitc.h"
#include "tables/price_index.h"
#include "tables/ssmax.h"

namespace vorpel {
namespace {

TEST(SharedTables, SpotChecks) {
  // Head of household in 1987 had the single amount; joint was 3760.
  EXPECT_EQ(user::zbrack(3, 1987), 2540);
  EXPECT_EQ(user::zbrack(1, 1987), 2540);
  EXPECT_EQ(user::zbrack(2, 1987), 3760);
  EXPECT_EQ(fed::zbrack(3, 1987), 2540);
  // 2018: no personal exemption for the federal calculation, the continued
  // amount for the states that keep it.
  EXPECT_EQ(user::exem(2018), 0);
  EXPECT_EQ(fed::exem(2018), 4150);
  // Childless earned income credit: 2021 alone has the larger credit and the
  // doubled rates.
  EXPECT_EQ(user::crmax(2021, 0, 1), 1502);
  EXPECT_EQ(user::crmax(2021, 0, 2), 1502);
  EXPECT_EQ(user::rtbase(2021, 0), 0.153);
  EXPECT_EQ(user::rtless(2021, 0), 0.153);
  EXPECT_EQ(user::crmax(2020, 0, 1), 538);
  EXPECT_EQ(user::rtbase(2020, 0), 0.0765);  // the double, not the widened float
  EXPECT_NE(user::rtbase(2020, 0), S(0.0765f));
  EXPECT_EQ(user::crmax(2022, 0, 1), 560);
  EXPECT_EQ(user::rtless(2022, 0), 0.0765);
  // Phase-out start by joint flag: 2011 16690 / 21770 with children.
  EXPECT_EQ(user::ymax(2011, 2, 1), 16690);
  EXPECT_EQ(user::ymax(2011, 2, 2), 21770);
  EXPECT_EQ(user::ymax(2011, 3, 2), 21770);
  EXPECT_EQ(user::rtbase(2009, 3), 0.45);
  // The payroll-tax maximum was frozen 2009 to 2011.
  EXPECT_EQ(ssmax(2008), 102000);
  EXPECT_EQ(ssmax(2009), 106800);
  EXPECT_EQ(ssmax(2010), 106800);
  EXPECT_EQ(ssmax(2011), 106800);
  EXPECT_EQ(ssmax(2012), 110100);
  EXPECT_EQ(ssmax(2023), 160200);
  EXPECT_EQ(ssmax(1960), 4800);
  EXPECT_EQ(ssmax(2029), 190200);
  EXPECT_EQ(user::chmax(1998), 400);
  EXPECT_EQ(user::chmax(2018), 2000);
  EXPECT_EQ(user::ealim(2001), 10000);
  EXPECT_EQ(user::ealim(2008), 8500);
}

TEST(SharedTables, BlocksAgreeWhereTheLawSaysSo) {
  for (int y = 1987; y <= 2022; ++y)
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(fed::zbrack(s, y), user::zbrack(s, y)) << y;
  for (int y = 1987; y <= 2017; ++y) EXPECT_EQ(fed::exem(y), user::exem(y)) << y;
  for (int y = 1987; y <= 2023; ++y)
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(user::crmax(y, k, 1), user::crmax(y, k, 2)) << y;
}

TEST(SharedTables, ChildCreditThresholdByFilingStatus) {
  // 1 single, 2/5 joint, 3/6 separate, 4/7 head of household; any other
  // code is read as single.
  const double expect[] = {75000, 75000, 110000, 55000, 75000, 110000, 55000, 75000, 75000};
  for (int code = 0; code <= 8; ++code) EXPECT_EQ(user::cphas(code), expect[code]) << code;
  EXPECT_EQ(user::cphas(-1), 75000);
}

// A lookup outside a table names the table and the offending index.
void expect_fault(const std::function<void()>& f, const std::string& text) {
  try {
    f();
    ADD_FAILURE() << "no failure for: " << text;
  } catch (const Fault& e) {
    EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
  }
}

TEST(SharedTables, LookupOutsideTheTableFails) {
  expect_fault([] { ssmax(1959); }, "year table ssmax: year 1959 outside 1960..2029");
  expect_fault([] { ssmax(2030); }, "year table ssmax: year 2030");
  expect_fault([] { fed::zbrack(1, 2023); }, "year table fed::zbrack: year 2023 outside 1987..2022");
  expect_fault([] { fed::exem(2023); }, "year table fed::exem: year 2023");
  expect_fault([] { user::zbrack(2, 1986); }, "year table user::zbrack: year 1986");
  expect_fault([] { user::exem(2024); }, "year table user::exem: year 2024");
  expect_fault([] { user::chmax(1997); }, "year table user::chmax: year 1997 outside 1998..2023");
  expect_fault([] { user::ealim(2000); }, "year table user::ealim: year 2000 outside 2001..2023");
  expect_fault([] { user::crmax(1986, 1, 1); }, "year table user::crmax: year 1986");
  expect_fault([] { user::ymax(2024, 1, 2); }, "year table user::ymax: year 2024");
  expect_fault([] { user::rtbase(2024, 0); }, "year table user::rtbase: year 2024");
  expect_fault([] { user::rtless(1986, 0); }, "year table user::rtless: year 1986");
  expect_fault([] { user::zbrack(4, 2000); }, "table user::zbrack: status 4 outside 1..3");
  expect_fault([] { fed::zbrack(0, 2000); }, "table fed::zbrack: status 0 outside 1..3");
  expect_fault([] { user::crmax(2000, 4, 1); }, "table user::crmax: children 4 outside 0..3");
  expect_fault([] { user::ymax(2000, 1, 3); }, "table user::ymax: joint 3 outside 1..2");
  expect_fault([] { user::rtless(2000, -1); }, "table user::rtless: children -1 outside 0..3");
}

TEST(SharedTables, AmountsOf2022CarriedTo2022ComeBackExact) {
  // An amount of 2022 carried from 2022 to 2022 is amount x xndxa(2022) /
  // xndxa(2022), left to right; the level 2730/1024 makes the product exact.
  auto carried = [](double a) { return a * xndxa(2022) / xndxa(2022); };
  std::vector<double> amounts = {ssmax(2022),   user::exem(2022), fed::exem(2022),
                                 user::chmax(2022), user::ealim(2022)};
  for (int s = 1; s <= 3; ++s) {
    amounts.push_back(user::zbrack(s, 2022));
    amounts.push_back(fed::zbrack(s, 2022));
  }
  for (int k = 0; k <= 3; ++k)
    for (int j = 1; j <= 2; ++j) {
      amounts.push_back(user::crmax(2022, k, j));
      amounts.push_back(user::ymax(2022, k, j));
    }
  for (int code = 1; code <= 7; ++code) amounts.push_back(user::cphas(code));
  for (double a : amounts) EXPECT_EQ(carried(a), a) << a;
}

}  // namespace
}  // namespace vorpel
