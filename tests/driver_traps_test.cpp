// Records run with the floating-point traps of main: an invalid operation or
// a division by zero raises SIGFPE and ends this test binary, so a test here
// fails whenever the build executes an operation the source guards against.
#include <gtest/gtest.h>

#include <fenv.h>

#include "driver_testutil.h"

namespace vorpel {
namespace {

using testing::Ended;
using testing::run_text;

Ended run_trapped(std::string input, std::vector<std::string_view> args = {"vorpel32"}) {
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_INVALID | FE_DIVBYZERO);
  Ended e = run_text(std::move(input), std::move(args));
  fedisableexcept(FE_ALL_EXCEPT);
  return e;
}

// Without wages the marginal-rate step must not divide the taxpayer's wages by
// the total (0 / 0): it divides only when the code raises total wages (11)
// and the total is not 0. A compiler that computes the quotient ahead of
// that test traps here (found by fuzzing the query mode).
TEST(Traps, RecordWithoutWages) {
  // Single, 2019, age 0, nothing else: no income, so no income tax, no state
  // (code 0), no payroll tax. 0.01 more wages stay below the standard
  // deduction; an age of 0 counts as not given, so the earned income credit
  // without children phases in at 7.65%: the tax falls by 0.01 x 0.0765 and
  // the federal rate is 100 x -0.000765 / 0.01 = -7.65. The payroll rate on
  // the taxpayer's wages is 12.4 + 2.9 = 15.3, written with no decimals "15.".
  const auto e = run_trapped("vorpelid year mstat\n1 2019 1\n");
  EXPECT_EQ(e.stop, 0);
  EXPECT_EQ(e.out, "vorpelid,year,state,fiitax,siitax,fica,frate,srate,ficar\n1.,2019,0,.00,.00,.00,-7.65,.00,15.\n");
  // The input the fuzzer found: full detail of a query with no wages.
  const auto q = run_trapped("VORPELID=7&YEAR=1990&MSTAT=1&PAGE=70&GSSI=9000&Idtl=5\n", {"page"});
  EXPECT_EQ(q.stop, 0);
  EXPECT_NE(q.out.find("FICA w Medicare"), std::string::npos) << q.out;
  // Total wages raised: the quotient is taken only when there are wages.
  for (const char* wages : {"0", "30000"}) {
    const auto w = run_trapped(std::string("vorpelid year mstat pwages mtr idtl\n1 2019 1 ") + wages + " 11 1\n");
    EXPECT_EQ(w.stop, 0) << wages;
  }
}

// Amounts near the largest double would overflow the sums of the mapping and
// the household income into infinities of both signs (inf - inf traps);
// they are refused by the validation before any such sum is taken.
TEST(Traps, AmountsBeyondTheRangeStopBeforeAnySum) {
  const auto e = run_trapped(
      "vorpelid year mstat pbusinc scorp stcg ltcg pwages swages\n"
      "1 2019 2 -1.7e308 -1.7e308 1.7e308 1.7e308 1.7e308 1.7e308\n");
  EXPECT_EQ(e.stop, 1);
  EXPECT_NE(e.out.find("VORPEL: Amount beyond the range -1e12 to 1e12:"), std::string::npos) << e.out;
}

}  // namespace
}  // namespace vorpel
