// Vermont income tax (state code 46).
#include "state/states.h"

namespace vorpel {

double vttax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
