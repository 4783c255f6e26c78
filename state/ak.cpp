// Alaska income tax (state code 2).
#include "state/states.h"

namespace vorpel {

double aktax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
