// New Hampshire tax on interest and dividends (state code 30): 5 percent of
// interest and dividends less an exemption per taxpayer and per aged or
// blind person; no other income, deduction or credit enters.
#include <algorithm>

#include "core/arith.h"
#include "state/adjust.h"
#include "state/states.h"

namespace vorpel {

namespace {

// The exemptions: per taxpayer and per aged or blind person alike to 1994;
// from 1995 the taxpayer's own exemption doubles. A dependent filer has the
// exemption of his own return; dependents earn none.
double exemptions(const TaxUnit& data, int law) {
  const double filers = filing_taxpayers(data);
  if (law <= 1980) return 600 * (filers + data[U::nold] + data[U::blnd]);
  if (law <= 1994) return 1200 * (filers + data[U::nold] + data[U::blnd]);
  return 2400 * filers + 1200 * (data[U::nold] + data[U::blnd]);
}

}  // namespace

double nhtax(Run&, const TaxUnit& data, const FedResult&, int law, StateBlock& calc) {
  calc.rt = S(0.05f);
  calc.agi = data[U::intrec] + data[U::dividends];
  calc.stded = 0;
  calc.exemp = exemptions(data, law);
  calc.taxinc = std::max(0.0, calc.agi - calc.stded - calc.exemp);
  calc.pcred = 0;
  calc.chcr = 0;
  calc.credit = 0;
  return calc.rt * calc.taxinc;
}

}  // namespace vorpel
