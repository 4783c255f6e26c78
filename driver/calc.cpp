#include "driver/calc.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>

#include "core/list_line.h"
#include "core/diag.h"
#include "driver/dump.h"
#include "driver/raised_item.h"
#include "federal/nlaw.h"
#include "federal/payroll.h"
#include "state/statax.h"

namespace vorpel {

namespace {
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }
bool same_bits(double a, double b) { return bits(a) == bits(b); }

// The first pass of a calculation, with no state tax fed back yet, is the
// same for every state of a record: the federal calculation is a function of
// the record, the law year and the policy switches (xndx aside: it is set by
// the calculation), and of the state code it reads only whether it is Alaska
// or Hawaii (their poverty lines, chosen by the code truncated to an
// integer). So the loop over all states computes it once per deduction choice
// and increment, and takes it from here after.
double state_class(double state) {
  const double code = std::trunc(state);
  return code == 2 || code == 12 ? code : 0;
}

// What tells the first passes of one record apart: within a record the state
// loop and the calculation driver change only the deduction choice, the state
// and local tax fed back, the raised item with the wages and the household
// income that follow it, and the state code; the switches hold for the record.
std::array<std::uint64_t, FirstPasses::kKeyWords> key_of(const Run& run, const TaxUnit& d,
                                                        int lawyr) {
  const int mtr = run.mtr >= 1 && run.mtr <= TaxUnit::kSlots ? raised_slot(run.mtr) : 0;
  // The words that tell the passes of a record apart most often come first.
  return {bits(d[U::ided]),
          bits(mtr != 0 ? d.at(mtr) : 0.0),
          bits(state_class(d[U::state])),
          bits(d[U::hy]),
          bits(d[U::wages]),
          bits(d[U::pwages]),
          bits(d[U::swages]),
          bits(d[U::sttax]),
          static_cast<std::uint64_t>(mtr),
          static_cast<std::uint64_t>(static_cast<std::uint32_t>(lawyr))};
}

// The federal result of the first pass: one kept, read where it is (run.comnew
// is left as it was), or a new calculation in run.comnew.
FedResult& first_pass(Run& run, const Calculators& calc, TaxUnit& data, int lawyr) {
  FirstPasses& fp = run.first_passes;
  const auto key = key_of(run, data, lawyr);
  ++fp.clock;
  for (FirstPasses::Entry& e : fp.entries) {
    if (e.used && same_key(e.key, key)) {
      e.stamp = fp.clock;
      run.psubr.xndx = e.xndx;
      run.alm.almsp = e.almsp;
      return e.comnew;
    }
  }
  const unsigned long long written = run.out.written() + run.err.written();
  calc.nlaw(run, data, lawyr);
  // A calculation that wrote a message must write it again when repeated.
  if (run.out.written() + run.err.written() != written) return run.comnew;
  // Kept in a free entry, else in place of the one used longest ago.
  FirstPasses::Entry* oldest = &fp.entries[0];
  for (FirstPasses::Entry& e : fp.entries) {
    if (!e.used) {
      oldest = &e;
      break;
    }
    if (e.stamp < oldest->stamp) oldest = &e;
  }
  FirstPasses::Entry& e = *oldest;
  e.used = true;
  e.stamp = fp.clock;
  e.key = key;
  e.comnew = run.comnew;
  e.xndx = run.psubr.xndx;
  e.almsp = run.alm.almsp;
  return run.comnew;
}

// Points the run at a federal result kept apart for the state calculation of
// a pass, as long as it lives.
class FederalPass {
 public:
  FederalPass(Run& run, const FedResult& fed) : run_(run) {
    if (&fed != &run.comnew) run.federal_pass = &fed;
  }
  FederalPass(const FederalPass&) = delete;
  FederalPass& operator=(const FederalPass&) = delete;
  ~FederalPass() { run_.federal_pass = nullptr; }

 private:
  Run& run_;
};

}  // namespace

const Calculators& Calculators::real() {
  static const Calculators c{&vorpel::nlaw, &vorpel::statax, &vorpel::saletx, &vorpel::sstax,
                             true};
  return c;
}

