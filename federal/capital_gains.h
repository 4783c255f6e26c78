#pragma once
// The reduced rates on long-term gains and qualified dividends from 2001:
// the second half of the 2001-2023 schedule routine tax01.
#include "core/run.h"
#include "tables/schedules_2001.h"

namespace vorpel {

// What the schedule half of tax01 hands to the gains half.
struct Regular01 {
  const RateTable01& sched;  // working schedule, policy edits applied
  double regtax;             // schedule tax on taxable income, floored at 0
  double regrat;             // its marginal rate
  double bp;                 // its bracket floor
  double brac15;             // top of the 15-percent (from 2018 zero-percent gain) bracket
};

// Start of the 20-percent gain bracket of filer nfile (law years 2013 on).
double topbrk01(const Run& run, const RateTable01& s, int lawyr, int nfile, int sepret);

// The tax with long-term gains and qualified dividends at the reduced rates,
// by the worksheet of the law year (2001-2002, 2003, 2004 on), the extra
// 5 percent on gains above the top-bracket threshold from 2013, and the
// final choice: tax = the smaller of reg.regtax and taxltg + taxng (a tie
// keeps the regular tax), or reg.regtax when nocgrate is set. Writes rate,
// tax, taxng, taxltg, sch10, sch20, sch25 and addtax, and tenpct (the saving
// from the reduced rates), bp (bracket floor of the chosen computation) and
// ymod (the ordinary income in the 28-percent bracket, 2001) of run.comnew.
// The 2003 worksheet reads capgn of run.comnew.
void gains01(Run& run, int lawyr, double taxinc, int sepret, int nfile, const TaxUnit& data,
             double ltg, const Regular01& reg, double& rate, double& tax, double& taxng,
             double& taxltg, double& sch10, double& sch20, double& sch25, double& addtax);

}  // namespace vorpel
