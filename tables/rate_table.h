#pragma once
// The common layout of the federal rate-schedule tables, of every law year.
//
// A table holds three schedules (single, joint, head of household) one after
// another. Each schedule opens with a zero row (top 0, rate 0) and then has
// one row per bracket in rising order: row j covers incomes above toptab(j-1)
// up to and including toptab(j), at the marginal rate tmrtab(j). The last row
// of a schedule has an effectively infinite top, so every income falls into
// some bracket. ibeg(n) is the zero row of schedule n (1 single, 2 joint,
// 3 head of household) and iend(n) its last row. Where a table holds it,
// acctab(j) is the tax of the schedule at toptab(j-1), the tax at the bottom
// of the bracket of row j. Rows are numbered from 1, as the law's tables
// count them.
//
// One table of 1977 (applied to taxable income without the zero-bracket
// amount) has no zero rows: ibeg(n) is then the first bracket of schedule n
// and acctab is exactly as long as toptab.
#include <array>
#include <initializer_list>
#include <source_location>
#include <span>
#include <string>

#include "core/arith.h"
#include "core/stop.h"

namespace vorpel {

// The open top of a schedule's last bracket: 1e29 as a single-precision value.
inline constexpr double kOpenTop = S(1e29f);

// One schedule as the law lists it: the tops of its closed brackets in rising
// order, one rate per bracket (the open last one included), and, where the
// table holds it, the tax at the bottom of each bracket (0 for the first).
struct Schedule {
  std::initializer_list<double> tops;
  std::initializer_list<double> rates;
  std::initializer_list<double> acc = {};
  double open_top = kOpenTop;
};

// One stored row of a schedule: the bracket's top, its marginal rate and the
// tax at its bottom (0 where the table holds no such tax).
struct RateRow {
  double top = 0;
  double tmr = 0;
  double acc = 0;
};

// Storage order of the three schedules: the oldest tables store them single,
// joint, head of household; from 1979 on they are stored joint, head of
// household, single.
enum class ScheduleOrder { single_joint_head, joint_head_single };

[[noreturn]] inline void rate_table_fault(const char* table, const char* what, int index,
                                          const std::source_location& where) {
  throw Fault(std::string("rate-schedule table ") + table + ": " + what + " " +
                  std::to_string(index) + " outside the table",
              where);
}

template <int N>
class RateTable {
 public:
  static constexpr int rows = N;

  using Where = std::source_location;

  // Checked access by row number: a row outside the table ends the run.
  constexpr double toptab(int j, Where w = Where::current()) const { return top_[row(j, w)]; }
  constexpr double tmrtab(int j, Where w = Where::current()) const { return tmr_[row(j, w)]; }
  constexpr double& toptab(int j, Where w = Where::current()) { return top_[row(j, w)]; }
  constexpr double& tmrtab(int j, Where w = Where::current()) { return tmr_[row(j, w)]; }
  // With zero rows, one entry more than the rows: the last one is the tax at
  // the open top of the last schedule (never read).
  constexpr double acctab(int j, Where w = Where::current()) const {
    if (!has_acctab_) rate_table_fault(name_, "tax below the bracket of row", j, w);
    if (j < 1 || j > acc_rows_) rate_table_fault(name_, "row", j, w);
    return acc_[j - 1];
  }
  constexpr int ibeg(int nfile, Where w = Where::current()) const {
    return beg_[schedule(nfile, w)];
  }
  constexpr int iend(int nfile, Where w = Where::current()) const {
    return end_[schedule(nfile, w)];
  }
  constexpr bool has_acctab() const { return has_acctab_; }
  constexpr const char* name() const { return name_; }

