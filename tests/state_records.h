#pragma once
// Records through the whole program for the state tax they give: the records
// of a table, under one header, are run as one input file and column 5 (the
// state income tax after credits, to the cent) is compared with the amount
// derived by hand from the state's law.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "driver_testutil.h"
#include "state_case.h"

namespace vorpel::testing {

struct StateRecord {
  const char* name;
  const char* values;  // the header's columns, blank-separated, vorpelid and idtl excluded
  const char* siitax;  // the state tax as written: two decimals, no leading zero
};

// header: the column names, blank-separated, without vorpelid and idtl.
inline void check_state_records(const std::string& header, const std::vector<StateRecord>& rows) {
  std::string in = "vorpelid " + header + " idtl\n";
  int id = 0;
  for (const StateRecord& r : rows) in += std::to_string(++id) + " " + r.values + " 2\n";
  const Ended e = run_text(in);
  ASSERT_EQ(e.stop, 0) << e.out << e.err;
  const auto rec = records(e.out);
  ASSERT_EQ(rec.size(), rows.size()) << e.out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_GE(rec[i].size(), 5u) << rows[i].name;
    EXPECT_EQ(rec[i][4], rows[i].siitax) << rows[i].name;
  }
}

}  // namespace vorpel::testing