void tcalc(Run& run, const Calculators& calc, TaxUnit& data, int lawyr) {
  if (data[U::mstat] == 0) return;  // no return: nothing is calculated
  const double itmopt = run.psubr.extnd[ext::itmopt];
  const bool negative_id = data[U::vorpelid] < 0;
  if (negative_id) ListLine(run.out).t("extnd51").d(itmopt).end();
  double taxitm = 0;
  double taxstd = 0;
  // What the itemizing run leaves, to be put back when it stands: with
  // calculators that are functions of the record, run again it would compute
  // the same again. Kept only when the run wrote nothing (a message or
  // diagnostic must be written by each run).
  ItemizedRun& itm = run.itemized_run;
  itm.kept = false;
  if (itmopt == 0 || itmopt == 1) {
    const unsigned long long before = run.out.written() + run.err.written();
    data[U::ided] = -1;
    tcalc2(run, calc, data, lawyr);
    taxitm = run.comnew[F::tax] + run.comnew[F::statax];
    if (calc.pure && itmopt == 0 && !negative_id && run.psubr.extnd[ext::dumpid] == 0 &&
        run.out.written() + run.err.written() == before) {
      itm.kept = true;
      itm.comnew = run.comnew;
      itm.calc = run.calc;
      itm.sttax = data[U::sttax];
      itm.xndx = run.psubr.xndx;
      itm.almsp = run.alm.almsp;
    }
  }
  if (itmopt == 0 || itmopt == 2) {
    data[U::ided] = -2;
    tcalc2(run, calc, data, lawyr);
    taxstd = run.comnew[F::tax] + run.comnew[F::statax];
  }
  // On a tie the standard-deduction run stands.
  if (itmopt == 0 && taxstd > taxitm) {
    data[U::ided] = -1;
    if (itm.kept) {
      run.comnew = itm.comnew;
      run.calc = itm.calc;
      data[U::sttax] = itm.sttax;
      run.psubr.xndx = itm.xndx;
      run.alm.almsp = itm.almsp;
    } else {
      tcalc2(run, calc, data, lawyr);
    }
  }
  if (negative_id) {
    ListLine(run.out).t("itm,std").d(taxitm).d(taxstd).end();
    ListLine(run.out).t("d4 c24 ").d(data[U::ided]).d(run.comnew[F::deduc]).end();
  }
}

void tcalc2(Run& run, const Calculators& calc, TaxUnit& data, int lawyr) {
  data[U::sttax] = 0;
  int lawst = lawyr + static_cast<int>(run.psubr.extnd[ext::stlawoff]);
  const double id = data[U::vorpelid];
  // A pass whose state-and-local tax deduction is, bit for bit, the one the
  // previous pass used repeats that pass exactly (the calculators read
  // nothing else that changes between passes), so the remaining passes are
  // skipped. Not when anything is being written: a diagnostic record or a
  // message must appear once per pass as before.
  const bool quiet = id >= 0 && run.psubr.extnd[ext::dumpid] == 0;
  const unsigned long long out_before = run.out.written() + run.err.written();
  double used_sttax = 0;
  // The federal result of the pass: run.comnew, or a first pass kept apart
  // (copied into run.comnew only if it stays the last pass).
  FedResult* fed = &run.comnew;
  for (int i = 1; i <= 3; ++i) {
    if (i > 1 && quiet && same_bits(data[U::sttax], used_sttax) &&
        run.out.written() + run.err.written() == out_before) {
      break;
    }
    used_sttax = data[U::sttax];
    if (id <= -1) ListLine(run.msg()).t(" call nlaw iteration ").i(i).end();
    if (i == 1 && quiet && calc.pure && run.share_first_passes) {
      fed = &first_pass(run, calc, data, lawyr);
    } else {
      calc.nlaw(run, data, lawyr);
      fed = &run.comnew;
    }
    if (id <= -1) {
      ListLine(run.msg()).t("back from nlaw ").d(run.comnew[F::tax]).d(run.comnew[F::deduc]).end();
    }
    (*fed)[F::statax] = 0;
    run.calc = StateBlock{};
    if (data[U::state] != 0) {
      const FederalPass pass(run, *fed);
      calc.statax(run, data, lawst, *fed);
      if (id <= -2) ListLine(run.out).t("back from statax").d((*fed)[F::statax]).end();
      // The state-and-local tax deduction of the next pass: the state income
      // tax or, when larger, the general sales tax estimate.
      data[U::sttax] = std::max({calc.saletx(run, data, lawst), (*fed)[F::statax], 0.0});
    }
    if (id <= -3) {
      ListLine(run.msg()).t("data and comnew after calculation i=").i(i).end();
      write_record_dump(run.msg(), data, run.comnew, 10);
      write_state_block(run.msg(), run.calc, 10);
    }
  }
  if (fed != &run.comnew) run.comnew = *fed;
  calc.sstax(run, data, lawyr);
  if (id <= -2) write_record_dump(run.err, data, run.comnew, 10);
  if (id == -19) {
    if (Out* f = diag_file(run, 19)) {
      ListLine l19(*f);
      for (int s = 1; s <= 255; ++s) l19.d(data.at(s));
      l19.end();
      ListLine l19c(*f);
      for (int s = 1; s <= 255; ++s) l19c.d(run.comnew.at(s));
      l19c.end();
    }
  }
}

}  // namespace vorpel
