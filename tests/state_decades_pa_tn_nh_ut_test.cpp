// Plain wage earners by decade through the whole program: Pennsylvania,
// Tennessee, New Hampshire and Utah. Every record carries dividends of 0.001
// (the record reader adds it), which enters a state's income wherever the
// state reads the dividends.
#include <gtest/gtest.h>

#include "state_decades.h"

namespace vorpel {
namespace {

using testing::check_wage_earners;

// Pennsylvania (39): wages plus dividends at the year's flat rate, no
// deductions or exemptions; tax forgiveness only near the allowance.
TEST(StateDecades, Pennsylvania) {
  check_wage_earners({
      // 1985: income 20000 + 0.001; 20000.001 x 0.0235 = 470.0000235.
      // Forgiveness: one taxpayer, no dependents: counts 0 and 0, allowance
      // 3000; 17000.001 above it is past the range of 1000: none forgiven.
      {39, 1985, 1, 20000, 0, 0, "470.00"},
      // 1995: 30000.001 x 0.028 = 840.000028. Allowance 3000 x (1 - 1 + 0)
      // + 6300 = 6300, far below: none forgiven.
      {39, 1995, 1, 30000, 0, 0, "840.00"},
      // 2005: 40000.001 x 0.0307 = 1228.0000307. Allowance 9500 x 0 +
      // 6500 x 1 = 6500: none forgiven.
      {39, 2005, 1, 40000, 0, 0, "1228.00"},
      // 2015: 50000.001 x 0.0307 = 1535.0000307; allowance 6500: none.
      {39, 2015, 1, 50000, 0, 0, "1535.00"},
      // 2021: 60000.001 x 0.0307 = 1842.0000307; allowance 6500: none.
      {39, 2021, 1, 60000, 0, 0, "1842.00"},
      // 2019 couple with two children, wages 33250: 33250.001 x 0.0307 =
      // 1020.7750307. Allowance 9500 x 2 + 6500 x 2 = 32000; remain
      // 1250.001; share forgiven 1 - 1250.001 / 2500 = 0.4999996; forgiven
      // 1020.7750307 x 0.4999996 = 510.38710704; tax 510.38792366.
      {39, 2019, 2, 33250, 0, 2, "510.39"},
  });
}

// Tennessee (43) taxes only interest and dividends: a wage earner's income
// for the tax is the 0.001 of dividends.
TEST(StateDecades, Tennessee) {
  check_wage_earners({
      // 1985: taxable 0.001, at most 25 x 1 taxpayer: no tax.
      {43, 1985, 1, 20000, 0, 0, ".00"},
      // 1995, 2005, 2015: max(0.001 - 1250 x 1, 0) = 0: no tax.
      {43, 1995, 1, 30000, 0, 0, ".00"},
      {43, 2005, 1, 40000, 0, 0, ".00"},
      {43, 2015, 1, 50000, 0, 0, ".00"},
      // 2021: the tax is repealed.
      {43, 2021, 1, 60000, 0, 0, ".00"},
  });
}

// New Hampshire (30) taxes only interest and dividends: 0.001 of dividends
// lies below every year's exemption.
TEST(StateDecades, NewHampshire) {
  check_wage_earners({
      // 1985: exemption 1200 x (1 + 0 + 0); max(0, 0.001 - 1200) = 0.
      {30, 1985, 1, 20000, 0, 0, ".00"},
      // 1995 on: exemption 2400 x 1 + 1200 x 0; max(0, 0.001 - 2400) = 0.
      {30, 1995, 1, 30000, 0, 0, ".00"},
      {30, 2005, 1, 40000, 0, 0, ".00"},
      {30, 2015, 1, 50000, 0, 0, ".00"},
      {30, 2021, 1, 60000, 0, 0, ".00"},
  });
}

// Utah (45). S(x) is the single-precision constant x widened.
TEST(StateDecades, Utah) {
  check_wage_earners({
      // 1985. Federal: the dividend 0.001 is inside the exclusion of 100,
      // AGI 20000; exemption 1000 x 1 x S(1.04f) = 1039.9999618530273;
      // tax-table income 18960.000038146973, in the 26% bracket above
      // 18200 x S(1.04f) = 18927.999305725098: (18960.000038146973 -
      // 18927.999305725098) x S(0.26f) + 2737 x S(1.04f) =
      // 2854.8000857162406 = the federal tax before credits (no credits).
      // Utah: exemption 750 x 1 federal exemption = 750; standard deduction
      // min(max(S(0.15f) x 20000, 1300), 2000) = 2000; federal tax
      // deducted in full; no retirement income. Taxable 20000 -
      // 2854.8000857162406 - 750 - 2000 = 14395.199914283759 on tab82:
      // 750 x (2.75 + 3.75 + 4.75 + 5.75 + 6.75)% = 178.125, plus
      // (14395.199914283759 - 3750) x 7.75% = 825.0029933569914:
      // 1003.1279933569914.
      {45, 1985, 1, 20000, 0, 0, "1003.13"},
      // 1995. Federal: AGI 30000.001; taxable 30000.001 - 3900 - 2500 =
      // 23600.001; tax 0.15 x 23350 + 0.28 x 250.001 = 3572.50028.
      // Utah: exemption 0.75 x 2500 = 1875; the federal standard deduction
      // 3900; half the federal tax 1786.25014. Taxable 30000.001 -
      // 1786.25014 - 1875 - 3900 = 22438.75086 on tab88: 750 x (2.55 + 3.5
      // + 4.4 + 5.35 + 6.25)% = 165.375, plus 18688.75086 x 7.2% =
      // 1345.59006192: 1510.96506192.
      {45, 1995, 1, 30000, 0, 0, "1510.97"},
      // 2005. Federal: taxable 40000.001 - 5000 - 3200 = 31800.001; tax
      // 730 + 0.15 x 22400 + 0.25 x 2100.001 = 4615.00025. Utah: exemption
      // 0.75 x 3200 = 2400; deduction 5000; half the federal tax
      // 2307.500125. Taxable 40000.001 - 2307.500125 - 2400 - 5000 =
      // 30292.500875 on tab01: 863 x 2.3% + 863 x 3.3% + 862 x 4.2% +
      // 862 x 5.2% + 863 x 6% = 181.136, plus 25979.500875 x 7% =
      // 1818.56506125: 1999.70106125.
      {45, 2005, 1, 40000, 0, 0, "1999.70"},
      // 2015: 50000.001 x 0.05 = 2500.00005. Taxpayer credit: exemption
      // 0.75 x 4000 = 3000, deduction 6300, base 12000 x 1.1504 x 1 =
      // 13804.8: S(0.06f) x 9300 - S(0.013f) x 36195.201 =
      // 87.46236481941872. Tax 2412.5376851805813.
      {45, 2015, 1, 50000, 0, 0, "2412.54"},
      // 2021: 60000.001 x 0.0495 = 2970.0000495. No dependents: exemption
      // 0; deduction 12550; base 12000 x 1.258 = 15096: credit S(0.06f) x
      // 12550 - S(0.013f) x 44904.001 = 169.24795812494688. Tax
      // 2800.752091375053.
      {45, 2021, 1, 60000, 0, 0, "2800.75"},
      // 2019 couple with two children, wages 40000 + 20000: 60000.001 x
      // 0.0495 = 2970.0000495. Exemption 579 x 2 = 1158; deduction 24400;
      // base 12000 x 1.21675 x 2 = 29202: credit S(0.06f) x 25558 -
      // S(0.013f) x 30798.001 = 1133.1059444633834. Tax 1836.8941050366166.
      {45, 2019, 2, 40000, 20000, 2, "1836.89"},
  });
}

}  // namespace
}  // namespace vorpel
