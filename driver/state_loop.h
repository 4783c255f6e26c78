#pragma once
#include "core/run.h"

namespace vorpel {

struct Driver;

// The state loop and the marginal-rate loop of one validated record: for each
// state the record asks for, the base run, the raised run and the output
// record. fica and ficar are the record's payroll tax and payroll marginal
// rate (percent), the same for every state.
void process_record(Run& run, Driver& drv, double fica, double ficar);

}  // namespace vorpel
