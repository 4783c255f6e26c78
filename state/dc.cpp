// District of Columbia income tax (state code 9).
#include "state/states.h"

namespace vorpel {

double dctax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
