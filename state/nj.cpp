// New Jersey income tax (state code 31).
#include "state/states.h"

namespace vorpel {

double njtax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
