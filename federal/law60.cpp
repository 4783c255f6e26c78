// Federal income tax of law years 1960 to 1976: income, exclusions, adjusted
// gross income, itemized deductions, the percentage standard deduction,
// exemptions and the regular tax; then the alternative capital-gains tax, the
// maximum tax on earned income, income averaging, the surtaxes of 1968 to
// 1970, the credits, the earned income credit, the add-on minimum tax and the
// final tax. Along the way the calculation records the marginal-rate
// components (flags p..., components r... in percentage points, their sum
// rate).
#include <algorithm>
#include <cmath>

#include "core/arith.h"
#include "federal/care.h"
#include "federal/eitc.h"
#include "federal/elderly.h"
#include "federal/law60_tables.h"
#include "federal/laws.h"
#include "federal/nlaw.h"
#include "federal/schedules_1960_1986.h"

namespace vorpel {

namespace {

namespace tb = law60_tables;

using std::max;
using std::min;

// The working values of one calculation. A fresh object (every value zero)
// is made at each call; each stage reads the values of the stages before it
// and writes its results into the federal result record c.
struct Law60 {
  Run& run;
  const TaxUnit& data;
  FedResult& c;
  const int lawyr;

  // Filing status.
  int mstat = 0;
  int sepret = 1;  // 2 for a married person filing separately
  int nfile = 2;   // schedule: 1 single, 2 joint, 3 head of household
  int nfile1 = 2;  // the schedule actually used for the tax

  // Income and deductions.
  double divexc = 0, ints = 0, caprat = 0, clslim = 0;
  double bus = 0, iramax = 0, busnet = 0, preagi = 0, agix = 0, alim50 = 0, unchar = 0, cas = 0;
  // Business (Schedule C) income of the return: both spouses' business
  // items and the losses given as negative wages.
  double schedc = 0;

