/*
 * Routes a tax-unit record to the federal income-tax calculator of its law year's era. Before that
 * it computes the payroll tax, and during the call it zeroes the one slot the exslot switch picks.
 * twn_error writes the diagnostic for a reversed clamp range.
 */
#include "federal/nlaw.h"

#include <cmath>

#include "core/list_line.h"
#include "core/numfmt.h"
#include "core/stop.h"
#include "federal/laws.h"
#include "federal/payroll.h"

namespace vorpel {

// Binds the three real era calculators.
void nlaw(Run& run, TaxUnit& data, int lawyr) { nlaw(run, data, lawyr, {law60, law79, law87}); }

void nlaw(Run& run, TaxUnit& data, int lawyr, const EraCalculators& eras) {
  FedResult& comnew = run.comnew;
  comnew.clear();

  // The throw comes before sstax, so comnew is left cleared.
  if (lawyr < 1960 || lawyr > 2023) {
    std::string why;
    ListLine(run.out, &why).t("LAWYR ").i(lawyr).t("  must be in range [1960 .. 2023]").end();
    throw Stop{kStopLawYear, why};
  }

  // The payroll tax counts every item, before any exclusion below.
  sstax(run, data, lawyr);

  const int mstat = static_cast<int>(data[U::mstat]);
  // A bad status is only reported and the calculation still runs.
  if (mstat <= 0 || mstat > 7) {
    ListLine(run.out).t("Marital Status must be in range [1..7] ").end();
    ListLine(run.out)
        .t("Year")
        .d(data[U::datayr])
        .t(" Value")
        .i(mstat)
        .t(" Record")
        .d(data[U::vorpelid])
        .end();
  }

  // The switch exslot names a tax-unit slot that the income-tax calculation
  // treats as 0; a value outside 1 to 255 excludes nothing.
  const double exslot = std::trunc(run.psubr.extnd[ext::exslot]);
  // For example, 12.7 truncates to slot 12, while 0 or 300 gives 0, which excludes nothing.
  const int i = exslot >= 1 && exslot <= TaxUnit::kSlots ? static_cast<int>(exslot) : 0;
  double datai = 0;
  if (i > 0) {
    datai = data.at(i);
    data.at(i) = 0;
  }

  // Boundaries: 1976 goes to law60, 1977 to law79 and 1987 to law87.
  if (lawyr <= 1976)
    eras.law60(run, data, lawyr);
  else if (lawyr <= 1986)
    eras.law79(run, data, lawyr);
  else
    eras.law87(run, data, lawyr);

  if (comnew[F::taxinc] == 0) comnew[F::regrat] = 0;

  // Restores the excluded slot so the caller sees its record unchanged.
  if (i > 0) data.at(i) = datai;
}

void twn_error(Run& run, double a, double amin, double amax) {
  run.out.write(" Error in TWN");
  // Writes the three clamp values, then the record id and state, each in g12_5 form.
  for (double v : {a, amin, amax, run.data[U::vorpelid], run.data[U::state]}) run.out.write(g12_5(v).view());
  run.out.put('\n');
}

}  // namespace vorpel
