// Maryland income tax (state code 21).
#include "state/states.h"

namespace vorpel {

double mdtax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
