// Missouri income tax (state code 26).
#include "state/states.h"

namespace vorpel {

double motax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
