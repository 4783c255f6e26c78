#pragma once
#include "core/run.h"

namespace vorpel {

// The federal dispatcher: clears run.comnew, checks the law year (1960 to
// 2023), computes the payroll tax and calls the calculator of the law year's
// era. data may be the run's tax-unit record or a state routine's copy.
void nlaw(Run& run, TaxUnit& data, int lawyr);

// Clamp a to amin..amax; a reversed range writes an error line and gives amin.
double twn(Run& run, double a, double amin, double amax);

// One of four single-precision amounts by filing-status code: 2 or 5 joint,
// 4 or 7 head of household, 3 or 6 separate, any other code single.
double filing(int mstat, float single, float joint, float hoh, float separ);

// True when year1 <= lawyr <= year2.
constexpr bool in(int lawyr, int year1, int year2) { return year1 <= lawyr && lawyr <= year2; }

}  // namespace vorpel
