#pragma once
// Income adjustments that several states share: amounts by which a state's
// income differs from federal adjusted gross income. Each is a pure function
// of the records it is given (a state routine passes its private copies).
#include "core/arith.h"
#include "core/run.h"

namespace vorpel {

// Employee payroll tax of the unit on its wages: OASDI and HI on wages up to
// the earnings ceiling (each spouse's own ceiling on a joint return), HI
// above it. Law years 1977 to 2025.
double payroll_tax_on_wages(const TaxUnit& data, int law);

// Employee payroll tax of the unit: the tax on wages (payroll_tax_on_wages)
// plus the self-employment tax of the year, other social security tax and,
// from 2013, the additional Medicare tax. Law years 1977 to 2025.
double socsec(const TaxUnit& data, const FedResult& comnew, int law);

// Wages to add back because of the federal jobs credit (0 from 1990).
double xjobs(const TaxUnit& data, int law);

// Federal IRA deduction above the state limit (3000 joint, 1500 otherwise to
// 1980; 4000 and 2000 from 1981; halved per separate spouse).
double irales(const TaxUnit& data, const FedResult& comnew, int lawyr);

// Federal Keogh deduction above the state limit.
double keoles(const TaxUnit& data, const FedResult& comnew, int lawyr);

// Dividends (in 1981 also interest) left out of federal income.
double divexc(const TaxUnit& data, const FedResult& comnew, int law);

// Disability income to add back.
double disab(const TaxUnit& data, const FedResult& comnew, int law);

// The state income tax a federal itemizer deducted (sttax), as far as it
// raised the federal itemized deductions above the standard deduction the
// unit could have taken: the federal one as computed before the calculation
// driver forced itemizing (zbrst), since on that run zbr is 0. None when the
// itemized deductions do not exceed it.
double sttax_above_standard(const TaxUnit& data, const FedResult& comnew);

// The federal itemized deductions after the federal limitation (1991 to
// 2009, 2013 to 2017) less the state income tax sttax in the share the
// limitation left of all of them (deduc / deducp): the deductions bear the
// limitation in proportion. Never below 0. Needs deducp above 0.
double itemized_less_sttax_share(const FedResult& comnew, double sttax);

// The share of the state income tax that the federal limitation of itemized
// deductions (1991 to 2017) left in the federal deductions, by the federal
// worksheet: the limitation is 3 percent of federal adjusted gross income
// above threshold, at most 80 percent of the deductions it reaches (all but
// medical expenses, investment interest and casualty losses, each figured
// from the items of the record), and those deductions, the state income tax
// among them, bear it in proportion. borne is the share of the limitation the
// federal deductions bore that year (itmlim::fedshare: two thirds 2006 and
// 2007, one third 2008 and 2009, none 2010 to 2012). 1 when the limitation
// takes nothing.
double sttax_share_left_by_limitation(const TaxUnit& data, const FedResult& comnew,
                                      double threshold, double borne);

// The net capital gain (IRC 1222(11)): the net long-term gain less the net
// short-term loss, 0 when there is none. A short-term gain is no part of it,
// nor does a long-term loss shrink a short-term gain into it. The base of the
// states' shares of gains excluded, deducted or added back.
double net_capital_gain(const TaxUnit& data);

// The deduction of a state whose return follows the federal choice: a
// federal itemizer (cded) itemizes, whatever the two amounts; anyone else
// takes the larger of the standard deduction and the itemized deductions.
double deduction_as_federal(const FedResult& comnew, const StateBlock& calc);

// Taxpayers of the return: 1, 2 on a joint return, and 1 for a dependent
// filer, whose own return the record counts as 0 taxpayers from 1987 (as 1
// before: see dependent_without_own_exemption).
double filing_taxpayers(const TaxUnit& data);

// A dependent filer who has no personal exemption of his own: one claimed by
// another, from law year 1987 (IRC 151(d)(2)), whose return counts 0
// taxpayers. Until 1986 the state dispatcher counts a dependent filer as the
// one taxpayer of his return, and the states' denials of the exemption,
// exemption credit, personal credit and single standard deduction do not
// reach him.
bool dependent_without_own_exemption(const TaxUnit& data, int law);

// The basic standard deduction of a dependent filer as section 63(c)(5) of
// law year `law` (1987 on) limits it: the larger of the year's floor and his
// earned income (earny) plus the year's allowance (none before 1998). The
// limit of the states that take the federal one of each year.
double federal_dependent_limit(const FedResult& comnew, int law);

// The basic standard deduction `basic` of a state that limits a dependent
// filer's as section 63(c)(5) does (law year 1987 on): his at most the federal
// limit of the year (federal_dependent_limit), anyone else's as it is.
double dependent_limited_basic(const TaxUnit& data, const FedResult& comnew, int law,
                               double basic);

// The federal additional standard deduction per aged or blind person of law
// year `law` (1987 on; IRC 63(f)) by schedule nfile: 1 single, 2 married
// (joint or separate), 3 head of household. For the states that add it to
// a basic amount of their own.
double federal_aged_blind_addition(int nfile, int law);

// The federal income tax of the unit after the nonrefundable credits and
// before every refundable credit and rebate (earned income, additional child
// and, in 2021, the whole child and the child care credits, refundable
// education credit, Making Work Pay, the 2006 telephone excise refund, the
// recovery rebates of 2008, 2020 and 2021): with the minimum tax and, from
// 2013, the net investment income tax; without the self-employment tax. From
// 1987 the federal record's tax after nonrefundable credits; 1977 to 1986 the
// tax before the earned income credit, then the only refundable one. At least
// 0.
double federal_tax_before_refundable_credits(const FedResult& comnew, int law);

// Taxpayers of the unit of at least the whole age `age`: the older taxpayer
// (a dependent filer too) and, on a couple's return, the younger (the input
// gives a spouse's age only on a joint return).
double taxpayers_aged(const TaxUnit& data, double age);

// From 2018: the cap on the federal deduction of state and local taxes, as
// the federal itemized deductions apply it: 10000, or the policy cap saltcap
// when it is set (none when it is -1), divided by sep (2 for a separate
// return).
double salt_cap(const Run& run, double sep);

// From 2018: the state and local taxes the federal itemized deductions hold:
// state income, property and other taxes together, up to the cap.
double salt_deducted(const Run& run, const TaxUnit& data, double sep);

// From 2018: the state and local taxes the cap leaves out of the federal
// itemized deductions (0 within the cap).
double salt_above_cap(const Run& run, const TaxUnit& data, double sep);

// From 2018: the state income tax inside the federal deduction of state and
// local taxes: all of it within the cap; above, what the cap leaves after
// property and other taxes, none when they fill it.
double sttax_within_cap(const Run& run, const TaxUnit& data, double sep);

// Share left in a phase-out between two amounts: 1 at y <= alow, 0 at
// y >= ahigh, falling linearly between. A range with ahigh <= alow is
// reported on standard output (two lines) and the share is still computed;
// an empty range (ahigh = alow) is a step: 1 up to alow, 0 above.
double disap(Run& run, double y, double alow, double ahigh);

// The integer 13.
constexpr int lastk() { return 13; }

// An amount stepped by the distance of tabby above starty: 0 when tabby is
// not above starty; otherwise stamnt, raised (sign 1) or lowered (sign -1)
// by diff for each whole foreac of the distance (any other sign leaves it),
// then kept within 0 and tmax. A step width foreac of 0 counts every
// distance as past all steps.
double trent(double foreac, double diff, double starty, double stamnt, int sign, double tabby,
             double tmax);

}  // namespace vorpel
