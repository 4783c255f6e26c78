#pragma once
#include <array>
#include <initializer_list>
#include <source_location>
#include <string>

#include "core/stop.h"

namespace vorpel {

// One row of a year table: the years from..to (inclusive) share one value.
template <class T>
struct YearRun {
  int from;
  int to;
  T value;
};

[[noreturn]] void year_fault(const char* table, int year, int first, int last,
                             const std::source_location& where);

// A constant table indexed by year, First..Last in the type. It is built from
// runs of years, in the shape the law gives it, and must cover every year of
// its range exactly once, in order (checked at compile time for a constexpr
// table). A lookup outside the range is a reported failure naming the table,
// the year and the place of the lookup; never a neighbouring year.
template <int First, int Last, class T = double>
class YearTable {
  static_assert(First <= Last);

 public:
  static constexpr int first = First;
  static constexpr int last = Last;

  constexpr YearTable(const char* name, std::initializer_list<YearRun<T>> runs) : name_(name) {
    int next = First;
    for (const auto& r : runs) {
      if (r.from != next || r.to < r.from || r.to > Last)
        throw "year table rows must cover the range in order, each year once";
      for (int y = r.from; y <= r.to; ++y) v_[y - First] = r.value;
      next = r.to + 1;
    }
    if (next != Last + 1) throw "year table does not reach its last year";
  }

  constexpr const T& operator()(
      int year, std::source_location where = std::source_location::current()) const {
    if (year < First || year > Last) year_fault(name_, year, First, Last, where);
    return v_[year - First];
  }

  static constexpr bool covers(int year) { return year >= First && year <= Last; }
  constexpr const char* name() const { return name_; }

 private:
  const char* name_;
  std::array<T, Last - First + 1> v_{};
};

}  // namespace vorpel
