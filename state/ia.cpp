// Iowa income tax (state code 16).
#include "state/states.h"

namespace vorpel {

double iatax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
