// What a run tells of input it takes otherwise than it reads, through the
// whole run: the warnings of the inputs whose effect the output does not
// show, the warnings given once a run with their counts at the end, and the
// messages of the records it refuses.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "driver_testutil.h"

namespace vorpel {
namespace {

using testing::ll;
using testing::run_text;
using testing::T;

std::string warning(const std::string& text) { return ll({T("VORPEL: warning: " + text)}); }

struct Case {
  const char* what;
  std::string input;
  std::vector<std::string_view> args;
  std::string err;           // standard error, whole
  int stop;                  // the stop code (0: a normal end)
  std::string same_out_as;   // an input with the same standard output ("": no check)
};

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const auto e = run_text(c.input, c.args);
    EXPECT_EQ(e.err, c.err) << c.what;
    EXPECT_EQ(e.stop, c.stop) << c.what;
    if (!c.same_out_as.empty()) {
      EXPECT_EQ(e.out, run_text(c.same_out_as, c.args).out) << c.what;
    }
  }
}

TEST(Warnings, InputsWhoseEffectTheOutputDoesNotShow) {
  const std::vector<std::string_view> plain = {"vorpel32"};
  const std::string h = "vorpelid,year,mstat,idtl,transfers\n";
  expect_cases({
      // A line that ends the input.
      {"a line that begins with --", h + "1,2019,1,0,0\n-- notes\n2,2019,1,0,0\n", plain,
       warning("line 3 of the input begins with \"--\": it ends the input, and the lines after it are not read"), 0,
       h + "1,2019,1,0,0\n"},
      {"a line that begins with eod", h + "1,2019,1,0,0\neod\n2,2019,1,0,0\n", plain,
       warning("line 3 of the input begins with \"eod\": it ends the input, and the lines after it are not read"), 0,
       h + "1,2019,1,0,0\n"},
      // An output level of 10 or more: the last record (its level, 2, is the
      // first record's).
      {"idtl 12", h + "1,2019,1,2,0\n2,2019,1,12,0\n3,2019,1,2,0\n", plain,
       warning("record 2 (line 3 of the input) has idtl 12: an output level of 10 or more makes it the last record, "
               "and the input after it is not read"),
       0, h + "1,2019,1,2,0\n2,2019,1,2,0\n"},
      // Levels that differ from the first record's: the first told, all
      // counted (records 2, 4 and 5, level 0 again at 10).
      {"mixed levels", h + "1,2019,1,0,0\n2,2019,1,2,0\n3,2019,1,0,0\n4,2019,1,3,0\n5,2019,1,5,0\n6,2019,1,10,0\n",
       plain,
       warning("record 2 (line 3 of the input) has the output level 2 (idtl 2), the first record 0: its output does "
               "not match the first record's, which chose the column header (give every record the same level)") +
           warning("record 6 (line 7 of the input) has idtl 10: an output level of 10 or more makes it the last "
                   "record, and the input after it is not read") +
           warning("an output level other than the first record's: 3 lines of the input, from line 3 to line 6"),
       0, ""},
      // transfers of exactly 1 switches the rule for the rest of the run: the
      // record that switches it is told, not the later ones, and nothing
      // where the switch is on already.
      {"transfers 1", h + "1,2019,1,0,0\n2,2019,1,0,1\n3,2019,1,0,1\n", plain,
       warning("record 2 (line 3 of the input) has transfers of exactly 1: from it on, for every record of the run, "
               "the earned income credit is denied when investment income exceeds its limit (else it is reduced by "
               "the excess)"),
       0, ""},
      {"transfers 1, the switch set by plan", h + "1,2019,1,0,1\n", {"vorpel32", "plan", "56", "1"}, "", 0, ""},
      // A negative identifier writes diagnostics (on standard output here).
      {"negative identifiers", h + "-1,2019,1,0,0\n2,2019,1,0,0\n-1,2019,1,0,0\n", plain,
       warning("the identifier -1 (line 2 of the input, column 1) is negative: a negative identifier writes "
               "diagnostics (see vorpelid in README.md); use identifiers of 0 or more") +
           warning("negative identifiers: 2 lines of the input, from line 2 to line 4"),
       0, ""},
      // The state law year moved beyond the last by plan 79: told once, for
      // the first record with a state and a return, and counted.
      {"state law year beyond 2023", "vorpelid,year,state,mstat\n1,2021,0,1\n2,2021,5,0\n3,2021,5,1\n4,2022,-3,1\n",
       {"vorpel32", "plan", "79", "3"},
       ll({T("VORPEL: State Tax Calculator available for years 1977+: record 3 (line 4 of the input) has the state "
             "law year 2024 (its year 2021, plan 79 3), for which no state law is coded (1977 to 2023): its state "
             "tax is 0")}) +
           warning("a state law year outside 1977 to 2023: 2 lines of the input, from line 4 to line 5"),
       0, ""},
      {"state law year before 1977", "vorpelid,year,state,mstat\n1,1990,6,1\n", {"vorpel32", "plan", "79", "-14"},
       ll({T("VORPEL: State Tax Calculator available for years 1977+: record 1 (line 2 of the input) has the state "
             "law year 1976 (its year 1990, plan 79 -14), for which no state law is coded (1977 to 2023): its state "
             "tax is 0")}) +
           warning("a state law year outside 1977 to 2023: 1 line of the input, line 2"),
       0, ""},
      // The query mode has one record: no record after it to tell of, no
      // count.
      {"the query mode", "year=2019&mstat=1&idtl=12&transfers=1", {"page"}, "", 0, ""},
      // A last line without its line end: a file cut short (60000 cut to
      // 6000) ends so, as do many whole files. Told, and read all the same.
      {"a last line without its line end", h + "1,2019,1,0,0\n2,2019,1,0,0", plain,
       warning("line 3 of the input, the last, has no line end: if the file was cut short, its last record may be "
               "incomplete (it is computed as it stands)"),
       0, h + "1,2019,1,0,0\n2,2019,1,0,0\n"},
      {"a last line without its line end, stream", "year,mstat,pwages\n2019,1\n6000", {"stream"},
       warning("record 1 begins on line 2 of the input and ends on line 3: the stream mode takes the 3 numbers of a "
               "record across line ends (a comma that ends a line is only a separator: the record goes on with the "
               "numbers of the next line)") +
           warning("line 3 of the input, the last, has no line end: if the file was cut short, its last record may "
                   "be incomplete (it is computed as it stands)") +
           warning("records that end on another line than they begin: 1 line of the input, line 3"),
       0, "year,mstat,pwages\n2019,1,6000\n"},
      // Not a line that ends the input, nor a header without records.
      {"a last line -- without its line end", h + "1,2019,1,0,0\n--", plain,
       warning("line 3 of the input begins with \"--\": it ends the input, and the lines after it are not read"), 0,
       h + "1,2019,1,0,0\n"},
      // A header and no record: nothing computed, status 0.
      {"a header and no record", h, plain,
       warning("the input has a header and no record: nothing was computed"), 0, ""},
      {"a header without its line end and no record", "year,mstat", {"stream"},
       warning("the input has a header and no record: nothing was computed"), 0, ""},
      // An output level that writes nothing: the first record with one told,
      // once a run.
      {"idtl 4", h + "1,2019,1,4,0\n2,2019,1,4,0\n", plain,
       warning("record 1 (line 2 of the input) has idtl 4, an output level that writes nothing: the levels that "
               "write are 0, 2, 3, 5, 9 (and these plus 10), and 21 (see Output level in README.md)"),
       0, ""},
      {"idtl 17, the last record", h + "1,2019,1,0,0\n2,2019,1,17,0\n", plain,
       warning("record 2 (line 3 of the input) has the output level 7 (idtl 17), the first record 0: its output "
               "does not match the first record's, which chose the column header (give every record the same "
               "level)") +
           warning("record 2 (line 3 of the input) has idtl 17: an output level of 10 or more makes it the last "
                   "record, and the input after it is not read") +
           warning("record 2 (line 3 of the input) has idtl 17, an output level that writes nothing: the levels "
                   "that write are 0, 2, 3, 5, 9 (and these plus 10), and 21 (see Output level in README.md)") +
           warning("an output level other than the first record's: 1 line of the input, line 3"),
       0, ""},
  });
  // Every level that writes nothing is told, no level that writes (9 and 19,
  // which write a diagnostic file, are left out here).
  for (const int level : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25}) {
    const auto e = run_text("year,mstat,idtl\n2019,1," + std::to_string(level) + "\n");
    const bool silent = level != 0 && level != 2 && level != 3 && level != 5 && level != 10 && level != 12 &&
                        level != 13 && level != 15 && level != 21;
    EXPECT_EQ(e.err.find("an output level that writes nothing") != std::string::npos, silent) << level;
    EXPECT_EQ(e.stop, 0) << level;
  }
  // The state tax of the record beyond the last law year is 0, as before.
  const auto law = run_text("vorpelid,year,state,mstat,pwages\n1,2021,5,1,90000\n", {"vorpel32", "plan", "79", "3"});
  EXPECT_NE(law.out.find("\n1.,2021,5,"), std::string::npos);
  EXPECT_NE(law.out.find(",.00,"), std::string::npos) << law.out;
}

