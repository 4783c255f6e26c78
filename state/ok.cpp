// Oklahoma income tax (state code 37).
#include "state/states.h"

namespace vorpel {

double oktax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
