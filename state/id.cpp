// Idaho income tax (state code 13).
#include "state/states.h"

namespace vorpel {

double idtax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
