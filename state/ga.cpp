// Georgia income tax (state code 11).
#include "state/states.h"

namespace vorpel {

double gatax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
