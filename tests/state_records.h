#pragma once
// Records through the whole program for the amounts they give: the records
// of a table, under one header, are run as one input file and the output
// columns named (column 5, the state income tax after credits, for the state
// tables) are compared, to the cent, with the amounts derived by hand from
// the law.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "driver_testutil.h"
#include "state_case.h"

namespace vorpel::testing {

// A record and the output columns it must give (counted from 1, as the
// README numbers them), each as written: two decimals, no leading zero.
struct ColumnsRecord {
  const char* name;
  const char* values;  // the header's columns, blank-separated, vorpelid and idtl excluded
  std::vector<std::pair<std::size_t, const char*>> columns;
};

// header: the column names, blank-separated, without vorpelid and idtl. The
// rows run as one input file at output level 2.
inline void check_record_columns(const std::string& header,
                                 const std::vector<ColumnsRecord>& rows) {
  std::string in = "vorpelid " + header + " idtl\n";
  int id = 0;
  for (const ColumnsRecord& r : rows) in += std::to_string(++id) + " " + r.values + " 2\n";
  const Ended e = run_text(in);
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = records(e.out);
  ASSERT_EQ(rec.size(), rows.size()) << e.out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const auto& [column, want] : rows[i].columns) {
      ASSERT_GE(rec[i].size(), column) << rows[i].name;
      EXPECT_EQ(rec[i][column - 1], want) << rows[i].name << ", column " << column;
    }
  }
}

struct StateRecord {
  const char* name;
  const char* values;  // the header's columns, blank-separated, vorpelid and idtl excluded
  const char* siitax;  // the state tax as written: two decimals, no leading zero
};

// Column 5, the state income tax after credits, of each record.
inline void check_state_records(const std::string& header, const std::vector<StateRecord>& rows) {
  std::vector<ColumnsRecord> columns;
  for (const StateRecord& r : rows) columns.push_back({r.name, r.values, {{5, r.siitax}}});
  check_record_columns(header, columns);
}

}  // namespace vorpel::testing
