// Arizona income tax (state code 3).
#include "state/states.h"

namespace vorpel {

double aztax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
