#pragma once
// What every state routine shares: its signature, the bracket-table tax, the
// threshold-table lookups and the small selectors.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/arith.h"
#include "core/run.h"
#include "core/year_table.h"

namespace vorpel {

// A state routine: the income tax of one state under state law year law
// (1977 to 2021). data and comnew are the tax-unit record and the federal
// result record the dispatcher hands it (deflated copies when the law year was
// capped); a routine that needs to change an item (for instance before a
// federal recalculation) does so in a copy of its own. calc is the run's state
// result block, preset by the dispatcher; the routine fills the members its
// law has and sets calc.rt to 0 first. The result is the state tax in dollars
// of law (deflated dollars when the year was capped), negative when
// refundable credits exceed the tax.
using StateRoutine = double (*)(Run& run, const TaxUnit& data, const FedResult& comnew, int law,
                                StateBlock& calc);

// One row of a bracket table (upper bound in dollars, rate in percent) or of
// a threshold table (threshold, value).
struct Row {
  double bound;
  double value;
};

// The rows of a bracket or threshold table, read like a span of rows. A table
// made from Brackets (below) also carries what the bracket tax needs ahead:
// the rate of each row as a fraction and the tax at the bottom of each
// bracket.
class Table {
 public:
  constexpr Table() = default;
  constexpr Table(std::span<const Row> rows) : rows_(rows) {}
  template <std::size_t N>
  constexpr Table(const Row (&rows)[N]) : rows_(rows) {}
  template <std::size_t N>
  constexpr Table(const std::array<Row, N>& rows) : rows_(rows) {}
  constexpr Table(const Row* rows, std::size_t n) : rows_(rows, n) {}
  constexpr Table(std::span<const Row> rows, const double* rates, const double* sums)
      : rows_(rows), rates_(rates), sums_(sums) {}

  constexpr std::size_t size() const { return rows_.size(); }
  constexpr bool empty() const { return rows_.empty(); }
  constexpr const Row& operator[](std::size_t i) const { return rows_[i]; }
  constexpr const Row& back() const { return rows_.back(); }
  constexpr auto begin() const { return rows_.begin(); }
  constexpr auto end() const { return rows_.end(); }
  // The first n rows: their sums are the first of the table's.
  constexpr Table first(std::size_t n) const { return Table(rows_.first(n), rates_, sums_); }

  // Of a Brackets table, else null: rates()[i] is the rate of row i as a
  // fraction, sums()[i] the tax at the bottom of bracket i (i from 1) and
  // sums()[size()] the tax at the last top.
  constexpr const double* rates() const { return rates_; }
  constexpr const double* sums() const { return sums_; }

 private:
  std::span<const Row> rows_;
  const double* rates_ = nullptr;
  const double* sums_ = nullptr;
};

// The open top of the state tables: the single-precision 1e20.
inline constexpr double kOpenTop = S(1e20f);

// Data checks of the constant tables (static_assert them where a table is
// defined): bracket tops never fall (look2 reports a falling top), and the
// thresholds of a threshold table rise (tablk and tablki report one that
// does not).
constexpr bool tops_rise(Table t) {
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (t[i - 1].bound > t[i].bound) return false;
  }
  return true;
}
constexpr bool thresholds_rise(Table t) {
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (t[i - 1].bound >= t[i].bound) return false;
  }
  return true;
}

namespace bracket_detail {

// A row that look2 reports when it passes it: a top below the one before, or
// a rate that looks like a fraction (row 0 is never checked).
constexpr bool suspect(Table t, std::size_t i) {
  return (t[i - 1].bound > t[i].bound || t[i].value < S(0.1f)) && t[i].value > 0;
}

// Where an income y1 (0 or more, the scale and the split already applied)
// falls in a bracket table: the tax of the full brackets below it, the income
// above their top, and the rate of its bracket (an income at a top is in the
// next bracket; above the last top the last row's rate). The bracket sum is
// tax + left * rate.
struct Reach {
  double tax, left, rate;
};

// Row by row, as the law computes it: each full bracket adds its width times
// its rate. warn(i) for each suspect row passed on the way.
template <class Warn>
constexpr Reach walk(Table t, double y1, Warn warn) {
  double rate = t[0].value / 100;
  if (t[0].bound > y1) return {0, y1, rate};
  double tax = t[0].bound * t[0].value / 100;
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (suspect(t, i)) warn(i);
    const double left = y1 - t[i - 1].bound;
    rate = t[i].value / 100;
    if (t[i].bound > y1) return {tax, left, rate};
    tax = tax + (t[i].bound - t[i - 1].bound) * rate;
  }
  return {tax, y1 - t.back().bound, rate};
}