  // Lays out a table from the rows of its three schedules in storage order,
  // opening each schedule with a zero row where zero_rows is set. The entry
  // of acctab at a zero row other than the first, and the extra last entry,
  // stand for the tax at a schedule's open top and are never read: they hold
  // `unread`.
  static constexpr RateTable from_rows(const char* name, ScheduleOrder order,
                                       std::span<const RateRow> first,
                                       std::span<const RateRow> second,
                                       std::span<const RateRow> third, bool has_acctab,
                                       bool zero_rows = true, double unread = kOpenTop) {
    RateTable t;
    t.name_ = name;
    t.has_acctab_ = has_acctab;
    t.acc_rows_ = zero_rows ? N + 1 : N;
    const std::span<const RateRow> s[3] = {first, second, third};
    int j = 0;  // next row, 0-based
    int start[3] = {};
    int end[3] = {};
    for (int k = 0; k < 3; ++k) {
      if (j + static_cast<int>(s[k].size()) + (zero_rows ? 1 : 0) > N)
        throw "more rows than the table has";
      start[k] = j + 1;
      if (zero_rows) {
        t.top_[j] = 0;
        t.tmr_[j] = 0;
        t.acc_[j] = j == 0 ? 0 : unread;
        ++j;
      }
      for (const RateRow& r : s[k]) {
        t.top_[j] = r.top;
        t.tmr_[j] = r.tmr;
        t.acc_[j] = r.acc;
        ++j;
      }
      end[k] = j;
    }
    if (j != N) throw "fewer rows than the table has";
    if (zero_rows) t.acc_[N] = unread;
    if (!has_acctab) t.acc_ = {};
    // Schedule numbers 1 single, 2 joint, 3 head of household.
    if (order == ScheduleOrder::single_joint_head) {
      t.beg_ = {start[0], start[1], start[2]};
      t.end_ = {end[0], end[1], end[2]};
    } else {
      t.beg_ = {start[2], start[0], start[1]};
      t.end_ = {end[2], end[0], end[1]};
    }
    return t;
  }

  // Builds a table with zero rows from its three schedules in storage order.
  static constexpr RateTable build(const char* name, ScheduleOrder order, const Schedule& first,
                                   const Schedule& second, const Schedule& third,
                                   double unread = kOpenTop) {
    const bool has_acctab = first.acc.size() != 0;
    const Schedule* s[3] = {&first, &second, &third};
    std::array<RateRow, N> rows_of[3] = {};
    int count[3] = {};
    for (int k = 0; k < 3; ++k) {
      const Schedule& sc = *s[k];
      if (sc.rates.size() != sc.tops.size() + 1)
        throw "a schedule has one rate per closed bracket plus the open one";
      if ((sc.acc.size() != 0) != has_acctab || (has_acctab && sc.acc.size() != sc.rates.size()))
        throw "every schedule of a table holds the tax at the bottom of each bracket, or none";
      if (has_acctab && *sc.acc.begin() != 0) throw "the tax below the first bracket is 0";
      if (static_cast<int>(sc.rates.size()) + 1 > N) throw "more rows than the table has";
      const double* top = sc.tops.begin();
      const double* acc = sc.acc.begin();
      double below = 0;
      for (const double r : sc.rates) {
        const double tp = top != sc.tops.end() ? *top++ : sc.open_top;
        if (!(tp > below)) throw "bracket tops must rise";
        below = tp;
        rows_of[k][count[k]++] = {tp, r, has_acctab ? *acc++ : 0};
      }
    }
    return from_rows(name, order, std::span(rows_of[0]).first(count[0]),
                     std::span(rows_of[1]).first(count[1]),
                     std::span(rows_of[2]).first(count[2]), has_acctab, true, unread);
  }

 private:
  constexpr int row(int j, const Where& w) const {
    if (j < 1 || j > N) rate_table_fault(name_, "row", j, w);
    return j - 1;
  }
  constexpr int schedule(int nfile, const Where& w) const {
    if (nfile < 1 || nfile > 3) rate_table_fault(name_, "schedule number", nfile, w);
    return nfile - 1;
  }

  const char* name_ = "";

  std::array<double, N> top_{};
  std::array<double, N> tmr_{};
  std::array<double, N + 1> acc_{};  // acc_rows_ entries in use
  std::array<int, 3> beg_{};
  std::array<int, 3> end_{};
  int acc_rows_ = N + 1;
  bool has_acctab_ = false;
};

}  // namespace vorpel
