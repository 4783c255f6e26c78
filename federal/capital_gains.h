#pragma once
// The reduced rates on long-term gains and qualified dividends from 2001:
// the second half of the 2001-2023 schedule routine tax01.
#include "core/run.h"
#include "tables/rate_table.h"

namespace vorpel {

// What the schedule half of tax01 hands to the gains half.
template <int N>
struct Regular01 {
  const RateTable<N>& sched;  // working schedule, policy edits applied
  double regtax;              // schedule tax on taxable income, floored at 0
  double regrat;              // its marginal rate
  double bp;                  // its bracket floor
  double brac15;              // top of the 15-percent (from 2018 zero-percent gain) bracket
  double topbrk;              // start of the 20-percent gain bracket (from 2013; 0 before)
};

// Start of the 20-percent gain bracket of filer nfile (law years 2013 on).
template <int N>
double topbrk01(const RateTable<N>& s, int lawyr, int nfile, int sepret);

// The tax with long-term gains and qualified dividends at the reduced rates,
// by the worksheet of the law year (2001-2002, 2003, 2004 on), the extra
// 5 percent on gains above the top-bracket threshold from 2013, and the
// final choice: tax = the smaller of reg.regtax and taxltg + taxng (a tie
// keeps the regular tax), or reg.regtax when nocgrate is set. Writes rate,
// tax, taxng, taxltg, sch10, sch20, sch25 and addtax, and tenpct (the saving
// from the reduced rates), bp (bracket floor of the chosen computation) and
// ymod (the ordinary income in the 28-percent bracket, 2001) of run.comnew.
// The 2003 worksheet reads capgn of run.comnew.
template <int N>
void gains01(Run& run, int lawyr, double taxinc, int sepret, int nfile, const TaxUnit& data,
             double ltg, const Regular01<N>& reg, double& rate, double& tax, double& taxng,
             double& taxltg, double& sch10, double& sch20, double& sch25, double& addtax);

// N is 21 (law years 2001 to 2012) or 24 (from 2013).
extern template double topbrk01<21>(const RateTable<21>&, int, int, int);
extern template double topbrk01<24>(const RateTable<24>&, int, int, int);
extern template void gains01<21>(Run&, int, double, int, int, const TaxUnit&, double,
                                 const Regular01<21>&, double&, double&, double&, double&,
                                 double&, double&, double&, double&);
extern template void gains01<24>(Run&, int, double, int, int, const TaxUnit&, double,
                                 const Regular01<24>&, double&, double&, double&, double&,
                                 double&, double&, double&, double&);

}  // namespace vorpel