  // Alternative capital-gains tax.
  double cg1 = 0, cg3 = 0, cgtx1 = 0, cgtx2 = 0, cgtx3 = 0, cgtx31 = 0, cgtx32 = 0, xl32 = 0,
         xl33 = 0, subd = 0, garb = 0, garb1 = 0, garb2 = 0;
  // Items of tax preference bearing the add-on minimum tax.
  double addpref = 0;
  // Maximum tax and income averaging.
  double ebot = 0, eratio = 0, etinc = 0, etop = 0, partax = 0, z = 0, rpref = 0;
  double arate1 = 0, arate2 = 0, atax1 = 0, atax2 = 0;
  // Credits.
  int ncccr = 0;
  double chmax = 0, chwage = 0, child = 0, chr = 0, eldlim = 0, canlim = 0;
  double invest = 0, forgn = 0, win = 0, energy = 0, crdnoa = 0;
  double jobs = 0;  // whole dollars
  double crmax = 0, ymax = 0, rtbase = 0, rtless = 0;
  int ncr = 0;
  double credm = 0;
  double divcr = 0;  // dividend received credit
};

// The tax of income on the rate schedule of the law year, and its marginal
// rate. Before 1971 a married person filing separately is on the single
// schedule (nfile1); from 1971 on half the joint brackets. To 1963 the tax is
// at most 87 percent of the income.
void schedule_tax(const Law60& w, double income, double& tax, double& rate) {
  if (w.lawyr <= 1963) {
    tax62(tax, rate, w.nfile1, income);
    if (tax > 0.87 * income) {
      tax = 0.87 * income;
      rate = 0.87;
    }
  } else if (w.lawyr == 1964)
    tax64(tax, rate, w.nfile1, income);
  else if (w.lawyr <= 1970)
    tax70(tax, rate, w.nfile1, income);
  else
    tax74(tax, rate, w.nfile1, w.sepret, income);
}

// Codes 1 single, 3 and 6 separate, 4 and 7 head of household; every other
// code, 0 included, is taxed on the joint schedule.
void filing_status(Law60& w) {
  const TaxUnit& data = w.data;
  w.mstat = static_cast<int>(data[U::mstat]);
  w.sepret = 1;
  w.nfile = 2;
  if (w.mstat == 1) w.nfile = 1;
  if (w.mstat == 3 || w.mstat == 6) w.sepret = 2;
  if (w.mstat == 4 || w.mstat == 7) w.nfile = 3;
}

// Dividends above the exclusion are income; interest is never excluded.
void dividends(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  w.divexc = tb::divexc(lawyr);
  if (w.mstat == 2) w.divexc = 2 * w.divexc;
  const double divo_q = data[U::divo] + data[U::qualdiv];
  const double div = divo_q > 0 ? divo_q : data[U::dividends];
  c[F::divall] = max(0.0, div - w.divexc);
  w.ints = data[U::intrec];
}

// Half of the net long-term gain is deducted. A net loss counts down to the
// loss limit: before 1970 in full, short or long; from 1970 a net short-term
// loss in full and a net long-term loss at half (both: the short-term loss in
// full plus half the long-term loss). The limit is 1000, and from 1970 500 on
// a married person's separate return (Tax Reform Act of 1969, section 513).
void capital_gains(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  c[F::capded] = 0;
  w.caprat = 0.5;
  w.clslim = lawyr <= 1969 ? -1000 : -(1000.0 / w.sepret);

  const double ltcg = data[U::ltcg];
  const double stcg = data[U::stcg];
  c[F::fullcg] = ltcg + stcg;
  c[F::capgn] = c[F::fullcg];
  if (c[F::fullcg] > 0 && ltcg > 0) {
    c[F::capded] = ltcg * w.caprat;
    if (stcg < 0) c[F::capded] = max(0.0, c[F::fullcg] * w.caprat);
    c[F::capgn] = c[F::fullcg] - c[F::capded];
  }
  if (c[F::fullcg] <= 0) {
    double loss = c[F::fullcg];
    if (lawyr >= 1970) {
      if (stcg >= 0) loss = 0.5 * c[F::fullcg];
      if (stcg < 0 && ltcg < 0) loss = stcg + 0.5 * ltcg;
    }
    c[F::capgn] = max(w.clslim, loss);
  }
}

// Total income and earned income.
void income(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::schede] = data[U::rent] + data[U::othpens] + data[U::royal] + data[U::part] +
                 data[U::trust] + data[U::otherprop];
  w.schedc = data[U::schedc] + data[U::pbusinc] + data[U::pprofinc] + data[U::sbusinc] +
             data[U::sprofinc];
  // S corporation profits are income, not earnings.
  c[F::ti] = data[U::cgdist] * (1 - w.caprat) + w.schedc + c[F::capgn] + c[F::divall] +
             c[F::schede] + data[U::wages] + w.ints + data[U::othgain] + data[U::pensions] +
             data[U::farminc] + data[U::stref] + data[U::alimrec] + data[U::othinc] +
             data[U::scorp];
  c[F::earny] = max(0.0, w.schedc) + data[U::wages];
}

// Keogh plans for the self-employed; individual retirement accounts from 1975.
void retirement_saving(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  w.bus = data[U::part] + w.schedc + data[U::otherprop] + data[U::farminc];
  c[F::retlim] = max(0.0, S(0.15f) * w.bus);
  c[F::kghlim] = 7500 * data[U::txp];
  c[F::keogh] = min(data[U::kghcont], c[F::kghlim]);

  c[F::ira] = 0;
  w.busnet = 0;
  w.iramax = 0;
  c[F::iralim] = 0;
  if (lawyr >= 1975) {
    w.iramax = 3000.0 / w.sepret;
    w.busnet = max(0.0, w.bus - c[F::keogh]);
    // Earnings below 0 (wages lowered by the marginal-rate loop) allow no
    // IRA deduction, never a negative one.
    c[F::iralim] = max(0.0, min(data[U::wages] + w.busnet, w.iramax));
    c[F::ira] = min(data[U::iracont], c[F::iralim]);
  }
}

// Adjustments, the disability income exclusion and adjusted gross income.
// Alimony paid is not an adjustment in these years: it is an itemized
// deduction, and it does not enter the income of the disability phase-out.
void adjusted_gross_income(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  w.preagi = c[F::ti] - (c[F::ira] + data[U::amov] + data[U::bus] + c[F::keogh] + data[U::othadj]);
  c[F::exagi] = max(0.0, w.preagi - 15000);
  c[F::untax] = 0;
  c[F::dislim] = max(0.0, 5200 - c[F::exagi]);
  c[F::disab] = min(c[F::dislim], data[U::disinc]);
  c[F::twoded] = 0;
  c[F::adjust] = c[F::ira] + c[F::disab] + data[U::amov] + data[U::bus] + c[F::keogh] +
                 data[U::othadj] + c[F::twoded];
  c[F::agi] = c[F::ti] - c[F::adjust];
  w.agix = max(0.0, c[F::agi]);
}

// The child care deduction of 1960 to 1975, for a unit with a child under 13:
// the expenses up to 600 to 1963, less a married couple's income above 4500;
// 1964 to 1971 up to 600 for one child and 900 for two or more, less a
// couple's income above 6000; 1972 to 1975 up to 4800 a year (the limit of
// care in the home), less half of the income above 18000 (35000 in 1975).
// The expenses are deducted to let the taxpayer work: a couple (the law: the
// wife, from 1972 both spouses) needs earnings of both spouses, anyone else
// earnings of his own. A married person gets it only on a joint return
// (section 214(b)(2), from 1972 214(e)(2)): none on a separate one.
double child_care_deduction(const Law60& w) {
  const TaxUnit& data = w.data;
  const int lawyr = w.lawyr;
  const double kids = data[U::dep13];
  if (kids < 1 || w.sepret == 2) return 0;
  const bool couple = w.mstat == 2;
  const double earnings = couple ? lower_earnings(data) : w.c[F::earny];
  if (earnings <= 0) return 0;
  double limit;
  if (lawyr <= 1963) {
    limit = 600;
    if (couple) limit = limit - max(0.0, w.agix - 4500);
  } else if (lawyr <= 1971) {
    limit = kids >= 2 ? 900 : 600;
    if (couple) limit = limit - max(0.0, w.agix - 6000);
  } else {
    limit = 4800 - 0.5 * max(0.0, w.agix - (lawyr == 1975 ? 35000 : 18000));
  }
  return min(data[U::childcare], max(0.0, limit));
}

void itemized_deductions(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  // Medical: drugs above 1 percent and expenses above 3 percent of income,
  // plus half the insurance premiums up to 150.
  c[F::drugs] = max(0.0, data[U::meddrug] - S(0.01f) * w.agix);
  c[F::hins] = min(150.0, 0.5 * data[U::medins]);
  c[F::edical] = max(0.0, c[F::drugs] + data[U::medexp] - S(0.03f) * w.agix) + c[F::hins];

  // Charity: cash gifts up to half of income, other gifts in the room left.
  w.unchar = 0;
  c[F::cash] = data[U::cash];
  c[F::asset] = data[U::noncash] + data[U::noncash2];
  w.alim50 = 0.5 * w.agix;
  if (c[F::agi] < 0) {
    c[F::cash] = 0;
    c[F::asset] = 0;
  } else if (c[F::cash] > w.alim50) {
    c[F::cash] = w.alim50;
    c[F::asset] = 0;
  } else {
    w.unchar = w.alim50 - c[F::cash];
    c[F::asset] = max(0.0, min({c[F::asset], w.alim50, w.unchar}));
  }
  c[F::char_] = c[F::cash] + c[F::asset];

  w.cas = data[U::casu];
  const double pollim = w.mstat == 2 ? 2 * tb::pollim(lawyr) : tb::pollim(lawyr);
  c[F::polcon] = min(pollim, data[U::polded]);
  c[F::dedint] = data[U::othint] + data[U::mortgage];

  c[F::deduc] = c[F::polcon] + c[F::edical] + c[F::char_] + data[U::sttax] + data[U::proptax] +
                data[U::salestax] + data[U::invint] + data[U::otheritem] + data[U::othded] +
                c[F::dedint] + w.cas + data[U::miscded] + data[U::othmisc] + data[U::alimpaid];
  // Child care expenses are an itemized deduction until the credit of 1976.
  if (lawyr <= 1975) c[F::deduc] = c[F::deduc] + child_care_deduction(w);
}

// A dependent filer's percentage standard deduction from 1972 is taken on
// the part of his income that is earned, and his minimum (the low income
// allowance) is at most his earned income.
bool dependent_standard_deduction(const Law60& w) {
  return w.data[U::depfiler] > 0 && w.lawyr >= 1972;
}

// The low-income allowance, 1964 to 1970: 200 (100 on a separate return)
// plus 100 per exemption, at most the maximum top of the standard deduction.
// In 1970, except on a separate return, 1100 less half of the AGI above 1100
// plus 625 per exemption when that is more; phasing is then set: a further
// dollar of AGI takes half a dollar off the allowance.
struct LowIncomeAllowance {
  double amount = 0;
  bool phasing = false;
};
LowIncomeAllowance low_income_allowance(const Law60& w, tb::StdFloor floor, double top) {
  const double exemps = w.c[F::exemps];
  const double minimum = min(top, tb::lia_per_exemption * exemps + tb::lia_base / w.sepret);
  if (floor != tb::StdFloor::low_income_1970 || w.sepret == 2) return {minimum, false};
  const double excess = max(0.0, w.agix - (tb::lia70 + tb::lia70_per_exemption * exemps));
  const double allowance = tb::lia70 - 0.5 * excess;
  if (allowance <= minimum) return {minimum, false};
  return {allowance, excess > 0};
}

// Exemptions, and the standard deduction: a percentage of income between a
// minimum and a maximum. A dependent filer (claimed on another return) has
// his own exemption in these years.
void standard_deduction(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  c[F::exemps] =
      data[U::depx] + data[U::txp] + data[U::depfiler] + data[U::nold] + data[U::blnd];
  c[F::amex] = c[F::exemps] * tb::exemption(lawyr);

  const tb::StdDedRow& r = tb::stdded(lawyr);
  double rate = r.rate;
  double top = r.max1;
  double floor = r.min1;
  if (w.nfile == 2) {
    rate = r.rate2;
    top = r.max2 / w.sepret;
    floor = r.min2 / w.sepret;
  }
  const bool dependent = dependent_standard_deduction(w);
  if (dependent) floor = min(floor, c[F::earny]);
  double zbr = min(top, rate * (dependent ? min(w.agix, c[F::earny]) : w.agix));
  switch (r.floor) {
    case tb::StdFloor::none:
      break;
    case tb::StdFloor::low_income:
    case tb::StdFloor::low_income_1970:
      zbr = max(zbr, low_income_allowance(w, r.floor, top).amount);
      break;
    case tb::StdFloor::fixed:
      zbr = max(zbr, floor);
      break;
  }
  c[F::zbr] = zbr;
  c[F::zbrst] = zbr;
}

// Itemized deductions are taken when they exceed the standard deduction.
void taxable_income(Law60& w) {
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  c[F::cded] = 0;
  c[F::excess] = 0;
  c[F::taxy] = 0;
  c[F::pzbr] = 0;

  c[F::yad] = c[F::agi] - c[F::deduc];
  if (c[F::deduc] > c[F::zbr]) {
    c[F::cded] = 1;
    c[F::taxinc] = max(0.0, c[F::agi] - c[F::deduc] - c[F::amex]);
  } else {
    c[F::deduc] = 0;
    c[F::cded] = 0;
    c[F::taxinc] = max(0.0, c[F::agi] - c[F::zbr] - c[F::amex]);
  }
  c[F::deducp] = c[F::deduc];
  c[F::dedphs] = 0;

  w.nfile1 = lawyr <= 1970 && w.sepret == 2 ? 1 : w.nfile;

  // The itemizer flag is dropped when it makes no difference.
  if (c[F::cded] > 0 && c[F::taxinc] == 0 && c[F::agi] - c[F::amex] - c[F::zbr] <= 0) {
    c[F::cded] = 0;
    c[F::deduc] = 0;
    c[F::excess] = 0;
  }
}

// The schedules exclude the standard deduction, which taxable income has
// already subtracted.
void regular_tax(Law60& w) {
  FedResult& c = w.c;
  schedule_tax(w, c[F::taxinc], c[F::regtax], c[F::regrat]);
  if (c[F::taxinc] == 0) c[F::regrat] = 0;
  c[F::rgrate] = 100 * c[F::regrat];
}

// The alternative tax: the tax on ordinary income plus 25 percent of the net
// long-term gain. From 1970 the gain above 50000 is taxed at the regular
// rates (up to 29.5 percent in 1970 and 32.5 percent in 1971).
void alternative_gains_tax(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  c[F::acgtax] = -1;
  w.garb = 0;
  w.garb1 = 0;
  w.garb2 = 0;
  if (c[F::fullcg] <= 0) return;

  const double taxinc = c[F::taxinc];
  const double capded = c[F::capded];
  w.cg1 = max(taxinc - capded, 0.0);
  schedule_tax(w, w.cg1, w.cgtx1, w.garb1);
  w.cgtx2 = 0.5 * capded;
  w.cgtx3 = 0;

  const double ltcg = data[U::ltcg];
  const double g = min(ltcg, ltcg + data[U::stcg]);
  if (g > 50000.0 / w.sepret && in(lawyr, 1970, 1975)) {
    schedule_tax(w, max(taxinc, capded), w.xl32, w.garb);
    schedule_tax(w, max(25000.0 / w.sepret + taxinc - capded, 0.0), w.xl33, w.garb);
    if (lawyr <= 1971) {
      const double excess_rate = lawyr == 1970 ? S(0.295f) : S(0.325f);
      w.cgtx2 = min(max(0.0, w.xl32 - w.xl33), max(0.0, g - 50000.0 / w.sepret) * excess_rate);
    } else {
      w.cgtx2 = max(0.0, w.xl32 - w.xl33);
    }
    schedule_tax(w, w.cg1, w.cgtx1, w.garb1);
    w.cgtx3 = 12500.0 / w.sepret;
  }

  // 1976, as 1977 and 1978: 25 percent applies to the first 50000 of the net
  // gain (25000 on a separate return), or to more when a larger gain is given
  // as subject to that rate (slot subd), and the included gain above it is
  // taxed at the regular rates on top of the ordinary income.
  if (lawyr == 1976) {
    w.subd = max(data[U::subd], 50000.0 / w.sepret);
    if (w.subd < g) {
      w.cg3 = max(taxinc, capded);
      schedule_tax(w, w.cg3, w.cgtx31, w.garb);
      schedule_tax(w, 0.5 * w.subd + w.cg1, w.cgtx32, w.garb2);
      w.cgtx2 = 0.25 * w.subd;
      w.cgtx3 = max(0.0, w.cgtx31 - w.cgtx32);
    }
  }
  c[F::acgtax] = w.cgtx1 + w.cgtx2 + w.cgtx3;
}

// Items of tax preference that the inputs carry: the capital gain deduction
// (half the net long-term gain above the net short-term loss, and the half of
// the capital gain distributions left out of income), the items given, and
// from 1976 the itemized deductions other than medical expenses and casualty
// losses above 60 percent of AGI (at most 40 percent of AGI). Unemployment
// compensation is none of them. They reduce earned taxable income in the
// maximum tax and bear the add-on minimum tax.
void preferences(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const double agi = c[F::agi];
  c[F::exded] = 0;
  if (w.lawyr >= 1976 && c[F::cded] >= 1) {
    c[F::exded] =
        max(0.0, min(c[F::deduc] - c[F::edical] - w.cas - S(0.6f) * agi, S(0.4f) * agi));
  }
  const double cgded = c[F::capded] + data[U::cgdist] * w.caprat;
  c[F::pref] = max(0.0, cgded + data[U::taxpref] - data[U::prefadj1] + data[U::prefadj2] -
                            data[U::prefadj3] + c[F::exded] + data[U::prefadj6]);
  w.addpref = cgded + data[U::taxpref] + c[F::exded];
}

// Maximum tax on earned income, 1971 to 1976: earned taxable income above the
// floor is taxed at 60 percent in 1971 and at 50 percent from 1972.
void maximum_tax(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  c[F::etax] = -1;
  if (lawyr <= 1970) return;

  const tb::MaxTaxRow& m = tb::maxtax(lawyr);
  if (w.mstat == 1) {
    w.ebot = m.ebs;
    c[F::eacc] = m.eas;
  } else if (w.mstat == 2 || w.mstat == 5) {
    w.ebot = m.ebm;
    c[F::eacc] = m.eam;
  } else if (w.mstat == 4 || w.mstat == 7) {
    w.ebot = m.ebh;
    c[F::eacc] = m.eah;
  } else {
    w.ebot = m.ebsep;
    c[F::eacc] = m.easep;
  }

  // Pensions and annuities are deferred compensation, not earned income, in
  // these years.
  const double agi = c[F::agi];
  c[F::psinc] = max(0.0, data[U::part]) + c[F::earny] - data[U::invelect];
  if (agi > 0) c[F::psinc] = twn(w.run, c[F::psinc], 0, agi);
  if (w.sepret == 2) return;

  if (agi == 0) {
    w.eratio = 1;
  } else {
    w.eratio = min(c[F::psinc] / agi, 1.0);
    if (agi <= 0 || w.eratio <= 0) return;
  }
  // Preferences above 30000 reduce earned taxable income.
  c[F::eti] = c[F::taxinc] * w.eratio - max(0.0, c[F::pref] - 30000);
  w.etinc = c[F::eti];
  w.etop = c[F::eti] - w.ebot;
  if (w.etop <= 0) return;

  tax74(w.partax, w.z, w.nfile1, w.sepret, w.etinc);
  c[F::etax] = tb::maxrate(lawyr) * w.etop + (c[F::regtax] - w.partax) + c[F::eacc];
}

// Income averaging from 1965: five times the tax on a fifth of the income
// above 120 percent of the base.
void income_averaging(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  c[F::avrtax] = -1;
  const double avgbase = data[U::avgbase];
  if (lawyr <= 1964 || avgbase < 0) return;
  c[F::avrinc] = c[F::taxinc] - S(0.3f) * avgbase;
  if (c[F::avrinc] < 3000) return;
  schedule_tax(w, S(0.2f) * c[F::avrinc] + avgbase * S(0.3f), w.atax1, w.arate1);
  schedule_tax(w, S(0.3f) * avgbase, w.atax2, w.arate2);
  c[F::avrtax] = 4 * (w.atax1 - w.atax2) + w.atax1;
}

// The lowest of the regular tax and the alternative computations.
void choice_of_tax(Law60& w) {
  FedResult& c = w.c;
  c[F::altax] = c[F::regtax];
  c[F::calt] = 0;
  c[F::acgsav] = 0;
  if (c[F::acgtax] > 0) {
    c[F::acgsav] = max(0.0, c[F::regtax] - c[F::acgtax]);
    c[F::altax] = c[F::regtax] - c[F::acgsav];
    c[F::calt] = 1;
  }
  if (c[F::etax] > 0) {
    if (c[F::altax] > c[F::etax]) {
      c[F::altax] = c[F::etax];
      c[F::calt] = 2;
    }
    // Maximum tax and alternative gains tax combined.
    if (c[F::regtax] > c[F::etax] && c[F::acgsav] > 0) {
      c[F::altax] = c[F::etax] - c[F::acgsav];
      c[F::calt] = 3;
    }
  }
  if (c[F::avrtax] > -1 && c[F::altax] > c[F::avrtax]) {
    c[F::altax] = c[F::avrtax];
    c[F::calt] = 4;
  }
  c[F::tax] = c[F::altax];
}

// Marginal-rate components of the tax before credits.
void tax_rate_components(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  const double agi = c[F::agi];
  const double rgrate = c[F::rgrate];

  // IRA contribution limited by earnings.
  if (c[F::ira] > 0 && w.iramax > data[U::wages] + w.busnet && data[U::iracont] > c[F::iralim]) {
    c[F::pira] = 1;
    c[F::rira] = -rgrate;
  }

  // Charitable limit. The first test compares the cash gifts allowed.
  if (c[F::cded] > 0 && c[F::char_] > 0 && agi > 0) {
    const double noncash = data[U::noncash] + data[U::noncash2];
    if (c[F::cash] > 0.5 * agi || noncash > 0.5 * agi || (noncash > w.unchar && w.unchar > 0)) {
      c[F::pchar] = 1;
      c[F::rchar] = 0.5 * rgrate;
    }
  }

  // Percentage standard deduction strictly between its minimum and maximum;
  // or the 1970 low-income allowance in its phase-down, which a further
  // dollar of AGI lowers by half a dollar.
  c[F::rzbr] = 0;
  if (c[F::cded] < 1 && c[F::calt] != 2 && c[F::pira] == 0) {
    const tb::StdDedRow& r = tb::stdded(lawyr);
    const bool dependent = dependent_standard_deduction(w);
    const double pct = r.rate * (dependent ? min(w.agix, c[F::earny]) : w.agix);
    double top = r.max1;
    double floor = r.min1;
    if (w.nfile == 2) {
      top = r.max2 / w.sepret;
      floor = r.min2 / w.sepret;
    }
    if (dependent) floor = min(floor, c[F::earny]);
    bool inside = top > pct;
    double share = r.rate;  // change of the standard deduction per dollar of AGI
    switch (r.floor) {
      case tb::StdFloor::none:
        break;
      case tb::StdFloor::low_income:
      case tb::StdFloor::low_income_1970: {
        const LowIncomeAllowance lia = low_income_allowance(w, r.floor, top);
        if (lia.phasing && lia.amount > pct) {
          inside = true;
          share = -0.5;
        } else {
          inside = inside && pct > lia.amount;
        }
        break;
      }
      case tb::StdFloor::fixed:
        inside = inside && pct > floor;
        break;
    }
    if (inside) {
      c[F::pzbr] = 1;
      c[F::rzbr] = share * rgrate;
    }
  }

  // Medical floors.
  c[F::pdical] = 0;
  c[F::rdical] = 0;
  if (c[F::cded] > 0 && c[F::edical] - c[F::hins] > 0) {
    c[F::pdical] = 1;
    if (rgrate > 0) {
      c[F::rdical] = S(0.03f) * rgrate;
      if (data[U::meddrug] > S(0.01f) * w.agix) c[F::rdical] = S(0.04f) * rgrate;
    }
  }

  c[F::rate] = c[F::rira] + rgrate + c[F::rdical] - c[F::rchar] - c[F::rzbr];

  // Alternative gains tax: the rate of the ordinary income.
  if (c[F::calt] == 1 && c[F::regtax] > c[F::acgtax] && c[F::pira] == 0) {
    c[F::rate] = (S(0.03f) * c[F::pdical] + 1 - 0.5 * c[F::pchar]) * (w.garb1 * 100);
  }

  // Maximum tax.
  c[F::petax] = 0;
  c[F::retax] = 0;
  if ((c[F::calt] == 2 || c[F::calt] == 3) && agi > 0) {
    c[F::petax] = 1;
    w.rpref = 0;
    if (c[F::exded] > 0) w.rpref = c[F::edical] > 0 ? -S(0.57f) : -S(0.6f);
    c[F::retax] =
        100 * (((agi - c[F::taxinc]) * (agi - c[F::psinc]) / (agi * agi) + w.rpref) * (w.z - 0.5) +
               (0.5 + (c[F::regrat] - w.z)));
    if (c[F::calt] == 3) c[F::retax] = c[F::retax] - max(0.0, c[F::regrat] - w.garb1) * 100;
    if (c[F::pira] == 0) {
      c[F::rate] = c[F::retax] * (S(0.03f) * c[F::pdical] + 1 - 0.5 * c[F::pchar]);
    } else {
      c[F::rate] = c[F::rira] + c[F::retax];
    }
  }
}

// Dividend received credit, 1960 to 1964: 4 percent (2 percent in 1964) of
// the dividends left after the exclusion, at most the tax and that
// percentage of taxable income.
void dividend_credit(Law60& w) {
  FedResult& c = w.c;
  w.divcr = 0;
  if (w.lawyr > 1964) return;
  const double rate = tb::divcr(w.lawyr);
  w.divcr = max(0.0, min({rate * c[F::divall], rate * c[F::taxinc], c[F::tax]}));
}

// The earned income offset of a person of the given age and earnings: none
// from 72; below, half of the earnings between the low and the high amount
// and all of them above the high amount.
double earned_income_offset(const tb::RetirementCreditRow& r, double age, double earnings) {
  if (age >= 72) return 0;
  return 0.5 * min(max(0.0, earnings - r.low), r.high - r.low) + max(0.0, earnings - r.high);
}

// Retirement income credit, 1960 to 1975, of taxpayers 65 or over: the rate
// times the smaller of the retirement income and the base less the social
// security benefits and the earned income offset, at most the tax after the
// dividend received credit. Retirement income is pensions and annuities,
// interest, the dividends left after the exclusion, rents and other property
// income. A couple both 65 or over: the input does not say whose the
// retirement income and the benefits are; each spouse his half of them
// against his own base, or all of them one spouse's (each spouse with his own
// earned income offset), or from 1964 the joint base on the couple's income,
// whichever gives most. A couple with one spouse 65 or over: the couple's
// retirement income and benefits count as his.
void retirement_income_credit(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::elder] = 0;
  if (w.lawyr > 1975 || data[U::nold] <= 0) return;
  const tb::RetirementCreditRow& r = tb::retcr(w.lawyr);
  const double retinc = data[U::pensions] + data[U::othpens] + max(0.0, w.ints) + c[F::divall] +
                        max(0.0, data[U::rent] + data[U::otherprop]);
  const double ss = max(0.0, data[U::gssi]);
  const auto credit = [&](double income, double base, double benefits, double offset) {
    return r.rate * min(income, max(0.0, base - benefits - offset));
  };
  double elder = 0;
  if (w.mstat == 2) {
    const SpouseEarnings e = care_spouse_earnings(data, c, w.lawyr);
    const double offh = earned_income_offset(r, data[U::page], e.h);
    const double offw = earned_income_offset(r, data[U::sage], e.w);
    if (data[U::nold] >= 2) {
      elder = max({credit(0.5 * retinc, r.base, 0.5 * ss, offh) +
                       credit(0.5 * retinc, r.base, 0.5 * ss, offw),
                   credit(retinc, r.base, ss, offh), credit(retinc, r.base, ss, offw)});
      if (r.joint_base > 0) elder = max(elder, credit(retinc, r.joint_base, ss, offh + offw));
    } else {
      // The aged spouse: the taxpayer unless only the spouse is 65 or over.
      const bool spouse = data[U::sage] >= 65 && data[U::page] < 65;
      elder = credit(retinc, r.base, ss, spouse ? offw : offh);
    }
  } else {
    elder = credit(retinc, r.base, ss, earned_income_offset(r, data[U::page], c[F::earny]));
  }
  c[F::elder] = min(elder, max(0.0, c[F::tax] - w.divcr));
}

