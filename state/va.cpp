// Virginia income tax (state code 47).
#include "state/states.h"

namespace vorpel {

double vatax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
