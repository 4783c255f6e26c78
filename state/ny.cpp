// New York income tax (state code 33).
#include "state/states.h"

namespace vorpel {

double nytax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
