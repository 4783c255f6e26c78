// Kentucky income tax (state code 18).
#include "state/states.h"

namespace vorpel {

double kytax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