// The surtaxes of 1968 (7.5 percent), 1969 (10 percent) and 1970 (2.5
// percent), on the tax after the retirement income credit.
void surtax(Law60& w) {
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  const double f = tb::surtax(lawyr);
  if (in(lawyr, 1968, 1970)) {
    c[F::tax] = (c[F::tax] - c[F::elder]) * f + c[F::elder];
  }
  c[F::rate] = c[F::rate] * f;
  c[F::taxbc] = c[F::tax];
}

// The exemptions of the taxpayer, his spouse and his dependents, not those
// for age or blindness.
double personal_exemptions(const Law60& w) {
  return w.c[F::exemps] - w.data[U::nold] - w.data[U::blnd];
}

// 1975: 30 per exemption of the taxpayer, spouse and dependents; 1976: 35
// per such exemption or 2 percent of taxable income up to 180 (90 on a
// separate return), whichever is more.
void general_credit(Law60& w) {
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  c[F::gencr] = 0;
  if (lawyr == 1975) c[F::gencr] = 30 * personal_exemptions(w);
  if (lawyr == 1976) {
    c[F::gencr] =
        max(35 * personal_exemptions(w), min(180.0 / w.sepret, S(0.02f) * c[F::taxinc]));
  }
}

// 1976: 20 percent of child care expenses up to 2000 for one child and 4000
// for two, and up to earnings: on a joint return up to the earnings of the
// spouse who earns less. A married couple must file jointly (section
// 44A(f)(2)): no credit on a separate return.
void child_care_credit(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  c[F::chcr] = 0;
  w.chwage = 0;
  w.chmax = 0;
  w.ncccr = w.sepret == 2 ? 0 : static_cast<int>(min(data[U::dep13], 2.0));
  if (lawyr >= 1976) {
    if (w.ncccr == 1) w.chmax = 2000;
    if (w.ncccr == 2) w.chmax = 4000;
  }
  w.chwage = max(0.0, w.schedc + data[U::wages]);
  if (w.mstat == 2) w.chwage = min(w.chwage, lower_earnings(data));
  w.child = min({w.chmax, w.chwage, data[U::childcare]});
  w.chr = S(0.2f);
  c[F::chcr] = w.child * w.chr;
}

