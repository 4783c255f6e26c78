#pragma once
// The common layout of the federal rate-schedule tables of 1987 on (the
// tables of 1960 to 1986, tables/schedules_1960_1986.h, are assembled in the
// same layout by their own builder).
//
// A table holds three schedules (single, joint, head of household) one after
// another. Each schedule opens with a zero row (top 0, rate 0) and then has
// one row per bracket in rising order: row j covers incomes above toptab(j-1)
// up to and including toptab(j), at the marginal rate tmrtab(j). The last row
// of a schedule has an effectively infinite top, so every income falls into
// some bracket. ibeg(n) is the zero row of schedule n (1 single, 2 joint,
// 3 head of household). Where a table holds it, acctab(j) is the tax of the
// schedule at toptab(j-1), the tax at the bottom of the bracket of row j.
// Rows are numbered from 1, as the law's tables count them.
#include <array>
#include <initializer_list>
#include <source_location>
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
  // One entry more than the rows: the last one is the tax at the open top of
  // the last schedule (never read).
  constexpr double acctab(int j, Where w = Where::current()) const {
    if (!has_acctab_) rate_table_fault(name_, "tax below the bracket of row", j, w);
    if (j < 1 || j > N + 1) rate_table_fault(name_, "row", j, w);
    return acc_[j - 1];
  }
  constexpr int ibeg(int nfile, Where w = Where::current()) const {
    if (nfile < 1 || nfile > 3) rate_table_fault(name_, "schedule number", nfile, w);
    return beg_[nfile - 1];
  }
  constexpr bool has_acctab() const { return has_acctab_; }
  constexpr const char* name() const { return name_; }

  // Builds a table from its three schedules in storage order. The entry of
  // acctab at a zero row other than the first, and the extra last entry,
  // stand for the tax at a schedule's open top and are never read: they hold
  // `unread`.
  static constexpr RateTable build(const char* name, ScheduleOrder order, const Schedule& first,
                                   const Schedule& second, const Schedule& third,
                                   double unread = kOpenTop) {
    RateTable t;
    t.name_ = name;
    t.has_acctab_ = first.acc.size() != 0;
    const Schedule* s[3] = {&first, &second, &third};
    int j = 0;  // next row, 0-based
    int zero[3] = {};
    for (int k = 0; k < 3; ++k) {
      const Schedule& sc = *s[k];
      if (sc.rates.size() != sc.tops.size() + 1)
        throw "a schedule has one rate per closed bracket plus the open one";
      if ((sc.acc.size() != 0) != t.has_acctab_ ||
          (t.has_acctab_ && sc.acc.size() != sc.rates.size()))
        throw "every schedule of a table holds the tax at the bottom of each bracket, or none";
      if (t.has_acctab_ && *sc.acc.begin() != 0) throw "the tax below the first bracket is 0";
      if (j + static_cast<int>(sc.rates.size()) + 1 > N) throw "more rows than the table has";
      zero[k] = j + 1;
      t.top_[j] = 0;
      t.tmr_[j] = 0;
      t.acc_[j] = j == 0 ? 0 : unread;
      ++j;
      const double* top = sc.tops.begin();
      const double* acc = sc.acc.begin();
      double below = 0;
      for (const double r : sc.rates) {
        const double tp = top != sc.tops.end() ? *top++ : sc.open_top;
        if (!(tp > below)) throw "bracket tops must rise";
        below = tp;
        t.top_[j] = tp;
        t.tmr_[j] = r;
        if (t.has_acctab_) t.acc_[j] = *acc++;
        ++j;
      }
    }
    if (j != N) throw "fewer rows than the table has";
    t.acc_[N] = unread;
    if (!t.has_acctab_) t.acc_ = {};
    // Schedule numbers 1 single, 2 joint, 3 head of household.
    if (order == ScheduleOrder::single_joint_head) {
      t.beg_ = {zero[0], zero[1], zero[2]};
    } else {
      t.beg_ = {zero[2], zero[0], zero[1]};
    }
    return t;
  }

 private:
  constexpr int row(int j, const Where& w) const {
    if (j < 1 || j > N) rate_table_fault(name_, "row", j, w);
    return j - 1;
  }

  const char* name_ = "";

  std::array<double, N> top_{};
  std::array<double, N> tmr_{};
  std::array<double, N + 1> acc_{};
  std::array<int, 3> beg_{};
  bool has_acctab_ = false;
};

}  // namespace vorpel
