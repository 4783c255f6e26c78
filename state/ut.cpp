// Utah income tax (state code 45).
#include "state/states.h"

namespace vorpel {

double uttax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