// Credit for the elderly from 1976 (to 1975 the retirement income credit,
// computed before the surtaxes): 15 percent of the initial amount less the
// social security benefits and half the income above 7500 (10000 joint).
void elderly_credit(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  w.eldlim = 0;
  if (w.lawyr <= 1975) return;
  const ElderlyCredit e = credit_for_the_elderly(w.lawyr, static_cast<int>(data[U::nold]), w.nfile,
                                                 w.sepret, c[F::agi], data[U::gssi], 0);
  c[F::exagi] = e.exagi;
  w.eldlim = e.credit;
  c[F::elder] = e.credit;
}

// From 1972: half of political contributions up to 25 (50 on a joint return).
void political_credit(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  c[F::candid] = 0;
  if (lawyr <= 1971) return;
  w.canlim = 25;
  if (w.mstat == 2) w.canlim = 2 * w.canlim;
  c[F::candid] = min(w.canlim, data[U::polcred] / 2);
}

// The credits given, each from the year it begins, and the tax after credits.
void total_credits(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  w.invest = data[U::invest];
  w.forgn = lawyr >= 1963 ? data[U::forgn] : 0;
  w.win = lawyr >= 1972 ? data[U::win] : 0;
  // The jobs credit is whole dollars (truncated), and none in 1960, 1969
  // and 1976.
  w.jobs = lawyr == 1960 || lawyr == 1969 || lawyr == 1976 ? 0 : std::trunc(data[U::jobs]);
  w.energy = lawyr >= 1975 ? data[U::energy] : 0;

  c[F::credit] = w.jobs +
                 (c[F::candid] + c[F::chcr] + c[F::elder] + c[F::gencr] + w.win + w.energy +
                  w.invest + w.forgn) +
                 data[U::othcred] + w.divcr;
  if (c[F::credit] >= c[F::tax]) c[F::rate] = 0;
  w.crdnoa = min(c[F::credit], c[F::taxbc]);
  c[F::credit] = max(0.0, min(c[F::credit], c[F::tax]));
  c[F::tax] = max(0.0, c[F::tax] - c[F::credit]);
  c[F::taxaft] = c[F::tax];
}

