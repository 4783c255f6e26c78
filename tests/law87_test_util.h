#pragma once
// Helpers of the tests of the 1987-2023 federal income tax: a return built
// slot by slot and one call of law87 on a cleared result record.

#include "core/run.h"
#include "federal/laws.h"

namespace vorpel::law87_test {

// A return of filing status mstat with txp taxpayers and depx dependents;
// every other slot 0. ided -2 takes the standard deduction, as the driver's
// standard pass does.
inline TaxUnit unit(int mstat, double txp, double depx = 0, double wages = 0) {
  TaxUnit d;
  d[U::mstat] = mstat;
  d[U::txp] = txp;
  d[U::depx] = depx;
  d[U::wages] = wages;
  d[U::pwages] = wages;
  d[U::ided] = -2;
  return d;
}

// law87 on a cleared federal result record (as nlaw leaves it, with the
// payroll-tax slots preset by the caller through setax).
inline const FedResult& calc(Run& run, TaxUnit& d, int lawyr, double setax = 0) {
  run.comnew.clear();
  run.comnew[F::setax] = setax;
  law87(run, d, lawyr);
  return run.comnew;
}

}  // namespace vorpel::law87_test
