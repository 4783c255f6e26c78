// Whole records through the program, in small groups that differ by one
// small step (a dollar of gain, two dollars of income, one more dependent, an
// age): a step that small must not move the tax by thousands. Each federal
// tax (column 4) and, where a state is given, each state tax (column 5) is
// derived by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state_case.h"

namespace vorpel {
namespace {

using testing::csv_fields;

struct Rec {
  const char* values;  // the record's values, in the order of the header
  const char* fiitax;  // the federal tax as written
  const char* siitax = ".00";
};

// Runs the records under one header (an idtl column of 2 is added: the
// output of level 2) and compares columns 4 and 5; returns the fields of
// every output record.
std::vector<std::vector<std::string>> run_records(const std::string& header,
                                                  const std::vector<Rec>& recs,
                                                  std::vector<std::string_view> args = {"vorpel32"}) {
  std::string in = header + ",idtl\n";
  for (const Rec& r : recs) in += std::string(r.values) + ",2\n";
  const testing::Ended e = testing::run_text(in, args);
  EXPECT_EQ(e.stop, 0) << e.out << e.err;
  std::vector<std::vector<std::string>> rows;
  std::size_t a = e.out.find("vorpelid,");
  a = e.out.find('\n', a) + 1;
  for (const Rec& r : recs) {
    const std::size_t b = e.out.find('\n', a);
    if (b == std::string::npos) {
      ADD_FAILURE() << "missing output record\n" << e.out;
      break;
    }
    std::vector<std::string> f = csv_fields(e.out.substr(a, b - a + 1));
    a = b + 1;
    if (f.size() < 45) {
      ADD_FAILURE() << "short output record\n" << e.out;
      break;
    }
    EXPECT_EQ(f[3], r.fiitax) << r.values;
    EXPECT_EQ(f[4], r.siitax) << r.values;
    rows.push_back(std::move(f));
  }
  return rows;
}

// 2002, joint, four children, wages 150000, dividends 40000, property tax
// 30000. AGI 190000.001 + gain; AMT income the same (the property tax comes
// back); exemption 49000 less a quarter of the AMT income above 150000.
// Gain 1: the plain computation on 190001.001 - 38999.74975 = 151001.25125:
// x 0.26 = 39260.33. Gain 2: 151002.50125; before 2003 the dividends are
// ordinary income here too: 151000.50125 x 0.26 + 0.2 x 2 = 39260.53. The
// regular tax (about 33485) is lower; the child credit (4 x 600) is gone
// above 110000 + 48000.
TEST(FederalSteps, DividendsBefore2003AreOrdinaryIncomeOfTheMinimumTax) {
  run_records("vorpelid,year,mstat,depx,dep13,dep17,dep18,pwages,dividends,proptax,ltcg",
              {
                  {"1,2002,2,4,4,4,4,150000,40000,30000,1", "39260.33"},
                  {"2,2002,2,4,4,4,4,150000,40000,30000,2", "39260.53"},
              });
}

}  // namespace
}  // namespace vorpel