// Marginal-rate components of the credits.
void credit_components(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  // Child care credit limited by earnings.
  c[F::pchild] = 0;
  c[F::rchild] = 0;
  if (c[F::chcr] > 0 && w.chmax > w.chwage && data[U::childcare] > w.chwage && c[F::tax] > 0) {
    c[F::pchild] = 1;
    c[F::rchild] = 20;
  }

  // Elderly credit in its phase-out.
  c[F::pold] = 0;
  c[F::rold] = 0;
  if (c[F::taxbc] > c[F::credit] && w.eldlim > 0 && c[F::exagi] > 0) {
    c[F::pold] = 1;
    c[F::rold] = c[F::pira] == 1 ? 0 : 7.500000476837158;
  }

  // General credit of 1976 where 2 percent of taxable income sets it.
  c[F::pgen] = 0;
  c[F::rgen] = 0;
  if (lawyr == 1976 && c[F::tax] > 0) {
    const double taxinc = c[F::taxinc];
    const bool below_cap = w.mstat == 2 || w.mstat == 5
                               ? 180 > S(0.02f) * (taxinc - 3200)
                               : 180.0 / w.sepret > (taxinc - 2200) * S(0.02f);
    if (below_cap && c[F::gencr] > 35 * personal_exemptions(w)) {
      c[F::pgen] = 1;
      c[F::rgen] = 2 * (1 - 0.5 * c[F::pchar]);
    }
  }
  c[F::rate] = c[F::rold] + c[F::rate] - c[F::rgen] - c[F::rchild];
}

