// Federal income tax 1987 to 2023: regular tax, surtaxes and the alternative
// minimum tax.

#include "federal/law87_state.h"

namespace vorpel::l87 {

// The 1988-1990 15 percent bracket surtax, the 1988-1996 exemption surtax,
// the schedule of the law year and the tax before credits.
void regular_tax(const Law87Ctx&, Law87Work&) {}

// With notaxbc set, no tax before credits from 2000.
void notaxbc_switch(const Law87Ctx&, Law87Work&) {}

// Alternative minimum tax: exemption and its phase-out, rates, gain worksheets.
void minimum_tax(const Law87Ctx&, Law87Work&) {}

}  // namespace vorpel::l87
