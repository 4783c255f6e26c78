#include <gtest/gtest.h>

#include "core/arith.h"
#include "core/list_line.h"
#include "core/run.h"
#include "core/year_table.h"

namespace vorpel {
namespace {

TEST(Arith, SinglePrecisionConstantsWidenExactly) {
  EXPECT_EQ(S(0.06f), 0.05999999865889549);
  // 25 * 0.01 in the law's arithmetic: the float widened first, then a double product.
  EXPECT_EQ(25 * S(0.01f), 0.24999999441206455);
}

constexpr YearTable<1977, 1985> kRuns("test", {{1977, 1981, 0}, {1982, 1985, 2000}});

TEST(YearTableTest, RunsOfYearsAndCheckedLookup) {
  EXPECT_EQ(kRuns(1977), 0);
  EXPECT_EQ(kRuns(1981), 0);
  EXPECT_EQ(kRuns(1982), 2000);
  EXPECT_EQ(kRuns(1985), 2000);
  try {
    kRuns(1986);
    FAIL() << "lookup beyond the table";
  } catch (const Fault& f) {
    EXPECT_NE(std::string(f.what()).find("year table test: year 1986 outside 1977..1985"),
              std::string::npos);
  }
  EXPECT_THROW(kRuns(1976), Fault);
}

TEST(SlotRecordTest, NamedAndCheckedAccess) {
  TaxUnit data;
  data[U::wages] = 5;
  EXPECT_EQ(data.at(11), 5);
  EXPECT_THROW(data.at(0), Fault);
  EXPECT_THROW(data.at(256), Fault);
}

std::string line(void (*fill)(ListLine&)) {
  Out o;
  ListLine l(o);
  fill(l);
  l.end();
  return o.text();
}

TEST(ListLineTest, Layout) {
  // Texts joined with nothing; integers in 11 columns, one blank between items.
  EXPECT_EQ(line([](ListLine& l) { l.t("Plan").i(52).i(1); }),
            " Plan          52           1\n");
  EXPECT_EQ(line([](ListLine& l) { l.t("a ").t("b"); }), " a b\n");
  // 2021: two blanks, 2021, a point, thirteen zeros, five blanks.
  EXPECT_EQ(line([](ListLine& l) { l.d(2021); }), "   2021.0000000000000     \n");
  // 0.1 is the smallest magnitude in fixed notation; 17 significant digits.
  EXPECT_EQ(line([](ListLine& l) { l.d(0.5); }), "  0.50000000000000000     \n");
  // Below 0.1: exponent notation, three-digit exponent, right-aligned in 25.
  EXPECT_EQ(line([](ListLine& l) { l.d(0.01); }), "   1.0000000000000000E-002\n");
  EXPECT_EQ(line([](ListLine& l) { l.d(-1e20); }), "  -1.0000000000000000E+020\n");
  EXPECT_EQ(line([](ListLine& l) { l.d(-0.0); }), "  -0.0000000000000000     \n");
  EXPECT_EQ(line([](ListLine&) {}), "\n");
}

}  // namespace
}  // namespace vorpel