TEST(Warnings, GivenOnceARunTheRestAreCountedAtTheEnd) {
  const std::vector<std::string_view> plain = {"vorpel32"};
  const std::string h6 = "vorpelid,year,state,mstat,pwages,intrec\n";
  const std::string empty_in_record_1 =
      warning("record 1 has empty cells (the first: column 6, intrec): an empty cell keeps the value of the record "
              "before (none: 0), it is not 0; write 0 in every empty cell (see Rules of the input in README.md)");
  const std::string stray_on_line_2 =
      warning("line 2 of the input has 7 items, but the header names 6 columns: the items after column 6 are "
              "ignored (a thousands separator splits a number in two: write 50000, not 50,000)");
  expect_cases({
      // A harmless extra item on line 2 no longer hides 50,000 on line 3.
      {"items after the last column", h6 + "1,2019,0,1,60000,0,0\n2,2019,0,1,50,000,0\n3,2019,0,1,1,0\n", plain,
       stray_on_line_2 + warning("items after the last column: 2 lines of the input, from line 2 to line 3"), 0,
       h6 + "1,2019,0,1,60000,0\n2,2019,0,1,50,000\n3,2019,0,1,1,0\n"},
      // An empty cell of record 1 no longer hides record 3's empty pwages,
      // which keeps 60000.
      {"empty cells", h6 + "1,2019,0,1,60000,\n2,2019,0,1,60000,0\n3,2019,0,1,,0\n", plain,
       empty_in_record_1 + warning("empty cells: 2 lines of the input, from line 2 to line 4"), 0,
       h6 + "1,2019,0,1,60000,0\n2,2019,0,1,60000,0\n3,2019,0,1,60000,0\n"},
      // Each kind on its line, in the order of the kinds.
      {"two kinds", h6 + "1,2019,0,1,60000,\n2,2019,0,1,60000,0,0\n", plain,
       empty_in_record_1 +
           warning("line 3 of the input has 7 items, but the header names 6 columns: the items after column 6 are "
                   "ignored (a thousands separator splits a number in two: write 50000, not 50,000)") +
           warning("empty cells: 1 line of the input, line 2") +
           warning("items after the last column: 1 line of the input, line 3"),
       0, ""},
      // A run that stops at a bad record counts up to it.
      {"a stop", h6 + "1,2019,0,1,60000,\n2,2019,0,1,,\n3,2019,0,5,1,1\n4,2019,0,1,,\n", plain,
       empty_in_record_1 + warning("empty cells: 2 lines of the input, from line 2 to line 3"), 1, ""},
      // An upload counts the lines of its file; its response ends with them
      // (standard error is the server's log).
      {"an upload", "-----b\nContent-Disposition: x; filename=a\n\n" + h6 + "1,2019,0,1,60000,\n2,2019,0,1,,\n-----b--\n",
       {"webfile"}, "", 0, ""},
  });
  const auto up = run_text("-----b\nContent-Disposition: x; filename=a\n\n" + h6 + "1,2019,0,1,60000,\n2,2019,0,1,,\n-----b--\n",
                           {"webfile"});
  EXPECT_TRUE(up.out.ends_with(warning("empty cells: 2 lines of the uploaded file, from line 2 to line 3"))) << up.out;
  // A response that stops ends with the message of its stop.
  const auto stopped =
      run_text("-----b\nContent-Disposition: x; filename=a\n\n" + h6 + "1,2019,0,1,60000,\n2,2019,0,5,,\n-----b--\n",
               {"webfile"});
  EXPECT_EQ(stopped.stop, 1);
  EXPECT_TRUE(stopped.out.ends_with(ll({T("VORPEL: Vorpel32 version of      : 10/06/22")}))) << stopped.out;
}

