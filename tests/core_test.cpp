#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/arith.h"
#include "core/list_line.h"
#include "core/out.h"
#include "core/run.h"
#include "core/year_table.h"

namespace vorpel {
namespace {

TEST(Arith, SinglePrecisionConstantsWidenExactly) {
  EXPECT_EQ(S(0.06f), 0.05999999865889549);
  // 25 * 0.01 in the law's arithmetic: the float widened first, then a double product.
  EXPECT_EQ(25 * S(0.01f), 0.24999999441206455);
}

constexpr YearTable<1977, 1985> kRuns("test", {{1977, 1981, 0}, {1982, 1985, 2000}});

TEST(YearTableTest, RunsOfYearsAndCheckedLookup) {
  EXPECT_EQ(kRuns(1977), 0);
  EXPECT_EQ(kRuns(1981), 0);
  EXPECT_EQ(kRuns(1982), 2000);
  EXPECT_EQ(kRuns(1985), 2000);
  try {
    kRuns(1986);
    FAIL() << "lookup beyond the table";
  } catch (const Fault& f) {
    EXPECT_NE(std::string(f.what()).find("year table test: year 1986 outside 1977..1985"),
              std::string::npos);
  }
  EXPECT_THROW(kRuns(1976), Fault);
}

TEST(SlotRecordTest, NamedAndCheckedAccess) {
  TaxUnit data;
  data[U::wages] = 5;
  EXPECT_EQ(data.at(11), 5);
  EXPECT_THROW(data.at(0), Fault);
  EXPECT_THROW(data.at(256), Fault);
}

std::string line(void (*fill)(ListLine&)) {
  Out o;
  ListLine l(o);
  fill(l);
  l.end();
  return o.text();
}

TEST(ListLineTest, Layout) {
  // Texts joined with nothing; integers in 11 columns, one blank between items.
  EXPECT_EQ(line([](ListLine& l) { l.t("Plan").i(52).i(1); }),
            " Plan          52           1\n");
  EXPECT_EQ(line([](ListLine& l) { l.t("a ").t("b"); }), " a b\n");
  // 2021: two blanks, 2021, a point, thirteen zeros, five blanks.
  EXPECT_EQ(line([](ListLine& l) { l.d(2021); }), "   2021.0000000000000     \n");
  // 0.1 is the smallest magnitude in fixed notation; 17 significant digits.
  EXPECT_EQ(line([](ListLine& l) { l.d(0.5); }), "  0.50000000000000000     \n");
  // Below 0.1: exponent notation, three-digit exponent, right-aligned in 25.
  EXPECT_EQ(line([](ListLine& l) { l.d(0.01); }), "   1.0000000000000000E-002\n");
  EXPECT_EQ(line([](ListLine& l) { l.d(-1e20); }), "  -1.0000000000000000E+020\n");
  EXPECT_EQ(line([](ListLine& l) { l.d(-0.0); }), "  -0.0000000000000000     \n");
  EXPECT_EQ(line([](ListLine&) {}), "\n");
}

}  // namespace
}  // namespace vorpel

namespace vorpel {
namespace {

// The text that reached a file through an Out.
std::string delivered(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
  return s;
}

TEST(OutTest, HeldTextIsDeliveredAfterTheFirstLineGivenAtTheEnd) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  {
    Out o(fileno(f));
    o.hold(100);
    o.write("Content-type: text/plain\n\n\nbody\n");
    o.flush();
    EXPECT_EQ(delivered(f), "");  // nothing leaves while held
    o.release("Status: 400 Bad Request\n");
    EXPECT_FALSE(o.held());
    EXPECT_EQ(delivered(f), "Status: 400 Bad Request\nContent-type: text/plain\n\n\nbody\n");
    o.release("late\n");  // no longer held: nothing
    o.flush();
  }
  EXPECT_EQ(delivered(f), "Status: 400 Bad Request\nContent-type: text/plain\n\n\nbody\n");
  std::fclose(f);
}

// Runs body with TMPDIR set to dir, then puts TMPDIR back.
template <class F>
void with_tmpdir(const char* dir, F body) {
  const char* old = std::getenv("TMPDIR");
  const std::string kept = old != nullptr ? old : "";
  setenv("TMPDIR", dir, 1);
  body();
  if (old != nullptr) setenv("TMPDIR", kept.c_str(), 1);
  else unsetenv("TMPDIR");
}

bool empty_directory(const char* dir) {
  std::error_code ec;
  return std::filesystem::is_empty(dir, ec) && !ec;
}

// Runs body(f, dir) with a file f for the output and TMPDIR set to a new
// directory dir, which must be left empty.
template <class F>
void with_output_and_tmpdir(F body) {
  char dir[] = "/tmp/vorpel-hold-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  with_tmpdir(dir, [&] { body(f, dir); });
  EXPECT_EQ(rmdir(dir), 0);  // left empty
  std::fclose(f);
}

TEST(OutTest, HeldPastItsLimitInATemporaryFileWithoutAName) {
  with_output_and_tmpdir([](std::FILE* f, const char* dir) {
    Out o(fileno(f));
    const std::size_t limit = Out::kFlushAt + 10;
    o.hold(limit);
    std::string all;
    for (int i = 0; all.size() < 3 * limit; ++i) {
      const std::string line = std::to_string(i) + std::string(997, 'a') + "\n";
      o.write(line);
      all += line;
    }
    o.write("a last line without its end");
    all += "a last line without its end";
    EXPECT_TRUE(o.held());
    EXPECT_GE(o.held_file(), 0);
    EXPECT_LE(o.buffered(), limit + 1001);  // memory stays bounded
    EXPECT_EQ(o.hold_error(), 0);
    EXPECT_TRUE(empty_directory(dir));  // the file has no name
    o.flush();
    EXPECT_EQ(delivered(f), "");  // nothing leaves while held
    o.release("Status: 400 Bad Request\n");
    EXPECT_EQ(o.held_file(), -1);  // closed: the system removes it
    o.flush();
    EXPECT_EQ(delivered(f), "Status: 400 Bad Request\n" + all);
  });
}

TEST(OutTest, AHeldTextThatNoTemporaryFileTakesIsDropped) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  with_tmpdir("/nonexistent-vorpel-directory", [&] {
    Out o(fileno(f));
    o.hold(100);
    o.write(std::string(200, 'a') + "\n");
    EXPECT_EQ(o.hold_error(), ENOENT);
    EXPECT_EQ(o.held_file(), -1);
    o.write("kept in memory\n");
    EXPECT_TRUE(o.held());
    // What the end of such a run sends: the held text dropped, a message.
    o.discard_held();
    o.write("the message\n");
    o.release("Status: 500\n");
    EXPECT_EQ(delivered(f), "Status: 500\nthe message\n");
  });
  std::fclose(f);
}

