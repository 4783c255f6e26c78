// Wisconsin income tax (state code 50).
#include "state/states.h"

namespace vorpel {

double witax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
