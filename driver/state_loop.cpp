#include "driver/state_loop.h"

#include <cmath>

#include "core/diag.h"
#include "core/list_line.h"
#include "driver/dump.h"
#include "driver/input_record.h"
#include "driver/output.h"
#include "driver/raised_item.h"
#include "federal/nlaw.h"

namespace vorpel {

namespace {

// The raise of the marginal-rate item: base (a cent, a dollar at output level
// 5), unless the record's amounts are so large that a double resolves too
// little of it. A sum of amounts of magnitude in [2^e, 2^(e+1)) is resolved to
// 2^(e-52); a cent is 41943 such units at e = 30 (about a billion dollars),
// where the taxes still change by the cent's rate to the cent of a percent.
// Above, the raise is base doubled until it is again that many units: a cent
// from 2^31 (about 2.1 billion) on is 2 cents, 4 cents from 2^32, and so on,
// 10.24 dollars from 2^40 (about 1.1 trillion); a dollar is doubled from 2^37
// on. magnitude is the sum of the magnitudes of the record's amounts, which
// no sum of them exceeds.
double rate_raise(double base, double magnitude) {
  if (magnitude < 0x1p31) return base;
  const double least = 0.01 * std::ldexp(1.0, std::ilogb(magnitude) - 30);
  double raise = base;
  while (raise < least) raise *= 2;
  return raise;
}

// Sets the item in slot of data to v, with the copy of it the tax reads:
// the qualified dividends are the dividends.
void set_item(TaxUnit& data, int slot, double v) {
  data.at(slot) = v;
  if (slot == static_cast<int>(U::dividends)) data[U::qualdiv] = v;
}

}  // namespace

StateRange state_range(double state) {
  if (state == -1) return {1, 51};
  if (state == -3) return {1, 10};
  const int code = trunc_int(state);
  return {code, code};
}

void state_loop(Run& run, const Calculators& calc, const RecordRun& rec) {
  TaxUnit& data = run.data;
  const int mtr = run.mtr;
  const int idtl = run.idtl;
  const bool business_mode = run.psubr.extnd[ext::qbimode] > 0;
  const double xid = rec.x[0];

  const auto [first, last] = state_range(rec.state);
  // The federal first pass of a calculation is the same for every state of
  // the record: with several states it is kept for the others.
  run.share_first_passes = last > first;
  run.first_passes.begin_record();
  // Only the marginal rate raises an item.
  const double magnitude = mtr != 0 ? amount_magnitude(rec.x, business_mode) : 0;
  // A raise set by "plan" is taken as it is (but at level 5).
  const double diff = idtl == 5                         ? rate_raise(1.0, magnitude)
                      : run.psubr.extnd[ext::diff] != 0 ? run.psubr.extnd[ext::diff]
                                                        : rate_raise(0.01, magnitude);
  const int slot = raised_slot(mtr);
  const double datamtr = mtr != 0 ? data.at(slot) : 0;
  const double data85 = data[U::pwages];
  const double data86 = data[U::swages];
  const double data159 = data[U::hy];
  const double data11 = data[U::wages];
  if (xid == -1) ListLine(run.out).t("datamtr,mtr ").d(datamtr).i(mtr).end();
  if (xid < 0) ListLine(run.out).t("is,if").i(first).i(last).end();

  // Every item a raise moves, back as the record holds it.
  const auto restore = [&] {
    if (mtr != 0) set_item(data, slot, datamtr);
    data[U::wages] = data11;
    data[U::pwages] = data85;
    data[U::swages] = data86;
    data[U::hy] = data159;
  };

  for (int istate = first; istate <= last; ++istate) {
    restore();
    data[U::state] = istate;

    // Base run.
    tcalc(run, calc, data, rec.lawyr);
    if (idtl == 11) {
      // Each member truncated to an integer; an amount beyond the integer
      // range shows the range's end instead of ending the run.
      ListLine l(run.out);
      l.t("st=");
      for (double v : state_members(run.calc)) l.i(trunc_int(v));
      l.end();
    }
    if (idtl == 9) {
      if (Out* f = diag_file(run, 90)) write_record_dump(*f, data, run.comnew, 12);
    }
    run.d = run.comnew;
    if (xid <= -1) {
      Out& m = run.msg();
      ListLine(m).t(" comnew=").end();
      double v[210];
      for (int i = 1; i <= 210; ++i) v[i - 1] = run.d.at(i);
      write_fixed_rows(m, v, 210, 10, 9);
      m.write("\n\n\n");
      write_state_block(m, run.calc, 10);
    }
    run.calc.hy = data159;
    run.t = run.calc;
    const double fold = run.comnew[F::tax];
    const double sold = business_mode ? run.comnew[F::dedbus] : run.comnew[F::statax];
    double frate = 0;
    double srate = 0;

    // Marginal rates: the change of each tax over the raise.
    if (mtr != 0) {
      // One raised run: the item at datamtr + fdiff (a raise of the wage
      // total split by the spouses' shares of wages, half each without
      // wages), household income counted again from the raised items.
      const auto rates_of = [&](double fdiff, double& f, double& s) {
        set_item(data, slot, datamtr + fdiff);
        if (mtr == 11) {
          if (data11 != 0) {
            data[U::pwages] = data85 + data85 / data11 * fdiff;
            data[U::swages] = data86 + data86 / data11 * fdiff;
          } else {
            data[U::pwages] = fdiff / 2;
            data[U::swages] = fdiff / 2;
          }
        }
        data[U::wages] = data[U::pwages] + data[U::swages];
        data[U::hy] = household_income(data);
        tcalc(run, calc, data, rec.lawyr);
        run.calc.hy = data[U::hy];
        f = 100 * (run.comnew[F::tax] - fold) / fdiff;
        // In the business-income mode no state is calculated: the state
        // marginal rate has no meaning and is 0.
        s = business_mode ? 0 : 100 * (run.comnew[F::statax] - sold) / fdiff;
      };
      rates_of(diff, frate, srate);
      // A rate that is implausible (a step of the tax within the raise) is
      // taken over the item lowered instead, and the other rate stands. The
      // item is never lowered below 0: where it would be, the rates of the
      // raise stand.
      const bool fbad = !(std::fabs(frate) < 100);
      const bool sbad = !(std::fabs(srate) < 25);
      if ((fbad || sbad) && (diff < 0 || datamtr - diff >= 0)) {
        double flow = 0;
        double slow = 0;
        rates_of(-diff, flow, slow);
        if (fbad) frate = flow;
        if (sbad) srate = slow;
      }
    }
    srate = twn(run, srate, -99, 999);
    frate = twn(run, frate, -99, 999);
    out(run, mtr, idtl, rec.x, fold, sold, rec.fica, frate, srate, rec.ficar, data);
    restore();
  }
}

}  // namespace vorpel
