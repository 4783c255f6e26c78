// West Virginia income tax (state code 49).
#include "state/states.h"

namespace vorpel {

double wvtax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
