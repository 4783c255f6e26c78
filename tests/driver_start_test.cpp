// Start-up: version query, input mode by invocation name, web header, start
// values, command-line keywords and "plan".
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "driver_testutil.h"

namespace vorpel {
namespace {

using testing::kBodyStart;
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

TEST(Start, VersionQueryIsArgumentOneExactly) {
  const auto v = run_text("this input is never read\n", {"page/vorpel32", "-v"});
  EXPECT_TRUE(v.version);
  EXPECT_EQ(v.out, " Compiled on 10/06/22\n");  // not even the web header
  EXPECT_EQ(v.err, "");
  // An argument that only contains "-v", or "-v" after argument 1: an
  // unknown argument, told at once, and the run goes on (to its records).
  const std::string in = "vorpelid year mstat pwages\n1 2019 1 50000\n";
  const auto plain = run_text(in);
  struct Case {
    std::vector<std::string_view> args;
    std::string warning;
  } cases[] = {
      {{"vorpel32", "tax-values.csv"}, "argument 1, 'tax-values.csv', is ignored: it is no keyword"},
      {{"vorpel32", "2019-vars.csv"}, "argument 1, '2019-vars.csv', is ignored: it is no keyword"},
      {{"vorpel32", "--verbose"}, "argument 1, '--verbose', is ignored: it is no keyword"},
      {{"vorpel32", "-V"}, "argument 1, '-V', is ignored: it is no keyword"},
      {{"vorpel32", "full", "-v"}, "argument 2, '-v', is ignored: -v, the version query, is read only as argument 1"},
      {{"vorpel32", "a", "b", "c", "d", "e", "-v"},
       "argument 6, '-v', is ignored: -v, the version query, is read only as argument 1"},
  };
  for (const Case& c : cases) {
    const auto e = run_text(in, c.args);
    EXPECT_FALSE(e.version) << c.args[1];
    EXPECT_EQ(e.stop, 0) << c.args[1];
    EXPECT_EQ(e.out, plain.out) << c.args[1];
    EXPECT_NE(e.err.find(ll({T("VORPEL: warning: " + c.warning)})), std::string::npos) << e.err;
    EXPECT_TRUE(e.err.ends_with(ll({T("VORPEL: usage: vorpel32 < mydata.csv > results.csv (the records are read "
                                      "from standard input; vorpel32 --help lists the keywords)")})))
        << e.err;
  }
}

TEST(Start, WebBodyFirstInTheTwoWebModes) {
  // Upload whose first line is the header itself: the empty line that begins
  // the body of the response (its header is put before it when the run
  // ends) comes before the message of the framing check.
  const auto up = run_text("vorpelid,year\n", {"webfile"});
  EXPECT_TRUE(up.out.starts_with("\n VORPEL: the upload has no boundary line")) << up.out;
  const auto q = run_text("year=2019&mstat=1\n", {"page"});
  EXPECT_TRUE(q.out.starts_with("\n  $nml ")) << q.out;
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
  EXPECT_EQ(h.err, ll({T("VORPEL: No records read. Communication problem?")}) +
                       ll({T("VORPEL: warning: the input has a header and no record: nothing was computed")}));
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
    // Up to 256 MiB = 268435456 characters unless the server says otherwise.
    if (run.web_mode) {
      EXPECT_EQ(run.out.hold_max(), 268435456u) << name;
    }
  }
  // The header put before the held body: the status, the type, the length.
  EXPECT_EQ(web_header("Status: 400 Bad Request\n", 12),
            "Status: 400 Bad Request\nContent-type: text/plain\nContent-Length: 12\n\n");
  EXPECT_EQ(web_header("", 0), "Content-type: text/plain\nContent-Length: 0\n\n");
}

TEST(Start, TheBoundOfAHeldResponse) {
  // VORPEL_MAX_RESPONSE: characters, or KiB, MiB, GiB (1024, 1048576,
  // 1073741824 characters); 0 for none; not set, 256 MiB.
  struct Case {
    std::string_view text;
    std::uint64_t bound;
  } cases[] = {
      {"", 268435456},      {"0", 0},           {"1000", 1000},
      {"64K", 65536},       {"3M", 3145728},    {"2G", 2147483648},
      {"17179869183G", 17179869183ull << 30},  // the largest number of GiB that is a 64-bit count
  };
  for (const Case& c : cases) {
    vorpel::Run run;
    EXPECT_EQ(max_response(run, c.text), c.bound) << c.text;
    EXPECT_EQ(run.out.text(), "") << c.text;
  }
  // Anything else stops the request (a fault of the server: status 500),
  // before any input is read.
  for (const std::string_view bad : {"abc", "-1", "1.5M", "10k", "10 M", "M", "17179869184G", "99999999999999999999"}) {
    const auto e = run_text("year=2019&mstat=1\n", {"page"}, 0, {"POST", "", "", bad});
    EXPECT_EQ(e.stop, 991) << bad;
    EXPECT_EQ(e.why, ll({T("VORPEL: the server's VORPEL_MAX_RESPONSE is '" + std::string(bad) +
                           "': it must be a whole number of characters (with K, M or G after it: of KiB, MiB or "
                           "GiB), 0 for no limit")}))
        << bad;
    EXPECT_EQ(web_status_line(e.stop), kWebStatusFault);
    EXPECT_EQ(e.out, kBodyStart + e.why) << bad;
  }
}

TEST(Start, EachStopOfAWebRequestHasAKindForTheServersLog) {
  // The kind names what failed, never a text of the request (here "secret").
  const std::string up = "-----b\nContent-Disposition: x; filename=a\n\n";
  const std::string end = "-----b--\n";
  struct Case {
    const char* name;
    std::string input;
    int stop;
    const char* reason;
  } cases[] = {
      {"page", "year=2019&secret", 992, "a pair without '='"},
      {"page", "year=2019&secret=1", 992, "a name that is no input variable"},
      {"page", "year=2019&YEAR=2019", 992, "a name given twice"},
      {"page", "year=secret", 993, "a value that is not a number"},
      {"page", "&&", 992, "no name=value pairs"},
      {"page", "", 999, "an empty request"},
      {"page", "year=2019&mstat=7&pwages=1", 4, "unknown filing status"},
      {"page", "year=2019&mstat=1&dep13=1", 1, "invalid record, validation code 6"},
      {"webfile", "secret\n", kStopBrokenFraming, "broken upload framing"},
      {"webfile", "-----b\nsecret\n", kStopBrokenFraming, "broken upload framing"},
      {"webfile", "-----b\nContent-Type: x\n\n", kStopBrokenFraming, "a part without its Content-Disposition line"},
      {"webfile", up + "year mstat\n2019 1\n", kStopBrokenFraming, "no closing boundary line"},
      {"webfile", up + end, kStopNoHeader, "an empty uploaded file"},
      {"webfile", up + "secret\n1\n" + end, 901, "a column name that is no input variable"},
      {"webfile", up + "year,,mstat\n" + end, 901, "a column without a name"},
      {"webfile", up + "year mstat year\n" + end, 901, "a column named twice"},
      {"webfile", up + "year\n" + end, 25, "fewer than 2 or more than 38 columns"},
      {"webfile", up + "year mstat\n2019 1\n\n2019 1\n" + end, 992, "an empty record line"},
      {"webfile", up + "year mstat\n2019\n" + end, 992, "a record line with too few items"},
      {"webfile", up + "year mstat\n2019 secret\n" + end, 993, "an item that is not a number"},
      {"webfile", up + "year mstat\n2019.5 1\n" + end, 1, "invalid record, validation code 15"},
  };
  for (const Case& c : cases) {
    const auto e = run_text(c.input, {c.name});
    EXPECT_EQ(e.stop, c.stop) << c.input;
    EXPECT_EQ(e.reason, c.reason) << c.input;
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
  // (The count of the warning of a negative identifier ends an upload's response.)
  const std::string totals = ll({T("VORPEL: warning: negative identifiers: 1 line of the uploaded file, line 2")});
  for (const auto& [input, name, end] :
       {std::tuple{query, "page", std::string()}, std::tuple{upload, "webfile", totals}}) {
    const auto web = run_text(input, {name});
    ASSERT_EQ(web.stop, 0) << name;
    EXPECT_EQ(web.err, "") << name;
    EXPECT_TRUE(web.out.ends_with(plain.out + end)) << name;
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

TEST(Keywords, ArgumentsThatNoKeywordReads) {
  struct Case {
    std::vector<std::string_view> args;
    std::vector<std::size_t> ignored;
  } cases[] = {
      {{"v"}, {}},
      {{"v", "full", "detail", "bother", "taxpayer", "long"}, {}},
      {{"v", "mydata.csv"}, {1}},
      {{"v", "Full", "full ", ""}, {1, 2, 3}},  // case counts, no other characters
      // "plan" reads its two numbers, also as arguments 6 and 7.
      {{"v", "taxpayer", "Long", "plan", "52", "1", "long"}, {2, 6}},
      {{"v", "a", "b", "c", "d", "plan", "52", "1", "x"}, {1, 2, 3, 4, 8}},
      {{"v", "plan"}, {}},  // its numbers are missing: a bad plan, not ignored
  };
  for (const auto& c : cases) EXPECT_EQ(ignored_arguments(c.args), c.ignored) << c.args.size();
}

TEST(Keywords, IgnoredArgumentsAreToldAtOnceWithTheUsage) {
  // Told before the input is read: here its first line cannot be read.
  const auto e = run_text("vorpelid year mstat\n", {"vorpel32", "mydata.csv", "taxpayer", "a", "b", "c", "spouse"},
                          1);
  EXPECT_EQ(e.stop, kStopHeaderUnreadable);
  EXPECT_EQ(e.err,
            ll({T("VORPEL: warning: argument 1, 'mydata.csv', is ignored: it is no keyword")}) +
                ll({T("VORPEL: warning: argument 3, 'a', is ignored: it is no keyword")}) +
                ll({T("VORPEL: warning: argument 4, 'b', is ignored: it is no keyword")}) +
                ll({T("VORPEL: warning: argument 5, 'c', is ignored: it is no keyword")}) +
                ll({T("VORPEL: warning: argument 6, 'spouse', is ignored: only arguments 1 to 5 are read")}) +
                ll({T("VORPEL: usage: vorpel32 < mydata.csv > results.csv (the records are read from standard "
                      "input; vorpel32 --help lists the keywords)")}));
  // The run goes on as before: the records are those of the run without them.
  const std::string in = "vorpelid year mstat pwages\n1 2019 1 50000\n";
  const auto with = run_text(in, {"vorpel32", "mydata.csv", "taxpayer"});
  const auto without = run_text(in, {"vorpel32", "taxpayer"});
  EXPECT_EQ(with.out, without.out);
  EXPECT_EQ(without.err, "");
}

TEST(Keywords, HelpWritesTheUsageAndReadsNoInput) {
  for (std::vector<std::string_view> args : {std::vector<std::string_view>{"vorpel32", "--help"},
                                             {"vorpel32", "taxpayer", "x", "-h"}, {"stream", "-h"}}) {
    const auto e = run_text("this input is never read\n", args);
    EXPECT_TRUE(e.version) << args[1];  // a normal end
    EXPECT_TRUE(e.out.starts_with("usage: vorpel32 < mydata.csv > results.csv\n")) << e.out;
    EXPECT_NE(e.out.find("See README.md"), std::string::npos) << e.out;
    EXPECT_EQ(e.err, "") << args[1];  // not even the warning of the other arguments
  }
  // "-v" in argument 1 is the version query, whatever follows.
  EXPECT_EQ(run_text("", {"vorpel32", "-v", "--help"}).out, " Compiled on 10/06/22\n");
}

TEST(Keywords, WebModesTakeTheirArgumentsFromTheServerWithoutAWord) {
  // A word of the query (as a server may pass it) is neither warned of in the
  // response nor a request for help.
  const std::string query = "year=2019&mstat=1&pwages=50000\n";
  const auto plain = run_text(query, {"page"});
  for (std::string_view a : {"--help", "-h", "mydata"}) {
    const auto e = run_text(query, {"page", a});
    EXPECT_EQ(e.stop, 0) << a;
    EXPECT_EQ(e.out, plain.out) << a;
    EXPECT_EQ(e.err, "") << a;
  }
  const std::string upload =
      "-----b\nContent-Disposition: x; filename=a\nContent-Type: y\n\nyear mstat pwages\n2019 1 5000\n-----b--\n";
  const auto up = run_text(upload, {"webfile", "--help", "x"});
  EXPECT_EQ(up.stop, 0);
  EXPECT_EQ(up.out, run_text(upload, {"webfile"}).out);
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
      {{"v", "plan", "101", "1"}, "switch 101 (argument 2) is outside 0 to 100"},
      {{"v", "plan", "-1", "1"}, "switch -1 (argument 2) is outside 0 to 100"},
      {{"v", "plan", "49", "256"}, "switch 49 (exslot) must be a slot number from 0 to 255, not 256 (argument 3)"},
      {{"v", "plan", "49", "-1"}, "switch 49 (exslot) must be a slot number from 0 to 255, not -1 (argument 3)"},
      {{"v", "plan", "21", "1976"},
       "switch 21 (stlawyr, the state law year) must be 0 or a year from 1977 to 2023, not 1976 (argument 3)"},
      {{"v", "plan", "21", "2024"},
       "switch 21 (stlawyr, the state law year) must be 0 or a year from 1977 to 2023, not 2024 (argument 3)"},
      {{"v", "full", "plan", "21", "1"},
       "switch 21 (stlawyr, the state law year) must be 0 or a year from 1977 to 2023, not 1 (argument 4)"},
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
  EXPECT_EQ(e.out, ll({T("VORPEL: plan: switch 200 (argument 2) is outside 0 to 100")}));
}

}  // namespace
}  // namespace vorpel
