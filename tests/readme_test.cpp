// The README's tables of the input columns, the output columns and the state
// codes against the program's own tables, and the section the upload's
// messages send the user to, so that the manual cannot drift from the
// program.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/run.h"
#include "driver/driver.h"
#include "driver_testutil.h"
#include "driver/input_record.h"
#include "driver/output.h"
#include "state/states.h"

namespace vorpel {
namespace {

using Row = std::vector<std::string>;

std::string trim(std::string s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A name written as code: `name`.
std::string unquote(const std::string& cell) {
  if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`') return cell.substr(1, cell.size() - 2);
  return cell;
}

bool is_number(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The rows of the first table under the heading (the line equal to it), up to
// the next heading; only rows whose first cell is a number, so the head row and
// the separator row are left out.
std::vector<Row> table(const std::string& heading) {
  std::ifstream f(VORPEL_SOURCE_DIR "/README.md");
  EXPECT_TRUE(f.good()) << "README.md not found";
  std::vector<Row> rows;
  std::string line;
  bool in = false;
  while (std::getline(f, line)) {
    if (line == heading) {
      in = true;
      continue;
    }
    if (!in) continue;
    if (line.starts_with("#")) break;
    if (!line.starts_with("|")) {
      if (!rows.empty()) break;  // the end of the table
      continue;
    }
    Row cells;
    std::stringstream ss(line.substr(1));
    std::string cell;
    while (std::getline(ss, cell, '|')) cells.push_back(trim(cell));
    if (!cells.empty() && is_number(cells[0])) rows.push_back(cells);
  }
  EXPECT_FALSE(rows.empty()) << "no table under " << heading;
  return rows;
}

// Every input variable in its order, and which may be negative: the README's
// "negative" column says "yes" exactly for the variables the validation lets
// be negative (the identifier, year and state code have their own rules).
TEST(Readme, InputColumnsAreTheInputVariables) {
  const std::vector<Row> rows = table("### Input columns");
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(nx));
  for (int i = 1; i <= nx; ++i) {
    const Row& r = rows[static_cast<std::size_t>(i - 1)];
    ASSERT_EQ(r.size(), 6u) << "row " << i;
    EXPECT_EQ(r[0], std::to_string(i));
    EXPECT_EQ(unquote(r[1]), vars[static_cast<std::size_t>(i)].name) << "row " << i;
    if (i >= 4) {
      EXPECT_EQ(r[5], vars[static_cast<std::size_t>(i)].positive ? "no" : "yes") << r[1];
    }
  }
}

// The 45 columns in the order of the header line of output level 2, whose
// first nine are the header of level 0.
TEST(Readme, OutputColumnsAreTheHeaderColumns) {
  vorpel::Run run;
  write_column_header(run, 2);
  std::vector<std::string> header;
  std::stringstream ss(run.out.text().substr(0, run.out.text().find('\n')));
  std::string name;
  while (std::getline(ss, name, ',')) header.push_back(name);
  vorpel::Run run0;
  write_column_header(run0, 0);
  std::string nine;
  for (std::size_t i = 0; i < 9; ++i) nine += (i > 0 ? "," : "") + header.at(i);
  EXPECT_EQ(run0.out.text(), nine + "\n");

  const std::vector<Row> rows = table("### Output columns");
  ASSERT_EQ(header.size(), 45u);
  ASSERT_EQ(rows.size(), header.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0], std::to_string(i + 1));
    EXPECT_EQ(unquote(rows[i][1]), header[i]) << "column " << i + 1;
  }
}

// Codes 1 to 51, three to a row: code, postal abbreviation, name; a star after
// the name marks exactly the states without an income tax routine.
TEST(Readme, StateCodesAreTheProgramsStates) {
  std::vector<bool> seen(52, false);
  for (const Row& r : table("### State codes")) {
    ASSERT_EQ(r.size() % 3, 0u);
    for (std::size_t k = 0; k < r.size(); k += 3) {
      ASSERT_TRUE(is_number(r[k])) << r[k];
      const int code = std::stoi(r[k]);
      ASSERT_TRUE(code >= 1 && code <= 51) << code;
      EXPECT_FALSE(seen[static_cast<std::size_t>(code)]) << "code " << code << " twice";
      seen[static_cast<std::size_t>(code)] = true;
      const StateCode& s = kStateCodes[static_cast<std::size_t>(code)];
      std::string name = r[k + 2];
      const bool star = name.ends_with(" *");
      if (star) name.resize(name.size() - 2);
      EXPECT_EQ(r[k + 1], s.postal) << "code " << code;
      EXPECT_EQ(name, s.name) << "code " << code;
      EXPECT_EQ(star, s.routine == nullptr) << "code " << code;
    }
  }
  for (int code = 1; code <= 51; ++code) EXPECT_TRUE(seen[static_cast<std::size_t>(code)]) << "code " << code;
}

// The README's first command runs the calculator on examples/basic.csv and
// shows what it prints: the block after "The first command prints" is that
// output, byte for byte.
TEST(Readme, QuickStartOutputIsWhatTheExamplePrints) {
  std::ifstream f(VORPEL_SOURCE_DIR "/README.md");
  ASSERT_TRUE(f.good()) << "README.md not found";
  std::string line, block;
  bool after = false, in = false, done = false;
  while (!done && std::getline(f, line)) {
    if (line.starts_with("The first command prints")) after = true;
    if (!after || !line.starts_with("```")) {
      if (in) block += line + "\n";
      continue;
    }
    done = in;
    in = !in;
  }
  ASSERT_TRUE(done) << "no output block after \"The first command prints\"";
  std::ifstream ex(VORPEL_SOURCE_DIR "/examples/basic.csv");
  ASSERT_TRUE(ex.good()) << "examples/basic.csv not found";
  std::stringstream input;
  input << ex.rdbuf();
  const auto run = testing::run_text(input.str());
  EXPECT_EQ(run.stop, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, block);
}

}  // namespace
}  // namespace vorpel
