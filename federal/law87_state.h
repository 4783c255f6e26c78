#pragma once
// The federal income tax of the law years 1987 to 2023 is one routine run as
// a fixed sequence of stages. Each stage reads the tax-unit record, the
// results the earlier stages left in the federal result record, and the
// working values below, which live for one call only: law87 starts every call
// from a zeroed Law87Work, so no road can read a value left from an earlier
// record or pass.

#include "core/run.h"

namespace vorpel {

// What every stage reaches: the run (switches, index factor, result record),
// the tax-unit record (read only: the routine writes no slot of it) and the
// law year.
struct Law87Ctx {
  Run& run;
  const TaxUnit& data;
  FedResult& c;  // run.comnew
  Psubr& psubr;  // run.psubr
  int lawyr;

  double ext(int i) const { return psubr.extnd[i]; }
};

// Every working value of the routine, zeroed at each call. A name shared by
// two stages is one value, set by each stage before it reads it (phase,
// phase1, phase2, wife).
struct Law87Work {
  // Law year, filing status and the amounts taken from the year tables.
  int datayr = 0;    // data year of the record, truncated
  int mstat = 0;     // filing-status code, truncated
  int sepret = 0;    // 2 for a married person filing separately, else 1
  int nfile = 0;     // schedule: 1 single, 2 joint and separate, 3 head of household
  double blind = 0;  // number of aged and blind additions
  double addstd = 0; // additional standard deduction for age and blindness
  double realstd = 0; // real property taxes added to the standard deduction (2008, 2009)
  double exema = 0;  // personal exemption per person
  double phasa = 0;  // threshold of the overall limitation of itemized deductions (joint amount)
  double dstdea = 0; // minimum standard deduction of a dependent filer
  double exds = 0;   // AMT exemption of a child before its earned income
  double almspr = 0; // cap of the separate filer's AMT add-back
  double amtsp = 0;  // AMT income where that add-back starts

  // Income.
  double gshort = 0, glong = 0;  // short- and long-term gains
  double divq = 0;               // qualified dividends
  double d17 = 0;                // business income of both spouses and the S corporation

  // Adjustments.
  double kghmax = 0;       // Keogh maximum
  double iramax = 0;       // IRA limit of the return
  double wife = 0, husb = 0;  // lower and higher earnings of a couple
  double amov = 0;         // moving expenses taken as an adjustment
  double earned = 0;       // earned income
  double sed1 = 0;         // two-earner deduction rate after its reduction

  // Rental loss allowance and IRA phase-out.
  double phase1 = 0, phase2 = 0;  // start and end of a phase-out range
  double alimit = 0;              // rental loss allowance
  double phaira = 0;              // start of the IRA phase-out
  double range = 0;               // width of the IRA phase-out
  double agira = 0;               // AGI tested against the IRA phase-out

  // Social security benefits and the 2020 unemployment exclusion.
  double ssexcl = 0;                       // base amount
  double ssexb = 0;                        // second base amount
  double xlin9 = 0, xlin11 = 0, xlin13 = 0, xlin14 = 0;  // benefits worksheet lines
  double pssa1 = 0, pssa2 = 0;             // 85 percent range, 50 percent range
  double agix = 0;                         // AGI not below 0: base of the percentage floors

  // Itemized deductions.
  double pchar1 = 0, pchar2 = 0;  // the 50 percent or the 30 percent charity limit binds
  double alim50 = 0;              // 50 percent limit of charitable gifts
  double unchar = 0;              // room left under the 50 percent limit after cash gifts
  double casu = 0;                // casualty loss allowed
  double persin = 0;              // personal interest allowed
  double busint = 0;              // investment interest
  double xmov = 0;                // moving expenses taken as an itemized deduction
  double sttax = 0;               // state and local taxes allowed
  double stxlim = 0;              // cap of the state and local taxes
  double deduc1 = 0;              // deductions subject to the overall limitation
  double deduc2 = 0;              // deductions outside the overall limitation
  double phase = 0;               // start of a phase-out or surtax range
  double dlim1 = 0, dlim2 = 0;    // the two limits of the overall limitation

