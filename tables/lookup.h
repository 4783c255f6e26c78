#pragma once
#include <source_location>

#include "core/year_table.h"

namespace vorpel {

// A table index other than the year (a filing status, a number of children)
// outside its range: a reported failure naming the table, the index, its value
// and the place of the lookup.
[[noreturn]] void index_fault(const char* table, const char* index, int value, int lo, int hi,
                              const std::source_location& where);

// The checks of the accessors whose bounds are narrower than the row table
// they read (a table that starts later or ends earlier than its neighbours).
constexpr void check_year(const char* table, int year, int first, int last,
                          const std::source_location& where) {
  if (year < first || year > last) year_fault(table, year, first, last, where);
}

constexpr void check_index(const char* table, const char* index, int value, int lo, int hi,
                           const std::source_location& where) {
  if (value < lo || value > hi) index_fault(table, index, value, lo, hi, where);
}

}  // namespace vorpel
