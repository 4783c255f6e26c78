// The multipart framing of the upload mode as the clients that send files
// write it: the boundary the request's Content-Type names, the file part
// among the other fields of a form, empty files and empty lines.
#include <gtest/gtest.h>

#include "driver_testutil.h"

namespace vorpel {
namespace {

using testing::kBodyStart;
using testing::ll;
using testing::run_text;
using testing::T;

// A file of two records (a federal and a state tax) with a column header.
const std::string kFile =
    "vorpelid,year,state,mstat,pwages,idtl\n1,2019,0,1,50000,0\n2,2021,6,2,90000,0\n";

std::string crlf(std::string_view lf) {
  std::string s;
  for (char c : lf) {
    if (c == '\n') s += '\r';
    s += c;
  }
  return s;
}

// The output of the plain mode for the file: what every upload of it writes
// after the web header.
std::string plain_output() {
  const auto e = run_text(kFile);
  EXPECT_EQ(e.stop, 0);
  return e.out;
}

// A part of a multipart body: its header lines and content, after the
// boundary line "--b".
std::string part(std::string_view b, std::string_view headers, std::string_view content) {
  return "--" + std::string(b) + "\r\n" + crlf(headers) + "\r\n" + std::string(content) + "\r\n";
}
std::string closing(std::string_view b) { return "--" + std::string(b) + "--\r\n"; }
// The body with blanks (a blank, a tab, a blank) after each boundary line.
std::string padded(const std::string& body) {
  std::string s;
  bool at_line_start = true;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (at_line_start && body.compare(i, 2, "--") == 0) {
      const std::size_t end = body.find("\r\n", i);
      s += body.substr(i, end - i) + " \t \r\n";
      i = end + 1;
      continue;
    }
    s += body[i];
    at_line_start = body[i] == '\n';
  }
  return s;
}

TEST(Upload, EachClientsFramingGivesTheRecordsOfThePlainMode) {
  // The framing each client writes for a file (boundary, header lines of the
  // part, their order and quoting), the fields it writes around it.
  const std::string hex32 = "850fc1ec7d1a4b2c9e3f60718293a4b5";
  const std::string hex60 = "5d2b1e4f8a9c7b3d6e0f1a2b3c4d5e6f7a8b9c0d1e2f3a4b5c6d7e8f9a0b";
  const std::string guid = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
  const std::string webkit = "----WebKitFormBoundary7MA4YWxkTrZu0gW";
  const std::string curl = "------------------------d74496d66958873e";
  struct Case {
    const char* client;
    std::string content_type;  // of the request (empty: none, as on the command line)
    std::string body;
  } cases[] = {
      {"a browser: a field before the file and one after it", "multipart/form-data; boundary=" + webkit,
       part(webkit, "Content-Disposition: form-data; name=\"note\"\n", "my 2019 run") +
           part(webkit, "Content-Disposition: form-data; name=\"file\"; filename=\"mine.csv\"\nContent-Type: text/csv\n",
                kFile) +
           part(webkit, "Content-Disposition: form-data; name=\"go\"\n", "Calculate") + closing(webkit)},
      {"curl -F", "multipart/form-data; boundary=" + curl,
       part(curl, "Content-Disposition: form-data; name=\"file\"; filename=\"mine.csv\"\nContent-Type: text/csv\n",
            kFile) + closing(curl)},
      {"Python requests: no Content-Type line, its data fields first", "multipart/form-data; boundary=" + hex32,
       part(hex32, "Content-Disposition: form-data; name=\"year\"\n", "2019") +
           part(hex32, "Content-Disposition: form-data; name=\"file\"; filename=\"mine.csv\"\n", kFile) +
           closing(hex32)},
      {"urllib3", "multipart/form-data; boundary=" + hex32,
       part(hex32, "Content-Disposition: form-data; name=\"file\"; filename=\"mine.csv\"\nContent-Type: text/csv\n",
            kFile) + closing(hex32)},
      {"Go mime/multipart", "multipart/form-data; boundary=" + hex60,
       part(hex60,
            "Content-Disposition: form-data; name=\"file\"; filename=\"mine.csv\"\n"
            "Content-Type: application/octet-stream\n",
            kFile) + closing(hex60)},
      {".NET: quoted boundary, Content-Type first, unquoted names, a file saved with CR LF",
       "multipart/form-data; boundary=\"" + guid + "\"",
       part(guid,
            "Content-Type: text/csv\n"
            "Content-Disposition: form-data; name=file; filename=mine.csv; filename*=utf-8''mine.csv\n",
            crlf(kFile)) + closing(guid)},
      {"OkHttp: a Content-Length line", "multipart/form-data; boundary=" + guid,
       part(guid,
            "Content-Disposition: form-data; name=\"file\"; filename=\"mine.csv\"\n"
            "Content-Type: text/csv; charset=utf-8\nContent-Length: " + std::to_string(kFile.size()) + "\n",
            kFile) + closing(guid)},
      {"parameters in capitals and in any order", "Multipart/Form-Data; charset=UTF-8; BOUNDARY=" + hex32,
       part(hex32, "content-disposition: form-data; filename=\"mine.csv\"; name=\"file\"\n", kFile) +
           closing(hex32)},
      {"no Content-Type (read from a file): the first line is the boundary", "",
       part(webkit, "Content-Disposition: form-data; name=\"file\"; filename=\"mine.csv\"\n", kFile) +
           closing(webkit)},
      {"blanks after the boundary lines (transport padding)", "multipart/form-data; boundary=" + hex32,
       padded(part(hex32, "Content-Disposition: form-data; name=\"year\"\n", "2019") +
              part(hex32, "Content-Disposition: form-data; name=\"file\"; filename=\"mine.csv\"\n", kFile) +
              part(hex32, "Content-Disposition: form-data; name=\"go\"\n", "") + closing(hex32))},
      {"transport padding, no Content-Type", "",
       padded(part(webkit, "Content-Disposition: form-data; name=\"file\"; filename=\"mine.csv\"\n", kFile) +
              closing(webkit))},
      {"a file without a line end at its end", "multipart/form-data; boundary=" + hex32,
       part(hex32, "Content-Disposition: form-data; name=\"file\"; filename=\"mine.csv\"\n",
            std::string_view(kFile).substr(0, kFile.size() - 1)) + closing(hex32)},
  };
  const std::string plain = plain_output();
  for (const auto& c : cases) {
    const auto e = run_text(c.body, {"webfile.cgi"}, 0, {"POST", "", c.content_type});
    EXPECT_EQ(e.stop, 0) << c.client << "\n" << e.out;
    EXPECT_EQ(e.out, kBodyStart + plain) << c.client;
    EXPECT_EQ(e.err, "") << c.client;
  }
}

// Runs an upload of the given body with a Content-Type naming the boundary
// "b" (empty: no Content-Type).
testing::Ended upload(const std::string& body, std::string_view content_type = "multipart/form-data; boundary=b") {
  return run_text(body, {"webfile"}, 0, {"POST", "", content_type});
}
const std::string kFileHeaders = "Content-Disposition: form-data; name=\"file\"; filename=\"a.csv\"\n";

TEST(Upload, RefusedFramingSaysWhatIsWrong) {
  // Each stops with code 995 before anything is computed, with its message.
  struct Case {
    const char* what;
    std::string body;
    std::string content_type;
    std::string message;
  } cases[] = {
      {"a boundary other than the one named", part("c", kFileHeaders, kFile) + closing("c"),
       "multipart/form-data; boundary=b",
       "the upload has no boundary line '--b' (the boundary its Content-Type names): line 1 is '--c'"},
      {"the named boundary in quotes is the same", part("c", kFileHeaders, kFile) + closing("c"),
       "multipart/form-data; boundary=\"b\"",
       "the upload has no boundary line '--b' (the boundary its Content-Type names): line 1 is '--c'"},
      {"a file sent as the body, its Content-Type named", kFile, "text/csv",
       "the upload has no boundary line, and its Content-Type 'text/csv' names no boundary: line 1 is "
       "'vorpelid,year,state,mstat,pwages,idtl'"},
      {"a part without a Content-Disposition line", part("b", "Content-Type: text/csv\n", kFile) + closing("b"),
       "multipart/form-data; boundary=b", "the upload has no Content-Disposition line in its part at line 2"},
      {"header lines without the blank line after them",
       "--b\r\n" + crlf(kFileHeaders) + kFile + "\r\n" + closing("b"), "multipart/form-data; boundary=b",
       "the upload has no blank line after the header lines of its part: line 3 is "
       "'vorpelid,year,state,mstat,pwages,idtl'"},
      {"fields only", part("b", "Content-Disposition: form-data; name=\"file\"\n", kFile) + closing("b"),
       "multipart/form-data; boundary=b",
       "the upload has no file: no part of it has a filename in its Content-Disposition line (send the file "
       "as a file of a form, as curl -F file=@data.csv does)"},
      {"a field cut short", part("b", "Content-Disposition: form-data; name=\"note\"\n", "x"),
       "multipart/form-data; boundary=b", "end of input at line 5 of the upload"},
  };
  for (const auto& c : cases) {
    const auto e = upload(c.body, c.content_type);
    EXPECT_EQ(e.stop, 995) << c.what;
    EXPECT_EQ(e.out, kBodyStart + ll({T("VORPEL: " + c.message)})) << c.what;
  }
}

TEST(Upload, ReadsItsFileAsTheCommandLineDoes) {
  // The file after a field of a form, so that its lines are not the lines of
  // the request body: what the plain mode writes for the same file, a line
  // named by its line in the file.
  struct Case {
    const char* what;
    std::string file;
    int stop;
  } cases[] = {
      {"a short record", "vorpelid,year,state,mstat\n1,2019,0,1\n2,2019\n", 992},
      {"an empty line", "vorpelid,year,mstat,idtl\n1,2019,1,0\n\n2,2019,1,0\n", 992},
      // One line end at the end is the file's last; the next ends an empty line.
      {"two line ends at the end", "vorpelid,year,mstat,idtl\n1,2019,1,0\n\n", 992},
      // The invalid record after the end mark (filing status 5) is not read.
      {"a line that begins with --", "vorpelid,year,mstat,idtl\n1,2019,1,0\n--\n2,2019,5,0\n", 0},
      {"a line that begins with the boundary", "vorpelid,year,mstat,idtl\n1,2019,1,0\n--bb\n2,2019,5,0\n", 0},
      {"a line that begins with eod", "vorpelid,year,mstat,idtl\n1,2019,1,0\neod of it\n2,2019,5,0\n", 0},
  };
  for (const auto& c : cases) {
    const auto plain = run_text(c.file);
    const auto up = upload(part("b", "Content-Disposition: form-data; name=\"note\"\n", "x") +
                           part("b", kFileHeaders, c.file) + closing("b"));
    // The warning of a line that ends the input comes after the records.
    std::string out = plain.out, why = plain.why, warning = plain.err;
    for (std::string* s : {&out, &why, &warning})
      if (const std::size_t at = s->find("line 3 of the input"); at != std::string::npos)
        s->replace(at, 19, "line 3 of the uploaded file");
    EXPECT_EQ(plain.stop, c.stop) << c.what;
    EXPECT_EQ(up.stop, c.stop) << c.what;
    EXPECT_EQ(up.out, kBodyStart + out + warning) << c.what;
    EXPECT_EQ(up.why, why) << c.what;
    EXPECT_EQ(up.err, "") << c.what;
  }
  // The message the user sees for a short record.
  const auto shortrec = upload(part("b", kFileHeaders, "vorpelid,year,state,mstat\n1,2019,0,1\n2,2019\n") + closing("b"));
  EXPECT_EQ(shortrec.why, ll({T("VORPEL: line 3 of the uploaded file has 2 items, but the header names 4 columns")}));
  EXPECT_EQ(shortrec.out.find("http"), std::string::npos);
  // A line too long to read: named by its line in the file (and a framing
  // line by its line in the upload).
  const std::string longline(Input::kMaxLine + 1, '7');
  const auto lng = upload(part("b", "Content-Disposition: form-data; name=\"note\"\n", "x") +
                          part("b", kFileHeaders, "vorpelid,year,mstat\n1,2019,1\n" + longline + "\n") + closing("b"));
  EXPECT_EQ(lng.stop, 992);
  EXPECT_EQ(lng.why, ll({T("VORPEL: line 3 of the uploaded file is longer than 1048576 characters")}));
  const auto framing = upload("--b\r\n" + longline + "\r\n");
  EXPECT_EQ(framing.stop, 992);
  EXPECT_EQ(framing.why, ll({T("VORPEL: line 2 of the upload is longer than 1048576 characters")}));
}

TEST(Upload, WarningsOfThePlainModeAreInTheResponse) {
  // What the plain mode warns of on standard error goes to the response,
  // before the records (standard error is the server's log); the count of a
  // warning given once a run ends the response, in lines of the file.
  struct Case {
    const char* file;
    std::string totals;  // the lines that count
  } cases[] = {
      {"vorpelid,year,pwages\n1,2019,50000\n", ""},  // no mstat column
      {"vorpelid,year,mstat,pwages\n1,2019,1,\n2,2019,1,\n",
       ll({T("VORPEL: warning: empty cells: 2 lines of the input, from line 2 to line 3")})},
  };
  for (const Case& c : cases) {
    const auto plain = run_text(c.file);
    ASSERT_TRUE(plain.err.starts_with(" VORPEL: warning: ")) << c.file;
    ASSERT_TRUE(plain.err.ends_with(c.totals)) << c.file;
    const std::string first = plain.err.substr(0, plain.err.size() - c.totals.size());
    std::string totals = c.totals;
    if (!totals.empty()) totals.replace(totals.find("of the input"), 12, "of the uploaded file");
    const auto up = upload(part("b", kFileHeaders, c.file) + closing("b"));
    EXPECT_EQ(up.stop, 0) << c.file;
    EXPECT_EQ(up.out, kBodyStart + first + plain.out + totals) << c.file;
    EXPECT_EQ(up.err, "") << c.file;
  }
  // The same warning naming a line names it in the uploaded file.
  const std::string file = "vorpelid,year,mstat,pwages\n1,2019,1,50000\n2,2019,1,50,000\n";
  const auto up = upload(part("b", kFileHeaders, file) + closing("b"));
  EXPECT_EQ(up.stop, 0);
  EXPECT_NE(up.out.find(" VORPEL: warning: line 3 of the uploaded file has 5 items, but the header names 4 columns"),
            std::string::npos)
      << up.out;
  EXPECT_EQ(up.err, "");
}

TEST(Upload, PartsAfterTheFile) {
  const std::string plain = plain_output();
  // Fields after the file and a file box left empty (an empty filename) are
  // passed over.
  const auto fields = upload(part("b", kFileHeaders, kFile) +
                             part("b", "Content-Disposition: form-data; name=\"more\"; filename=\"\"\n"
                                       "Content-Type: application/octet-stream\n", "") +
                             part("b", "Content-Disposition: form-data; name=\"go\"\n", "--b-") + closing("b"));
  EXPECT_EQ(fields.stop, 0);
  EXPECT_EQ(fields.out, kBodyStart + plain);
  // A second file would not be read: its records are missing, and the run says so.
  const auto two = upload(part("b", kFileHeaders, kFile) + part("b", kFileHeaders, kFile) + closing("b"));
  EXPECT_EQ(two.stop, 995);
  EXPECT_EQ(two.out, kBodyStart + plain +
                         ll({T("VORPEL: the upload holds a second file, in its part at line 9: one file is read per "
                               "request")}));
  // The input ends among the parts after the file: cut short after the records.
  const auto cut = upload(part("b", kFileHeaders, kFile) + "--b\r\nContent-Disposition: form-data; name=\"go\"\r\n");
  EXPECT_EQ(cut.stop, 995);
  EXPECT_EQ(cut.out, kBodyStart + plain +
                         ll({T("VORPEL: the upload ends without its closing boundary line, after record 2: it may "
                               "have been cut short")}));
}

TEST(Upload, CutInsideItsClosingBoundaryLine) {
  // A body cut short inside its closing boundary line, or with something
  // after it, is an upload without its closing boundary (after the records
  // read), not a file with an empty last line.
  const std::string plain = plain_output();
  const std::string cut = ll({T("VORPEL: the upload ends without its closing boundary line, after record 2: it may "
                                "have been cut short")});
  std::string unended = kFile;
  unended.pop_back();  // a file whose last line has no line end of its own
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"\\r\\n--b", part("b", kFileHeaders, kFile) + "--b"},
      {"\\r\\n-", part("b", kFileHeaders, kFile) + "-"},
      {"\\r\\n--", part("b", kFileHeaders, kFile) + "--"},
      {"\\r\\n--b-", part("b", kFileHeaders, kFile) + "--b-"},
      {"--b-- and garbage", part("b", kFileHeaders, kFile) + "--b--garbage"},
      {"--b-- and garbage, a line end", part("b", kFileHeaders, kFile) + "--b--garbage\r\n"},
      {"--b- after a last line without its own line end", part("b", kFileHeaders, unended) + "--b-"},
  };
  for (const auto& c : cases) {
    const auto e = upload(c.body);
    EXPECT_EQ(e.stop, 995) << c.what;
    EXPECT_EQ(e.out, kBodyStart + plain + cut) << c.what;
    EXPECT_EQ(e.why, cut) << c.what;
  }
}

