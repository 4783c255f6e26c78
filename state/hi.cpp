// Hawaii income tax (state code 12).
#include "state/states.h"

namespace vorpel {

double hitax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
