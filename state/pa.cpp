// Pennsylvania income tax (state code 39).
#include "state/states.h"

namespace vorpel {

double patax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
