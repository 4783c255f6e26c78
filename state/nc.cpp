// North Carolina income tax (state code 34).
#include "state/states.h"

namespace vorpel {

double nctax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