// Earned income credit of 1975 and 1976: 10 percent of earnings up to 400,
// less 10 percent of the larger of income and earnings above 4000; for one
// who keeps a household for a child (counted as from 1987), not on a
// separate return, not on a dependent's.
void earned_income_credit(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  c[F::earncr] = 0;
  c[F::peic] = 0;
  c[F::reic] = 0;
  w.crmax = 400;
  w.ymax = 4000;
  w.rtbase = S(0.1f);
  w.rtless = S(0.1f);
  const double agi = c[F::agi];
  const double earny = c[F::earny];
  if (lawyr >= 1975) {
    c[F::earncr] = min(w.crmax, earny * w.rtbase);
    w.ncr = c[F::earncr] < w.crmax ? 1 : 0;
    if (agi > w.ymax || earny > w.ymax) {
      c[F::earncr] = max(0.0, c[F::earncr] - (max(earny, agi) - w.ymax) * w.rtless);
    }
  }
  if (w.sepret == 2 || eic_children(data, lawyr) < 1 || data[U::depfiler] > 0 ||
      data[U::eicelig] < 0) {
    c[F::earncr] = 0;
  }
  c[F::earncr] = max(0.0, c[F::earncr]);

  if (c[F::earncr] > 0 && c[F::earncr] < w.crmax) {
    c[F::reic] = -w.rtbase;
    c[F::peic] = 1;
    if (agi > w.ymax || earny > w.ymax) c[F::reic] = w.ncr == 1 ? w.rtless - w.rtbase : w.rtless;
  }
  c[F::reic] = 100 * c[F::reic];
  c[F::rate] = c[F::reic] + c[F::rate];
}

