// Validation of a record: one row per rule, the summary, the full-detail banner
// and echo, and absurd values that must reach validation.
#include <gtest/gtest.h>

#include "driver_testutil.h"

namespace vorpel {
namespace {

using testing::D;
using testing::I;
using testing::ll;
using testing::run_text;
using testing::T;

// The outcome of one validate() call: the stop code and its message when a Stop was thrown, and
// the text the run wrote either way.
struct Checked {
  // Stays 0 when map_record() and check() both return normally; otherwise it holds the code
  // carried by the Stop, which every failing rule below expects to be 1.
  int stop = 0;
  // Read after the try block, so lines written before a stop (error lines, summary, echo) are kept
  // for comparison.
  std::string out;
  std::string why;  // the message of the stop
};

// A valid joint record of 2019 in California, changed by the overrides, mapped
// and validated: line 7 of a file whose header names the 38 columns in order.
Checked validate(std::initializer_list<std::pair<X, double>> overrides, int idtl = 0, int mtr = 85,
                 bool qbimode = false) {
  // The run-level output level and marginal-rate code come from the arguments, not from the
  // record, so a rule can set the record's idtl item and the level the run uses separately (record
  // 26, run 16).
  vorpel::Run run;
  run.iu = 6;
  // Shows up in the summary as "Logical Record Number: 4", which the Summary test checks.
  run.nrec = 4;
  run.idtl = idtl;
  run.mtr = mtr;
  // Set before map_record() so the mapping already sees the mode; in this mode the state column is
  // treated as an amount.
  if (qbimode) run.psubr.extnd[ext::qbimode] = 1;
  Input in = Input::from_text("");
  Driver drv(in);
  drv.record_line = 7;
  // Maps column i to item i for each of the nx items, matching a header that lists the items in
  // order; this is why messages give vorpelid column 1, year 2, state 3 and so on. Entry 0 is left
  // as it is.
  for (int i = 1; i <= nx; ++i) drv.list[static_cast<std::size_t>(i)] = i;
  InputRecord& x = drv.x;
  // The defaults form a valid joint return whose counts keep the required order: dep13 1 <= dep17
  // 2 and dep18 2 <= depx 2. Rules that change one count often change others too, so that only the
  // intended check fails.
  x[X::vorpelid] = 1;
  x[X::year] = 2019;
  x[X::state] = 5;
  x[X::mstat] = 2;
  x[X::page] = 40;
  x[X::sage] = 38;
  x[X::depx] = 2;
  x[X::dep13] = 1;
  x[X::dep17] = 2;
  x[X::dep18] = 2;
  x[X::pwages] = 50000;
  x[X::swages] = 20000;
  // Overrides are applied after the defaults and in order, so a key given twice takes its last
  // value.
  for (const auto& [k, v] : overrides) x[k] = v;
  Checked c;
  try {
    // Mapping comes first because check() validates the mapped record. A Stop from either call
    // ends the sequence; any other exception escapes and fails the test.
    map_record(run, drv);
    check(run, drv);
  } catch (const Stop& s) {
    c.stop = s.code;
    c.why = s.why;
  }
  c.out = run.out.text();
  return c;
}

// The message of a code that is no whole number, where validate() finds it.
std::string not_whole(const char* name, const char* value, int column) {
  return ll({T(std::string("VORPEL: ") + name + " must be a whole number: " + value + " (line 7 of the input, column " +
               std::to_string(column) + ")")});
}

// The codes of the filing status, as the message of mstat 5 gives them.
const std::string kCodes =
    "the codes are 1 (single), 2 (joint), 6 or 66 (separate), 8 (dependent filer), 33 (single, also with "
    "dependents) and 0 (no return)";

// One table entry per validation rule, each run through validate() with its own overrides, output
// level and marginal-rate code. The loop below compares the output's exact prefix, meaning every
// error line in order, and the code named in the summary.
TEST(Check, EveryRule) {
  struct Rule {
    const char* what;
    std::initializer_list<std::pair<X, double>> x;
    // Passed to validate() as the run's values, not read from the record; "mtr 0, 11, 99" passes
    // only 0.
    int idtl, mtr;
    // Must be exactly everything the run writes before the summary, because the loop matches it as
    // a prefix followed by the summary's opening text.
    std::string lines;  // the lines of the failing tests, before the summary
    // A code of -1 is the code of the negative-value check, which runs last, so any negative item
    // in a column that takes none overrides earlier codes (see "negative dividends after a bad
    // age").
    int code;           // the code in the summary; 0: the record is valid
  };
  const Rule rules[] = {
      {"valid record", {}, 0, 85, "", 0},
      // The level as read (26 is level 16 after the "last record" rule).
      {"idtl 26", {{X::idtl, 26}}, 16, 85,
       ll({T("VORPEL: Debug Flag out of bounds: idtl 26 (line 7 of the input, column 33): the output levels are 0 "
             "to 25")}),
       1},
      // A negative level is a disallowed negative value too, the check made last.
      {"idtl below 0", {{X::idtl, -1}}, -1, 85,
       ll({T("VORPEL: Debug Flag out of bounds: idtl -1 (line 7 of the input, column 33): the output levels are 0 "
             "to 25")}) +
           ll({T("VORPEL: Disallowed negative value: idtl -1 (line 7 of the input, column 33): idtl may not be "
                 "negative")}),
       -1},
      {"idtl 15", {}, 15, 85, "", 0},
      {"idtl 2.5", {{X::idtl, 2.5}}, 2, 85, not_whole("idtl", "2.5", 33), 23},
      {"idtl 27.5: out of bounds, and no whole number", {{X::idtl, 27.5}}, 17, 85,
       ll({T("VORPEL: Debug Flag out of bounds: idtl 27.5 (line 7 of the input, column 33): the output levels are "
             "0 to 25")}) +
           not_whole("idtl", "27.5", 33),
       23},
      // The identifier is written back exactly below 2^53 = 9007199254740992.
      {"identifier 2^53 - 1", {{X::vorpelid, 9007199254740991}}, 0, 85, "", 0},
      {"identifier 2^53",
       {{X::vorpelid, 9007199254740992}},
       0,
       85,
       ll({T("VORPEL: vorpelid 9007199254740992 (line 7 of the input, column 1) cannot be written back exactly: "
             "identifiers must be below 9007199254740992 (2^53) in magnitude")}),
       21},
      // 12345678901234567 reads as the nearest double, 12345678901234568.
      {"identifier of 17 digits", {{X::vorpelid, 12345678901234567}}, 0, 85,
       ll({T("VORPEL: vorpelid 12345678901234568 (line 7 of the input, column 1) cannot be written back exactly: "
             "identifiers must be below 9007199254740992 (2^53) in magnitude")}),
       21},
      {"identifier 7.5: accepted (written back rounded)", {{X::vorpelid, 7.5}}, 0, 85, "", 0},
      {"mtr 10", {{X::mtr, 10}}, 0, 10,
       ll({T("VORPEL: Request for marginal rate on a code outside 11 to 99: mtr 10 (line 7 of the input, column "
             "34)")}),
       2},
      {"mtr 100", {{X::mtr, 100}}, 0, 100,
       ll({T("VORPEL: Request for marginal rate on a code outside 11 to 99: mtr 100 (line 7 of the input, column "
             "34)")}),
       2},
      {"mtr 0, 11, 99", {}, 0, 0, "", 0},
      {"mtr 99", {}, 0, 99, "", 0},
      {"mtr 85.5", {{X::mtr, 85.5}}, 0, 85, not_whole("mtr", "85.5", 34), 24},
      {"mtr 0.5: code 0 after truncation", {{X::mtr, 0.5}}, 0, 0, not_whole("mtr", "0.5", 34), 24},
      {"mstat 1.5", {{X::mstat, 1.5}, {X::swages, 0}, {X::sage, 0}}, 0, 85, not_whole("mstat", "1.5", 4), 22},
      {"mstat 5.5", {{X::mstat, 5.5}, {X::swages, 0}, {X::sage, 0}}, 0, 85,
       ll({T("VORPEL: Bad value for mstat: mstat 5.5 (line 7 of the input, column 4): " + kCodes)}) +
           not_whole("mstat", "5.5", 4),
       22},
      {"mstat -1: a negative value", {{X::mstat, -1}, {X::swages, 0}, {X::sage, 0}}, 0, 85,
       ll({T("VORPEL: Disallowed negative value: mstat -1 (line 7 of the input, column 4): mstat may not be "
             "negative")}),
       -1},
      {"mstat 5", {{X::mstat, 5}, {X::swages, 0}, {X::sage, 0}}, 0, 85,
       ll({T("VORPEL: Bad value for mstat: mstat 5 (line 7 of the input, column 4): " + kCodes)}), 3},
      // Each check that compares two counts names both, with their columns.
      {"dep13 above dep17: tests 4 and 6", {{X::depx, 3}, {X::dep18, 3}, {X::dep13, 3}, {X::dep17, 2}}, 0, 85,
       ll({T("VORPEL: More children under 13 than children under 17: dep13 3 (line 7 of the input, column 8) is "
             "above dep17 2 (line 7 of the input, column 9)")}) +
           ll({T("VORPEL: More children under 13 than under 17: dep13 3 (line 7 of the input, column 8) is above "
                 "dep17 2 (line 7 of the input, column 9)")}),
       6},
      {"dep6 above dep13", {{X::dep6, 2}}, 0, 85,
       ll({T("VORPEL: More children under 6 than under 13: dep6 2 (line 7 of the input, column 37) is above dep13 "
             "1 (line 7 of the input, column 8)")}),
       6},
      {"dep18 above depx", {{X::dep18, 3}}, 0, 85,
       ll({T("VORPEL: More children under 18 than total dependents: dep18 3 (line 7 of the input, column 10) is "
             "above depx 2 (line 7 of the input, column 7)")}),
       7},
      {"dep18 equal to depx", {{X::dep18, 2}}, 0, 85, "", 0},
      // The count beyond 15 is named, dep17 too (not depx when it is within).
      {"16 dependents, 16 under 17: one line", {{X::depx, 16}, {X::dep17, 16}, {X::dep18, 16}}, 0, 85,
       ll({T("VORPEL: More than 15 dependents: depx 16 (line 7 of the input, column 7) and dep17 16 (line 7 of the "
             "input, column 9): depx and dep17 are at most 15")}),
       8},
      {"dep17 above 15", {{X::depx, 15}, {X::dep17, 16}, {X::dep18, 15}}, 0, 85,
       ll({T("VORPEL: More than 15 dependents: dep17 16 (line 7 of the input, column 9): depx and dep17 are at most "
             "15")}),
       8},
      {"depx 1.5", {{X::depx, 1.5}, {X::dep18, 1}, {X::dep17, 1}}, 0, 85,
       ll({T("VORPEL: Must have integer number of dependents:"), D("1.5000000000000000")}) +
           not_whole("depx", "1.5", 7),
       9},
      // Every count of persons is refused as depx is (each within the order
      // of the counts: dep6 <= dep13 <= dep17, dep18 <= depx).
      {"dep13 1.5", {{X::dep13, 1.5}}, 0, 85, not_whole("dep13", "1.5", 8), 9},
      {"dep17 1.5", {{X::dep17, 1.5}}, 0, 85, not_whole("dep17", "1.5", 9), 9},
      {"dep18 1.5", {{X::dep18, 1.5}}, 0, 85, not_whole("dep18", "1.5", 10), 9},
      {"dep6 0.5", {{X::dep6, 0.5}}, 0, 85, not_whole("dep6", "0.5", 37), 9},
      {"dep19 2.5", {{X::dep19, 2.5}}, 0, 85, not_whole("dep19", "2.5", 38), 9},
      {"dep17 1.5 and dep6 0.25", {{X::dep17, 1.5}, {X::dep6, 0.25}}, 0, 85,
       not_whole("dep17", "1.5", 9) + not_whole("dep6", "0.25", 37), 9},
      {"page 115", {{X::page, 115}}, 0, 85,
       ll({T("VORPEL: Unbelievable primary age: page 115 (line 7 of the input, column 5): an age is 0 to 114")}), 10},
      {"page 114", {{X::page, 114}}, 0, 85, "", 0},
      {"sage 115", {{X::sage, 115}}, 0, 85,
       ll({T("VORPEL: Unbelievable spouse age: sage 115 (line 7 of the input, column 6): an age is 0 to 114")}), 11},
      {"state 52", {{X::state, 52}}, 0, 85,
       ll({T("VORPEL: State code must be within [-3,51]: state 52 (line 7 of the input, column 3)")}) +
           ll({T("VORPEL: SOI codes are used, not Census codes.")}),
       12},
      {"state -4", {{X::state, -4}}, 0, 85,
       ll({T("VORPEL: State code must be within [-3,51]: state -4 (line 7 of the input, column 3)")}) +
           ll({T("VORPEL: SOI codes are used, not Census codes.")}),
       12},
      {"state -1", {{X::state, -1}}, 0, 85, "", 0},
      {"state -3", {{X::state, -3}}, 0, 85, "", 0},
      {"state 5.5: test 13 only", {{X::state, 5.5}}, 0, 85,
       ll({T("VORPEL: State code must be integer."), D("5.5000000000000000")}) + not_whole("state", "5.5", 3), 13},
      {"year 1959", {{X::year, 1959}, {X::state, 0}}, 0, 85,
       ll({T("VORPEL: Federal tax calculator available 1960 - 2023 only: year 1959 (line 7 of the input, column "
             "2)")}),
       14},
      {"year 2024", {{X::year, 2024}}, 0, 85,
       ll({T("VORPEL: Federal tax calculator available 1960 - 2023 only: year 2024 (line 7 of the input, column "
             "2)")}),
       14},
      {"year 2019.5", {{X::year, 2019.5}}, 0, 85,
       ll({T("VORPEL: Tax law year must be integer."), D("2019.5000000000000")}) + not_whole("year", "2019.5", 2),
       15},
      {"year 1976 with a state", {{X::year, 1976}}, 0, 85,
       ll({T("VORPEL: State tax calculator available 1977+ only: state 5 (line 7 of the input, column 3) with year "
             "1976 (line 7 of the input, column 2): a record of a year before 1977 needs the state code 0")}),
       16},
      {"year 1976 federal only", {{X::year, 1976}, {X::state, 0}}, 0, 85, "", 0},
      {"single with spousal wages", {{X::mstat, 1}, {X::depx, 0}, {X::dep13, 0}, {X::dep17, 0}, {X::dep18, 0},
                                     {X::sage, 0}, {X::swages, 100}},
       0, 85,
       ll({T("VORPEL: Secondary wage "), D("100.00000000000000")}) +
           ll({T("VORPEL: Secondary QBI,SSBI "), D("0.0000000000000000"), D("0.0000000000000000")}) +
           ll({T("VORPEL: Secondary UI"), D("0.0000000000000000")}) +
           ll({T("VORPEL: Non-joint return with spousal income")}) +
           ll({T("VORPEL: Separate filers report only own income")}) +
           ll({T("VORPEL: mstat 1 is no joint return, but line 7 of the input has spouse items: swages 100 "
                 "(column 12); only a joint return (mstat 2) has them")}),
       17},
      {"separate with a negative spouse business income", {{X::mstat, 6}, {X::sage, 0}, {X::swages, 0},
                                                           {X::sprofinc, -5}},
       0, 85,
       ll({T("VORPEL: Secondary wage "), D("0.0000000000000000")}) +
           ll({T("VORPEL: Secondary QBI,SSBI "), D("0.0000000000000000"), D("-5.0000000000000000")}) +
           ll({T("VORPEL: Secondary UI"), D("0.0000000000000000")}) +
           ll({T("VORPEL: Non-joint return with spousal income")}) +
           ll({T("VORPEL: Separate filers report only own income")}) +
           ll({T("VORPEL: mstat 6 is no joint return, but line 7 of the input has spouse items: sprofinc -5 "
                 "(column 32); only a joint return (mstat 2) has them")}),
       17},
      {"separate with a spouse's age", {{X::mstat, 6}, {X::swages, 0}, {X::sage, 40}}, 0, 85,
       ll({T("VORPEL: Non-joint return with non-zero sage: sage 40 (line 7 of the input, column 6) with mstat 6 "
             "(line 7 of the input, column 4): only a joint return (mstat 2) has a spouse's age")}) +
           ll({T("VORPEL: Ages "), D("40.000000000000000")}),
       19},
      {"negative dividends after a bad age", {{X::dividends, -1}, {X::page, 200}}, 0, 85,
       ll({T("VORPEL: Unbelievable primary age: page 200 (line 7 of the input, column 5): an age is 0 to 114")}) +
           ll({T("VORPEL: Disallowed negative value: dividends -1 (line 7 of the input, column 13): dividends may "
                 "not be negative")}),
       -1},
      {"the first negative item counts", {{X::dep19, -2}, {X::gssi, -1}}, 0, 85,
       ll({T("VORPEL: Disallowed negative value: gssi -1 (line 7 of the input, column 20): gssi may not be "
             "negative")}),
       -1},
      {"negative wages, gains, business income are allowed",
       {{X::pwages, -1000}, {X::stcg, -5}, {X::ltcg, -5}, {X::intrec, -1}, {X::otherprop, -1}, {X::nonprop, -1},
        {X::scorp, -1}, {X::pbusinc, -1}, {X::pprofinc, -1}, {X::sbusinc, -1}},
       0, 85, "", 0},
      {"negative identifier and all-states code", {{X::vorpelid, -2}, {X::state, -2}}, 0, 85, "", 0},
      // Amounts reach 1e12 in magnitude; one cent beyond is an error, each
      // such item named (the negative test still runs last).
      {"amounts at the bound", {{X::pwages, 1e12}, {X::swages, -1e12}, {X::mortgage, 1e12}, {X::pui, 1e12}}, 0, 85,
       "", 0},
      {"wages one cent beyond the bound",
       {{X::swages, 1000000000000.01}, {X::sbusinc, -1000000000000.01}}, 0, 85,
       ll({T("VORPEL: Amount beyond the range -1e12 to 1e12: swages 1000000000000.01 (line 7 of the input, column "
             "12)")}) +
           ll({T("VORPEL: Amount beyond the range -1e12 to 1e12: sbusinc -1000000000000.01 (line 7 of the input, "
                 "column 31)")}),
       20},
      {"a negative amount beyond the bound", {{X::sui, -1e13}}, 0, 85,
       ll({T("VORPEL: Amount beyond the range -1e12 to 1e12: sui -1e+13 (line 7 of the input, column 36)")}) +
           ll({T("VORPEL: Disallowed negative value: sui -1e+13 (line 7 of the input, column 36): sui may not be "
                 "negative")}),
       -1},
      {"identifier, ages and counts are no amounts", {{X::vorpelid, 1e13}, {X::dep19, 1e13}}, 0, 85, "", 0},
  };
  // Each rule gets a fresh Run and Driver from validate(), so no state carries over from one rule
  // to the next.
  for (const Rule& r : rules) {
    const Checked c = validate(r.x, r.idtl, r.mtr);
    if (r.code == 0) {
      EXPECT_EQ(c.stop, 0) << r.what;
      // Any text containing VORPEL, whether an error line, summary or banner, makes a valid rule
      // fail. At the levels used here (0 and 15) a valid record must write none.
      EXPECT_EQ(c.out.find("VORPEL"), std::string::npos) << r.what << "\n" << c.out;
      continue;
    }
    EXPECT_EQ(c.stop, 1) << r.what;
    // The error lines must come first and in the listed order, followed directly by the summary,
    // which starts with its Record ID line.
    EXPECT_TRUE(c.out.starts_with(r.lines + " VORPEL: Record ID ")) << r.what << "\n" << c.out;
    // The summary must name the rule's code. For "dep13 above dep17", checks 4 and 6 both write
    // lines but 6 is named, the last that failed.
    EXPECT_NE(c.out.find(ll({T("VORPEL: Abandoning processing    :"), I(r.code)})), std::string::npos) << r.what;
  }
}

// Checks which message travels with the Stop: the rule line of the check whose code the summary
// reports, for example the second of the two checks that a dep13 of 2 above a dep17 of 1 fails.
TEST(Check, TheStopMessageIsTheRuleOfTheReportedCheck) {
  // The line that states the rule of the check whose code the summary
  // reports (the last that failed), not its detail lines.
  struct Case {
    const char* what;
    std::initializer_list<std::pair<X, double>> x;
    // The full expected line in the same framing as an output line, because it is compared exactly
    // with Stop::why and also searched for in the output.
    std::string why;
  } cases[] = {
      // The line that names the items (each with its column) after the rule.
      {"spouse's items on a separate return", {{X::mstat, 6}, {X::sage, 0}, {X::swages, 100}, {X::sui, 50.5}},
       ll({T("VORPEL: mstat 6 is no joint return, but line 7 of the input has spouse items: swages 100 (column 12), "
             "sui 50.5 (column 36); only a joint return (mstat 2) has them")})},
      {"dependents that are no whole number", {{X::depx, 2.5}}, not_whole("depx", "2.5", 7)},
      {"a bad age, then a negative item", {{X::dividends, -1}, {X::page, 200}},
       ll({T("VORPEL: Disallowed negative value: dividends -1 (line 7 of the input, column 13): dividends may not "
             "be negative")})},
      {"a state code beyond 51", {{X::state, 60}},
       ll({T("VORPEL: State code must be within [-3,51]: state 60 (line 7 of the input, column 3)")})},
      {"a year that is no whole number", {{X::year, 2019.25}}, not_whole("year", "2019.25", 2)},
      // dep13 above dep17 fails two checks, codes 5 and 6: the second counts.
      {"more children under 13 than under 17", {{X::dep13, 2}, {X::dep17, 1}},
       ll({T("VORPEL: More children under 13 than under 17: dep13 2 (line 7 of the input, column 8) is above dep17 "
             "1 (line 7 of the input, column 9)")})},
  };
  for (const Case& c : cases) {
    const Checked r = validate(c.x);
    EXPECT_EQ(r.stop, 1) << c.what;
    // An exact match, so detail lines such as "Secondary wage" or a D() value line must not be
    // what the Stop carries.
    EXPECT_EQ(r.why, c.why) << c.what;
    // The stop message must also be one of the printed lines, not only a field of the exception.
    EXPECT_NE(r.out.find(c.why), std::string::npos) << c.what;
  }
}

// Runs the whole driver on input text in each mode. The line numbers count from the uploaded
// file's own content in "webfile", from the input in "vorpel32" and "stream", and "page" names
// only the query.
TEST(Check, CodesThatAreNoWholeNumbersNameTheirLineAndColumn) {
  // Through the whole run, in each mode: the message that says why names the
  // column and the line (of the input, of the uploaded file; the query).
  const std::string up = "-----b\nContent-Disposition: x; filename=a\n\n";
  struct Case {
    const char* name;
    std::string input;
    // Compared as the text after " VORPEL: ", as a prefix, so anything after the expected words is
    // not checked.
    const char* why;
  } cases[] = {
      {"vorpel32", "vorpelid,year,mstat,idtl\n1,2019,1,0\n2,2019,1,2.5\n",
       "idtl must be a whole number: 2.5 (line 3 of the input, column 4)"},
      {"vorpel32", "year mstat mtr\n2019 1 85.5\n", "mtr must be a whole number: 85.5 (line 2 of the input, column 3)"},
      {"vorpel32", "year,mstat\n2019,1.5\n", "mstat must be a whole number: 1.5 (line 2 of the input, column 2)"},
      {"vorpel32", "mstat,year\n1,2019.5\n", "year must be a whole number: 2019.5 (line 2 of the input, column 2)"},
      {"vorpel32", "year,mstat,state\n2019,1,5.5\n",
       "state must be a whole number: 5.5 (line 2 of the input, column 3)"},
      {"stream", "year mstat idtl\n2019 1\n0.5\n", "idtl must be a whole number: 0.5 (line 2 of the input, column 3)"},
      {"webfile", up + "year mstat idtl\n2019 1 2.5\n-----b--\n",
       "idtl must be a whole number: 2.5 (line 2 of the uploaded file, column 3)"},
      {"page", "year=2019&mstat=1&idtl=2.5", "idtl must be a whole number: 2.5 (the query)"},
      // 12345678901234567 reads as 12345678901234568, the nearest double.
      {"vorpel32", "year,mstat,vorpelid\n2019,1,12345678901234567\n",
       "vorpelid 12345678901234568 (line 2 of the input, column 3) cannot be written back exactly: identifiers "
       "must be below 9007199254740992 (2^53) in magnitude"},
      {"vorpel32", "vorpelid,year,mstat\n1e19,2019,1\n",
       "vorpelid 1e+19 (line 2 of the input, column 1) cannot be written back exactly: identifiers must be below "
       "9007199254740992 (2^53) in magnitude"},
      // A negative mstat, as any negative value of a column that takes none.
      {"vorpel32", "year,mstat\n2019,-1\n",
       "Disallowed negative value: mstat -1 (line 2 of the input, column 2): mstat may not be negative"},
      // The counts of persons.
      {"vorpel32", "vorpelid,year,mstat,depx,dep17\n1,2019,1,1,1\n2,2019,1,2,1.5\n",
       "dep17 must be a whole number: 1.5 (line 3 of the input, column 5)"},
      {"page", "year=2019&mstat=1&depx=2&dep17=2&dep13=1.5", "dep13 must be a whole number: 1.5 (the query)"},
      {"webfile", up + "year mstat depx dep18\n2019 1 2 0.5\n-----b--\n",
       "dep18 must be a whole number: 0.5 (line 2 of the uploaded file, column 4)"},
  };
  for (const Case& c : cases) {
    // The braced argument names the mode; each case starts a new run, so only that case's input is
    // seen.
    const auto e = run_text(c.input, {c.name});
    EXPECT_EQ(e.stop, 1) << c.input;
    EXPECT_TRUE(e.why.starts_with(std::string(" VORPEL: ") + c.why)) << e.why;
    // None of these inputs may produce that text anywhere in the output, the whole-number cases
    // for mstat and year included.
    EXPECT_EQ(e.out.find("VORPEL: Bad mstat"), std::string::npos) << c.input;
  }
}

// With the business-income mode on, a state value of 80000.5 in 1970 would otherwise fail tests 12
// (range), 13 (integer) and 16 (state before 1977); here it must pass with no output at all.
TEST(Check, BusinessIncomeModeSeesStateCodeZero) {
  // The state column carries business income: tests 12, 13 and 16 see 0.
  const Checked c = validate({{X::state, 80000.5}, {X::year, 1970}}, 0, 85, true);
  EXPECT_EQ(c.stop, 0);
  EXPECT_EQ(c.out, "");
  // As an amount, it has the range of the amounts.
  const Checked big = validate({{X::state, 1e13}}, 0, 85, true);
  EXPECT_EQ(big.stop, 1);
  EXPECT_TRUE(big.out.starts_with(
      ll({T("VORPEL: Amount beyond the range -1e12 to 1e12: state 1e+13 (line 7 of the input, column 3)")})))
      << big.out;
}

// A state of 5.7 fails only test 13. The summary shows the identifier, the logical record number 4
// from run.nrec, the year, the state as read, then the converted record and code 13.
TEST(Check, Summary) {
  const Checked c = validate({{X::vorpelid, 17}, {X::state, 5.7}, {X::pwages, 50000.9}});
  // The 20 unlisted entries are zero by aggregate initialisation. 5.7 becomes 5 and 50000.9
  // becomes 50000, since the conversion truncates toward zero.
  const long long x[32] = {17, 2019, 5, 2, 40, 38, 2, 1, 2, 2, 50000, 20000};  // truncated toward zero
  std::string data_line = " VORPEL: Data record, as converted:";
  for (long long v : x) {
    const std::string n = std::to_string(v);
    // Each value is right-aligned in 12 characters: 17 gives ten blanks and "17". Every value here
    // has at most five digits, so the padding count stays positive.
    data_line.append(12 - n.size(), ' ');
    data_line.append(n);
  }
  // 5.7 prints as 5.7000000000000002, the double nearest 5.7 written to 17 significant digits; the
  // whole-number line, by contrast, shows the value as "5.7".
  EXPECT_EQ(c.out, ll({T("VORPEL: State code must be integer."), D("5.7000000000000002")}) +
                       not_whole("state", "5.7", 3) + ll({T("VORPEL: Record ID                :"), D("17.000000000000000")}) +
                       ll({T("VORPEL: Logical Record Number    :"), I(4)}) +
                       ll({T("VORPEL: Law Year                 :"), D("2019.0000000000000")}) +
                       ll({T("VORPEL: State id                 :"), D("5.7000000000000002")}) + data_line + "\n" +
                       ll({T("VORPEL: Abandoning processing    :"), I(13)}) +
                       ll({T("VORPEL: Vorpel32 version of      : 10/06/22")}));
}

// Values far outside any range must still pass through mapping and reach the checks, which report
// them and stop with code 1 rather than failing inside the conversion.
TEST(Check, AbsurdValuesReachValidation) {
  // A 12-digit age, a huge year and output level: messages and stop code 1, no trap.
  auto e = run_text("vorpelid year mstat page\n1 2019 1 123456789012\n");
  EXPECT_EQ(e.stop, 1);
  EXPECT_NE(e.out.find(ll({T("VORPEL: Unbelievable primary age: page 123456789012 (line 2 of the input, column 4): "
                             "an age is 0 to 114")})),
            std::string::npos);
  // The converted record writes the age as it is (it saturated at 2^31 - 1
  // = 2147483647 before), and a year of 1e300 at 2^63 - 1.
  EXPECT_NE(e.out.find(" 123456789012 "), std::string::npos);
  e = run_text("vorpelid year mstat\n1 1e300 1\n");
  EXPECT_EQ(e.stop, 1);
  EXPECT_NE(e.out.find("available 1960 - 2023 only: year 1e+300 (line 2 of the input, column 2)"), std::string::npos);
  // A year of 1e300 is written in the converted record as 9223372036854775807 (2^63 - 1), the
  // largest long long, while the year message shows 1e+300 as read.
  EXPECT_NE(e.out.find(" 9223372036854775807 "), std::string::npos);
  // The identifier, output level and marginal-rate code are all huge. The messages below name the
  // level and the code as read (1e+300 and -1e+300), not their converted values.
  e = run_text("vorpelid year mstat idtl mtr\n-1e300 2019 1 1e300 -1e300\n");
  EXPECT_EQ(e.stop, 1);
  // The values as read (the level saturates, the code saturates low).
  EXPECT_NE(e.out.find(ll({T("VORPEL: Debug Flag out of bounds: idtl 1e+300 (line 2 of the input, column 4): the "
                             "output levels are 0 to 25")})),
            std::string::npos);
  EXPECT_NE(e.out.find(ll({T("VORPEL: Request for marginal rate on a code outside 11 to 99: mtr -1e+300 (line 2 of "
                             "the input, column 5)")})),
            std::string::npos);
}

// An echo row: two blanks, the label padded to 29, the values right-aligned in 11.
std::string row(std::string label, std::initializer_list<std::string_view> values) {
  // resize() pads a short label to 29 characters and also cuts a longer one to 29.
  label.resize(29, ' ');
  std::string s = "  ";
  s += label;
  for (std::string_view v : values) {
    // Each value takes 11 characters, so no value may be longer than 11. For example, row("    2.
    // Tax Year:", {"2019.00"}) gives 2 + 29 + 4 + 7 = 42 characters and a newline.
    s.append(11 - v.size(), ' ');
    s.append(v);
  }
  return s + "\n";
}

// At output level 5 with mtr 70, the run writes a four-line banner, the error lines, the summary
// and then an echo of the input. Spouse age 40 on a separate return (mstat 6) fails check 19.
TEST(Check, FullDetailBannerAndEchoAroundTheErrors) {
  const Checked c = validate({{X::mstat, 6}, {X::swages, 0}, {X::sage, 40}, {X::ui, 100}, {X::pbusinc, 7},
                              {X::sprofinc, 0}, {X::pwages, -2500.5}},
                             5, 70);
  EXPECT_EQ(c.stop, 1);
  const std::string banner = ll({T("HADU VORPEL Model v32 (10/06/22) With TCJA")}) +
                             ll({T("State law coded through 2021")}) +
                             ll({T("State laws for 2022+ extrapolated from 2021")}) +
                             ll({T("Marginal rate wrt long-term gains.")});
  // The banner comes directly before the first error line, with nothing between them.
  EXPECT_TRUE(c.out.starts_with(banner + " VORPEL: Non-joint return with non-zero sage: sage 40 (line 7 of the "
                                         "input, column 6) with mstat 6 (line 7 of the input, column 4): only a joint "
                                         "return (mstat 2) has a spouse's age\n"))
      << c.out;
  // The echo after the summary.
  const std::string echo =
      "\n Input Data:" + std::string(19, ' ') + "\n" +
      row("    1. Record ID:", {}).substr(0, 31) + "           1.\n" +  // 13 characters, no decimals
      row("    2. Tax Year:", {"2019.00"}) + row("    3. State Code:", {"5.00"}) +
      row("    4. Marital Status:", {"6.00"}).substr(0, 42) + "         \n" +  // code 6 has a blank label
      row("  5 6. Age (Txpyr/Spouse):", {"40.00", "40.00"}) + row("    7. Dependent Exemptions:", {"2.00"}) +
      row(" 8-10. Children <13/17/18:", {"1.00", "2.00", "2.00"}) +
      row("11-12. Wages (Txpyr/Spouse):", {"-2500.50", "0.00"}) +
      "        Negative wages become Schedule C loss:\n" + row("   13. Dividend Income:", {"0.00"}) +
      row("   14. Interest Received:", {"0.00"}) + row("   15. Short Term Gains:", {"0.00"}) +
      row("   16. Long Term Gains:", {"0.00"}) + row("   17. Other Property:", {"0.00"}) +
      row("   18. Other Non-Property:", {"0.00"}) + row("   19. Taxable Pensions:", {"0.00"}) +
      row("   20. Gross Social Security:", {"0.00"}) + row("   21. Tot/Txpy/Spouse UI   :", {"100.00", "0.00", "0.00"}) +
      row("   22. Non-taxable Transfers:", {"0.00"}) + row("   23. Rent Paid:", {"0.00"}) +
      row("   24. Property Taxes Paid:", {"0.00"}) + row("   25. Other Itemized Deds:", {"0.00"}) +
      row("   26. Child Care Expenses:", {"0.00"}) + row("   27. Mortgage Interest:", {"0.00"}) +
      row("   28. S-Corp profits:", {"0.00"}) + row("29 31. Txpy/Spous QBI w/o PO:", {"7.00", "0.00"}) +
      row("30 32. Txpy/Spouse SSTB w PO:", {"0.00", "0.00"}) + "  \n";
  // The echo must be the very end of the output, after the summary's version line.
  EXPECT_TRUE(c.out.ends_with(ll({T("VORPEL: Vorpel32 version of      : 10/06/22")}) + echo)) << c.out;
  // A valid record at level 5: banner and echo, no error lines.
  const Checked ok = validate({}, 5, 85);
  EXPECT_EQ(ok.stop, 0);
  EXPECT_TRUE(ok.out.starts_with(" HADU VORPEL")) << ok.out;
  EXPECT_NE(ok.out.find("Marginal tax rate wrt taxpayer earnings."), std::string::npos);
  // Code 2 fills the 9 characters after the status field with " Joint   ".
  EXPECT_NE(ok.out.find(row("    4. Marital Status:", {"2.00"}).substr(0, 42) + " Joint   \n"), std::string::npos)
      << ok.out;
  // The banner's "HADU VORPEL Model" has no colon, so searching for "VORPEL:" finds only error and
  // summary lines, of which a valid record must have none.
  EXPECT_EQ(ok.out.find("VORPEL:"), std::string::npos);
}

}  // namespace
}  // namespace vorpel
