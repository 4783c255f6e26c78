#include <gtest/gtest.h>

#include <array>
#include <string>

#include "driver/fulldetail.h"

namespace vorpel {
namespace {

// A label padded with blanks to width characters.
std::string padded(const std::string& label, std::size_t width) {
  return label + std::string(width - label.size(), ' ');
}

bool has(const std::string& text, const std::string& line) {
  return text.find("\n" + line + "\n") != std::string::npos || text.rfind(line + "\n", 0) == 0;
}

std::string calc_text(double year, double dep17, double state, int mtr = 85) {
  vorpel::Run run;
  run.data[U::year] = year;
  run.data[U::dep17] = dep17;
  run.data[U::state] = state;
  std::array<double, 38> x{};
  x[0] = 7;
  x[1] = year;
  write_detail_calc(run, mtr, x, 0, 0, 0, 0, 0, 0, run.data);
  return run.out.text();
}

TEST(FullDetail, ConditionalLines) {
  const std::string excl = "         (Excludes 2001 Rate Reduction Credit)";
  const std::string incl = "         (Includes 2001 Rate Reduction Credit)";
  const std::string tcja = " TCJA 2018+";
  const std::string medicare = " Additional Medicare Taxes 2013+";
  const std::string cares = " CARES act 2020 only ";
  const std::string mwp = "         Make Work Pay Crdt 2009-1       0.00        0.00";
  const std::string ctc17 = "     22. Child Tax Credit*17/22 98       0.00        0.00";
  const std::string ctc = "     22. Child Tax Credit                0.00        0.00";
  struct Case {
    double year, dep17;
    std::vector<std::string> present, absent;
  } cases[] = {
      {2000, 0, {excl, ctc17}, {incl, tcja, medicare, cares, mwp, ctc}},
      {2001, 1, {incl, ctc}, {excl, ctc17}},
      {2009, 0, {mwp}, {}},
      {2010, 0, {mwp}, {}},
      {2011, 0, {}, {mwp}},
      {2013, 0, {medicare}, {tcja}},
      {2018, 0, {tcja, medicare}, {cares}},
      {2020, 2, {tcja, medicare, cares, "     45. CARES Recovery Rebates          0.00        0.00"}, {}},
      {2021, 0, {tcja}, {cares}},
  };
  for (const auto& c : cases) {
    const std::string text = calc_text(c.year, c.dep17, 0);
    for (const auto& l : c.present) EXPECT_TRUE(has(text, l)) << c.year << ": " << l;
    for (const auto& l : c.absent) EXPECT_FALSE(has(text, l)) << c.year << ": " << l;
  }
}

TEST(FullDetail, StateSectionAndLabels) {
  const std::string with_state = calc_text(2019, 0, 6);
  EXPECT_TRUE(has(with_state, " State Tax Calculation:      "));
  // The state code in 11 characters, eight blanks, the 20-character name.
  // Three blanks, the label in 31, the code in 11, eight blanks, the name in 20.
  EXPECT_TRUE(has(with_state, "   " + padded("   3. State (SOI code):", 31) + std::string(10, ' ') +
                                  "6" + std::string(8, ' ') + padded("Colorado", 20)));
  const std::string without = calc_text(2019, 0, 0);
  EXPECT_FALSE(has(without, " State Tax Calculation:      "));
  EXPECT_TRUE(has(without, "      5. State IIT Liability:            0.00"));
  // A code outside the table of names (-2) gives a blank name.
  EXPECT_TRUE(has(calc_text(2019, 0, -2), "   " + padded("   3. State (SOI code):", 31) +
                                              std::string(9, ' ') + "-2" + std::string(28, ' ')));
  // mtr 56: no marginal-rate heading.
  EXPECT_TRUE(has(calc_text(2019, 0, 0, 56), " No marginal rates requested"));
}

TEST(FullDetail, EchoStatusLabels) {
  std::array<double, 38> x{};
  x[0] = 12.6;  // shown rounded: 13.
  for (auto [code, lbl] : {std::pair{2.0, "Joint   "}, {6.0, "        "}, {0.0, "        "}}) {
    vorpel::Run run;
    run.data[U::mstat] = code;
    x[3] = code;
    write_detail_echo(run, x, run.data, false);
    const std::string& t = run.out.text();
    // Two blanks, the label in 29, the code in 11 with two decimals, a blank,
    // the 8-character label.
    EXPECT_TRUE(has(t, "  " + padded("    4. Marital Status:", 29) + "       " +
                           std::to_string(static_cast<int>(code)) + ".00 " + lbl))
        << code;
    // The identifier with no decimals, in 13 characters.
    EXPECT_TRUE(has(t, "  " + padded("    1. Record ID:", 29) + std::string(10, ' ') + "13."));
  }
}

}  // namespace
}  // namespace vorpel
