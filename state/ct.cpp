// Connecticut income tax (state code 7).
#include "state/states.h"

namespace vorpel {

double cttax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
