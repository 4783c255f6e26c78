// Kansas income tax (state code 17).
#include "state/states.h"

namespace vorpel {

double kstax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
