// The multipart framing of the upload mode as the clients that send files
// write it: the boundary the request's Content-Type names, the file part
// among the other fields of a form, empty files and empty lines.
#include <gtest/gtest.h>

#include "driver_testutil.h"

namespace vorpel {
namespace {

using testing::ll;
using testing::run_text;
using testing::T;

constexpr std::string_view kWebHeader = "Content-type: text/plain\n\n\n";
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
      {"a file without a line end at its end", "multipart/form-data; boundary=" + hex32,
       part(hex32, "Content-Disposition: form-data; name=\"file\"; filename=\"mine.csv\"\n",
            std::string_view(kFile).substr(0, kFile.size() - 1)) + closing(hex32)},
  };
  const std::string plain = plain_output();
  for (const auto& c : cases) {
    const auto e = run_text(c.body, {"webfile.cgi"}, 0, {"POST", "", c.content_type});
    EXPECT_EQ(e.stop, 0) << c.client << "\n" << e.out;
    EXPECT_EQ(e.out, std::string(kWebHeader) + plain) << c.client;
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
    EXPECT_EQ(e.out, std::string(kWebHeader) + ll({T("VORPEL: " + c.message)})) << c.what;
  }
}

TEST(Upload, OnlyTheBoundaryLinesEndTheFile) {
  // A line that begins with the boundary but is longer is a line of the file
  // (here a record that is no number): the file ends at its boundary line.
  const auto e = upload(part("b", kFileHeaders, "vorpelid,year,mstat\n--bb\n") + closing("b"));
  EXPECT_EQ(e.stop, 993);
  EXPECT_EQ(e.out, std::string(kWebHeader) + ll({T("VORPEL: Record 1, column 1 (vorpelid): '--bb' is not a number")}));
  // Without a Content-Type the boundary is the whole first line.
  const auto old = upload(part("-----b", kFileHeaders, "vorpelid,year,mstat\n--x\n") + closing("-----b"), "");
  EXPECT_EQ(old.stop, 993);
  EXPECT_EQ(old.out, std::string(kWebHeader) + ll({T("VORPEL: Record 1, column 1 (vorpelid): '--x' is not a number")}));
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
  EXPECT_EQ(fields.out, std::string(kWebHeader) + plain);
  // A second file would not be read: its records are missing, and the run says so.
  const auto two = upload(part("b", kFileHeaders, kFile) + part("b", kFileHeaders, kFile) + closing("b"));
  EXPECT_EQ(two.stop, 995);
  EXPECT_EQ(two.out, std::string(kWebHeader) + plain +
                         ll({T("VORPEL: the upload holds a second file, in its part at line 9: one file is read per "
                               "request")}));
  // The input ends among the parts after the file: cut short after the records.
  const auto cut = upload(part("b", kFileHeaders, kFile) + "--b\r\nContent-Disposition: form-data; name=\"go\"\r\n");
  EXPECT_EQ(cut.stop, 995);
  EXPECT_EQ(cut.out, std::string(kWebHeader) + plain +
                         ll({T("VORPEL: the upload ends without its closing boundary line, after record 2: it may "
                               "have been cut short")}));
}

TEST(Upload, EmptyFileAndEmptyLines) {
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
      // Line 3 of the file (the line after the first record): a fields before
      // the file leave the count of the file's lines as it is.
      {"an empty line after the first record",
       part("b", "Content-Disposition: form-data; name=\"note\"\n", "x") +
           part("b", kFileHeaders, "vorpelid,year,mstat,idtl\n1,2019,1,1\n\n2,2019,1,1\n") + closing("b"),
       992, "line 3 of the uploaded file is empty: each line after the header line holds one record"},
      {"two line ends at the end of the file", part("b", kFileHeaders, "vorpelid,year,mstat,idtl\n1,2019,1,1\n\n") +
           closing("b"),
       992, "line 3 of the uploaded file is empty: each line after the header line holds one record"},
  };
  for (const auto& c : cases) {
    const auto e = upload(c.body);
    EXPECT_EQ(e.stop, c.stop) << c.what;
    EXPECT_EQ(e.out, std::string(kWebHeader) + ll({T("VORPEL: " + c.message)})) << c.what;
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
