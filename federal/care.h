#pragma once
// The earnings that limit the expenses of the child and dependent care
// credit, law years 1987 to 2023; the federal credit and the state rules that
// limit expenses the same way share them.
#include "core/run.h"

namespace vorpel {

// The earnings of each spouse of a joint return (h the taxpayer, w the
// spouse): his wages and half of the other earnings (earny of
// comnew beyond the wages); where the business income belongs to the
// spouses, his own business income less half the self-employment tax on it
// (from law year 1990 lawyr), and half of the farm and other business income
// left.
struct SpouseEarnings {
  double h = 0;
  double w = 0;
};
SpouseEarnings care_spouse_earnings(const TaxUnit& data, const FedResult& comnew, int lawyr);

// The earnings that bound the care expenses of the unit: the earned income
// (earny of comnew), on a joint return (joint) the lower of the spouses'
// earnings; never below 0.
double care_earnings(const TaxUnit& data, const FedResult& comnew, bool joint, int lawyr);

// The care expenses (childcare) up to limit, the limit of the unit's
// qualifying persons, and no more than the earnings (care_earnings; joint
// for a joint return); never below 0. None on the return of a married person
// filing separately (section 21(e)(2)). The rule of the federal credit, and
// of a state whose credit or deduction counts the expenses of the federal
// computation under limits of its own.
double care_expenses_up_to(const TaxUnit& data, const FedResult& comnew, bool joint, int lawyr,
                           double limit);

// The expenses the child and dependent care credit of law year lawyr (1987
// to 2023) counts: care_expenses_up_to the year's limit for each of at most
// two children under 13 (dep13).
double care_expenses(const TaxUnit& data, const FedResult& comnew, bool joint, int lawyr);

// The rate (a fraction) of the credit of law year lawyr (1987 to 2023) at
// federal adjusted gross income agi: 30 percent to 2002 and 35 percent from
// 2003, one point less for each 2000 above 10000 (15000 from 2003),
// continuously, down to 20 percent; in 2021 50 percent to 125000, falling
// to 20 percent at 183000 and from 400000 to 0 at 438000.
double care_credit_rate(int lawyr, double agi);

// The unit's federal credit is that of 2021 law: its tax year is 2021. A
// state that taxes a later year by its 2021 law shares the federal credit of
// that later year, whose law is not that of 2021.
bool care_credit_of_2021_law(const TaxUnit& data);

// The credit of a 2021 return as the law of 2021 computes it, from the
// unit's values (the federal record is only read): refundable, so never
// limited by the tax; before the policy switches of the credit. This is the
// credit "allowed" under section 21 that a state sharing the federal credit
// of 2021 takes.
double care_credit_2021(const TaxUnit& data, const FedResult& comnew);

// The credit of a 2021 return as the law of 2020 computes it, for a state
// whose conformity stayed with 2020 law: expenses up to 3000 for each child
// (two at most) and the rate of 2020 on the return's federal adjusted gross
// income; before the policy switches of the credit. Before the limit of the
// tax, for a state that shares the credit so (California, Minnesota) ...
double care_credit_by_2020_law_before_limit(const TaxUnit& data, const FedResult& comnew);

// ... and limited, as the nonrefundable credit of 2020 is, to the tax
// before credits (taxbca), for a state that shares the credit allowed
// (Kentucky, Arkansas).
double care_credit_by_2020_law(const TaxUnit& data, const FedResult& comnew);

}  // namespace vorpel