TEST(Upload, EmptyFileAndEmptyFirstLine) {
  struct Case {
    const char* what;
    std::string body;
    int stop;
    std::string message;  // after the records read before it
  } cases[] = {
      {"an empty file", part("b", kFileHeaders, "") + closing("b"), 999, "the uploaded file is empty"},
      {"an empty file, no line end before the boundary", "--b\r\n" + crlf(kFileHeaders) + "\r\n" + closing("b"), 999,
       "the uploaded file is empty"},
      {"no request body", "", 999, "the request is empty: no file was uploaded"},
      {"an empty first line", part("b", kFileHeaders, "\n" + kFile) + closing("b"), 25,
       "line 1 of the uploaded file is empty: it must be the header line"},
  };
  for (const auto& c : cases) {
    const auto e = upload(c.body);
    EXPECT_EQ(e.stop, c.stop) << c.what;
    EXPECT_EQ(e.out, kBodyStart + ll({T("VORPEL: " + c.message)})) << c.what;
  }
}

TEST(Upload, BoundaryParameter) {
  struct Case {
    std::string_view content_type, boundary;
  } cases[] = {
      {"multipart/form-data; boundary=abc", "abc"},
      {"multipart/form-data;boundary=\"a;b c\"", "a;b c"},
      {"multipart/form-data; charset=\"x;boundary=no\"; Boundary = abc ; x=y", "abc"},
      {"multipart/form-data; boundary=\"abc", "abc"},
      {"multipart/form-data", ""},
      {"multipart/form-data; boundary=", ""},
      {"text/plain; xboundary=abc", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(boundary_parameter(c.content_type), c.boundary) << c.content_type;
}

}  // namespace
}  // namespace vorpel
