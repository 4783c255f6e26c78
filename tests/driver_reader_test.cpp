// Reading of input lines, numbers, free-format record items and header names.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "driver/input.h"
#include "driver/listread.h"

namespace vorpel {
namespace {

std::vector<std::string> all_lines(Input& in, Input::Status* last = nullptr) {
  std::vector<std::string> v;
  std::string_view l;
  Input::Status s;
  while ((s = in.next_line(l)) == Input::Status::ok) v.emplace_back(l);
  if (last) *last = s;
  return v;
}

TEST(Input, LinesWithoutLineEndsAndCarriageReturns) {
  Input in = Input::from_text("a,b\r\n\r\n  c \nlast");
  Input::Status s;
  EXPECT_EQ(all_lines(in, &s), (std::vector<std::string>{"a,b", "", "  c ", "last"}));
  EXPECT_EQ(s, Input::Status::eof);
  std::string_view l;
  EXPECT_EQ(Input::from_text("").next_line(l), Input::Status::eof);
}

TEST(Input, InjectedReadError) {
  Input in = Input::from_text("1\n2\n3\n", 2);
  std::string_view l;
  EXPECT_EQ(in.next_line(l), Input::Status::ok);
  EXPECT_EQ(in.next_line(l), Input::Status::error);
}

// Long lines through a real file descriptor: read whole across the chunks of
// the reader, up to the cap.
TEST(Input, LongLinesFromAFileAreReadWhole) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  const std::string a(65535, 'a'), b(200000, 'b'), c(Input::kMaxLine, 'c');
  const std::string text = a + "\n" + b + "\r\n" + c + "\r\nend";
  std::fwrite(text.data(), 1, text.size(), f);
  std::fflush(f);
  std::rewind(f);
  Input in(fileno(f));
  Input::Status s;
  const auto lines = all_lines(in, &s);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], a);
  EXPECT_EQ(lines[1], b);
  EXPECT_EQ(lines[2], c);  // exactly the cap, carriage return removed
  EXPECT_EQ(lines[3], "end");
  EXPECT_EQ(s, Input::Status::eof);
  std::fclose(f);
}

TEST(Input, LineAboveTheCapIsRefused) {
  std::FILE* f = std::tmpfile();
  const std::string text = "ok\n" + std::string(Input::kMaxLine + 1, '7') + "\n";
  std::fwrite(text.data(), 1, text.size(), f);
  std::fflush(f);
  std::rewind(f);
  Input in(fileno(f));
  std::string_view l;
  EXPECT_EQ(in.next_line(l), Input::Status::ok);
  EXPECT_EQ(in.next_line(l), Input::Status::too_long);
  std::fclose(f);
  EXPECT_EQ(Input::from_text(std::string(Input::kMaxLine + 1, '7')).next_line(l), Input::Status::too_long);
}

TEST(Numbers, UsualFormsAreNumbers) {
  struct Case {
    const char* tok;
    double v;
  } cases[] = {
      {"1", 1},         {"-2.5", -2.5}, {"+3", 3},      {".5", 0.5},     {"5.", 5},
      {"1e3", 1000},    {"1E3", 1000},  {"1d3", 1000},  {"1D-2", 0.01},  {"+1d2", 100},
      {"-0", -0.0},     {"007", 7},     {"1e-400", 0},  // underflow reads as zero
      {"123456789012", 123456789012.0},
  };
  std::string scratch;
  for (const auto& c : cases) {
    double v = -99;
    EXPECT_TRUE(parse_number(c.tok, v, scratch)) << c.tok;
    EXPECT_EQ(v, c.v) << c.tok;
  }
}

// Integers up to 15 digits are read directly; longer ones by the general
// reading. Both give the exact value, rounded to the nearest double (ties to
// even) where it has more than 53 bits, and keep the sign of a negative zero.
TEST(Numbers, IntegersReadTheSameOnBothSidesOfFifteenDigits) {
  struct Case {
    const char* tok;
    double v;
  } cases[] = {
      {"999999999999999", 999999999999999.0},     // 15 digits: direct
      {"-999999999999999", -999999999999999.0},
      {"1000000000000000", 1e15},                 // 16 digits: general
      {"9007199254740993", 9007199254740992.0},   // 2^53 + 1: the tie goes to the even 2^53
      {"000000000000000000042", 42},              // 21 digits, leading zeros
      {"-0", -0.0},
      {"-000000000000000000", -0.0},
  };
  std::string scratch;
  for (const auto& c : cases) {
    double v = 99;
    ASSERT_TRUE(parse_number(c.tok, v, scratch)) << c.tok;
    EXPECT_EQ(v, c.v) << c.tok;
    EXPECT_EQ(std::signbit(v), std::signbit(c.v)) << c.tok;
  }
}

