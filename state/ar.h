#pragma once
// Arkansas: the low-income tax, which stands for the tax of the rate tables
// for a return of low adjusted gross income.

namespace vorpel {

// The Arkansas low-income tax of law year law (1977 to 2021) for a return of
// filing-status code mst with depx dependents and Arkansas adjusted gross
// income agi; tax (the tax of the rate tables after the earnings credit)
// where no low-income rule of the year covers the return. Up to 1990 by the
// formulas for single, joint and head-of-household returns, which replace
// tax; from 1991 by the tables of the year for single (1), joint (2, 5) and
// head-of-household (4, 7) returns, the joint and head-of-household tables
// split by the number of dependents in the later years, and only where they
// are lower than tax. A separate return (3, 6) keeps tax.
double ar_low_income(int law, int mst, double depx, double agi, double tax);

}  // namespace vorpel