// Add-on minimum tax on preferences: 10 percent of the preferences above
// 30000 and the tax, charged from 1970 (the Tax Reform Act of 1969 imposed
// it for taxable years ending after December 31, 1969: a calendar year 1969
// owes none); 1976: 15 percent above the larger of 10000 and half the tax.
// The tax that raises the exemption is the regular tax less the credits (the
// 1975 general credit among them), and the add-on tax itself is not reduced
// by the general credit.
void minimum_tax(Law60& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const int lawyr = w.lawyr;
  c[F::almtax] = 0;
  c[F::addmin] = 0;
  // Credits in excess of the tax.
  w.credm = max(0.0, c[F::candid] + c[F::chcr] + c[F::elder] - c[F::taxbc]);

  // tax is the tax after credits.
  const double tax = c[F::tax];
  const double prefs = w.addpref;
  if (lawyr <= 1975) {
    c[F::offset] = 30000.0 / w.sepret + tax + data[U::xtratax] + data[U::othcred] +
                   data[U::irapen] + data[U::busless];
    c[F::addmin] = max(0.0, S(0.1f) * (prefs - c[F::offset]) - w.credm);
  } else {
    c[F::offset] = max(0.5 * (tax + data[U::xtratax] + data[U::othcred] + data[U::irapen]),
                       S(10000.0f) / w.sepret);
    c[F::addmin] = max(0.0, S(0.15f) * (prefs - c[F::offset]) - w.credm);
  }

  c[F::palm] = 0;
  c[F::ralm] = 0;
  if (lawyr >= 1970) {
    c[F::tax] = c[F::addmin] + c[F::tax];
    if (c[F::addmin] > 0) {
      if (c[F::offset] > 10000 / w.sepret) c[F::rate] = c[F::rate] - 0.5 * c[F::rate] * S(0.15f);
      if (c[F::chcr] > 0) c[F::rate] = c[F::rate] - c[F::rchild];
    }
  }
  c[F::almpay] = 0;
}