TEST(Numbers, OtherTextsAndNonFiniteValuesAreNot) {
  std::string scratch;
  for (const char* tok : {"", "+", "-", ".", "abc", "1e", "1e+", "nan", "NaN", "inf", "-Infinity", "1e400",
                          "-1d999", "0x10", "1.2.3", "++1", "+-1", "12a", "'5'", "1,5"}) {
    double v = -99;
    EXPECT_FALSE(parse_number(tok, v, scratch)) << tok;
    EXPECT_EQ(v, -99) << tok;
  }
}

// The items of a text as a compact string: a number, "_" for an empty item,
// "/" for the slash, "!" for an item that is no number, "." at the end.
std::string items(NumberScanner& s, int max = 12) {
  std::string r;
  for (int k = 0; k < max; ++k) {
    double v = 0;
    switch (s.next(v)) {
      case NumberScanner::Item::value: {
        char b[32];
        std::snprintf(b, sizeof b, "%g ", v);
        r += b;
        break;
      }
      case NumberScanner::Item::empty: r += "_ "; break;
      case NumberScanner::Item::slash: r += "/ "; break;
      case NumberScanner::Item::bad: return r + "!";
      case NumberScanner::Item::end: return r + ".";
    }
  }
  return r;
}

TEST(ListItems, SeparatorsEmptyItemsRepeatsAndSlash) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"1,2,3", "1 2 3 ."},
      {"  1   2\t3  ", "1 2 3 ."},
      {"1 , 2 ,3", "1 2 3 ."},     // a comma with blanks around it is one separator
      {"1,,3", "1 _ 3 ."},         // nothing between two commas
      {"1, ,3", "1 _ 3 ."},
      {",5", "_ 5 ."},             // a comma at the start
      {"1,2,", "1 2 ."},           // a last comma is a separator, not an empty item
      {"1,2,,", "1 2 _ ."},
      {"3*7 1", "7 7 7 1 ."},
      {"2*,4", "_ _ 4 ."},         // r* alone: r empty items
      {"2* 4", "_ _ 4 ."},
      {"1 / 5", "1 / 5 ."},
      {"1,/", "1 / ."},
      {"12/5", "12 / 5 ."},
      {"1 abc", "1 !"},
      {"1 nan", "1 !"},
      {"0*5", "!"},                // a repeat count is at least 1
      {"-2*5", "!"},
      {"2147483648*1", "!"},       // above 2^31-1
      {"3*x", "!"},
      {"*5", "!"},
      {"", "."},
      // Items that begin as an integer but are read in full: an integer is
      // what ends at a separator.
      {"-7,007 -0", "-7 7 -0 ."},
      {"12e2 12.5 3*2", "1200 12.5 2 2 2 ."},
      {"1234567890123456 -999999999999999", "1.23457e+15 -1e+15 ."},
      {"12a", "!"},
      {"- 1", "!"},
      {"1-2", "!"},
  };
  for (const auto& c : cases) {
    NumberScanner s;
    s.reset();
    s.feed(c.text);
    EXPECT_EQ(items(s), c.want) << '"' << c.text << '"';
  }
}

TEST(ListItems, RecordLineEndingInACommaEndsWithAnEmptyItem) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"1,2,", "1 2 _ ."},  // (a list of several lines reads "1 2 .")
      {"1,2,,", "1 2 _ _ ."},
      {"1,2,  ", "1 2 _ ."},
      {",", "_ _ ."},
      {"2*,", "_ _ _ ."},
      {"1 2 ", "1 2 ."},    // blanks are no comma
      {"1,/", "1 / ."},     // the slash ends the list
      {"", "."},            // an empty line stays a short record
  };
  for (const auto& c : cases) {
    NumberScanner s;
    s.start_line(c.text);
    EXPECT_EQ(items(s), c.want) << '"' << c.text << '"';
  }
  // The next line starts afresh.
  NumberScanner s;
  s.start_line("1,");
  EXPECT_EQ(items(s), "1 _ .");
  s.start_line("1");
  EXPECT_EQ(items(s), "1 .");
}

