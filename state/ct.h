#pragma once
// Connecticut: the notch-rate lookup of the tax on dividends and interest.
#include "state/framework.h"

namespace vorpel {

// Tax on the base div at the notch rate of the AGI class agi falls in: the
// rate of the first row (top of the class, rate as a fraction) whose top is at
// least agi, or of the last row, applied to the whole base. rate receives the
// rate applied. Every row scanned up to the selected one whose rate is 0.15
// or more writes " TAX RATE ERROR IN CTTAX" to standard error; the lookup goes
// on with that rate.
double cttab(Run& run, Table tab, double agi, double div, double& rate);

}  // namespace vorpel
