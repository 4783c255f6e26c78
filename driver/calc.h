#pragma once
#include "core/run.h"

namespace vorpel {

// The calculators the calculation driver calls. Tests replace them with stubs
// whose taxes they control; the program uses the real ones.
struct Calculators {
  void (*nlaw)(Run&, TaxUnit&, int lawyr);
  void (*statax)(Run&, const TaxUnit&, int& lawyr, FedResult&);
  double (*saletx)(Run&, const TaxUnit&, int lawyr);
  void (*sstax)(Run&, const TaxUnit&, int lawyr);
  // The results are functions of the record, the law year and the policy
  // switches alone (true for the real calculators), so a repeated run may be
  // taken from its earlier results.
  bool pure = false;

  static const Calculators& real();
};

// One whole calculation for the record and the state in data: with itemized
// deductions and with the standard deduction (as the switch itmopt allows),
// keeping the case with the lower federal plus state tax.
void tcalc(Run& run, const Calculators& calc, TaxUnit& data, int lawyr);

// Three passes of federal calculation, state calculation and sales-tax
// estimate (the state and local tax of one pass is the deduction of the
// next), then the payroll tax.
void tcalc2(Run& run, const Calculators& calc, TaxUnit& data, int lawyr);

}  // namespace vorpel