TEST(ListItems, TextOfABadItem) {
  struct Case {
    const char* text;
    const char* bad;
  } cases[] = {{"1 abc,2", "abc"}, {"1,3*x", "3*x"}, {"0*5", "0*5"}, {"\"50000\"", "\"50000\""}};
  for (const auto& c : cases) {
    NumberScanner s;
    s.start_line(c.text);
    double v;
    NumberScanner::Item it;
    while ((it = s.next(v)) != NumberScanner::Item::bad && it != NumberScanner::Item::end) {
    }
    EXPECT_EQ(it, NumberScanner::Item::bad) << c.text;
    EXPECT_EQ(s.bad_text(), c.bad) << c.text;
  }
}

TEST(ListItems, LargestRepeatCountIsCountedDownNotExpanded) {
  NumberScanner s;
  s.reset();
  s.feed("2147483647*4.5");
  EXPECT_EQ(items(s, 5), "4.5 4.5 4.5 4.5 4.5 ");
  s.reset();  // a new list forgets what is left of the count
  s.feed("9");
  EXPECT_EQ(items(s), "9 .");
}

TEST(ListItems, TheRestOfARecordLineIsCountedNotRead) {
  // The items after the first two of a record line: how many, how many not empty.
  struct Case {
    const char* text;
    unsigned long long items, filled;
  } cases[] = {
      {"1,2", 0, 0},
      {"1,2,", 1, 0},             // the empty last cell
      {"1,2,50,000", 2, 2},       // a thousands separator
      {"1 2 ,, x 4", 3, 2},       // an empty item; a text that is no number counts
      {"1 2 3*7 2*", 5, 3},       // repeats count their copies
      {"1 2 2147483647*0", 2147483647, 2147483647},  // not counted down
      {"1 2 5 / 6 7", 1, 1},      // the list ends at "/"
      {"1 2 /", 0, 0},
  };
  for (const auto& c : cases) {
    NumberScanner s;
    s.start_line(c.text);
    double v;
    ASSERT_EQ(s.next(v), NumberScanner::Item::value);
    ASSERT_EQ(s.next(v), NumberScanner::Item::value);
    const NumberScanner::Rest r = s.skip_rest();
    EXPECT_EQ(r.items, c.items) << c.text;
    EXPECT_EQ(r.filled, c.filled) << c.text;
  }
}

TEST(ListItems, AListRunsOverLineEnds) {
  NumberScanner s;
  s.reset();
  s.feed("1,2");
  EXPECT_EQ(items(s), "1 2 .");
  s.feed(",3");  // the line end and the comma are one separator
  EXPECT_EQ(items(s), "3 .");
  s.feed("4,");
  EXPECT_EQ(items(s), "4 .");
  s.feed(",5");  // "4,<end>,5": the second comma follows a separator
  EXPECT_EQ(items(s), "_ 5 .");
  s.feed("2*6");
  double v;
  EXPECT_EQ(s.next(v), NumberScanner::Item::value);
  s.feed("");  // the rest of a repeat count carries into the next line
  EXPECT_EQ(items(s), "6 .");
}

TEST(HeaderNames, SeparatorsQuotesAndLimits) {
  std::array<std::string, 51> n;
  read_names("vorpelid,year mstat , pwages", n);
  EXPECT_EQ(n[1], "vorpelid");
  EXPECT_EQ(n[2], "year");
  EXPECT_EQ(n[3], "mstat");
  EXPECT_EQ(n[4], "pwages");
  EXPECT_EQ(n[5], "");

  read_names("'year', \"mst,at\" 'it''s'", n);
  EXPECT_EQ(n[1], "year");
  EXPECT_EQ(n[2], "mst,at");
  EXPECT_EQ(n[3], "it's");

  read_names("a,,b", n);  // two commas in a row: a blank name
  EXPECT_EQ(n[1], "a");
  EXPECT_EQ(n[2], "");
  EXPECT_EQ(n[3], "b");

  read_names("abcdefghijklmnopqrstu year / mstat", n);
  EXPECT_EQ(n[1], "abcdefghijklmnopqrstu");  // whole (looked up by its first 16 characters)
  EXPECT_EQ(n[2], "year");
  EXPECT_EQ(n[3], "");  // the slash ends the list

  read_names("year 'unclosed mstat", n);  // the names before the problem stand
  EXPECT_EQ(n[1], "year");
  EXPECT_EQ(n[2], "");

  std::string many;
  for (int i = 1; i <= 60; ++i) {
    many += 'n';
    many += std::to_string(i);
    many += ' ';
  }
  read_names(many, n);
  EXPECT_EQ(n[50], "n50");  // at most 50
}

}  // namespace
}  // namespace vorpel