TEST(Warnings, ASlashWithItemsAfterIt) {
  const std::vector<std::string_view> plain = {"vorpel32"};
  const std::string h = "year,mstat,pwages,intrec,dividends\n";
  expect_cases({
      // The items after the "/" are not read: the record keeps 9000 and 8000.
      {"a slash inside the record", h + "2019,1,50000,9000,8000\n2019,1,60000/2,0,0\n", plain,
       warning("line 3 of the input has 3 items after a \"/\": a \"/\" ends the record, so they are not read, and "
               "columns 4 to 5 keep the values of the record before") +
           warning("items after a \"/\": 1 line of the input, line 3"),
       0, h + "2019,1,50000,9000,8000\n2019,1,60000,9000,8000\n"},
      {"before the last column", h + "2019,1,50000,9000,8000\n2019,1,60000,1/7\n2019,1,60000,1/7\n", plain,
       warning("line 3 of the input has 1 item after a \"/\": a \"/\" ends the record, so it is not read, and column "
               "5 keeps the value of the record before") +
           warning("items after a \"/\": 2 lines of the input, from line 3 to line 4"),
       0, h + "2019,1,50000,9000,8000\n2019,1,60000,1,8000\n2019,1,60000,1,8000\n"},
      // A "/" that ends its line keeps the values on purpose; an empty item
      // after it is no number lost.
      {"a slash at the end", h + "2019,1,50000,9000,8000\n2019,1,60000/\n2019,1,60000 / ,\n", plain, "", 0,
       h + "2019,1,50000,9000,8000\n2019,1,60000,9000,8000\n2019,1,60000,9000,8000\n"},
  });
}

