#include "state/statax.h"

namespace vorpel {

void statax(Run& run, const TaxUnit& data, int& lawyr, FedResult& comnew) {
  run.calc = StateBlock{};
  run.calc.hy = data[U::hy];
  run.calc.rent = data[U::rentpaid];
  comnew[F::statax] = 0;
  if (lawyr == -99) {
    lawyr = 2021;
    return;
  }
  // The state routines are not built yet: every state has a tax of 0. The
  // federal pass's record is kept safe across the routine's call.
  const FedResult keep = comnew;
  double stax = 0;
  comnew = keep;
  comnew[F::statax] = stax;
}

double saletx(Run&, const TaxUnit&, int) { return 0; }

}  // namespace vorpel
