// Indiana income tax (state code 15).
#include "state/states.h"

namespace vorpel {

double intax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
