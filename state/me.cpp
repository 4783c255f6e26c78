// Maine income tax (state code 20).
#include "state/states.h"

namespace vorpel {

double metax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
