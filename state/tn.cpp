// Tennessee income tax (state code 43).
#include "state/states.h"

namespace vorpel {

double tntax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
