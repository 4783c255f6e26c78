#pragma once
// The Minnesota routines with an interface of their own: the rate schedules,
// the marriage credit and the property tax refund.
#include "state/framework.h"

namespace vorpel {

// Minnesota tax on taxable income taxinc under the schedule of law year law
// (1977 to 2021) and filing code mst; rate receives the rate of the bracket
// reached, a fraction (the surtax of 1977-1983 leaves it unchanged). In
// 1985-1986 the lower of the taxes on taxinc and on taxinc less the federal
// tax deduction fedtax is taken, and taxinc becomes the income so taxed.
double mnrate(Run& run, int mst, double& taxinc, double fedtax, int law, double& rate,
              const TaxUnit& data);

// Minnesota marriage credit from 1999 for a joint return (filing code 2):
// the joint tax statax (schedule tax plus minimum tax) less the single taxes
// of the lower earner's income above an allowance and of the rest of the
// joint taxable income taxinc, at most the year's maximum; 0 otherwise.
double crmarr1(Run& run, const TaxUnit& data, const FedResult& comnew, double taxinc,
               double fedtax, double statax, int law);

// Minnesota property tax refund of renters and homeowners into calc.pcred
// (never negative); no other member of calc changes.
void mncred(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);

}  // namespace vorpel