  // Standard deduction, deduction choice, exemptions, taxable income.
  double deplim = 0;            // limit of a dependent filer's standard deduction
  double cas = 0;               // 2021 charitable deduction of non-itemizers
  double ded = 0;               // larger of itemized and standard deduction
  double xmp = 0;               // number of exemptions
  double ratio = 0;             // share of the exemptions phased out
  double exmphl = 0;            // start of the exemption phase-out
  double amphs = 0;             // exemptions lost
  double taxin1 = 0;            // taxable income before its floor at 0

  // Qualified business income deduction.
  int nunmar = 0;               // 1 unmarried, 2 married filing jointly, 3 separately
  double phin1 = 0, phout1 = 0; // phase-in range of the service limitation
  double cgain = 0;             // gains and qualified dividends
  double d211 = 0, d212 = 0;    // business income, specified-service income
  double sstb = 0, sstbde = 0;  // service income allowed, its deduction
  double perc1 = 0, perc2 = 0;  // share of the range passed, share left
  double qbi = 0, qbided = 0;   // business income, its deduction

  // Regular tax and surtaxes.
  double saving = 0;            // largest 15 percent bracket surtax
  double brac15 = 0;            // top of the 15 percent bracket
  double taxin3 = 0;            // taxable income passed to the schedule
  double tax11 = 0;             // tax with the preferential treatment of gains
  double tax36 = 0, surtax = 0, short_ = 0;  // unused outputs of the 1993-1996 schedules
  int kidtax = 0;               // 1: a child's unearned income at the trusts' rates (2018, 2019)
  double netune = 0;            // his net unearned income
  double eartax = 0;            // his earned taxable income

  // Alternative minimum tax.
  double phaout = 0;            // exemption lost to the phase-out
  int nagep = 0;                // age limit of the child's exemption
  int agemax = 0;               // age of the older taxpayer
  double almbak = 0;            // step back of the higher rate
  double cglong = 0;            // long-term gain outside the gain worksheet
  double tamt = 0;              // tentative minimum tax
  double amtftc = 0;            // foreign tax credit of the AMT
  double bpamt = 0;             // distance to the AMT break point
  double xl37 = 0, xl30 = 0, xl34 = 0, xl42 = 0, xl44 = 0, xl45 = 0;  // gain worksheet
  double xl20d = 0, xl22d = 0, xl23d = 0, xl24d = 0, xl26d = 0, xl27d = 0, xl28d = 0,
         xl29d = 0, xl30d = 0, xl36d = 0;                             // older gain worksheet
  double xl6d = 0, xl9d = 0, xl10d = 0, xl13d = 0;  // gains in the taxable income
  double cgrat1 = 0, cgrate = 0;    // low and main gain rates
  double topbrk = 0;                // start of the 20 percent gain bracket
  double schd7 = 0, almcg = 0, part15 = 0, alm0 = 0, alm15 = 0, alm20 = 0, alm25 = 0;

  // Child care and elderly credits, earned income credit.
  double child = 0;              // child care expenses counted
  double rfchcr = 0;             // refundable child care credit
  double eldlim = 0;             // base of the elderly credit
  double rtbs = 0;               // phase-in rate of the earned income credit

  // Child tax credit and education credits.
  double precrd = 0, ctcred = 0, odcred = 0;  // credit before the tax limit, after it, other dependents
  double nonref = 0;             // the part of precrd set against the tax (2021: other dependents)
  double xlin10 = 0;             // tax available for the child credit
  int ideps = 0;                 // qualifying children
  double chcmax = 0;             // credit per child
  double ccrmax = 0, crmx17 = 0, thresh = 0, ccr17 = 0;  // the 2021 increased credit
  double cphase = 0;             // start of the child credit phase-out
  double ssmtax = 0;             // social security tax of the earners
  double xline5 = 0, xline8 = 0; // refundable credit of larger families, 1998 to 2000
  double hoptot = 0, phaseh = 0, delta = 0, pcnt = 0;  // education credit phase-out
  double avail = 0;              // tax available for the nonrefundable credits
  double crdlim = 0;             // tax the nonrefundable credits may reduce

