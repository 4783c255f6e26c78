#include "driver/state_loop.h"

#include "driver/driver.h"

namespace vorpel {

// The calculation driver, the state loop and the marginal-rate loop are not
// built yet: a record is read, mapped and validated and its payroll tax is
// computed, and nothing is calculated or written for it.
void process_record(Run&, Driver&, double, double) {}

}  // namespace vorpel
