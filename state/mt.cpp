// Montana income tax (state code 27).
#include "state/states.h"

namespace vorpel {

double mttax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