// The same from the rates and sums of a Brackets table: only the search is
// left.
constexpr Reach reach(Table t, double y1) {
  const std::size_t n = t.size();
  std::size_t i = 0;
  while (i < n && !(t[i].bound > y1)) ++i;
  if (i == 0) return {0, y1, t.rates()[0]};
  if (i == n) return {t.sums()[n], y1 - t[n - 1].bound, t.rates()[n - 1]};
  return {t.sums()[i], y1 - t[i - 1].bound, t.rates()[i]};
}

constexpr bool same_bits(const Reach& a, const Reach& b) {
  return std::bit_cast<std::uint64_t>(a.tax) == std::bit_cast<std::uint64_t>(b.tax) &&
         std::bit_cast<std::uint64_t>(a.left) == std::bit_cast<std::uint64_t>(b.left) &&
         std::bit_cast<std::uint64_t>(a.rate) == std::bit_cast<std::uint64_t>(b.rate);
}

}  // namespace bracket_detail

// A constant bracket table whose rates as fractions and running sums (the tax
// at the bottom of each bracket) are computed when the program is compiled,
// in the order of operations of the row-by-row sum, so that the bracket tax
// from them is the same to the bit; the compiler also checks that at, just
// below and just above every top and between the tops. A table that look2
// would report (a falling top, a rate that looks like a fraction) does not
// compile as Brackets: such a table stays plain rows. Use it as a Table.
template <std::size_t N>
class Brackets {
  static_assert(N >= 1);

 public:
  constexpr Brackets(const Row (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) rows_[i] = rows[i];
    prepare();
  }
  constexpr Brackets(const std::array<Row, N>& rows) : rows_(rows) { prepare(); }

  constexpr operator Table() const { return Table(rows_, rates_.data(), sums_.data()); }
  // The rows, as the plain table they were made from.
  constexpr const std::array<Row, N>& rows() const { return rows_; }
  constexpr operator const std::array<Row, N>&() const { return rows_; }
  constexpr std::size_t size() const { return N; }
  constexpr const Row& operator[](std::size_t i) const { return rows_[i]; }
  constexpr const Row& back() const { return rows_.back(); }
  constexpr auto begin() const { return rows_.begin(); }
  constexpr auto end() const { return rows_.end(); }

 private:
  constexpr void prepare() {
    const Table plain(rows_);
    for (std::size_t i = 0; i < N; ++i) {
      if (i > 0 && bracket_detail::suspect(plain, i))
        throw "a top below the one before or a rate below 0.1 percent: keep the table as rows";
      rates_[i] = rows_[i].value / 100;
    }
    sums_[1] = rows_[0].bound * rows_[0].value / 100;
    for (std::size_t i = 1; i < N; ++i) {
      sums_[i + 1] = sums_[i] + (rows_[i].bound - rows_[i - 1].bound) * rates_[i];
    }
    const auto agree = [&](double y1) {
      const auto no_warning = [](std::size_t) {};
      return bracket_detail::same_bits(bracket_detail::walk(plain, y1, no_warning),
                                       bracket_detail::reach(*this, y1));
    };
    bool ok = agree(0);
    for (std::size_t i = 0; i < N; ++i) {
      const double top = rows_[i].bound;
      const double below = i == 0 ? 0 : rows_[i - 1].bound;
      ok = ok && agree(top) && agree(top + 0.01) && agree((below + top) / 2);
      if (top >= 0.01) ok = ok && agree(top - 0.01);
    }
    if (!ok) throw "the running sums differ from the row-by-row sum";
  }

  std::array<Row, N> rows_{};
  std::array<double, N> rates_{};
  std::array<double, N + 1> sums_{};
};

// The rows of a bracket table with the rate of its top bracket replaced.
template <std::size_t N>
constexpr std::array<Row, N> with_top_rate(const Brackets<N>& table, double rate) {
  std::array<Row, N> rows = table.rows();
  rows[N - 1].value = rate;
  return rows;
}
template <std::size_t N>
Brackets(const Row (&)[N]) -> Brackets<N>;
template <std::size_t N>
Brackets(const std::array<Row, N>&) -> Brackets<N>;

// Tax of income y by the bracket table (every top times the bracket scale
// factor aif, > 0). The integer part of data2 selects income splitting: 2 or
// 5 tax the couple as twice the tax of half the income; any other value taxes
// the whole income. rt receives the rate of the bracket reached, a fraction;
// an income exactly at a top reports the next bracket's rate. A falling top or
// a rate that looks like a fraction writes a diagnostic line to standard error
// naming the record of data and goes on.
double look2(Run& run, Table table, double y, double aif, double data2, double& rt,
             const TaxUnit& data);

