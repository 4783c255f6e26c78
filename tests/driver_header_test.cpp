// The header reader: framing of each input mode, the column map, the query string.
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

// Start-up and the header reader alone; the column map and nuse.
struct Header {
  std::vector<int> list;  // list(1..nuse)
  int nuse = 0;
  int stop = 0;
  std::string out, err, a;
  InputRecord x;
};
Header header(std::string text, std::string_view name = "vorpel32", long fail_at = 0, WebRequest web = {}) {
  vorpel::Run run;
  Input in = Input::from_text(std::move(text), fail_at);
  Driver drv(in, web);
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

TEST(Header, ByteOrderMarkBeforeTheHeaderIsNotPartOfTheFirstName) {
  // What spreadsheet programs write for "CSV UTF-8": the bytes EF BB BF first.
  const Header h = header("\xEF\xBB\xBFvorpelid,year,mstat,pwages\n1,2019,1,5\n");
  EXPECT_EQ(h.stop, 0) << h.out;
  EXPECT_EQ(h.list, (std::vector<int>{1, 2, 4, 11}));
  EXPECT_EQ(h.a, "vorpelid,year,mstat,pwages");
  // An uploaded file carries it at the start of its header line.
  const Header up = header("-----b\nContent-Disposition: f; filename=a\nContent-Type: text/csv\n\n\xEF\xBB\xBFyear,mstat\n", "webfile");
  EXPECT_EQ(up.stop, 0) << up.out;
  EXPECT_EQ(up.list, (std::vector<int>{2, 4}));
  // Only a mark that opens the line is dropped: inside the line it is part of a name.
  const Header inside = header("year,\xEF\xBB\xBFmstat\n");
  EXPECT_EQ(inside.stop, 901);
}

TEST(Header, BlankNamesOnlyAtTheEndAndNoNameTwice) {
  struct Case {
    const char* line;
    int stop;
    std::vector<int> list;  // when valid
    const char* error;      // the message of stop 901
  } cases[] = {
      // A gap among the names would drop every column after it.
      {"vorpelid,year,state,mstat,,pwages", 901, {},
       "column 5 of the header has no name, but column 6 ('pwages') follows it"},
      {"year,mstat,'',pwages", 901, {}, "column 3 of the header has no name, but column 4 ('pwages') follows it"},
      {"year,mstat,,\x1b[0m", 901, {}, "column 3 of the header has no name, but column 4 ('\\x1b[0m') follows it"},
      // Blank names at the end (trailing separators of a spreadsheet export) are harmless.
      {"vorpelid,year,,,", 0, {1, 2}, ""},
      {"vorpelid,year,  ,", 0, {1, 2}, ""},
      // After a blank name only the end marker: nothing is dropped.
      {"vorpelid,year,,x42001,mstat", 0, {1, 2}, ""},
      // A name given twice would let the last column win silently.
      {"vorpelid,year,state,mstat,pwages,pwages", 901, {}, "pwages is named twice in the header (columns 5 and 6)"},
      {"mstat year mstat", 901, {}, "mstat is named twice in the header (columns 1 and 3)"},
  };
  for (const auto& c : cases) {
    const Header h = header(std::string(c.line) + "\n");
    EXPECT_EQ(h.stop, c.stop) << c.line;
    if (c.stop == 0) {
      EXPECT_EQ(h.list, c.list) << c.line;
      EXPECT_EQ(h.out, "") << c.line;
    } else {
      EXPECT_EQ(h.out, ll({T(std::string("VORPEL: ERROR ") + c.error + ".")})) << c.line;
    }
  }
}

TEST(Header, UnknownNameStops901) {
  // The name as found, written as a record's bad item is (cut to 40
  // characters, control bytes escaped), and what was meant when that is plain.
  struct Case {
    std::string line;
    std::string message;
  } cases[] = {
      {"vorpelid colour mstat", "'colour' is not a vorpel32 input variable."},
      {"vorpelid Year mstat", "'Year' is not a vorpel32 input variable (names are lower case: year)."},
      {"VORPELID,YEAR", "'VORPELID' is not a vorpel32 input variable (names are lower case: vorpelid)."},
      {"vorpelid;year;mstat",
       "'vorpelid;year;mstat' is not a vorpel32 input variable (names are separated by commas or blanks, "
       "not semicolons)."},
      {"vorpelid,pwagespwagespwages", "'pwagespwagespwages' is not a vorpel32 input variable."},
      {std::string("year,\x1b[31mna\0me\\\x07", 17),
       "'\\x1b[31mna\\x00me\\x5c\\x07' is not a vorpel32 input variable."},
      {"year " + std::string(45, 'n'), std::string(1, '\'').append(40, 'n') + "'... is not a vorpel32 input variable."},
  };
  for (const auto& c : cases) {
    const Header h = header(c.line + "\n");
    EXPECT_EQ(h.stop, 901) << c.line;
    EXPECT_EQ(h.out, ll({T("VORPEL: ERROR " + c.message)})) << c.line;
  }
  // A name is looked up by its first 16 characters, trailing blanks dropped.
  const Header h = header("'year            x',mstat\n");
  EXPECT_EQ(h.stop, 0) << h.out;
  EXPECT_EQ(h.list, (std::vector<int>{2, 4}));
}

TEST(Header, ColumnCountOutsideTwoTo38Stops25) {
  const Header one = header("vorpelid\n1\n");
  EXPECT_EQ(one.stop, 25);
  const std::string must =
      "; the header must be the first line, with at least 2 names (separated by commas or blanks), and no empty "
      "line before it";
  EXPECT_EQ(one.out, ll({T("VORPEL: no header: line 1 of the input names one column only, 'vorpelid'" + must)}));
  // A line of one name, then text after the "/" that ends the names: the
  // one name.
  const Header slash = header("year /\x1b[2J\n");
  EXPECT_EQ(slash.stop, 25);
  EXPECT_EQ(slash.out, ll({T("VORPEL: no header: line 1 of the input names one column only, 'year'" + must)}));
  const Header empty = header("\n1 2\n");  // an empty header line names nothing
  EXPECT_EQ(empty.stop, 25);
  EXPECT_EQ(empty.nuse, 0);
  EXPECT_EQ(empty.out, ll({T("VORPEL: no header: line 1 of the input is empty" + must)}));
  // 39 valid names: with 38 input variables one of them is named twice, and
  // a name given twice is refused before the columns are counted.
  std::string many;
  for (int i = 0; i < 39; ++i) many += "year ";
  const Header h39 = header(many + "\n");
  EXPECT_EQ(h39.stop, 901);
  EXPECT_EQ(h39.out, ll({T("VORPEL: ERROR year is named twice in the header (columns 1 and 2).")}));
}

TEST(Header, ReadErrorsAndEndOfInput) {
  // Every stop says why.
  struct Case {
    const char* text;
    long fail_at;
    int stop;
    const char* message;
  } cases[] = {
      {"", 0, 999, "VORPEL: the input is empty: no header line"},
      {"From: x\n", 0, 999,  // only skipped lines
       "VORPEL: end of input before the header line (lines that contain \":\", \"essage\" or \"---\" are passed over)"},
      {"year mstat\n", 1, 998, "VORPEL: cannot read line 1 of the input: Input/output error"},
      {"From: x\nyear\n", 2, 998, "VORPEL: cannot read line 2 of the input: Input/output error"},
  };
  for (const auto& c : cases) {
    const Header h = header(c.text, "vorpel32", c.fail_at);
    EXPECT_EQ(h.stop, c.stop) << c.text;
    EXPECT_EQ(h.out, ll({T(c.message)})) << c.text;
  }
  const Header big = header(std::string(Input::kMaxLine + 1, 'y') + "\n");
  EXPECT_EQ(big.stop, 992);
  EXPECT_EQ(big.out, ll({T("VORPEL: input line 1 is longer than 1048576 characters")}));
}

const std::string kBoundary = "------WebKitFormBoundaryQ";

TEST(Header, UploadWithoutItsFramingIsRefused) {
  const Header ok = header(kBoundary + "\r\nContent-Disposition: form-data; name=\"f\"; filename=\"a.csv\"\r\n"
                                        "Content-Type: text/csv\r\n\r\nyear,mstat\r\n",
                           "webfile");
  EXPECT_EQ(ok.stop, 0);
  EXPECT_EQ(ok.out, "\n");
  EXPECT_EQ(ok.list, (std::vector<int>{2, 4}));

  // A framing line missing: the upload is no file sent by a form, and the
  // lines after it are not read as a header (each of these has one).
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"a\nb\nc\n\nyear,mstat\n2019,1\n", "the upload has no boundary line: line 1 is 'a'"},
      {"year,mstat\n2019,1\n2020,2\n2021,1\nstate,year\n", "the upload has no boundary line: line 1 is 'year,mstat'"},
      {"\x1b]0;x\x07\nb\nc\n\nyear,mstat\n", "the upload has no boundary line: line 1 is '\\x1b]0;x\\x07'"},
      {kBoundary + "\nContent-Type: text/csv\n\nyear,mstat\n",
       "the upload has no Content-Disposition line in its part at line 2"},
      {kBoundary + "\nContent-Disposition: form-data; filename=a.csv\nContent-Type: text/csv\nyear,mstat\n2019,1\n",
       "the upload has no blank line after the header lines of its part: line 4 is 'year,mstat'"},
  };
  for (const auto& c : cases) {
    const Header h = header(c.text, "webfile");
    EXPECT_EQ(h.stop, 995) << c.text;
    EXPECT_EQ(h.out, kBodyStart + ll({T("VORPEL: " + c.message)})) << c.text;
  }
}

