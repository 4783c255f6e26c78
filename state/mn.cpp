// Minnesota income tax (state code 24).
#include "state/states.h"

namespace vorpel {

double mntax(Run&, TaxUnit&, FedResult&, int, StateBlock&) { return 0; }

}  // namespace vorpel
