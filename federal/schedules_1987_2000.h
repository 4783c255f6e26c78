#pragma once
// Rate-schedule routines of the federal law years 1987 to 2000.
//
// Common arguments: taxinc is taxable income; sepret is 2 for a married
// couple filing separately (the joint schedule is applied to twice the income
// and the tax halved), else 1; nfile is the schedule: 1 single, 2 joint (also
// for separate returns), 3 head of household. The rate argument receives the
// marginal rate (a fraction), tax the regular tax. An income exactly at a
// bracket top is taxed in the bracket that the top closes.
#include "core/run.h"

namespace vorpel {

// 1987: the five-bracket schedule, with net long-term gain taxed at no more
// than 28%. Reads ltcg and stcg of data.
void tax87(double taxinc, int sepret, int nfile, double& rate, double& tax, const TaxUnit& data);

// 1988 to 1990: the two-rate schedule of 1988 carried to the law year by the
// index factor xndx of the run (set to the price level of the law year).
void tax88(const Run& run, double taxinc, int sepret, int nfile, double& rate, double& tax);

// 1991 and 1992: the schedule of 1991, applied in 1991 dollars (deflated by
// xndx / xndxa(1991)), with the 28% cap on net long-term gain. regtax is the
// schedule tax without the cap.
void tax91(const Run& run, double taxinc, int sepret, int nfile, double& rate, double& tax,
           const TaxUnit& data, double& regtax);

// 1993: the five-rate schedule with the 28% cap on net long-term gain.
// regtax is the schedule tax without the cap. tax36, surtax and short_ are
// results that no calculation reads; they are left as they are.
void tax93(double taxinc, int sepret, int nfile, double& regrat, double& tax,
           const TaxUnit& data, double& tax36, double& surtax, double& short_,
           double& regtax);

// 1994 to 1996 (lawyr picks the schedule): the 28% cap on net long-term gain
// where it lowers the tax. tax36, surtax and short_ as for tax93.
void tax94(double taxinc, int sepret, int nfile, double& rate, double& tax,
           const TaxUnit& data, double& tax36, double& surtax, double& short_, int lawyr,
           double& regtax);

// 1997 to 2000, and later law years computed under these rules (the 2000
// schedule carried by the price index): the schedule tax regtax on taxable
// income, and the tax taxng on the ordinary part plus the tax taxltg on the
// long-term gain ltg at 10%, 20%, 25% and 28% by the capital-gains worksheet;
// tax is the lower of regtax and taxng + taxltg. brac15 receives the top of
// the 15% bracket for the filing status. Reads the top-rate switch of the run
// and writes the lower edge of the bracket reached to bp of run.comnew.
void tax97(Run& run, double taxinc, int sepret, int nfile, double& rate, double& tax,
           const TaxUnit& data, int lawyr, double& brac15, double& regtax, double& taxng,
           double& taxltg, double ltg);

}  // namespace vorpel
