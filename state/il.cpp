// Illinois income tax (state code 14).
#include "state/states.h"

namespace vorpel {

double iltax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
