// California income tax (state code 5).
#include "state/states.h"

namespace vorpel {

double catax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
