// The record loop: reading records, end marks, input errors, the mapping into
// the tax-unit record, household income and the per-record settings.
#include <gtest/gtest.h>

#include "driver_testutil.h"

namespace vorpel {
namespace {

using testing::D;
using testing::I;
using testing::kBodyStart;
using testing::ll;
using testing::run_text;
using testing::T;

TEST(Loop, HeaderOnlyReadsNoRecord) {
  const auto e = run_text("vorpelid year mstat\n");
  EXPECT_EQ(e.stop, 0);
  EXPECT_EQ(e.out, ll({T("VORPEL: No records read. Communication problem?")}));
}

// Records at output level 1 write no output record: what remains are the
// lines of the record loop itself.
TEST(Loop, ShortSecondLineWritesTheInputErrorLines) {
  const auto e = run_text("vorpelid,year,state,mstat,pwages,idtl\n11,2019,0,1,50000,1\n12,2019\n");
  EXPECT_EQ(e.stop, 992);
  // x(3..6) keep the first record's values: state 0, mstat 1, page and sage 0 by index.
  // Then the line that names the input line (the header is line 1) and the
  // items it has: the message of the stop.
  const std::string line3 = ll({T("VORPEL: line 3 of the input has 2 items, but the header names 6 columns")});
  EXPECT_EQ(e.out, ll({T("VORPEL:")}) +
                       ll({T("VORPEL: I/O conversion error on input for record "), I(2)}) +
                       ll({T("VORPEL: "), I(6), T(" items expected "), T("but fewer were found. At or near record "),
                           D("12.000000000000000")}) +
                       line3 +
                       ll({T("VORPEL:Last good read was record "), D("11.000000000000000"), T(" state "),
                           D("0.0000000000000000"), T(" for year "), D("2019.0000000000000")}) +
                       ll({T("VORPEL: the items as read:"), D("12.000000000000000"), D("2019.0000000000000"),
                           D("0.0000000000000000"), D("1.0000000000000000"), D("0.0000000000000000"),
                           D("0.0000000000000000")}));
  EXPECT_EQ(e.why, line3);
  // The same line as the first record: the same lines but the last good read,
  // since there is none (every stop says why).
  const auto first = run_text("vorpelid,year,state,mstat,pwages,idtl\n12,2019\n");
  EXPECT_EQ(first.stop, 992);
  EXPECT_EQ(first.out, ll({T("VORPEL:")}) +
                           ll({T("VORPEL: I/O conversion error on input for record "), I(1)}) +
                           ll({T("VORPEL: "), I(6), T(" items expected "), T("but fewer were found. At or near record "),
                               D("12.000000000000000")}) +
                           ll({T("VORPEL: line 2 of the input has 2 items, but the header names 6 columns")}) +
                           ll({T("VORPEL: the items as read:"), D("12.000000000000000"), D("2019.0000000000000"),
                               D("0.0000000000000000"), D("0.0000000000000000"), D("0.0000000000000000"),
                               D("0.0000000000000000")}));
}

TEST(Loop, UploadEndsWithItsClosingBoundary) {
  // Records at level 1 write nothing, those at level 0 a column header and a
  // record: what is read and what is not shows in what is written.
  const std::string head = "-----b\nContent-Disposition: x; filename=a\nContent-Type: y\n\nvorpelid,year,mstat,idtl\n1,2019,1,1\n";
  struct Case {
    std::string rest;  // after the first record
    int stop;
    std::string message;
  } cases[] = {
      {"2,2019,1,1\n-----b--\n", 0, ""},
      {"2,2019,1,1\n\n-----b--", 0, ""},  // the file's last line end, a boundary without one
      {"2,2019,1,1\n", 995, "after record 2: it may have been cut short"},
      {"2,2019,1,1\n\n", 995, "after record 2: it may have been cut short"},
      // A line without its line end was cut: it is not read (at level 0 it would be written).
      {"2,2019,1,0", 995, "inside record 2 (not read): it may have been cut short"},
      {"", 995, "after record 1: it may have been cut short"},
  };
  // The first record at level 1 is told of.
  const std::string level1 = ll({T("VORPEL: warning: record 1 (line 2 of the uploaded file) has idtl 1, an output "
                                   "level that writes nothing: the levels that write are 0, 2, 3, 5, 9 (and these "
                                   "plus 10), and 21 (see Output level in README.md)")});
  for (const auto& c : cases) {
    const auto e = run_text(head + c.rest, {"webfile"});
    EXPECT_EQ(e.stop, c.stop) << c.rest;
    EXPECT_EQ(e.out, kBodyStart + level1 +
                         (c.stop == 0 ? "" : ll({T("VORPEL: the upload ends without its closing boundary line, " +
                                                   c.message)})))
        << c.rest;
  }
}

TEST(Loop, ReadProblemsOfRecordLines) {
  // Every stop says why: an item that is not a number names the record, the
  // column and the text (cut to 40 characters, control bytes escaped).
  struct Case {
    std::string records;
    long fail_at;
    int stop;
    std::string first_line;  // the first line written
  } cases[] = {
      {"1 2019 1 1\n1 2019 word 1\n", 0, 993, "VORPEL: Record 2, column 3 (mstat): 'word' is not a number"},
      {"1 2019 nan 1\n", 0, 993, "VORPEL: Record 1, column 3 (mstat): 'nan' is not a number"},
      {"1 2019 inf 1\n", 0, 993, "VORPEL: Record 1, column 3 (mstat): 'inf' is not a number"},
      {"1 2019 1e999 1\n", 0, 993, "VORPEL: Record 1, column 3 (mstat): '1e999' is not a number"},
      {"1,\"2019\",1,1\n", 0, 993, "VORPEL: Record 1, column 2 (year): '\"2019\"' is not a number"},
      {std::string("1 20\0""19 1 1\n", 12), 0, 993, "VORPEL: Record 1, column 2 (year): '20\\x0019' is not a number"},
      {"1 2019 1 " + std::string(45, '7') + "x\n", 0, 993,
       "VORPEL: Record 1, column 4 (idtl): '" + std::string(40, '7') + "'... is not a number"},
      {"1 2019 2147483648*1\n", 0, 993, "VORPEL: Record 1, column 3 (mstat): '2147483648*1' is not a number"},
      {"1 2019 1 1\n\n1 2019 1 1\n", 0, 992, "VORPEL:"},  // an empty line among the records
      {"1 2019 1 1\n", 2, 992, "VORPEL: cannot read record 1 of the input: Input/output error"},
  };
  for (const auto& c : cases) {
    const auto e = run_text("vorpelid year mstat idtl\n" + c.records, {"vorpel32"}, c.fail_at);
    EXPECT_EQ(e.stop, c.stop) << c.records;
    EXPECT_TRUE(e.out.starts_with(ll({T(c.first_line)}))) << c.records << "\n" << e.out;
    // The message of the stop (shown on standard error too): the first line,
    // but for an empty line the line that names it (line 1 is the header).
    const std::string why = c.first_line == "VORPEL:"
                                ? "VORPEL: line 3 of the input is empty: remove it (every line after the header is a record)"
                                : c.first_line;
    EXPECT_EQ(e.why, ll({T(why)})) << c.records;
    EXPECT_NE(e.out.find(e.why), std::string::npos) << c.records;
    if (c.stop == 993) {
      EXPECT_EQ(e.out, ll({T(c.first_line)})) << c.records;
    }
  }
}

TEST(Loop, EndMarksAndLastRecord) {
  // "--", "eod" and a record at level 10 or more end the input; the invalid
  // record after them (filing status 5) is never read.
  for (const char* end : {"--closing\n", "eod\n", "1 2019 1 11\n"}) {
    vorpel::Run run;
    const auto e = run_text(run, std::string("vorpelid year mstat idtl\n1 2019 1 1\n") + end + "2 2019 5 1\n");
    EXPECT_EQ(e.stop, 0) << end;
    EXPECT_EQ(e.out, "") << end;
  }
  vorpel::Run run;
  run_text(run, "vorpelid year mstat idtl\n1 2019 1 12\n");
  EXPECT_EQ(run.idtl, 2);
  EXPECT_EQ(run.nrec, 1);
}

TEST(Loop, InputCarriesOverInPlainModeAndIsClearedInStreamMode) {
  // Plain: an empty item and "/" keep the previous record's values.
  vorpel::Run run;
  auto e = run_text(run, "vorpelid year mstat pwages page\n1 2019 1 50000 40 99 99\n2,,,/\n");
  EXPECT_EQ(e.stop, 0);
  EXPECT_EQ(run.nrec, 2);
  EXPECT_EQ(run.data[U::vorpelid], 2);
  EXPECT_EQ(run.data[U::pwages], 50000);  // numbers beyond the columns were ignored
  EXPECT_EQ(run.data[U::agemax], 40);
  // Stream: the record ended by "/" starts from zeros; records run over lines
  // and may share one.
  vorpel::Run srun;
  e = run_text(srun, "vorpelid year mstat pwages page\n1 2019\n1 50000 40 2 2019 1 /\n", {"stream"});
  EXPECT_EQ(e.stop, 0);
  EXPECT_EQ(srun.nrec, 2);
  EXPECT_EQ(srun.data[U::vorpelid], 2);
  EXPECT_EQ(srun.data[U::pwages], 0);
  EXPECT_EQ(srun.data[U::agemax], 0);
}

TEST(Loop, StreamReadErrors) {
  // An unreadable item before the last of the record: the items line is written.
  auto e = run_text("vorpelid year mstat\n1 2019 1\n2 x 1\n", {"stream"});
  EXPECT_EQ(e.stop, 992);
  EXPECT_NE(e.out.find(" items expected "), std::string::npos);
  // The last item unreadable: no items line.
  e = run_text("vorpelid year mstat\n1 2019 1\n2 2019 nan\n", {"stream"});
  EXPECT_EQ(e.stop, 992);
  EXPECT_EQ(e.out.find(" items expected "), std::string::npos);
  EXPECT_NE(e.out.find("I/O conversion error"), std::string::npos);
  // A partial first record: the lines of record 1, without a last good read.
  e = run_text("vorpelid year mstat\n1 2019\n", {"stream"});
  EXPECT_EQ(e.stop, 992);
  EXPECT_EQ(e.out, ll({T("VORPEL:")}) + ll({T("VORPEL: I/O conversion error on input for record "), I(1)}) +
                       ll({T("VORPEL: "), I(3), T(" items expected "), T("but fewer were found. At or near record "),
                           D("1.0000000000000000")}) +
                       ll({T("VORPEL: the items as read:"), D("1.0000000000000000"), D("2019.0000000000000"),
                           D("0.0000000000000000")}));
  // An item that is not a number is named, with its line, before the lines
  // of the record.
  e = run_text("vorpelid year mstat\n1 2019 1\n2 x 1\n", {"stream"});
  EXPECT_NE(e.out.find(ll({T("VORPEL: Record 2, column 2 (year), on line 3 of the input: 'x' is not a number")}) +
                       ll({T("VORPEL:")})),
            std::string::npos)
      << e.out;
}

TEST(Loop, LineEndingInACommaHasAnEmptyItemAfterIt) {
  // A spreadsheet writes an empty last cell as a trailing comma: that item is
  // empty, as the items between two commas are, and keeps its value.
  const std::string ten = "vorpelid,year,state,mstat,page,sage,depx,pwages,idtl,mtr\n1,2019,0,1,40,0,0,50000,1,85\n";
  struct Case {
    std::string text;
    int stop;
    double pwages;  // of the last record read
  } cases[] = {
      {ten + "2,,,,,,,60000,,\n", 0, 60000},   // 8 items, the empty ninth, the empty tenth after the comma
      {ten + "2,,,,,,,60000,, \n", 0, 60000},  // blanks after the comma
      {ten + "2,,,,,,,60000,\n", 992, 50000},  // nine items: still short
      {ten + "2 2019 0 1 40 0 0 60000 1 \n", 992, 50000},  // a trailing blank is no item
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    const auto e = run_text(run, c.text);
    EXPECT_EQ(e.stop, c.stop) << c.text;
    EXPECT_EQ(run.data[U::pwages], c.pwages) << c.text;
    if (c.stop == 0) {
      EXPECT_EQ(run.nrec, 2) << c.text;
      EXPECT_EQ(run.data[U::vorpelid], 2) << c.text;
      EXPECT_EQ(run.mtr, 85) << c.text;
    }
  }
}

TEST(Loop, NumberIsNeverCutAtColumn1024) {
  vorpel::Run run;
  const std::string line = "1 2019 1" + std::string(1015, ' ') + "123456.5\n";  // pwages spans column 1024
  const auto e = run_text(run, "vorpelid year mstat pwages\n" + line);
  EXPECT_EQ(e.stop, 0);
  EXPECT_EQ(run.data[U::pwages], 123456.5);
}

TEST(Loop, OverlongRecordLineEndsTheRun) {
  const auto e = run_text("vorpelid year mstat idtl\n1 2019 1 1\n" + std::string(Input::kMaxLine + 1, '1') + "\n");
  EXPECT_EQ(e.stop, 992);
  EXPECT_EQ(e.out, ll({T("VORPEL: input line 3 is longer than 1048576 characters")}));
}

TEST(Loop, MarginalRateCodeAndOutputLevelPerRecord) {
  vorpel::Run run;
  run_text(run, "vorpelid year mstat mtr idtl\n1 2019 1 70 3\n2 2019 1 0 1\n3 2019 1 0 0\n");
  EXPECT_EQ(run.mtr, 70);  // the zeros keep the code in force
  EXPECT_EQ(run.idtl, 0);  // every record sets its own level
  // "full" on the command line, no idtl column: level 0.
  vorpel::Run run2;
  run_text(run2, "vorpelid year mstat\n1 2019 1\n", {"vorpel32", "full", "long"});
  EXPECT_EQ(run2.idtl, 0);
  EXPECT_EQ(run2.mtr, 70);
}

TEST(Loop, EicliffFromTransfersExactlyOne) {
  vorpel::Run run;
  run_text(run, "vorpelid year mstat transfers\n1 2019 1 1.5\n");
  EXPECT_EQ(run.psubr.extnd[ext::eicliff], 0);
  run_text(run, "vorpelid year mstat transfers\n1 2019 1 1\n2 2019 1 0\n");
  EXPECT_EQ(run.psubr.extnd[ext::eicliff], 1);  // stays on for the later records
}

TEST(Loop, ResultRecordsAreClearedBeforeEachRecord) {
  vorpel::Run run;
  run.comnew[F::tax] = 1234;
  run.calc.agi = 99;
  run_text(run, "vorpelid year mstat\n1 2019 0\n");
  EXPECT_EQ(run.comnew[F::tax], 0);
  EXPECT_EQ(run.calc.agi, 0);
}

TEST(Loop, DiagnosticPrintsOfNegativeIdentifiers) {
  // -1: the truncated values, the mapping line, the "x34" line; -4 echoes the
  // next record's line, padded to 1024 characters.
  const auto e = run_text("vorpelid year mstat mtr ui\n-1 2019 1 70 250.5\n-4 2019 1 0 0\n5 2019 1 0 0\n");
  EXPECT_EQ(e.stop, 0);
  std::string expect_ints;
  {
    // 38 integers: -1, 2019, 0, 1, then zeros except ui (21) 250 and mtr (34) 70.
    std::string s = " ";
    for (int i = 1; i <= 38; ++i) {
      long long v = i == 1 ? -1 : i == 2 ? 2019 : i == 4 ? 1 : i == 21 ? 250 : i == 34 ? 70 : 0;
      std::string n = std::to_string(v);
      if (i > 1) s += ' ';
      s += std::string(11 - n.size(), ' ') + n;
    }
    expect_ints = s + "\n";
  }
  EXPECT_TRUE(e.out.starts_with(expect_ints)) << e.out.substr(0, 500);
  EXPECT_NE(e.out.find(ll({T("x"), D("250.50000000000000"), D("0.0000000000000000")})), std::string::npos);
  EXPECT_NE(e.out.find(ll({T("x34 "), D("70.000000000000000"), I(70)})), std::string::npos);
  const std::string echo = " line=5 2019 1 0 0" + std::string(1024 - 12, ' ') + "\n";
  EXPECT_NE(e.out.find(echo), std::string::npos);
}

// Mapping of one input record into the tax-unit record.
struct Mapped {
  vorpel::Run run;
  Input in = Input::from_text("");
  Driver drv{in};
  int stop = 0;
};
void map(Mapped& m, std::initializer_list<std::pair<X, double>> values, bool qbimode = false) {
  m.run.iu = 6;
  if (qbimode) m.run.psubr.extnd[ext::qbimode] = 1;
  for (const auto& [k, v] : values) m.drv.x[k] = v;
  try {
    map_record(m.run, m.drv);
  } catch (const Stop& s) {
    m.stop = s.code;
  }
}

TEST(Mapping, FilingStatus) {
  struct Case {
    double mstat, depx;
    double want, txp, depfiler;
  } cases[] = {
      {1, 0, 1, 1, 0}, {1, 2, 4, 1, 0},  // single with dependents is head of household
      {33, 2, 1, 1, 0},                  // single, also with dependents
      {2, 0, 2, 2, 0}, {6, 0, 6, 1, 0}, {66, 1, 6, 1, 0},
      {8, 0, 1, 0, 1},                   // dependent filer
      {0, 0, 0, 1, 0}, {5, 0, 5, 1, 0},
  };
  for (const auto& c : cases) {
    Mapped m;
    map(m, {{X::mstat, c.mstat}, {X::depx, c.depx}});
    EXPECT_EQ(m.stop, 0);
    EXPECT_EQ(m.run.data[U::mstat], c.want) << c.mstat;
    EXPECT_EQ(m.run.data[U::txp], c.txp) << c.mstat;
    EXPECT_EQ(m.run.data[U::depfiler], c.depfiler) << c.mstat;
  }
  for (double bad : {3.0, 4.0, 7.0, 1e300}) {
    Mapped m;
    map(m, {{X::mstat, bad}});
    EXPECT_EQ(m.stop, 4) << bad;
    EXPECT_TRUE(m.run.out.text().starts_with(" VORPEL: Bad mstat ")) << m.run.out.text();
  }
  // A negative code and one that is no whole number reach the validation,
  // which rejects them as it rejects such values of other columns.
  for (double bad : {1.5, -1.0, -0.5, 7.5}) {
    Mapped m;
    map(m, {{X::mstat, bad}});
    EXPECT_EQ(m.stop, 0) << bad;
    EXPECT_EQ(m.run.data[U::mstat], bad) << bad;
  }
}

TEST(Mapping, WagesAndBusinessLoss) {
  struct Case {
    double p, s;
    double pwages, swages, wages, schedc;
  } cases[] = {
      {-5000, 20000, 0, 20000, 20000, -5000},
      {-3000, 0, 0, 0, 0, -3000},
      {-3000, -1000, 0, 0, 0, -4000},
      {30000, 10000, 30000, 10000, 40000, 0},
  };
  for (const auto& c : cases) {
    Mapped m;
    map(m, {{X::mstat, 2}, {X::pwages, c.p}, {X::swages, c.s}});
    EXPECT_EQ(m.run.data[U::pwages], c.pwages);
    EXPECT_EQ(m.run.data[U::swages], c.swages);
    EXPECT_EQ(m.run.data[U::wages], c.wages);
    EXPECT_EQ(m.run.data[U::schedc], c.schedc);
  }
}

TEST(Mapping, IncomeItemsAgesAndDependents) {
  Mapped m;
  map(m, {{X::vorpelid, 9}, {X::year, 2021.0}, {X::mstat, 2}, {X::page, 65}, {X::sage, 64}, {X::depx, 3},
          {X::dep13, 1}, {X::dep17, 2}, {X::dep18, 2}, {X::dep6, 1}, {X::ui, 1000}, {X::pui, 700},
          {X::sui, 500}, {X::nonprop, 300}, {X::rentpaid, 7000}, {X::otherprop, 50}});
  const TaxUnit& d = m.run.data;
  EXPECT_EQ(d[U::vorpelid], 9);
  EXPECT_EQ(d[U::year], 2021);
  EXPECT_EQ(d[U::datayr], 2021);
  EXPECT_EQ(m.drv.lawyr, 2021);
  EXPECT_EQ(d[U::nold], 1);     // 65 counts, 64 does not
  EXPECT_EQ(d[U::agemax], 65);
  EXPECT_EQ(d[U::agemin], 64);
  EXPECT_EQ(d[U::dividends], 0.001);  // no dividends: 0.001
  EXPECT_EQ(d[U::qualdiv], 0.001);
  EXPECT_EQ(d[U::ui], 1200);    // max(1000, 700 + 500)
  EXPECT_EQ(d[U::sui], 500);
  EXPECT_EQ(d[U::othadj], -300);
  EXPECT_EQ(d[U::adultdep], 1);  // 3 dependents - 2 under 18
  EXPECT_EQ(d[U::dep6], 1);
  EXPECT_EQ(d[U::rentpaid], 7000);
  EXPECT_EQ(m.drv.state_code, 0);
}

TEST(Mapping, BusinessIncomeMode) {
  Mapped m;
  map(m, {{X::mstat, 1}, {X::state, 80000}, {X::rentpaid, 3000}, {X::otherprop, 100}}, true);
  const TaxUnit& d = m.run.data;
  EXPECT_EQ(m.drv.state_code, 0);
  EXPECT_EQ(d[U::state], 0);
  EXPECT_EQ(d[U::pbusinc], 80000);
  EXPECT_EQ(d[U::pprofinc], 3000);
  EXPECT_EQ(d[U::rentpaid], 0);
  // Not also in other property income: each income counts once.
  EXPECT_EQ(d[U::otherprop], 100);
}

TEST(Mapping, HouseholdIncome) {
  TaxUnit d;
  d[U::wages] = 50000;
  d[U::dividends] = 100.001;
  d[U::pensions] = 2000;
  d[U::ui] = 300;
  d[U::gssi] = 4000;
  d[U::transfers] = 500;
  d[U::intrec] = 60;
  d[U::pbusinc] = 7000;
  d[U::scorp] = 800;
  d[U::sbusinc] = 900;
  d[U::sprofinc] = 1000;
  d[U::otherprop] = 20;
  d[U::pprofinc] = 3000;  // counted like the spouse's (it once was left out)
  d[U::stcg] = -5000;
  d[U::ltcg] = 2000;  // a net loss adds nothing
  // 50000 + 100.001 + 2000 + 300 + 4000 + 500 + 60 + 7000 + 3000 + 800 + 900 + 1000 + 20
  // = 69680.001
  EXPECT_DOUBLE_EQ(household_income(d), 69680.001);
  d[U::stcg] = 1500;  // + max(0, 1500 + 2000)
  EXPECT_DOUBLE_EQ(household_income(d), 73180.001);
}

}  // namespace
}  // namespace vorpel