  // Refundable credits, other taxes and rebates.
  double earnch = 0;             // earnings of the refundable child credit
  double refch = 0, xl5 = 0;     // refundable amount per child, its limit
  double family = 0, fedpov = 0, hagi = 0, perc = 0, figure = 0;  // premium tax credit
  double crdnoa = 0;             // credits applied without the AMT
  double thres = 0, dinc = 0, expnse = 0;  // net investment income tax
  double ncare = 0, phcare = 0, phmax = 0, eip1 = 0, eip2 = 0, eip3 = 0;  // recovery rebates
  double nitl = 0;               // net income tax liability (2008 rebate)

  // Marginal-rate decomposition.
  double pded1 = 0, pded2 = 0;   // the 30 or 50 percent charity limit inside the overall limitation
  double ddeddw = 0;             // change of itemized deductions per dollar of wages
  double rrate = 0;              // sum of the pieces other than the EITC, AMT and child credit
};

// The stages, in the order law87 runs them.
namespace l87 {
// Income and adjusted gross income.
void year_parameters(const Law87Ctx& x, Law87Work& w);   // filing status, year amounts
void income(const Law87Ctx& x, Law87Work& w);            // income items and total income
void adjustments(const Law87Ctx& x, Law87Work& w);       // adjustments and adjusted gross income
void rental_loss_ira(const Law87Ctx& x, Law87Work& w);   // rental loss allowance, IRA phase-out
void social_security(const Law87Ctx& x, Law87Work& w);   // taxable benefits, dagidw, 2020 exclusion

// Deductions, exemptions and taxable income.
void itemized(const Law87Ctx& x, Law87Work& w);            // itemized deductions and their limits
void standard_deduction(const Law87Ctx& x, Law87Work& w);  // dependent filers, policy additions
void deduction_choice(const Law87Ctx& x, Law87Work& w);    // deduction mode, itemize or not
void exemptions(const Law87Ctx& x, Law87Work& w);          // personal exemptions, phase-out
void taxable_income(const Law87Ctx& x, Law87Work& w);      // taxable income
void business_income_deduction(const Law87Ctx& x, Law87Work& w);  // qualified business income
void nonitemizer_reset(const Law87Ctx& x, Law87Work& w);   // clear the itemizer amounts

// Regular tax, alternative minimum tax, credits, final tax.
void regular_tax(const Law87Ctx& x, Law87Work& w);         // surtaxes, schedule, tax before credits
void deduction_rates(const Law87Ctx& x, Law87Work& w);     // marginal pieces of the deductions
void notaxbc_switch(const Law87Ctx& x, Law87Work& w);      // policy switch clearing the tax before credits
void minimum_tax(const Law87Ctx& x, Law87Work& w);         // alternative minimum tax
void child_care_credit(const Law87Ctx& x, Law87Work& w);   // child and dependent care credit, its pieces
void elderly_credit(const Law87Ctx& x, Law87Work& w);      // credit for the elderly, its piece
void earned_income_credit(const Law87Ctx& x, Law87Work& w);  // earned income credit
void child_and_education_credits(const Law87Ctx& x, Law87Work& w);  // child tax and education credits
void credit_order(const Law87Ctx& x, Law87Work& w);        // nonrefundable credits against the tax
void credit_rates(const Law87Ctx& x, Law87Work& w);        // marginal pieces of credits and AMT, rate
void final_tax(const Law87Ctx& x, Law87Work& w);           // refundable credits, other taxes, final tax
void diagnostic_dump(const Law87Ctx& x, Law87Work& w);     // dump of the records when asked for
}  // namespace l87

}  // namespace vorpel