TEST(Warnings, StreamRecordsTakenAcrossLineEnds) {
  const std::vector<std::string_view> stream = {"stream"};
  const std::string h = "year,mstat,pwages,intrec\n";
  const std::string wrap3 =
      warning("record 1 begins on line 2 of the input and ends on line 3: the stream mode takes the 4 numbers of a "
              "record across line ends (a comma that ends a line is only a separator: the record goes on with the "
              "numbers of the next line)");
  expect_cases({
      // A trailing comma is no empty item: record 1 takes 2019 as intrec,
      // and record 2 is cut short.
      {"a trailing comma", h + "2019,1,50000,\n2019,1,50000,0\n", stream,
       wrap3 + warning("records that end on another line than they begin: 1 line of the input, line 3"), 992, ""},
      // A file of wrapped lines reads as it did; each record is counted at
      // the line where it ends.
      {"wrapped lines", h + "2019,1\n50000,0\n2019,1\n60000,0\n", stream,
       wrap3 + warning("records that end on another line than they begin: 2 lines of the input, from line 3 to "
                       "line 5"),
       0, h + "2019,1,50000,0\n2019,1,60000,0\n"},
      // Records on their own lines, a "/" that ends one early, two on a line.
      {"records on their lines", h + "2019,1,50000,0\n2019,1/ 2019,1,5,0\n", stream, "", 0,
       h + "2019,1,50000,0\n2019,1,0,0\n2019,1,5,0\n"},
  });
}