TEST(OutTest, AHeldTextPastItsBoundIsDroppedAndItsFileClosedAtOnce) {
  with_output_and_tmpdir([](std::FILE* f, const char*) {
    Out o(fileno(f));
    // 1000 in memory, the bound 5000: five lines of 1000 reach it exactly,
    // the text in the file and in memory.
    o.hold(1000, 5000);
    const std::string line = std::string(999, 'a') + "\n";
    for (int i = 0; i < 5; ++i) o.write(line);
    EXPECT_FALSE(o.past_limit());
    EXPECT_EQ(o.held_size(), 5000u);
    EXPECT_GE(o.held_file(), 0);
    // One character more: past it, the text and its file gone at once.
    o.put('b');
    EXPECT_TRUE(o.past_limit());
    EXPECT_EQ(o.hold_error(), 0);
    EXPECT_EQ(o.held_file(), -1);
    EXPECT_EQ(o.held_size(), 0u);
    EXPECT_EQ(o.hold_max(), 5000u);
    for (int i = 0; i < 20; ++i) o.write(line);  // dropped, memory bounded
    EXPECT_EQ(o.held_file(), -1);
    EXPECT_LE(o.buffered(), 1000u);
    // What the end of such a run sends: the message alone.
    o.discard_held();
    EXPECT_FALSE(o.past_limit());
    o.write("the message\n");
    o.release("Status: 500\n");
    EXPECT_EQ(delivered(f), "Status: 500\nthe message\n");
  });
}

