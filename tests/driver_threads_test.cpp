// Records calculated on worker threads: the output of every thread count is
// the output of one thread, byte for byte, with every value that carries from
// one record to the next, and a run that stops stops at the same place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list_line.h"
#include "driver/pipeline.h"
#include "federal/nlaw.h"
#include "driver_testutil.h"

namespace vorpel {
namespace {

struct Ran {
  std::string out, err;
  int stop = 0;
};

Ran ran(const std::string& input, int threads, std::vector<std::string_view> args = {"vorpel32"}) {
  Run run;
  Input in = Input::from_text(input);
  Ran r;
  try {
    run_vorpel(run, in, args, threads);
  } catch (const Stop& s) {
    r.stop = s.code;
  }
  r.out = run.out.text();
  r.err = run.err.text();
  return r;
}

// The same output, messages and stop code with 2 and 8 threads as with one;
// returns the single-threaded run.
Ran expect_same_for_threads(const std::string& input, std::vector<std::string_view> args = {"vorpel32"}) {
  const Ran one = ran(input, 1, args);
  for (int threads : {2, 8}) {
    const Ran many = ran(input, threads, args);
    EXPECT_EQ(many.stop, one.stop) << threads << " threads";
    EXPECT_TRUE(many.out == one.out) << threads << " threads: standard output differs";
    EXPECT_TRUE(many.err == one.err) << threads << " threads: standard error differs";
  }
  return one;
}

// The output line that begins with the identifier text id.
std::string output_line(const std::string& out, const std::string& id) {
  const std::size_t at = out.find("\n" + id);
  if (at == std::string::npos) return {};
  return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

constexpr const char* kHeader =
    "vorpelid,year,state,mstat,page,sage,depx,dep13,dep17,dep18,pwages,swages,dividends,intrec,"
    "transfers,rentpaid,proptax,mortgage,idtl,mtr\n";

// n records over every kind of state code, filing status and marginal-rate
// code, several blocks long.
std::string records(int n, int first_id = 1) {
  static const char* const kinds[] = {
      "2019,5,2,40,38,2,1,2,2,61000,23000,300,1200,0,0,4100,9000,0,85",
      "1985,33,1,30,0,0,0,0,0,18000,0,0,200,0,3600,0,0,0,70",
      "2021,-1,2,67,66,0,0,0,0,0,0,9000,15000,0,0,2500,0,0,56",
      "1972,0,6,50,0,1,0,1,1,32000,0,100,0,0,0,0,0,0,17",
      "2008,36,1,28,0,2,2,2,2,14000,0,0,4000,0,700,0,0,0,11",
      "2023,-3,8,19,0,0,0,0,0,9000,0,0,0,0,0,0,0,0,86",
      "1999,22,0,45,0,0,0,0,0,20000,0,0,0,0,0,0,0,0,85",
  };
  std::string s;
  for (int i = 0; i < n; ++i) s += std::to_string(first_id + i) + "," + kinds[i % 7] + "\n";
  return s;
}

TEST(Threads, RecordsOfEveryKindInBlocksGiveTheOutputOfOneThread) {
  const Ran one = expect_same_for_threads(std::string(kHeader) + records(300));
  EXPECT_EQ(one.stop, 0);
  // 300 records: 43 all-states (51 lines) and 43 of codes 1 to 10 (10 lines)
  // among them, so 214 + 43 * 51 + 43 * 10 output lines and the header.
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 1 + 214 + 43 * 51 + 43 * 10);
}

// Every value the reader carries from one record to the next, across blocks
// (of up to 256 records) and inside them: empty items and a "/" keep the previous
// record's values, a zero mtr keeps the code in force, transfers 1 switches
// the earned-income rule on for the rest of the run, the first record's level
// decides the column header, and a record at level 10 or more is the last.
TEST(Threads, CarriedValuesAreSettledByTheReader) {
  // Earned-income credit households with 5000 of interest: the switch
  // changes their federal tax once it is on.
  const std::string eic = "2019,5,1,30,0,2,2,2,2,16000,0,0,5000,0,0,0,0,2,85";
  std::string in = kHeader;
  for (int i = 1; i <= 600; ++i) {
    const std::string id = std::to_string(i);
    if (i == 250) {
      in += id + ",2019,5,1,30,0,2,2,2,2,16000,0,0,5000,1,0,0,0,2,85\n";  // transfers 1
    } else if (i % 5 == 0) {
      in += id + ",,,,,,,,,,,,,,,,,,,0\n";  // everything kept, mtr kept
    } else if (i % 5 == 1) {
      in += id + ",2019,5,2,40,38,0,0,0,0,52000,31000,0,0,0,0,0,0,2,70\n";
    } else if (i % 5 == 2) {
      in += id + ",2021,9,2,40,38/\n";  // the rest kept from the record before
    } else {
      in += id + "," + eic + "\n";
    }
  }
  in += "601,2019,5,1,30,0,0,0,0,0,20000,0,0,0,0,0,0,0,12,85\n";  // the last record
  in += "602,2019,5,1,30,0,0,0,0,0,20000,0,0,0,0,0,0,0,2,85\n";   // never read
  const Ran one = expect_same_for_threads(in);
  EXPECT_EQ(one.stop, 0);
  EXPECT_TRUE(one.out.starts_with("vorpelid,year,state,fiitax,siitax,fica,frate,srate,ficar,v10"));
  EXPECT_NE(one.out.find("\n601"), std::string::npos);
  EXPECT_EQ(one.out.find("\n602"), std::string::npos);
  // The switch shows: without it record 303, an earned-income household after
  // the switch (in the next block), gets another federal tax.
  std::string off = in;
  off.replace(off.find(",5000,1,"), 8, ",5000,2,");
  EXPECT_NE(output_line(ran(off, 8).out, "303."), output_line(one.out, "303."));
}

// A bad record, a bad item and a short line in the middle of a large file:
// the output of every record before it, the messages, the stop code, and
// nothing of the records after it.
TEST(Threads, AStopInTheMiddleEndsTheRunWhereOneThreadEndsIt) {
  struct Case {
    const char* line;
    int stop;
  } cases[] = {
      {"1501,2019,5,1,30,0,1,1,0,1,20000,0,0,0,0,0,0,0,0,85\n", 1},  // dep13 above dep17
      {"1501,2019,5,1,30,0,0,0,0,0,20x00,0,0,0,0,0,0,0,0,85\n", 993},
      {"1501,2019,5,1\n", 992},  // after an all-states record: "state 51"
      {"1501,2019,5,7,30,0,0,0,0,0,20000,0,0,0,0,0,0,0,0,85\n", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string in = std::string(kHeader) + records(1499) + "1500,2021,-1,1,30,0,0,0,0,0,9000,0,0,0,0,0,0,0,0,85\n" +
                           c.line + records(1500, 1502);
    const Ran one = expect_same_for_threads(in);
    EXPECT_EQ(one.stop, c.stop);
    EXPECT_EQ(one.out.find("\n1502."), std::string::npos);
  }
  const Ran short_line = ran(std::string(kHeader) + records(1499) +
                                 "1500,2021,-1,1,30,0,0,0,0,0,9000,0,0,0,0,0,0,0,0,85\n1501,2019,5,1\n",
                             8);
  EXPECT_NE(short_line.out.find(testing::ll({testing::T("VORPEL:Last good read was record "),
                                             testing::D("1500.0000000000000"), testing::T(" state "),
                                             testing::D("51.000000000000000"), testing::T(" for year "),
                                             testing::D("2021.0000000000000")})),
            std::string::npos);
}

// Messages of the state routines go to standard error with their record;
// the full-detail text, levels 2 and 3, records without a return after
// records with tax, and records that write diagnostics (negative
// identifiers, -4 echoing the next line) among worker records.
TEST(Threads, MessagesDetailAndDiagnosticRecordsKeepTheirPlace) {
  std::string in = kHeader;
  in += records(100);
  in += "101,2019,5,0,40,0,0,0,0,0,52000,0,0,0,0,0,0,0,5,85\n";  // no return, full detail
  in += "102,2019,5,0,40,0,0,0,0,0,52000,0,0,0,0,0,0,0,3,85\n";
  in += "-4,2019,5,1,40,0,0,0,0,0,52000,0,0,0,0,0,0,0,0,85\n";   // echoes the next line
  in += "104,2019,33,2,40,38,0,0,0,0,52000,9000,0,0,0,0,0,0,2,0\n";
  in += "105,2019,33,0,40,0,0,0,0,0,52000,0,0,0,0,0,0,0,2,0\n";  // no return, level 2
  in += "-1,2019,0,1,40,0,0,0,0,0,52000,0,0,0,0,0,0,0,0,70\n";
  in += records(100, 106);
  // The state law year 20 years back: before 1977 for the records of 1977
  // to 1996, which write a message on standard error for each calculation.
  const Ran one = expect_same_for_threads(in, {"vorpel32", "plan", "79", "-20"});
  EXPECT_EQ(one.stop, 0);
  EXPECT_NE(one.err.find(" VORPEL: State Tax Calculator available for years 1977+: record 2 "), std::string::npos);
  EXPECT_NE(one.out.find(" line=104,2019,33"), std::string::npos);
}

// A record whose calculation fails on a worker (an internal fault: no input
// within the range of amounts makes a calculation fail, so a calculator of
// this test fails on wages of 77777) ends the run where one thread ends it:
// the output of every record before it, the fault, nothing after it.
void failing_nlaw(Run& run, TaxUnit& data, int lawyr) {
  if (data[U::wages] == 77777) throw Fault("test calculator: wages of 77777");
  Calculators::real().nlaw(run, data, lawyr);
}

struct Failed {
  std::string out, err, what;
  int stop = 0;
};

Failed ran_failing(const std::string& input, int threads, decltype(Calculators::nlaw) nlaw = failing_nlaw,
                   std::vector<std::string_view> args = {"vorpel32"}) {
  Calculators calc = Calculators::real();
  calc.nlaw = nlaw;
  calc.pure = false;
  Run run;
  Input in = Input::from_text(input);
  Driver drv(in);
  drv.threads = threads;
  drv.calculators = &calc;
  Failed f;
  try {
    start_up(run, drv, args);
    firstline(run, drv);
    read_keywords(run, args);
    record_loop(run, drv);
    write_notice_totals(run, drv);
  } catch (const Fault& e) {
    f.what = e.what();
  } catch (const Stop& e) {
    write_notice_totals(run, drv);  // as run_vorpel does
    f.stop = e.code;
  }
  f.out = run.out.text();
  f.err = run.err.text();
  return f;
}

TEST(Threads, AFaultOnAWorkerEndsTheRunWhereOneThreadEndsIt) {
  const std::string in = std::string(kHeader) + records(700) +
                         "701,2019,5,1,40,0,0,0,0,0,77777,0,0,0,0,0,0,0,0,85\n" + records(300, 702);
  const Failed one = ran_failing(in, 1);
  EXPECT_NE(one.what.find("wages of 77777"), std::string::npos);
  EXPECT_NE(one.out.find("\n700."), std::string::npos);
  EXPECT_EQ(one.out.find("\n701."), std::string::npos);
  EXPECT_EQ(one.out.find("\n702."), std::string::npos);
  for (int threads : {2, 8}) {
    const Failed many = ran_failing(in, threads);
    EXPECT_EQ(many.what, one.what) << threads << " threads";
    EXPECT_TRUE(many.out == one.out) << threads << " threads: standard output differs";
    EXPECT_TRUE(many.err == one.err) << threads << " threads: standard error differs";
  }
}

// The same output, messages, stop code and fault with 2 and 8 threads as
// with one, with the calculator nlaw; returns the single-threaded run.
Failed expect_same_with(const std::string& input, decltype(Calculators::nlaw) nlaw,
                        std::vector<std::string_view> args = {"vorpel32"}) {
  const Failed one = ran_failing(input, 1, nlaw, args);
  for (int threads : {2, 8}) {
    const Failed many = ran_failing(input, threads, nlaw, args);
    EXPECT_EQ(many.what, one.what) << threads << " threads";
    EXPECT_EQ(many.stop, one.stop) << threads << " threads";
    EXPECT_TRUE(many.out == one.out) << threads << " threads: standard output differs";
    EXPECT_TRUE(many.err == one.err) << threads << " threads: standard error differs";
  }
  return one;
}

// A calculator that writes a message to standard error for wages of 33333
// (no state routine writes one for a valid record that a test could rely on).
void noisy_nlaw(Run& run, TaxUnit& data, int lawyr) {
  if (data[U::wages] == 33333) ListLine(run.err).t("calculation message of record").d(data[U::vorpelid]).end();
  Calculators::real().nlaw(run, data, lawyr);
}

// The reader's warnings (the first line with items after its last column,
// the first identifier that is no whole number, the first state law year
// without a law) keep their place among the messages the records'
// calculations write to standard error, and the counts at the end are the
// same for every thread count.
TEST(Threads, WarningsKeepTheirPlaceAmongTheMessages) {
  std::string in = kHeader;
  in += records(299);
  in += "300.5,1985,5,1,30,0,0,0,0,0,20000,0,0,0,0,0,0,0,0,85\n";
  in += records(200, 301);
  in += "501,2019,0,1,30,0,0,0,0,0,33333,0,0,0,0,0,0,0,0,85\n";  // a calculation's message
  in += "502,1985,5,1,30,0,0,0,0,0,20,000,0,0,0,0,0,0,0,0,85\n";  // 21 items under 20 columns
  in += records(300, 503);
  in += "803.5,1985,5,1,30,0,0,0,0,0,20,000,0,0,0,0,0,0,0,0,85\n";
  in += records(100, 804);
  const Failed one = expect_same_with(in, noisy_nlaw, {"vorpel32", "plan", "79", "-20"});
  EXPECT_EQ(one.stop, 0);
  // In the order of the records: record 2 (1985 - 20 is before 1977), 300.5,
  // the calculation of 501, the line of 502.
  const std::size_t state = one.err.find(" VORPEL: State Tax Calculator available for years 1977+: record 2 (line 3");
  const std::size_t id = one.err.find(" VORPEL: warning: the identifier 300.5 (line 301 of the input, column 1)");
  const std::size_t calc = one.err.find(" calculation message of record");
  const std::size_t items = one.err.find(" VORPEL: warning: line 503 of the input has 21 items");
  ASSERT_NE(items, std::string::npos) << one.err.substr(0, 2000);
  EXPECT_LT(state, id);
  EXPECT_LT(id, calc);
  EXPECT_LT(calc, items);
  // Then the counts: 2 lines with items after the last column, 2
  // identifiers, the first and the last of each; the records without a
  // state law, whose message was written once.
  const std::string totals =
      testing::ll({testing::T("VORPEL: warning: items after the last column: 2 lines of the input, from line 503 "
                              "to line 804")}) +
      testing::ll({testing::T("VORPEL: warning: identifiers that are no whole number: 2 lines of the input, from "
                              "line 301 to line 804")}) +
      " VORPEL: warning: a state law year outside 1977 to 2023: ";
  EXPECT_NE(one.err.find(totals), std::string::npos) << one.err.substr(one.err.size() - 600);
  EXPECT_NE(one.err.find(" VORPEL: State Tax Calculator available for years 1977+: record 2 (line 3 of the input) "
                         "has the state law year 1965 (its year 1985, plan 79 -20), for which no state law is coded "
                         "(1977 to 2023): its state tax is 0"),
            std::string::npos);
  EXPECT_EQ(one.err.find("State Tax Calculator", state + 10), std::string::npos);  // once
}

// A calculator that stops the run (as the law year check of the federal
// calculation does) for wages of 77777.
void stopping_nlaw(Run& run, TaxUnit& data, int lawyr) {
  if (data[U::wages] == 77777) throw Stop{kStopLawYear, "test calculator: wages of 77777"};
  Calculators::real().nlaw(run, data, lawyr);
}

// A stop in the calculation of a record on a worker, while the reader has
// read far beyond it: the warnings are counted up to that record, as on one
// thread.
TEST(Threads, AStopInACalculationCountsTheWarningsUpToItsRecord) {
  // Every tenth record has an empty cell (idtl, kept at 0).
  std::string in = kHeader;
  for (int i = 1; i <= 2000; ++i) {
    const std::string id = std::to_string(i);
    const char* wages = i == 701 ? "77777" : "20000";
    in += id + ",2019,5,1,30,0,0,0,0,0," + wages + ",0,0,0,0,0,0,0," + (i % 10 == 0 ? "" : "0") + ",85\n";
  }
  const Failed one = expect_same_with(in, stopping_nlaw);
  EXPECT_EQ(one.stop, kStopLawYear);
  EXPECT_NE(one.out.find("\n700."), std::string::npos);
  EXPECT_EQ(one.out.find("\n701."), std::string::npos);
  // Records 10, 20, ..., 700 (lines 11 to 701): 70 lines.
  EXPECT_TRUE(one.err.ends_with(testing::ll(
      {testing::T("VORPEL: warning: empty cells: 70 lines of the input, from line 11 to line 701")})))
      << one.err;
}

TEST(Threads, ThreadCountFromTheSetting) {
  struct Case {
    const char* setting;
    int cores, threads;
  } cases[] = {
      {nullptr, 8, 8}, {"", 8, 8},    {"1", 8, 1},   {"2", 8, 2},   {"12", 2, 12},
      {"0", 4, 4},     {"-3", 4, 4},  {"2x", 4, 4},  {" 2", 4, 4},  {"999", 8, 256},
      {nullptr, 0, 1}, {nullptr, 1000, 256},
      // Above 256 taken as 256, however long; not a whole number: the cores.
      {"257", 8, 256}, {"100000000000000000000000", 8, 256}, {"300x", 4, 4}, {"3000x", 4, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(thread_count(c.setting, c.cores), c.threads) << (c.setting ? c.setting : "(unset)") << " " << c.cores;
}

}  // namespace
}  // namespace vorpel
