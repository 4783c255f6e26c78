// New Mexico income tax (state code 32).
#include "state/states.h"

namespace vorpel {

double nmtax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