TEST(Messages, ThatNameTheLineAndWhatToDo) {
  struct MessageCase {
    const char* what;
    std::string input;
    std::vector<std::string_view> args;
    int stop;
    std::string why;  // the message that says why, whole
  } cases[] = {
      {"a filing status of no code", "vorpelid,year,mstat\n1,2019,1\n2,2019,3\n", {"vorpel32"}, 4,
       "VORPEL: mstat 3 (line 3 of the input, column 3) is no filing status: the codes are 1 (single), 2 (joint), "
       "6 or 66 (separate), 8 (dependent filer), 33 (single, also with dependents) and 0 (no return)"},
      {"a filing status of no code, query", "year=2019&mstat=4", {"page"}, 4,
       "VORPEL: mstat 4 (the query) is no filing status: the codes are 1 (single), 2 (joint), 6 or 66 (separate), 8 "
       "(dependent filer), 33 (single, also with dependents) and 0 (no return)"},
      {"a single filer with spouse items", "year,mstat,pwages,swages,sui\n2019,1,50000,30000,200\n", {"vorpel32"}, 1,
       "VORPEL: mstat 1 is no joint return, but line 2 of the input has spouse items: swages 30000 (column 4), sui "
       "200 (column 5); only a joint return (mstat 2) has them"},
      {"the index column of pandas", ",vorpelid,year,mstat\n0,1,2019,1\n", {"vorpel32"}, 901,
       "VORPEL: ERROR column 1 of the header has no name, but column 2 ('vorpelid') follows it (a first column "
       "without a name is the index of a pandas data frame, or the row names of R: write the file without it, "
       "to_csv(..., index=False) or write.csv(..., row.names = FALSE))."},
      // A blank name elsewhere is no index.
      {"a blank name in the middle", "vorpelid,,year\n1,2,2019\n", {"vorpel32"}, 901,
       "VORPEL: ERROR column 2 of the header has no name, but column 3 ('year') follows it."},
      {"a state law year switch", "year,mstat\n2019,1\n", {"vorpel32", "plan", "21", "1970"}, 991,
       "VORPEL: plan: switch 21 (stlawyr, the state law year) must be 0 or a year from 1977 to 2023, not 1970 "
       "(argument 3)"},
      {"a slot switch", "year,mstat\n2019,1\n", {"vorpel32", "plan", "49", "300"}, 991,
       "VORPEL: plan: switch 49 (exslot) must be a slot number from 0 to 255, not 300 (argument 3)"},
      {"a switch beyond 100", "year,mstat\n2019,1\n", {"vorpel32", "plan", "101", "1"}, 991,
       "VORPEL: plan: switch 101 (argument 2) is outside 0 to 100"},
      // The value as read, and where it is.
      {"an output level beyond 25", "vorpelid,year,mstat,idtl\n1,2019,1,26\n", {"vorpel32"}, 1,
       "VORPEL: Debug Flag out of bounds: idtl 26 (line 2 of the input, column 4): the output levels are 0 to 25"},
      {"an output level beyond 25, query", "year=2019&mstat=1&idtl=30", {"page"}, 1,
       "VORPEL: Debug Flag out of bounds: idtl 30 (the query): the output levels are 0 to 25"},
      {"a marginal-rate code", "year,mstat,mtr\n2019,1,0\n2019,1,5\n", {"vorpel32"}, 1,
       "VORPEL: Request for marginal rate on a code outside 11 to 99: mtr 5 (line 3 of the input, column 3)"},
      {"a primary age", "year,mstat,page\n2019,1,130\n", {"vorpel32"}, 1,
       "VORPEL: Unbelievable primary age: page 130 (line 2 of the input, column 3): an age is 0 to 114"},
      {"a spouse age", "sage,year,mstat\n115,2019,2\n", {"vorpel32"}, 1,
       "VORPEL: Unbelievable spouse age: sage 115 (line 2 of the input, column 1): an age is 0 to 114"},
      {"a state code", "year,state,mstat\n2019,60,1\n", {"vorpel32"}, 1,
       "VORPEL: State code must be within [-3,51]: state 60 (line 2 of the input, column 2)"},
      // The column of the file (dividends is input variable 13).
      {"a negative value", "vorpelid,year,state,mstat,pwages,dividends\n1,2019,0,1,50000,-5\n", {"vorpel32"}, 1,
       "VORPEL: Disallowed negative value: dividends -5 (line 2 of the input, column 6): dividends may not be "
       "negative"},
      // Every check of a record names the value as read, its line and its
      // column (an item the header does not name is 0, and so named).
      {"mstat 5", "year,mstat\n2019,5\n", {"vorpel32"}, 1,
       "VORPEL: Bad value for mstat: mstat 5 (line 2 of the input, column 2): the codes are 1 (single), 2 (joint), "
       "6 or 66 (separate), 8 (dependent filer), 33 (single, also with dependents) and 0 (no return)"},
      // dep13 above dep17 fails two checks; the second is reported.
      {"dep13 above dep17", "year,mstat,depx,dep13,dep17\n2019,1,3,3,2\n", {"vorpel32"}, 1,
       "VORPEL: More children under 13 than under 17: dep13 3 (line 2 of the input, column 4) is above dep17 2 "
       "(line 2 of the input, column 5)"},
      {"dep6 above dep13", "year,mstat,depx,dep17,dep13,dep6\n2019,1,2,2,1,2\n", {"vorpel32"}, 1,
       "VORPEL: More children under 6 than under 13: dep6 2 (line 2 of the input, column 6) is above dep13 1 (line "
       "2 of the input, column 5)"},
      {"dep18 above a depx the header does not name", "year,mstat,dep18\n2019,1,1\n", {"vorpel32"}, 1,
       "VORPEL: More children under 18 than total dependents: dep18 1 (line 2 of the input, column 3) is above depx "
       "0 (line 2 of the input: the header has no depx column)"},
      {"dep18 above depx, query", "year=2019&mstat=1&depx=1&dep18=2", {"page"}, 1,
       "VORPEL: More children under 18 than total dependents: dep18 2 (the query) is above depx 1 (the query)"},
      // dep17 is the count beyond 15, not depx.
      {"16 dependents under 17", "year,mstat,depx,dep17,dep18\n2019,1,3,16,3\n", {"vorpel32"}, 1,
       "VORPEL: More than 15 dependents: dep17 16 (line 2 of the input, column 4): depx and dep17 are at most 15"},
      {"a year after 2023", "year,mstat\n2024,1\n", {"vorpel32"}, 1,
       "VORPEL: Federal tax calculator available 1960 - 2023 only: year 2024 (line 2 of the input, column 1)"},
      {"a negative year", "mstat,year\n1,-2019\n", {"vorpel32"}, 1,
       "VORPEL: Federal tax calculator available 1960 - 2023 only: year -2019 (line 2 of the input, column 2)"},
      {"no year column", "vorpelid,mstat\n1,1\n", {"vorpel32"}, 1,
       "VORPEL: Federal tax calculator available 1960 - 2023 only: year 0 (line 2 of the input: the header has no "
       "year column)"},
      {"a year before 1960, upload",
       "-----b\nContent-Disposition: x; filename=a\n\nmstat year\n1 1959\n-----b--\n", {"webfile"}, 1,
       "VORPEL: Federal tax calculator available 1960 - 2023 only: year 1959 (line 2 of the uploaded file, column "
       "2)"},
      {"a state before 1977", "year,state,mstat\n1976,5,1\n", {"vorpel32"}, 1,
       "VORPEL: State tax calculator available 1977+ only: state 5 (line 2 of the input, column 2) with year 1976 "
       "(line 2 of the input, column 1): a record of a year before 1977 needs the state code 0"},
      {"a spouse's age on a single return", "year,mstat,sage\n2019,1,40\n", {"vorpel32"}, 1,
       "VORPEL: Non-joint return with non-zero sage: sage 40 (line 2 of the input, column 3) with mstat 1 (line 2 of "
       "the input, column 2): only a joint return (mstat 2) has a spouse's age"},
      // The column of the file, not the number of the input variable (11).
      {"an amount beyond 1e12", "year,mstat,pwages\n2019,1,2e12\n", {"vorpel32"}, 1,
       "VORPEL: Amount beyond the range -1e12 to 1e12: pwages 2e+12 (line 2 of the input, column 3)"},
      // A file without its header line: its records' numbers are no names.
      {"no header line", "1,2019,1\n2,2019,1\n", {"vorpel32"}, 901,
       "VORPEL: ERROR the header line is missing: line 1 of the input, '1,2019,1', holds numbers, not the names of "
       "the columns; the first line must name them (as vorpelid,year,mstat,pwages does)."},
      {"no header line, blanks", "2019 1 50000\n", {"stream"}, 901,
       "VORPEL: ERROR the header line is missing: line 1 of the input, '2019 1 50000', holds numbers, not the names "
       "of the columns; the first line must name them (as vorpelid,year,mstat,pwages does)."},
      // No header: which line is not one.
      {"an empty line before the header", "\nvorpelid,year,mstat\n1,2019,1\n", {"vorpel32"}, 25,
       "VORPEL: no header: line 1 of the input is empty; the header must be the first line, with at least 2 names "
       "(separated by commas or blanks), and no empty line before it"},
      {"a line of blanks", " \t \nvorpelid,year,mstat\n1,2019,1\n", {"stream"}, 25,
       "VORPEL: no header: line 1 of the input holds no name (only blanks or separators); the header must be the "
       "first line, with at least 2 names (separated by commas or blanks), and no empty line before it"},
      {"a header of one name", "year\n2019\n", {"vorpel32"}, 25,
       "VORPEL: no header: line 1 of the input names one column only, 'year'; the header must be the first line, "
       "with at least 2 names (separated by commas or blanks), and no empty line before it"},
      {"a header of one name after mail lines", "Subject: data\nyear\n2019\n", {"vorpel32"}, 25,
       "VORPEL: no header: line 2 of the input names one column only, 'year'; the header must be the first line, "
       "with at least 2 names (separated by commas or blanks), and no empty line before it"},
      // The stream mode names the line of the item, whose record began on
      // another.
      {"an item that is not a number, stream", "year,mstat,pwages\n2019,1,50000\n2019,1\n50x\n", {"stream"}, 992,
       "VORPEL: Record 2, column 3 (pwages), on line 4 of the input: '50x' is not a number"},
  };
  for (const MessageCase& c : cases) {
    const auto e = run_text(c.input, c.args);
    EXPECT_EQ(e.stop, c.stop) << c.what;
    EXPECT_EQ(e.why, ll({T(c.why)})) << c.what;
    EXPECT_NE(e.out.find(e.why), std::string::npos) << c.what;  // with the other messages
  }
  // Every line of the messages of a record that cannot be read begins with
  // "VORPEL:", the items read too.
  for (const auto& [input, mode] : {std::pair<std::string, std::string_view>{"year,mstat,pwages\n2019,1,50000\n2019,1\n50x\n", "stream"},
                                    {"year,mstat,pwages\n2019,1,50000\n2019,1,5\n2019,1\n", "stream"},
                                    {"year,mstat,pwages\n2019,1,50000\n2019,1\n", "vorpel32"}}) {
    const auto e = run_text(input, {mode});
    EXPECT_EQ(e.stop, 992) << input;
    std::size_t lines = 0;
    for (std::size_t at = e.out.find("\n VORPEL:") + 1, end; at < e.out.size(); at = end + 1, ++lines) {
      end = e.out.find('\n', at);
      EXPECT_TRUE(e.out.compare(at, 8, " VORPEL:") == 0) << input << ": " << e.out.substr(at, end - at);
    }
    EXPECT_GE(lines, 3u) << e.out;
    EXPECT_NE(e.out.find(" VORPEL: the items as read:"), std::string::npos) << e.out;
  }
  // The old lines, which gave the level less 10 and no place, are gone.
  EXPECT_EQ(run_text("year,mstat,idtl\n2019,1,26\n").out.find("should not occur"), std::string::npos);
  // A request body over 1 MiB says so, on one line or on several.
  const std::string big(Input::kMaxLine, '1');
  for (const std::string& body : {"year=2019&mstat=1&pwages=" + big, "year=2019&mstat=1\n&pwages=" + big}) {
    const auto e = run_text(body, {"page"});
    EXPECT_EQ(e.stop, 992);
    EXPECT_NE(e.out.find(ll({T("VORPEL: the request body is longer than 1 MiB (1048576 characters)")})),
              std::string::npos)
        << e.out.substr(0, 300);
  }
  // The record as converted writes each item as it is, beyond 2^31 too
  // (3000000000 is no 32-bit integer; it was written 2147483647).
  const auto converted = run_text("year,mstat,pwages\n2019,5,3000000000\n");
  EXPECT_EQ(converted.stop, 1);
  EXPECT_NE(converted.out.find(" VORPEL: Data record, as converted:           0        2019           0           5"
                               "           0           0           0           0           0           0  3000000000 "),
            std::string::npos)
      << converted.out;
  // The line of "Bad mstat" stays, before the line that names the codes.
  const auto bad = run_text("vorpelid,year,mstat\n1,2019,3\n");
  EXPECT_TRUE(bad.out.starts_with(" VORPEL: Bad mstat   3.0000000000000000      x=")) << bad.out;
}

}  // namespace
}  // namespace vorpel
