// New Hampshire income tax (state code 30).
#include "state/states.h"

namespace vorpel {

double nhtax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