// The earned income credit is refundable: it is subtracted in full.
void final_tax(Law60& w) {
  FedResult& c = w.c;
  c[F::eitc] = c[F::earncr];
  if (c[F::eitc] > c[F::tax]) c[F::eitc] = c[F::tax] > 0 ? c[F::tax] : 0;
  c[F::taxsoi] = c[F::taxaft] - c[F::eitc];
  c[F::taxnoa] = c[F::taxbc] - w.crdnoa - c[F::earncr];
  c[F::tax] = c[F::tax] - c[F::earncr];
  c[F::pretax] = max({c[F::regtax], c[F::altax], c[F::almtax], c[F::avrtax],
                      c[F::eitc] + c[F::tax] + c[F::credit]});
}

}  // namespace

void law60(Run& run, TaxUnit& data, int lawyr) {
  Law60 w{run, data, run.comnew, lawyr};
  // Income, deductions and the regular tax.
  filing_status(w);
  dividends(w);
  capital_gains(w);
  income(w);
  retirement_saving(w);
  adjusted_gross_income(w);
  itemized_deductions(w);
  standard_deduction(w);
  taxable_income(w);
  regular_tax(w);
  // Alternative taxes and the tax before credits.
  alternative_gains_tax(w);
  preferences(w);
  maximum_tax(w);
  income_averaging(w);
  choice_of_tax(w);
  tax_rate_components(w);
  dividend_credit(w);
  retirement_income_credit(w);
  surtax(w);
  // Credits, the minimum tax and the final tax.
  general_credit(w);
  child_care_credit(w);
  elderly_credit(w);
  political_credit(w);
  total_credits(w);
  credit_components(w);
  earned_income_credit(w);
  minimum_tax(w);
  final_tax(w);
}

}  // namespace vorpel
