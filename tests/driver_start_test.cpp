// Start-up: version query, input mode by invocation name, web header, start
// values, command-line keywords and "plan".
#include <gtest/gtest.h>

#include "driver_testutil.h"

namespace vorpel {
namespace {

using testing::ll;
using testing::run_text;
using testing::T;
using testing::I;

TEST(Start, ModeByInvocationName) {
  struct Case {
    const char* name;
    std::optional<Mode> mode;
  } cases[] = {
      {"vorpel32", Mode::plain},
      {"/usr/bin/vorpel32.exe", Mode::plain},
      {"qvd", Mode::plain},
      {"qimbal", Mode::plain},
      {"/srv/cgi-bin/page/vorpel32", Mode::query},  // "page" is tested after "vorpel32"
      {"vorpelpage", Mode::query},
      {"./webfile.cgi", Mode::upload},
      {"vorpel32webfile", Mode::upload},
      {"pagewebfile", Mode::upload},     // a later fragment replaces an earlier one
      {"webfile-stream", Mode::stream},
      {"stream", Mode::stream},
      {"calc", std::nullopt},            // no fragment at all (the plain mode is read)
      {"", std::nullopt},
      {"PAGE", std::nullopt},            // case counts
  };
  for (const auto& c : cases) EXPECT_EQ(named_mode(c.name), c.mode) << c.name;
}

TEST(Start, VersionQueryAnywhereInArgumentOne) {
  for (std::string_view a : {"-v", "x-vy"}) {
    const auto e = run_text("this input is never read\n", {"page/vorpel32", a});
    EXPECT_TRUE(e.version);
    EXPECT_EQ(e.out, " Compiled on 10/06/22\n");  // not even the web header
    EXPECT_EQ(e.err, "");
  }
  // Argument 2 is no version query: the run goes on (to the end of its input).
  const auto e = run_text("", {"vorpel32", "full", "-v"});
  EXPECT_FALSE(e.version);
  EXPECT_EQ(e.stop, 999);
}

TEST(Start, WebHeaderFirstInTheTwoWebModes) {
  // Upload whose first line is the header itself: the header of the response
  // comes before the message of the framing check.
  const auto up = run_text("vorpelid,year\n", {"webfile"});
  EXPECT_TRUE(up.out.starts_with("Content-type: text/plain\n\n\n VORPEL: the upload has no boundary line")) << up.out;
  const auto q = run_text("year=2019&mstat=1\n", {"page"});
  EXPECT_TRUE(q.out.starts_with("Content-type: text/plain\n\n\n  $nml ")) << q.out;
  for (const char* name : {"vorpel32", "stream"}) {
    const auto e = run_text("vorpelid year\n", {name});
    EXPECT_EQ(e.out, " VORPEL: No records read. Communication problem?\n") << name;
  }
}

TEST(Start, NameThatSelectsNoModeSendsMessagesToStandardError) {
  // The plain mode is read; every message goes to standard error.
  const auto e = run_text("vorpelid year mstat\n1 2019 x\n", {"/usr/local/bin/taxcalc", "plan", "52", "1"});
  EXPECT_EQ(e.stop, 993);
  EXPECT_EQ(e.out, "");
  EXPECT_EQ(e.err, ll({T("Plan"), I(52), I(1)}) + ll({T("VORPEL: Record 1, column 3 (mstat): 'x' is not a number")}));
  const auto h = run_text("vorpelid year mstat\n", {"calc"});
  EXPECT_EQ(h.out, "");
  EXPECT_EQ(h.err, ll({T("VORPEL: No records read. Communication problem?")}));
  // Output records still go to standard output.
  const auto ok = run_text("vorpelid year mstat idtl\n1 2019 1 3\n", {"calc"});
  EXPECT_EQ(ok.err, "");
  EXPECT_TRUE(ok.out.starts_with("1. 2019 0 ")) << ok.out;
}

TEST(Start, StatusOfAFailedWebRequest) {
  // A stop for bad input is the request's fault (400); a request that cannot
  // be read, a bad "plan" of the server, an internal stop are the service's (500).
  struct Case {
    int stop;
    std::string_view line;
  } cases[] = {
      {0, ""},
      {1, "Status: 400 Bad Request\n"},   {4, "Status: 400 Bad Request\n"},
      {25, "Status: 400 Bad Request\n"},  {901, "Status: 400 Bad Request\n"},
      {992, "Status: 400 Bad Request\n"}, {993, "Status: 400 Bad Request\n"},
      {995, "Status: 400 Bad Request\n"}, {999, "Status: 400 Bad Request\n"},
      {994, kWebStatusFault},             {998, kWebStatusFault},
      {991, kWebStatusFault},             {666, kWebStatusFault},
  };
  for (const auto& c : cases) EXPECT_EQ(web_status_line(c.stop), c.line) << c.stop;
  EXPECT_EQ(kWebStatusFault, "Status: 500 Internal Server Error\n");
  // The web modes hold their response for that line; the other modes do not.
  for (const char* name : {"page", "webfile", "vorpel32", "stream"}) {
    vorpel::Run run;
    run_text(run, "year=2019&mstat=1\n", {name});
    EXPECT_EQ(run.out.held(), run.web_mode) << name;
  }
}

TEST(Start, DiagnosticFilesOnlyOutsideTheWebModes) {
  struct Case {
    const char* name;
    bool web;
  } cases[] = {{"vorpel32", false}, {"stream", false}, {"webfile", true}, {"page", true}};
  for (const auto& c : cases) {
    vorpel::Run run;
    run_text(run, "year=2019&mstat=1\n", {c.name});
    EXPECT_EQ(run.web_mode, c.web) << c.name;
  }
}

TEST(Start, WebModesWriteNoRecordDiagnosticsToStandardError) {
  // Identifier -2 dumps the records of every calculation to standard error
  // in the other modes; in the web modes (whose standard error is the
  // server's log) nothing of a record goes there, the lines on standard
  // output stay in the response.
  const auto plain = run_text("vorpelid year mstat pwages\n-2 2019 1 5000\n");
  ASSERT_EQ(plain.stop, 0);
  EXPECT_NE(plain.err, "");
  const std::string query = "vorpelid=-2&year=2019&mstat=1&pwages=5000\n";
  const std::string upload =
      "-----b\nContent-Disposition: x; filename=a\nContent-Type: y\n\nvorpelid year mstat pwages\n-2 2019 1 5000\n-----b--\n";
  for (const auto& [input, name] : {std::pair{query, "page"}, std::pair{upload, "webfile"}}) {
    const auto web = run_text(input, {name});
    ASSERT_EQ(web.stop, 0) << name;
    EXPECT_EQ(web.err, "") << name;
    EXPECT_TRUE(web.out.ends_with(plain.out)) << name;
  }
  // Nor does a query of one pair.
  EXPECT_EQ(run_text("vorpelid=-2\n", {"page"}).err, "");
}

TEST(Start, StartValues) {
  vorpel::Run run;
  run.data[U::wages] = 5;
  run.comnew[F::tax] = 6;
  run.d[F::tax] = 7;
  run.psubr.extnd[30] = 8;
  run.mtr = 1;
  run.idtl = 9;
  Input in = Input::from_text("");
  Driver drv(in);
  std::vector<std::string_view> args{"vorpel32"};
  start_up(run, drv, args);
  EXPECT_EQ(run.iu, 6);
  EXPECT_EQ(run.data[U::wages], 0);
  EXPECT_EQ(run.data[U::avgbase], -1);  // no income averaging
  EXPECT_EQ(run.comnew[F::tax], 0);
  EXPECT_EQ(run.d[F::tax], 0);
  EXPECT_EQ(run.psubr.extnd[30], 0);
  EXPECT_EQ(run.mtr, 85);
  EXPECT_EQ(run.idtl, 0);
}

struct Keys {
  int mtr, idtl;
  std::string msg;
};
Keys keywords(std::vector<std::string_view> args, Run& run) {
  run.iu = 6;
  read_keywords(run, args);
  return {run.mtr, run.idtl, run.out.text()};
}

TEST(Keywords, EachKeywordExactly) {
  struct Case {
    std::vector<std::string_view> args;
    int mtr, idtl;
  } cases[] = {
      {{"v", "full"}, 85, 2},
      {{"v", "detail"}, 85, 5},
      {{"v", "other"}, 17, 0},
      {{"v", "wage"}, 11, 0},
      {{"v", "spouse", "taxpayer"}, 85, 0},
      {{"v", "spouse"}, 86, 0},
      {{"v", "long"}, 70, 0},
      {{"v", "mortgage"}, 56, 0},
      {{"v", "bother"}, 0, 0},
      {{"v", "Full", "full ", "wages", ""}, 85, 0},         // case counts, no other characters
      {{"v", "a", "b", "c", "d", "e", "spouse"}, 85, 0},    // a sixth argument is never examined
      {{"v", "a", "b", "c", "d", "long"}, 70, 0},           // the fifth is
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    run.mtr = 85;
    const Keys k = keywords(c.args, run);
    EXPECT_EQ(k.mtr, c.mtr) << c.args[1];
    EXPECT_EQ(k.idtl, c.idtl) << c.args[1];
  }
}

TEST(Keywords, PlanSetsASwitchAndTheScanGoesOn) {
  vorpel::Run run;
  const Keys k = keywords({"v", "plan", "52", "1"}, run);
  EXPECT_EQ(run.psubr.extnd[52], 1);
  EXPECT_EQ(k.msg, ll({T("Plan"), I(52), I(1)}));

  vorpel::Run run2;
  const Keys k2 = keywords({"v", "plan", " 51 ", "+2", "long"}, run2);  // blanks and a sign allowed
  EXPECT_EQ(run2.psubr.extnd[51], 2);
  EXPECT_EQ(k2.mtr, 70);

  // "plan" as argument 5 reads arguments 6 and 7; several plans, the later wins.
  vorpel::Run run3;
  keywords({"v", "plan", "8", "-1", "plan", "8", "5000"}, run3);
  EXPECT_EQ(run3.psubr.extnd[8], 5000);
  EXPECT_EQ(run3.out.text(), ll({T("Plan"), I(8), I(-1)}) + ll({T("Plan"), I(8), I(5000)}));

  // The accepted ends of the ranges of the checked switches.
  vorpel::Run run4;
  keywords({"v", "plan", "0", "2147483647", "plan", "100", "-2147483648"}, run4);
  keywords({"v", "plan", "49", "255", "plan", "21", "1977"}, run4);
  keywords({"v", "plan", "21", "2023", "plan", "21", "0"}, run4);
  EXPECT_EQ(run4.psubr.extnd[0], 2147483647.0);
  EXPECT_EQ(run4.psubr.extnd[100], -2147483648.0);
  EXPECT_EQ(run4.psubr.extnd[49], 255);
  EXPECT_EQ(run4.psubr.extnd[21], 0);
}

TEST(Keywords, BadPlanArgumentsEndTheRunBeforeAnyRecord) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  } cases[] = {
      {{"v", "plan"}, "argument 2 is missing (plan takes an index and a value)"},
      {{"v", "plan", "52"}, "argument 3 is missing (plan takes an index and a value)"},
      {{"v", "plan", "x", "1"}, "argument 2 is not a 32-bit integer: 'x'"},
      {{"v", "plan", "52", "1.5"}, "argument 3 is not a 32-bit integer: '1.5'"},
      {{"v", "plan", "52", "2147483648"}, "argument 3 is not a 32-bit integer: '2147483648'"},
      {{"v", "plan", "52", "+-1"}, "argument 3 is not a 32-bit integer: '+-1'"},
      {{"v", "plan", "52", ""}, "argument 3 is not a 32-bit integer: ''"},
      {{"v", "plan", "101", "1"}, "index 101 (argument 2) is outside 0 to 100"},
      {{"v", "plan", "-1", "1"}, "index -1 (argument 2) is outside 0 to 100"},
      {{"v", "plan", "49", "256"}, "exslot (index 49) must be a slot number from 0 to 255, not 256 (argument 3)"},
      {{"v", "plan", "49", "-1"}, "exslot (index 49) must be a slot number from 0 to 255, not -1 (argument 3)"},
      {{"v", "plan", "21", "1976"}, "stlawyr (index 21) must be 0 or a year from 1977 to 2023, not 1976 (argument 3)"},
      {{"v", "plan", "21", "2024"}, "stlawyr (index 21) must be 0 or a year from 1977 to 2023, not 2024 (argument 3)"},
      {{"v", "full", "plan", "21", "1"}, "stlawyr (index 21) must be 0 or a year from 1977 to 2023, not 1 (argument 4)"},
  };
  for (const auto& c : cases) {
    vorpel::Run run;
    int code = 0;
    try {
      keywords(c.args, run);
    } catch (const Stop& s) {
      code = s.code;
    }
    EXPECT_EQ(code, kStopBadPlan);
    EXPECT_EQ(run.out.text(), ll({T(std::string("VORPEL: plan: ") + c.message)}));
  }
  // Through the whole run: after the header, before any record.
  const auto e = run_text("vorpelid year mstat\n1 2019 5\n", {"vorpel32", "plan", "200", "1"});
  EXPECT_EQ(e.stop, kStopBadPlan);
  EXPECT_EQ(e.out, ll({T("VORPEL: plan: index 200 (argument 2) is outside 0 to 100")}));
}

}  // namespace
}  // namespace vorpel
