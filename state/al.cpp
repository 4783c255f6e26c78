// Alabama income tax (state code 1).
#include "state/states.h"

namespace vorpel {

double altax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
