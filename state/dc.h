#pragma once
// District of Columbia: the separate-spouse tax of a married couple filing
// jointly, which the District compares with its joint tax.
#include "core/run.h"
#include "state/framework.h"

namespace vorpel {

// The two spouses' shares of income (agih, agiw) less their shares of the
// deduction (dedh, dedw) and of the exemptions (exemph, exempw), each taxed
// alone on the bracket table of law year law (1977 to 2021). data is read
// only for the diagnostic line of the bracket tax; the state rate calc.rt is
// left alone.
struct SpouseShares {
  ShareTax h;
  ShareTax w;
};
SpouseShares dc_shares(Run& run, int law, double agih, double agiw, double dedh, double dedw,
                       double exemph, double exempw, const TaxUnit& data);

// The sum of the two spouses' taxes of dc_shares.
double dcstax(Run& run, int law, double agih, double agiw, double dedh, double dedw,
              double exemph, double exempw, const TaxUnit& data);

}  // namespace vorpel
