// Massachusetts income tax (state code 22).
#include "state/states.h"

namespace vorpel {

double matax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
