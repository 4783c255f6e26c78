// Oregon income tax (state code 38).
#include "state/states.h"

namespace vorpel {

double ortax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
