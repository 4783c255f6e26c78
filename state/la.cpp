// Louisiana income tax (state code 19).
#include "state/states.h"

namespace vorpel {

double latax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
