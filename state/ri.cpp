// Rhode Island income tax (state code 40).
#include "state/states.h"

namespace vorpel {

double ritax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
