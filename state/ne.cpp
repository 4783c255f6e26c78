// Nebraska income tax (state code 28).
#include "state/states.h"

namespace vorpel {

double netax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
