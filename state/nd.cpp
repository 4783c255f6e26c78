// North Dakota income tax (state code 35).
#include "state/states.h"

namespace vorpel {

double ndtax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
