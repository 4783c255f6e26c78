// South Carolina income tax (state code 41).
#include "state/states.h"

namespace vorpel {

double sctax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