TEST(Header, UploadEndsEarly) {
  struct Case {
    std::string text;
    long fail_at;
    int stop;
    std::string msg;
  } cases[] = {
      {kBoundary + "\n", 0, 995, "VORPEL: end of input at line 2 of the upload"},
      {kBoundary + "\nContent-Disposition: x\n", 0, 995, "VORPEL: end of input at line 3 of the upload"},
      {kBoundary + "\nContent-Disposition: x\nContent-Type: y\n", 0, 995, "VORPEL: end of input at line 4 of the upload"},
      {kBoundary + "\nContent-Disposition: x; filename=a\nContent-Type: y\n\n", 0, 999,
       "VORPEL: end of input before the header line of the upload"},
      // Every stop says why, read errors too.
      {kBoundary + "\nContent-Disposition: x\nContent-Type: y\n", 3, 994, "VORPEL: cannot read line 3 of the input: Input/output error"},
      {kBoundary + "\nContent-Disposition: x; filename=a\nContent-Type: y\n\nyear mstat\n", 5, 998,
       "VORPEL: cannot read line 5 of the input: Input/output error"},
  };
  for (const auto& c : cases) {
    const Header h = header(c.text, "webfile", c.fail_at);
    EXPECT_EQ(h.stop, c.stop) << c.text;
    EXPECT_EQ(h.out, kBodyStart + (c.msg.empty() ? "" : ll({T(c.msg)}))) << c.text;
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
  EXPECT_EQ(h.out, "\n  $nml vorpelid=7,year=2019,mstat=1,pwages=50000 /\n");
  EXPECT_EQ(h.err, "");
}

TEST(Query, NamesInAnyCaseBlanksAndLineEndsAroundPairsIgnored) {
  const Header h = header("YEAR=2019&FileType=csv&opt=&brief=1&dep19=-1e3&pwages=+5d2\n", "page");
  EXPECT_EQ(h.stop, 0);
  EXPECT_EQ(h.x[X::year], 2019);
  EXPECT_EQ(h.x[X::dep19], -1000);
  EXPECT_EQ(h.x[X::pwages], 500);
  // The echo, and the warning of a query without mstat.
  EXPECT_TRUE(h.out.ends_with("  $nml YEAR=2019,FileType=csv,opt=,brief=1,dep19=-1e3,pwages=+5d2 /\n" +
                              ll({T("VORPEL: warning: the query has no mstat pair: the record is computed as no "
                                    "return, every tax 0 (mstat 1 single, 2 joint)")})))
      << h.out;
  // A blank or a line end inside a request: every pair is read (the echo
  // shows the pairs without them).
  for (const char* body : {"vorpelid=1&year=2019&mstat=1&pwages=50000 &state=5&intrec=9000\n",
                           "vorpelid=1&year=2019&mstat=1&pwages=50000\r\n&state=5&intrec=9000\r\n",
                           " vorpelid=1 & year=2019&mstat=1&\npwages=50000&\n\nstate=5\n&intrec=9000\n\n"}) {
    const Header b = header(body, "page");
    EXPECT_EQ(b.stop, 0) << body;
    EXPECT_EQ(b.x[X::state], 5) << body;
    EXPECT_EQ(b.x[X::intrec], 9000) << body;
    EXPECT_TRUE(b.out.ends_with("  $nml vorpelid=1,year=2019,mstat=1,pwages=50000,state=5,intrec=9000 /\n")) << body;
  }
}

TEST(Query, EmptyPairsArePassedOver) {
  // A "&" at either end or doubled, as scripts leave them: the record and the
  // echo of the query without them.
  const Header plain = header("year=2019&mstat=1&pwages=50000\n", "page");
  ASSERT_EQ(plain.stop, 0);
  for (const char* q : {"year=2019&mstat=1&pwages=50000&", "&year=2019&&mstat=1& &pwages=50000",
                        "year=2019&mstat=1&pwages=50000&\n&\n"}) {
    const Header h = header(std::string(q) + "\n", "page");
    EXPECT_EQ(h.stop, 0) << q;
    EXPECT_EQ(h.out, plain.out) << q;
    EXPECT_EQ(h.x.values(), plain.x.values()) << q;
  }
}

TEST(Query, EmptyValueIsAnEmptyItem) {
  // What a browser sends for a blank input box: the variable keeps its value
  // (0 in the query mode).
  const Header h = header("vorpelid=7&year=2019&mstat=1&pwages=50000&swages=&page=\n", "page");
  EXPECT_EQ(h.stop, 0) << h.out;
  EXPECT_EQ(h.x[X::pwages], 50000);
  EXPECT_EQ(h.x[X::swages], 0);
  EXPECT_EQ(h.x[X::page], 0);
  // A name must still be an input variable.
  EXPECT_EQ(header("year=2019&pwagez=\n", "page").stop, 992);
}

TEST(Query, GetRequestIsReadFromTheQueryString) {
  for (const char* method : {"GET", "HEAD"}) {
    const Header h = header("", "page", 0, {method, "vorpelid=7&year=2019&mstat=1&pwages=50000", ""});
    EXPECT_EQ(h.stop, 0) << method;
    EXPECT_EQ(h.x[X::vorpelid], 7) << method;
    EXPECT_EQ(h.x[X::pwages], 50000) << method;
    EXPECT_EQ(h.out, "\n  $nml vorpelid=7,year=2019,mstat=1,pwages=50000 /\n") << method;
  }
  // A POST request is read from its body, whatever its address carries.
  const Header post = header("year=2020&mstat=2\n", "page", 0, {"POST", "year=2019&mstat=1", ""});
  EXPECT_EQ(post.x[X::year], 2020);
  // The limits of a body: empty, or longer than the longest line.
  const Header empty = header("", "page", 0, {"GET", "", ""});
  EXPECT_EQ(empty.stop, 992);
  EXPECT_EQ(empty.out, kBodyStart + ll({T("VORPEL: query string: no name=value pairs")}));
  const std::string huge = "year=2019&pwages=" + std::string(Input::kMaxLine, '1');
  const Header big = header("", "page", 0, {"GET", huge, ""});
  EXPECT_EQ(big.stop, 992);
  EXPECT_EQ(big.out, kBodyStart +
                         ll({T("VORPEL: the query string is longer than 1 MiB (1048576 characters)")}));
  // A body of lines longer than the longest line in all.
  const std::string half(Input::kMaxLine / 2, '1');
  const Header body = header("year=2019&pwages=" + half + "\n&mstat=" + half + "\n", "page");
  EXPECT_EQ(body.stop, 992);
  EXPECT_EQ(body.out, kBodyStart +
                          ll({T("VORPEL: the request body is longer than 1 MiB (1048576 characters)")}));
  // A POST without a body.
  const Header nobody = header("", "page", 0, {"POST", "", ""});
  EXPECT_EQ(nobody.stop, 999);
  EXPECT_EQ(nobody.out, kBodyStart + ll({T("VORPEL: the request is empty: no name=value pairs")}));
  // A file sent to the query's address: the message names the upload's.
  for (const char* type : {"multipart/form-data; boundary=b", " Multipart/Form-Data;boundary=b"}) {
    const Header file = header("--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.csv\"\r\n\r\n"
                               "year,mstat\r\n2019,1\r\n--b--\r\n",
                               "page", 0, {"POST", "", type});
    EXPECT_EQ(file.stop, 992) << type;
    EXPECT_EQ(file.out, kBodyStart +
                            ll({T("VORPEL: the request is an upload (multipart/form-data): this address reads "
                                  "name=value pairs; send files to webfile.cgi")}))
        << type;
  }
}

TEST(Query, SinglePairIsReadAndNothingGoesToTheLog) {
  const Header h = header("year=2019", "page");  // a request body without a line end
  EXPECT_EQ(h.stop, 0);
  EXPECT_EQ(h.x[X::year], 2019);
  EXPECT_EQ(h.err, "");
}

TEST(Query, LongQueryHasNoLengthLimit) {
  const std::string q = "year=2019&pwages=" + std::string(2000, '0') + "199";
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
      {"year=2019&=5", 992, "'' is not a vorpel32 input variable"},
      {"", 992, "no name=value pairs"},
      {" \r\n ", 992, "no name=value pairs"},
      {"&& \n&", 992, "no name=value pairs"},
      // A name given twice, in any case (the header of a file refuses it too).
      {"year=2019&mstat=1&YEAR=2020", 992, "year is given twice"},
      {"year=2019&pwages=&pwages=5", 992, "pwages is given twice"},
      {"year=2019&opt=1&Opt=", 992, "opt is given twice"},
      // A blank or a line end inside a pair.
      {"year=2019&pwages=50 000", 993, "the value of pwages is not a number: '50 000'"},
      {"year=2019\nmstat=1", 993, "the value of year is not a number: '2019\\x0amstat=1'"},
      {"year=2019&pwages =5", 992, "'pwages ' is not a vorpel32 input variable"},
      {"year=2019&mstat=one", 993, "the value of mstat is not a number: 'one'"},
      {"year=nan&mstat=1", 993, "the value of year is not a number: 'nan'"},
      {"year=2019&pwages=1e999", 993, "the value of pwages is not a number: '1e999'"},
      // A value shown as typed into a form (a comma, a blank and a plus sign
      // sent encoded), but read as sent: nothing is decoded.
      {"year=2019&pwages=90%2C000", 993, "the value of pwages is not a number: '90,000'"},
      {"year=2019&pwages=90+000", 993, "the value of pwages is not a number: '90 000'"},
      {"year=2019&pwages=%2B5", 993,
       "the value of pwages is not a number: '+5' (sent as '%2B5': a percent-encoded character is not decoded)"},
      {"year=2019&pwages=5%2", 993, "the value of pwages is not a number: '5%2'"},
      {"year=2019&pwages=%0a5", 993, "the value of pwages is not a number: '\\x0a5'"},
      {"year=2019&pwages=3*5", 993, "the value of pwages is not a number: '3*5'"},
      // A long text is cut to 40 characters in the message.
      {"year=2019&pwages=12345678901234567890123456789012345678901x", 993,
       "the value of pwages is not a number: '1234567890123456789012345678901234567890'..."},
  };
  for (const auto& c : cases) {
    const Header h = header(std::string(c.query) + "\n", "page");
    EXPECT_EQ(h.stop, c.stop) << c.query;
    EXPECT_EQ(h.out, kBodyStart + ll({T(std::string("VORPEL: query string: ") + c.why)}))
        << c.query;
  }
}

TEST(Query, OneRecordIsProcessed) {
  // The record of the query is validated like any other: the summary shows record 1.
  const auto e = run_text("vorpelid=3&year=2019&mstat=5\n", {"page"});
  EXPECT_EQ(e.stop, 1);
  EXPECT_NE(e.out.find(ll({T("VORPEL: Logical Record Number    :"), I(1)})), std::string::npos) << e.out;
  // A valid record over two lines of the body: one record.
  const auto ok = run_text("vorpelid=3&year=2019\n&mstat=1&idtl=1\n", {"page"});
  EXPECT_EQ(ok.stop, 0);
  EXPECT_EQ(ok.out, "\n  $nml vorpelid=3,year=2019,mstat=1,idtl=1 /\n" +
                        ll({T("VORPEL: warning: the query has idtl 1, an output level that writes nothing: the levels "
                              "that write are 0, 2, 3, 5, 9 (and these plus 10), and 21 (see Output level in "
                              "README.md)")}));
}

}  // namespace
}  // namespace vorpel
