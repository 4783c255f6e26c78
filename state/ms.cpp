// Mississippi income tax (state code 25).
#include "state/states.h"

namespace vorpel {

double mstax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