TEST(OutTest, ATemporaryFileThatCannotBeWrittenIsClosedAtOnce) {
  // Files of this process may grow to 6000 characters: the second move of
  // the held text to its file fails (as on a full disk), and the file is
  // closed then, while the run goes on.
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  void (*const old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 6000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int error = 0, file_after = 0;
  {
    Out o(fileno(f));
    o.hold(4000);
    const std::string line = std::string(999, 'a') + "\n";
    for (int i = 0; i < 5; ++i) o.write(line);
    const int file_before = o.held_file();
    for (int i = 0; i < 5; ++i) o.write(line);
    error = o.hold_error();
    file_after = o.held_file();
    EXPECT_GE(file_before, 0);
    o.discard_held();
    o.release({});
  }
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(file_after, -1);
  std::fclose(f);
}

// The characters that have reached a file.
long long file_size(std::FILE* f) {
  struct stat st {};
  fstat(fileno(f), &st);
  return static_cast<long long>(st.st_size);
}

// A line of an output record and its numbers and separators one by one.
struct RecordLine {
  std::string text;
  std::vector<std::string> pieces;
};

RecordLine record_line(int n) {
  RecordLine r;
  auto piece = [&r](const std::string& p) {
    r.text += p;
    r.pieces.push_back(p);
  };
  piece(std::to_string(n) + ".");
  for (int i = 0; i < n % 5; ++i) piece(" ");
  for (int k = 0; k < 7 + n % 3; ++k) {
    piece(",");
    piece(std::to_string(n * 7919 % 100000 + k) + ".25");
  }
  piece(",");
  piece("\n");
  return r;
}

TEST(OutTest, TextReachesTheFileInWholeLinesWhereverItIsCut) {
  // Lines written whole, in pieces, or through a tape played a line or a
  // block at a time deliver the same characters at the same places, and
  // only whole lines: what a run killed at any moment leaves. A line longer
  // than the buffer waits for its line end. Each delivery holds at least
  // kFlushAt characters. A held unit (a web response) delivers nothing
  // however long its text grows (past its limit, into a temporary file), and
  // the same characters once released.
  for (const std::size_t hold : {std::size_t{0}, std::size_t{70000}}) {
    std::FILE* fp = std::tmpfile();
    std::FILE* fl = std::tmpfile();
    std::FILE* ft = std::tmpfile();
    std::FILE* fb = std::tmpfile();
    std::FILE* fe = std::tmpfile();
    Out pieces(fileno(fp)), lines(fileno(fl)), played(fileno(ft)), blocks(fileno(fb)), err(fileno(fe));
    if (hold != 0) {
      for (Out* o : {&pieces, &lines, &played, &blocks}) o->hold(hold);
    }
    Tape tape, block;
    Out worker, block_worker;
    worker.set_tape(&tape, 0);
    block_worker.set_tape(&block, 0);
    int deliveries = 0;
    long long size = 0;
    for (int n = 1; n <= 6000; ++n) {
      RecordLine r = record_line(n);
      if (n == 3000) {  // a line longer than the buffer
        r.pieces.insert(r.pieces.begin(), std::string(Out::kFlushAt + 5000, 'x'));
        r.text.insert(0, r.pieces.front());
      }
      for (const std::string& p : r.pieces) pieces.write(p);
      lines.write(r.text);
      const Tape::Pos from = tape.pos();
      for (const std::string& p : r.pieces) worker.write(p);
      tape.play(played, err, from, tape.pos());
      block_worker.write(r.text);
      if (n % 37 == 0) {
        block.play(blocks, err, {}, block.pos());
        block.clear();
        ASSERT_EQ(file_size(fb), file_size(fp)) << "line " << n;
      }
      ASSERT_EQ(file_size(fl), file_size(fp)) << "line " << n;
      ASSERT_EQ(file_size(ft), file_size(fp)) << "line " << n;
      if (file_size(fp) != size) {
        const std::string text = delivered(fp);
        ASSERT_EQ(text.back(), '\n') << "line " << n;
        EXPECT_GE(file_size(fp) - size, static_cast<long long>(Out::kFlushAt)) << "line " << n;
        size = file_size(fp);
        ++deliveries;
      }
    }
    if (hold == 0) {
      EXPECT_GE(deliveries, 5);
    } else {
      EXPECT_EQ(deliveries, 0);
    }
    block.play(blocks, err, {}, block.pos());
    for (Out* o : {&pieces, &lines, &played, &blocks}) {
      o->release({});
      o->flush();
    }
    EXPECT_EQ(static_cast<unsigned long long>(file_size(fp)), pieces.written());
    EXPECT_EQ(delivered(fl), delivered(fp));
    EXPECT_EQ(delivered(ft), delivered(fp));
    EXPECT_EQ(delivered(fb), delivered(fp));
    EXPECT_EQ(file_size(fe), 0);
    for (std::FILE* f : {fp, fl, ft, fb, fe}) std::fclose(f);
  }
}


TEST(OutTest, PipeTakesWholeLinesOfAtMostItsAtomicSizeAtATime) {
  // A pipe in packet mode gives each write to a read of its own (a write
  // longer than the atomic size as several packets of that size): the writes
  // as the reader sees them.
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_DIRECT), 0);
  std::vector<std::string> packets;
  std::thread reader([&packets, fd = fds[0]] {
    char b[Out::kPipeAtomic];
    for (ssize_t k; (k = read(fd, b, sizeof b)) > 0;) packets.emplace_back(b, static_cast<std::size_t>(k));
  });
  std::string text;
  std::size_t long_from = 0, long_to = 0;  // the line longer than the atomic size
  {
    Out o(fds[1]);
    for (int n = 1; n <= 6000; ++n) {
      std::string line = record_line(n).text;
      if (n == 3000) {
        line.insert(0, std::string(3 * Out::kPipeAtomic, 'x'));
        long_from = text.size();
        long_to = text.size() + line.size();
      }
      o.write(line);
      text += line;
    }
    o.write("no line end");
    text += "no line end";
    o.flush();
  }
  close(fds[1]);
  reader.join();
  close(fds[0]);
  std::string got;
  for (const std::string& p : packets) {
    EXPECT_LE(p.size(), Out::kPipeAtomic);
    got += p;
    // Each write ends at a line end, but inside the long line and at the end.
    const std::size_t end = got.size();
    const bool inside_long = end > long_from && end < long_to;
    if (!inside_long && end < text.size()) {
      EXPECT_EQ(p.back(), '\n') << "the write ending at " << end;
    }
  }
  EXPECT_EQ(got, text);
  // Writes are not needlessly small: fewer than twice as many as full ones.
  EXPECT_LT(packets.size(), 2 * (text.size() / Out::kPipeAtomic + 1));
}

}  // namespace
}  // namespace vorpel
