#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/arith.h"
#include "core/run.h"
#include "federal/prntdc.h"
#include "federal/spare.h"

namespace vorpel {
namespace {

// ---- whole-number fields of the diagnostic dump ----

TEST(Prntdc, WholeNumberFields) {
  struct Case {
    double v;
    int width;
    const char* text;
  };
  const Case cases[] = {
      {1234.99, 8, "    1234"},      // truncated, not rounded
      {-0.5, 8, "       0"},        // truncates to zero, no sign
      {-1234.99, 8, "   -1234"},
      {123456789, 8, "********"},    // nine digits in eight characters
      {99999999, 8, "99999999"},     // exactly fills the field
      {-9999999, 8, "-9999999"},
      {-10000000, 8, "********"},    // the sign makes nine characters
      {1e20, 8, "********"},
      {18, 4, "  18"},
      {180, 4, " 180"},
  };
  for (const Case& c : cases) {
    char field[16];
    format_whole(c.v, c.width, field);
    EXPECT_STREQ(field, c.text) << c.v;
  }
}

// The layout of one dump: header, nineteen lines of the tax-unit record, five
// empty lines, header, nineteen lines of the result record, the state line,
// 31 empty lines.
TEST(Prntdc, GridLayout) {
  vorpel::Run run;
  run.diag_files[15] = std::make_unique<Out>();  // capture
  TaxUnit data;
  data.at(11) = 30000.75;
  data.at(20) = -0.5;
  data.at(100) = 12;
  data.at(190) = 123456789;
  data.at(191) = 7;  // beyond slot 190: not shown
  run.comnew.at(1) = -250.9;
  run.calc.hy = 1;
  run.calc.rt = 5.5;
  prntdc(run, data);
  const std::string& s = run.diag_files[15]->text();

  const std::string hdr = "           1       2       3       4       5       6       7       8       9      10\n\n";
  auto zero_row = [](int i) {
    std::string r;
    char f[16];
    format_whole(i, 4, f);
    r += f;
    for (int k = 0; k < 10; ++k) r += "       0";
    format_whole(10 * i, 4, f);
    r += f;
    return r + "-\n";
  };
  std::string want = hdr;
  want += zero_row(0);
  // slots 11 to 20: 30000.75 -> 30000, slot 20 -0.5 -> 0
  want += "   1   30000       0       0       0       0       0       0       0       0       0  10-\n";
  for (int i = 2; i <= 8; ++i) want += zero_row(i);
  // slot 100 is the tenth value of the row i = 9
  want += "   9       0       0       0       0       0       0       0       0       0      12  90-\n";
  for (int i = 10; i <= 17; ++i) want += zero_row(i);
  want += "  18       0       0       0       0       0       0       0       0       0******** 180-\n";
  want += "\n\n\n\n\n";
  want += hdr;
  want += "   0    -250       0       0       0       0       0       0       0       0       0   0-\n";
  for (int i = 1; i <= 18; ++i) want += zero_row(i);
  want += "  st       1       0       0       0       0       0       0       0       0       0       0       5\n";
  want += std::string(31, '\n');
  EXPECT_EQ(s, want);

  // A second call appends a second dump of the same length.
  prntdc(run, data);
  EXPECT_EQ(run.diag_files[15]->text(), want + want);
}

TEST(Prntdc, NothingInWebModes) {
  vorpel::Run run;
  run.web_mode = true;
  TaxUnit data;
  prntdc(run, data);  // no file is created, nothing fails
  EXPECT_EQ(run.diag_files[15], nullptr);
}

// ---- routines without callers ----

TEST(Spare, EstateAndGiftTaxIncidence) {
  vorpel::Run run;
  TaxUnit data;
  data[U::dividends] = 20000;
  data[U::ltcg] = 20000;
  data[U::intrec] = 10000;  // property income 50000
  data[U::nold] = 1;
  estate(run, data, 1990);
  EXPECT_EQ(run.comnew[F::egtax], 20000 * S(0.1219f));  // (50000 - 30000) x 0.1219s
  data[U::nold] = 0;                                     // nobody aged
  estate(run, data, 1990);
  EXPECT_EQ(run.comnew[F::egtax], 0);
  data[U::nold] = 2;
  run.comnew[F::egtax] = 5;
  estate(run, data, 1995);  // outside 1985 to 1994
  EXPECT_EQ(run.comnew[F::egtax], 0);
  data[U::ltcg] = -20001;   // property income 9999: below 30000
  estate(run, data, 1994);
  EXPECT_EQ(run.comnew[F::egtax], 0);
}

TEST(Spare, CorporateTaxIncidence) {
  vorpel::Run run;
  TaxUnit data;
  data[U::dividends] = 1000;
  data[U::intrec] = 3000;
  data[U::mortgage] = 1000;  // net interest 2000
  data[U::rentpaid] = 6000;
  // No property tax and small itemized deductions: the rent paid stands for it.
  const CitWork w = cit(run, data, 1992);
  EXPECT_EQ(run.comnew[F::citax],
            S(0.117f) * 1000 + (2000 + S(0.8407f) * 6000) * S(0.386f));
  EXPECT_EQ(w.recrat, (S(5.64f) - S(4.31f)) / S(5.64f));
  // Itemized deductions of 2000 or more: no property tax is imputed.
  data.at(61) = 1000;  // the mortgage 1000 plus casualty 1000
  cit(run, data, 1992);
  EXPECT_EQ(run.comnew[F::citax], S(0.117f) * 1000 + 2000 * S(0.386f));
  cit(run, data, 1984);
  EXPECT_EQ(run.comnew[F::citax], 0);
}

TEST(Spare, PhaserAndTrunc) {
  EXPECT_EQ(phaser(50000, 40000, 0.05, 600), 100);  // 600 - 0.05 x 10000
  EXPECT_EQ(phaser(30000, 40000, 0.05, 600), 600);
  EXPECT_EQ(phaser(60000, 40000, 0.05, 600), 0);
  EXPECT_EQ(vorpel::trunc(1234.5, 100), 1200);
  EXPECT_EQ(vorpel::trunc(-1234.5, 100), -1200);
}

}  // namespace
}  // namespace vorpel
