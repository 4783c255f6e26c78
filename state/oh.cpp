// Ohio income tax (state code 36).
#include "state/states.h"

namespace vorpel {

double ohtax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
