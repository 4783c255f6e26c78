// The header reader: framing of each input mode, the column map, the query string.
#include <gtest/gtest.h>

#include "driver_testutil.h"

namespace vorpel {
namespace {

using testing::D;
using testing::I;
using testing::ll;
using testing::run_text;
using testing::T;

// Start-up and the header reader alone; the column map and nuse.
struct Header {
  std::vector<int> list;  // list(1..nuse)
  int nuse = 0;
  int stop = 0;
  std::string out, err, a;
  InputRecord x;
};
Header header(std::string text, std::string_view name = "vorpel32", long fail_at = 0) {
  vorpel::Run run;
  Input in = Input::from_text(std::move(text), fail_at);
  Driver drv(in);
  Header h;
  std::vector<std::string_view> args{name};
  try {
    start_up(run, drv, args);
    firstline(run, drv);
  } catch (const Stop& s) {
    h.stop = s.code;
  }
  h.nuse = drv.nuse;
  for (int i = 1; i <= drv.nuse && i <= 50; ++i) h.list.push_back(drv.list[static_cast<std::size_t>(i)]);
  h.out = run.out.text();
  h.err = run.err.text();
  h.a = drv.a;
  h.x = drv.x;
  return h;
}

std::string pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

TEST(Header, ColumnMapFromCommasOrBlanks) {
  for (const char* line : {"vorpelid,year,mstat,pwages", "vorpelid year  mstat pwages", "'vorpelid', year ,mstat,pwages"}) {
    const Header h = header(std::string(line) + "\n1 2 3 4\n");
    EXPECT_EQ(h.stop, 0) << line;
    EXPECT_EQ(h.list, (std::vector<int>{1, 2, 4, 11})) << line;
  }
  const Header all = header("dep19 vorpelid sprofinc mtr\n");
  EXPECT_EQ(all.list, (std::vector<int>{38, 1, 32, 34}));
}

TEST(Header, EndMarkerEndsTheNames) {
  const Header h = header("year state x42001 mstat\n");
  EXPECT_EQ(h.nuse, 2);
  EXPECT_EQ(h.list, (std::vector<int>{2, 3}));
}

TEST(Header, PlainModeSkipsMessageLines) {
  const Header h = header("From: somebody\nSubject: Message with data\n-----\nyear,mstat\n");
  EXPECT_EQ(h.stop, 0);
  EXPECT_EQ(h.a, "year,mstat");
  // A header that itself contains a colon is skipped too: the next line is taken.
  const Header h2 = header("year:mstat\nyear,pwages\n");
  EXPECT_EQ(h2.list, (std::vector<int>{2, 11}));
  // The stream mode reads its header the same way.
  const Header s = header("Message\nmstat year\n", "stream");
  EXPECT_EQ(s.list, (std::vector<int>{4, 2}));
}

TEST(Header, UnknownNameStops901) {
  const Header h = header("vorpelid Year mstat\n");
  EXPECT_EQ(h.stop, 901);
  EXPECT_EQ(h.out, ll({T("VORPEL: ERROR "), T("Year            "), T(" is not a vorpel32 input variable.")}));
  // A name is cut to 16 characters before it is looked up.
  const Header h2 = header("vorpelid,pwagespwagespwages\n");
  EXPECT_EQ(h2.stop, 901);
  EXPECT_EQ(h2.out, ll({T("VORPEL: ERROR pwagespwagespwag is not a vorpel32 input variable.")}));
}

TEST(Header, ColumnCountOutsideTwoTo38Stops25) {
  const Header one = header("vorpelid\n1\n");
  EXPECT_EQ(one.stop, 25);
  EXPECT_EQ(one.out, ll({T("error at first line or no first line "), I(1), T("a="), T(pad("vorpelid", 40)),
                         T("dnames="), T(pad("vorpelid", 16 * 50))}));
  const Header empty = header("\n1 2\n");  // an empty header line names nothing
  EXPECT_EQ(empty.stop, 25);
  EXPECT_EQ(empty.nuse, 0);
  std::string many;  // 39 valid names
  for (int i = 0; i < 39; ++i) many += "year ";
  const Header h39 = header(many + "\n");
  EXPECT_EQ(h39.stop, 25);
  EXPECT_EQ(h39.nuse, 39);
  EXPECT_TRUE(h39.out.starts_with(ll({T("error at first line or no first line "), I(39), T("a="),
                                      T("year year year year year year year year ")})
                                      .substr(0, 1 + 37 + 1 + 11 + 1 + 2 + 40)));
}

TEST(Header, ReadErrorsAndEndOfInput) {
  EXPECT_EQ(header("").stop, 999);
  EXPECT_EQ(header("From: x\n").stop, 999);         // only skipped lines
  EXPECT_EQ(header("year mstat\n", "vorpel32", 1).stop, 998);
  EXPECT_EQ(header("From: x\nyear\n", "vorpel32", 2).stop, 998);
  const Header big = header(std::string(Input::kMaxLine + 1, 'y') + "\n");
  EXPECT_EQ(big.stop, 992);
  EXPECT_EQ(big.out, ll({T("VORPEL: input line 1 is longer than 1048576 characters")}));
}

const std::string kBoundary = "------WebKitFormBoundaryQ";

TEST(Header, UploadFramingIsCheckedNotRefused) {
  const Header ok = header(kBoundary + "\r\nContent-Disposition: form-data; name=\"f\"; filename=\"a.csv\"\r\n"
                                        "Content-Type: text/csv\r\n\r\nyear,mstat\r\n",
                           "webfile");
  EXPECT_EQ(ok.stop, 0);
  EXPECT_EQ(ok.out, "Content-type: text/plain\n\n\n");
  EXPECT_EQ(ok.list, (std::vector<int>{2, 4}));

  // The header as the first line: four abend lines, the fifth line is the header.
  const Header bad = header("year,mstat\n2019,1\n2020,2\n2021,1\nstate,year\n", "webfile");
  EXPECT_EQ(bad.stop, 0);
  EXPECT_EQ(bad.out, "Content-type: text/plain\n\n\n" +
                         ll({T("abend in firstline - no boundary line"), T(pad("year,mstat", 1024))}) +
                         ll({T("abend in 2nd line - no Disposition line"), T(pad("2019,1", 1024))}) +
                         ll({T("abend in 3rd line - no Type line"), T(pad("2020,2", 1024))}) +
                         ll({T("abend in 4th line - not blank"), T(pad("2021,1", 1024))}));
  EXPECT_EQ(bad.list, (std::vector<int>{3, 2}));
}

TEST(Header, UploadEndsEarly) {
  struct Case {
    std::string text;
    long fail_at;
    int stop;
    std::string msg;
  } cases[] = {
      {kBoundary + "\n", 0, 995, "VORPEL: end of input at line 2 of the upload"},
      {kBoundary + "\nContent-Disposition: x\n", 0, 995, ""},  // line 3: nothing written
      {kBoundary + "\nContent-Disposition: x\nContent-Type: y\n", 0, 995, "VORPEL: end of input at line 4 of the upload"},
      {kBoundary + "\nContent-Disposition: x\nContent-Type: y\n\n", 0, 999,
       "VORPEL: end of input before the header line of the upload"},
      {kBoundary + "\nContent-Disposition: x\nContent-Type: y\n", 3, 994, ""},
      {kBoundary + "\nContent-Disposition: x\nContent-Type: y\n\nyear mstat\n", 5, 998, ""},
  };
  for (const auto& c : cases) {
    const Header h = header(c.text, "webfile", c.fail_at);
    EXPECT_EQ(h.stop, c.stop) << c.text;
    EXPECT_EQ(h.out, "Content-type: text/plain\n\n\n" + (c.msg.empty() ? "" : ll({T(c.msg)}))) << c.text;
  }
}

TEST(Query, PairsSetTheRecordAndAreEchoed) {
  const Header h = header("vorpelid=7&year=2019&mstat=1&pwages=50000\r\n", "page");
  EXPECT_EQ(h.stop, 0);
  EXPECT_EQ(h.nuse, 38);
  for (int i = 1; i <= 38; ++i) EXPECT_EQ(h.list[static_cast<std::size_t>(i - 1)], i);
  EXPECT_EQ(h.x[X::vorpelid], 7);
  EXPECT_EQ(h.x[X::year], 2019);
  EXPECT_EQ(h.x[X::mstat], 1);
  EXPECT_EQ(h.x[X::pwages], 50000);
  EXPECT_EQ(h.x[X::swages], 0);
  EXPECT_EQ(h.out, "Content-type: text/plain\n\n\n  $nml vorpelid=7,year=2019,mstat=1,pwages=50000 /\n");
  EXPECT_EQ(h.err, "");
}

TEST(Query, NamesInAnyCaseLastValueWinsRestAfterBlankIgnored) {
  const Header h = header("YEAR=2019&Year=2020&FileType=csv&opt=&brief=1&dep19=-1e3&pwages=+5d2 trailing=junk\n", "page");
  EXPECT_EQ(h.stop, 0);
  EXPECT_EQ(h.x[X::year], 2020);
  EXPECT_EQ(h.x[X::dep19], -1000);
  EXPECT_EQ(h.x[X::pwages], 500);
  EXPECT_TRUE(h.out.ends_with("  $nml YEAR=2019,Year=2020,FileType=csv,opt=,brief=1,dep19=-1e3,pwages=+5d2 /\n"));
}

TEST(Query, SinglePairWithoutAmpersandIsReportedAndRead) {
  const Header h = header("year=2019", "page");  // a request body without a line end
  EXPECT_EQ(h.stop, 0);
  EXPECT_EQ(h.x[X::year], 2019);
  EXPECT_EQ(h.err, ll({T("abend in firstline - no &")}));
}

TEST(Query, LongQueryHasNoLengthLimit) {
  std::string q = "year=2019";
  for (int i = 0; i < 200; ++i) q += "&pwages=" + std::to_string(i);
  ASSERT_GT(q.size(), 1017u);
  const Header h = header(q + "\n", "page");
  EXPECT_EQ(h.stop, 0);
  EXPECT_EQ(h.x[X::pwages], 199);
}

TEST(Query, AnythingElseEndsTheRunWithoutARecord) {
  struct Case {
    const char* query;
    int stop;
    const char* why;
  } cases[] = {
      {"year=2019&pwagez=1", 992, "'pwagez' is not a vorpel32 input variable"},
      {"year=2019&mstat", 992, "'mstat' is not a name=value pair"},
      {"year=2019&", 992, "'' is not a name=value pair"},
      {"&year=2019", 992, "'' is not a name=value pair"},
      {"", 992, "no name=value pairs"},
      {" year=2019", 992, "no name=value pairs"},
      {"year=2019&mstat=one", 993, "the value of mstat is not a number: 'one'"},
      {"year=2019&mstat=", 993, "the value of mstat is not a number: ''"},
      {"year=nan&mstat=1", 993, "the value of year is not a number: 'nan'"},
      {"year=2019&pwages=1e999", 993, "the value of pwages is not a number: '1e999'"},
      {"year=2019&pwages=%2B5", 993, "the value of pwages is not a number: '%2B5'"},  // nothing is decoded
      {"year=2019&pwages=3*5", 993, "the value of pwages is not a number: '3*5'"},
  };
  for (const auto& c : cases) {
    const Header h = header(std::string(c.query) + "\n", "page");
    EXPECT_EQ(h.stop, c.stop) << c.query;
    EXPECT_EQ(h.out, "Content-type: text/plain\n\n\n" + ll({T(std::string("VORPEL: query string: ") + c.why)}))
        << c.query;
  }
}

TEST(Query, OneRecordIsProcessed) {
  // The record of the query is validated like any other: the summary shows record 1.
  const auto e = run_text("vorpelid=3&year=2019&mstat=5\n", {"page"});
  EXPECT_EQ(e.stop, 1);
  EXPECT_NE(e.out.find(ll({T("VORPEL: Logical Record Number    :"), I(1)})), std::string::npos) << e.out;
  // A valid record: the loop ends after it.
  const auto ok = run_text("vorpelid=3&year=2019&mstat=1&idtl=1\nyear=x\n", {"page"});
  EXPECT_EQ(ok.stop, 0);
  EXPECT_EQ(ok.out, "Content-type: text/plain\n\n\n  $nml vorpelid=3,year=2019,mstat=1,idtl=1 /\n");
}

}  // namespace
}  // namespace vorpel