namespace vorpel {
namespace {

using testing::ll;
using testing::run_text;
using testing::T;

TEST(Loop, SilentSurprisesAreToldOnceOnStandardError) {
  const std::string no_mstat =
      ll({T("VORPEL: warning: the header has no mstat column: every record is computed as no return, "
            "every tax 0 (mstat 1 single, 2 joint)")});
  const std::string no_year =
      ll({T("VORPEL: warning: the header has no year column: every record is rejected (its tax year is 0)")});
  // The empty cell of record 2 keeps record 1's wages; record 3's empty
  // cells are not told again, but counted with the line of record 2 at the
  // end of the run. The results are those of the file with the kept values
  // written out.
  const std::string empty2 =
      ll({T("VORPEL: warning: record 2 has empty cells (the first: column 4, pwages): an empty cell keeps the "
            "value of the record before (50000), it is not 0; write 0 in every empty cell (see Rules of the "
            "input in README.md)")});
  struct Case {
    const char* what;
    std::string input;
    std::vector<std::string_view> args;
    std::string err;
    std::string same_out_as;  // an input with the same results ("": no check)
  } cases[] = {
      {"no mstat column", "vorpelid year pwages\n1 2019 50000\n", {"vorpel32"}, no_mstat, ""},
      {"no mstat column, stream mode", "vorpelid year pwages\n1 2019 50000\n", {"stream"}, no_mstat, ""},
      {"neither year nor mstat", "vorpelid pwages\n1 50000\n", {"vorpel32"}, no_year + no_mstat, ""},
      {"empty cells", "vorpelid,year,mstat,pwages\n1,2019,1,50000\n2,2019,1,\n3,2019,,\n", {"vorpel32"},
       empty2 + ll({T("VORPEL: warning: empty cells: 2 lines of the input, from line 3 to line 4")}),
       "vorpelid,year,mstat,pwages\n1,2019,1,50000\n2,2019,1,50000\n3,2019,1,50000\n"},
      {"empty cells in the first record", "vorpelid,year,mstat,pwages,idtl\n1,2019,1,,\n", {"vorpel32"},
       ll({T("VORPEL: warning: record 1 has empty cells (the first: column 4, pwages): an empty cell keeps the "
             "value of the record before (none: 0), it is not 0; write 0 in every empty cell (see Rules of the "
             "input in README.md)")}) +
           ll({T("VORPEL: warning: empty cells: 1 line of the input, line 2")}),
       "vorpelid,year,mstat,pwages,idtl\n1,2019,1,0,0\n"},
      // Items after the last column: told once, for the first such line, with
      // its count of items (a repeat counts its copies, empty items count);
      // the results are those of the lines without them.
      {"items after the last column", "vorpelid,year,state,mstat,pwages,intrec\n1,2019,0,1,60000,0\n"
       "2,2019,0,1,50,000,0\n3,2019,0,1,50,000,0,1\n",
       {"vorpel32"},
       ll({T("VORPEL: warning: line 3 of the input has 7 items, but the header names 6 columns: the items after "
             "column 6 are ignored (a thousands separator splits a number in two: write 50000, not 50,000)")}) +
           ll({T("VORPEL: warning: items after the last column: 2 lines of the input, from line 3 to line 4")}),
       "vorpelid,year,state,mstat,pwages,intrec\n1,2019,0,1,60000,0\n2,2019,0,1,50,000\n3,2019,0,1,50,000\n"},
      {"items after the last column, repeated and empty", "vorpelid year mstat\n1 2019 1 ,, 3*7\n", {"vorpel32"},
       ll({T("VORPEL: warning: line 2 of the input has 7 items, but the header names 3 columns: the items after "
             "column 3 are ignored (a thousands separator splits a number in two: write 50000, not 50,000)")}) +
           ll({T("VORPEL: warning: items after the last column: 1 line of the input, line 2")}),
       "vorpelid year mstat\n1 2019 1\n"},
      // An empty last cell (a line that ends in a comma) is no item lost; the
      // items after a "/" are not read, also after the last column.
      {"a comma at the end", "vorpelid,year,mstat\n1,2019,1,\n2,2019,1, ,\n", {"vorpel32"}, "", ""},
      {"items after a slash", "vorpelid,year,mstat\n1,2019,1 / 5 6\n", {"vorpel32"},
       ll({T("VORPEL: warning: line 2 of the input has 2 items after a \"/\": a \"/\" ends the record, so they are "
             "not read")}) +
           ll({T("VORPEL: warning: items after a \"/\": 1 line of the input, line 2")}),
       "vorpelid,year,mstat\n1,2019,1\n"},
      // An identifier that is no whole number is written back rounded: the
      // first is told, with the text written.
      {"identifiers not whole", "vorpelid,year,mstat\n1,2019,1\n7.5,2019,1\n6.5,2019,1\n", {"vorpel32"},
       ll({T("VORPEL: warning: the identifier 7.5 (line 3 of the input, column 1) is no whole number: it is "
             "written back rounded, as 8.")}) +
           ll({T("VORPEL: warning: identifiers that are no whole number: 2 lines of the input, from line 3 to "
                 "line 4")}),
       "vorpelid,year,mstat\n1,2019,1\n8,2019,1\n6,2019,1\n"},
      // (A record of the stream mode is named by the line where it begins.)
      {"identifier not whole, stream mode", "year mstat vorpelid\n2019 1 0.25\n", {"stream"},
       ll({T("VORPEL: warning: the identifier 0.25 (line 2 of the input, column 3) is no whole number: it is "
             "written back rounded, as 0.")}) +
           ll({T("VORPEL: warning: identifiers that are no whole number: 1 line of the input, line 2")}),
       ""},
      // A "/" keeps the values on purpose; the stream mode reads an empty item as 0.
      {"a slash", "vorpelid,year,mstat,pwages\n1,2019,1,50000\n2,2019/\n", {"vorpel32"}, "", ""},
      {"stream mode", "vorpelid,year,mstat,pwages\n1,2019,1,\n", {"stream"}, "", ""},
      // The web modes' standard error is the server's log: nothing there.
      {"upload",
       "-----b\nContent-Disposition: x\nContent-Type: y\n\nvorpelid,pwages\n1,50000\n2,\n-----b--\n",
       {"webfile"}, "", ""},
  };
  for (const Case& c : cases) {
    const auto e = run_text(c.input, c.args);
    EXPECT_EQ(e.err, c.err) << c.what;
    if (!c.same_out_as.empty()) {
      const auto same = run_text(c.same_out_as, c.args);
      EXPECT_EQ(e.out, same.out) << c.what;
      EXPECT_EQ(e.stop, same.stop) << c.what;
    }
  }
  // Without a year column every record is rejected, as before the warning.
  const auto rejected = run_text("vorpelid mstat\n1 1\n");
  EXPECT_EQ(rejected.stop, 1);
  EXPECT_EQ(rejected.why, ll({T("VORPEL: Federal tax calculator available 1960 - 2023 only: year 0 (line 2 of the "
                                "input: the header has no year column)")}));
}

TEST(Header, FileThatIsNotPlainTextIsToldToBeSavedAsCsvUtf8) {
  struct Case {
    const char* what;
    std::string input;
    std::string message;
  } cases[] = {
      {"UTF-16 with its byte-order mark", std::string("\xFF\xFEy\0e\0a\0r\0,\0m\0\n\0", 16),
       "'\\xff\\xfey\\x00e\\x00a\\x00r\\x00' is not a vorpel32 input variable (the file is UTF-16 text: save it as "
       "CSV UTF-8)"},
      {"UTF-16 without it", std::string("y\0e\0a\0r\0,\0m\0\n\0", 14),
       "'y\\x00e\\x00a\\x00r\\x00' is not a vorpel32 input variable (the file is UTF-16 text: save it as CSV UTF-8)"},
      {"carriage returns alone", "year,mstat\r2019,1\r",
       "'mstat\\x0d2019' is not a vorpel32 input variable (its lines end in a carriage return alone: save the file "
       "as CSV UTF-8)"},
  };
  for (const Case& c : cases) {
    const auto e = run_text(c.input);
    EXPECT_EQ(e.stop, 901) << c.what;
    EXPECT_EQ(e.out, ll({T("VORPEL: ERROR " + c.message + ".")})) << c.what;
  }
  // A file of carriage-return lines longer than a line may be.
  std::string big = "year,mstat\r";
  while (big.size() <= Input::kMaxLine + 1) big += "2019,1\r";
  const auto e = run_text(big);
  EXPECT_EQ(e.stop, 992);
  EXPECT_EQ(e.out, ll({T("VORPEL: input line 1 is longer than 1048576 characters (its lines end in a carriage "
                         "return alone: save the file as CSV UTF-8)")}));
}

}  // namespace
}  // namespace vorpel
