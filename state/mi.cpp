// Michigan income tax (state code 23).
#include "state/states.h"

namespace vorpel {

double mitax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