// look2 with data2 made positive; for data2 = -2 (integer part) also taxes each
// spouse separately (the higher earner's wages plus half the other income, the
// rest to the other spouse) and keeps the lower of the two taxes, rt as
// lower_of_joint_and_shares sets it.
double look(Run& run, Table table, double y, double aif, double data2, double& rt,
            const TaxUnit& data);

// One spouse's share of a couple's taxable income taxed as a return of its
// own: the share, its tax and the rate of its bracket reached.
struct ShareTax {
  double income;
  double tax;
  double rate;
};

// The rate of a couple taxed as two separate returns: that of the larger
// share (h's on a tie).
double larger_share_rate(const ShareTax& h, const ShareTax& w);

// A couple taxed on its joint return (tax joint, its bracket rate in rt) and
// again as two separate returns of its shares: the lower tax stands. rt ends
// as the rate of the return's last dollar: the joint return's when it stands,
// else larger_share_rate.
double lower_of_joint_and_shares(double joint, const ShareTax& h, const ShareTax& w, double& rt);

// The value of the class the amount y falls in: row j covers the amounts from
// the threshold of row j-1 up to but excluding that of row j; at or above the
// last threshold the last row's value. Thresholds that do not rise are
// reported on standard output (with the state code of data).
double tablk(Run& run, Table table, double y, const TaxUnit& data);

// The value of the first class whose top (the top itself included) holds
// the amount y; past every top the last class's. For a limit of the law "up
// to X" on an income, pass the income to the cent (to_cent).
double class_up_to(Table table, double y);

// Linear interpolation between the values of neighbouring classes; below the
// first threshold the first value, in and above the last class the last value
// (not interpolated). The switch tabstep turns the interpolation off.
double tablki(Run& run, Table table, double y, const TaxUnit& data);

// b for a married filing-status code (2, 3, 6), a for any other.
constexpr double sorm(int mart, double a, double b) {
  return mart == 2 || mart == 3 || mart == 6 ? b : a;
}

// real when logic holds, else 0.
constexpr double xif(bool logic, double real) { return logic ? real : 0; }

// 1 when the unit rents: property tax below 1 and rent paid above 0.
constexpr double renter(const TaxUnit& data) {
  return data[U::proptax] < 1 && data[U::rentpaid] > 0 ? 1 : 0;
}

// The income by which a property tax, renter or low-income credit falls: the
// household income (or other income) the law counts, never below 0. A loss
// that takes the sum of the items below 0 leaves the household with the
// credit of an income of 0, never a larger one; so a credit on the property
// tax and rent above a share of this income is never more than they are, and
// none without them.
constexpr double credit_income(double income) { return income > 0 ? income : 0; }

// Other income (input nonprop: the record's adjustment othadj with its sign
// turned), which the household income of the record (hy) leaves out. A state
// whose household income counts it, as federal adjusted gross income does,
// adds it: household_income_with_other, where a negative amount (an
// adjustment to income) lowers the sum.
constexpr double other_income(const TaxUnit& data) { return -data[U::othadj]; }
constexpr double household_income_with_other(const TaxUnit& data) {
  return data[U::hy] + other_income(data);
}

// Federal amounts under other assumptions. A state routine that runs the
// federal calculator (nlaw) or the earned income credit (eitcr) again keeps
// one of these alive around the call: the federal calculators write the run's
// federal result record and the working values xndx and almsp, and this puts
// all three back as the federal pass left them when it goes out of scope.
// Take what the recalculation gives from run.comnew (or copy it into a scratch
// record) before that.
class KeepFederal {
 public:
  // The federal calculators read the pass's federal result from the run's
  // record: one kept apart is put there for the time, and the run's record
  // gets back what it held before.
  explicit KeepFederal(Run& run)
      : run_(run),
        comnew_(run.comnew),
        xndx_(run.psubr.xndx),
        almsp_(run.alm.almsp),
        federal_pass_(run.federal_pass) {
    if (federal_pass_ != nullptr) {
      run.comnew = *federal_pass_;
      run.federal_pass = nullptr;
    }
  }
  KeepFederal(const KeepFederal&) = delete;
  KeepFederal& operator=(const KeepFederal&) = delete;
  ~KeepFederal() {
    run_.comnew = comnew_;
    run_.psubr.xndx = xndx_;
    run_.alm.almsp = almsp_;
    run_.federal_pass = federal_pass_;
  }

 private:
  Run& run_;
  FedResult comnew_;
  double xndx_;
  double almsp_;
  const FedResult* federal_pass_;
};

// The federal result record the federal calculator gives for data under law
// year lawyr, computed into scratch; the run's records are left as they were.
void federal_recalc(Run& run, TaxUnit& data, int lawyr, FedResult& scratch);

}  // namespace vorpel
