#pragma once
// What every state routine shares: its signature, the bracket-table tax, the
// threshold-table lookups and the small selectors.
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
using Table = std::span<const Row>;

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
// rest to the other spouse) and keeps the lower of the two taxes. rt is that
// of the last bracket lookup (the higher-income spouse's in the alternative).
double look(Run& run, Table table, double y, double aif, double data2, double& rt,
            const TaxUnit& data);

// The value of the class the amount y falls in: row j covers the amounts from
// the threshold of row j-1 up to but excluding that of row j; at or above the
// last threshold the last row's value. Thresholds that do not rise are
// reported on standard output (with the state code of data).
double tablk(Run& run, Table table, double y, const TaxUnit& data);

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

// Federal amounts under other assumptions. A state routine that runs the
// federal calculator (nlaw) or the earned income credit (eitcr) again keeps
// one of these alive around the call: the federal calculators write the run's
// federal result record and the working values xndx and almsp, and this puts
// all three back as the federal pass left them when it goes out of scope.
// Take what the recalculation gives from run.comnew (or copy it into a scratch
// record) before that.
class KeepFederal {
 public:
  explicit KeepFederal(Run& run)
      : run_(run), comnew_(run.comnew), xndx_(run.psubr.xndx), almsp_(run.alm.almsp) {}
  KeepFederal(const KeepFederal&) = delete;
  KeepFederal& operator=(const KeepFederal&) = delete;
  ~KeepFederal() {
    run_.comnew = comnew_;
    run_.psubr.xndx = xndx_;
    run_.alm.almsp = almsp_;
  }

 private:
  Run& run_;
  FedResult comnew_;
  double xndx_;
  double almsp_;
};

// The federal result record the federal calculator gives for data under law
// year lawyr, computed into scratch; the run's records are left as they were.
void federal_recalc(Run& run, TaxUnit& data, int lawyr, FedResult& scratch);

}  // namespace vorpel
