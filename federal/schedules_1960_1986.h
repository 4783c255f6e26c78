#pragma once
// Rate-schedule routines of law years 1960 to 1986. Each applies one era's
// schedules to an amount of income and returns the tax and the marginal rate
// (a fraction; set to 0 when the tax is 0 or less, while a negative tax is
// returned as it is). nfile is the schedule: 1 single, 2 joint, 3 head of
// household. sepret is 2 for a married person filing separately, who is
// taxed on the joint schedule at twice the income with the tax halved, and 1
// otherwise. An income exactly at a bracket top is taxed in the bracket that
// the top closes. Each routine keeps its own argument order and its own way
// of writing the tax formula.

#include "core/run.h"

namespace vorpel {

// 1960 to 1963.
void tax62(double& tax, double& rate, int nfile, double taxinc);
// 1964.
void tax64(double& tax, double& rate, int nfile, double taxinc);
// 1965 to 1970.
void tax70(double& tax, double& rate, int nfile, double taxinc);
// 1971 to 1976.
void tax74(double& tax, double& rate, int nfile, int sepret, double taxinc);
// 1977 and 1978: taxable income without the zero-bracket amount; sums the
// brackets below itself.
void tax77(double taxinc, int sepret, int nfile, double& rate, double& tax);
// 1979 to 1981: income including the zero-bracket amount.
void tax79(double taxinc, int sepret, int nfile, double& rate, double& tax);
// 1982.
void tax82(double taxinc, int sepret, int nfile, double& rate, double& tax);
// 1983.
void tax83(double taxinc, int sepret, int nfile, double& rate, double& tax);
// 1984 to 1986: the 1984 tops and the tax below each bracket scaled by the
// index factor of the law year, run.psubr.xndx (1 in 1984).
void tax84(const Run& run, double taxinc, int sepret, int nfile, double& rate, double& tax);

// The 1977 and 1979 schedules applied to income including the zero-bracket
// amount. Nothing calls them.
void rtax77(double& tax, double& rate, int nfile, int sepret, double taxinc);
void rtax79(double& tax, double& rate, int nfile, int sepret, double taxinc);

}  // namespace vorpel
