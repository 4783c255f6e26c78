// Delaware income tax (state code 8).
#include "state/states.h"

namespace vorpel {

double detax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
