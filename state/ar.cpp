// Arkansas income tax (state code 4).
#include "state/states.h"

namespace vorpel {

double artax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
