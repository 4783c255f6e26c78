// Federal income tax 1987 to 2023: credits, other taxes and the final tax.
// Each credit sets its own marginal-rate flag and piece where it is computed.

#include <algorithm>

#include "core/arith.h"
#include "federal/care.h"
#include "federal/eitc.h"
#include "federal/elderly.h"
#include "federal/law87_credit_tables.h"
#include "federal/law87_state.h"
#include "federal/nlaw.h"
#include "tables/deductions.h"
#include "tables/ssmax.h"

namespace vorpel::l87 {

using std::max;
using std::min;
using namespace l87tab;

// Child and dependent care credit with its marginal piece.
void child_care_credit(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;
  const double agi = c[F::agi];
  const double dagidw = c[F::dagidw];

  // Expenses for at most two qualifying persons, up to the limit per person
  // and no more than the earnings (on a joint return the lower earnings of
  // the two spouses); none on a separate return.
  w.child = care_expenses(d, c, w.mstat == 2, lawyr);

  // Credit rate: one percentage point less per 2000 of AGI above the start,
  // continuously, down to the floor; 2021 on a schedule of its own.
  const double chr = care_credit_rate(lawyr, agi);
  c[F::chr] = chr;
  c[F::chcr] = chr * w.child;

  // Piece: inside the rate's phase-down each dollar of AGI takes 1/2000 of a
  // point off the rate on the expenses.
  c[F::pchild] = 0;
  c[F::rchild] = 0;
  const double top = in(lawyr, 2003, 2012) ? S(0.35f) : S(0.3f);
  if (c[F::chcr] > 0 && chr > S(0.2f) && chr < top) {
    c[F::pchild] = 1;
    c[F::rchild] = dagidw * w.child / 2000;
  }

  // Policy cut of the credit.
  const double cdccut = x.ext(ext::cdccut);
  c[F::chcr] = max(0.0, 1 - cdccut) * c[F::chcr];
  if (w.child > 0 && c[F::chcr] > 0) {
    if (cdccut > 0 && cdccut < 1) {
      c[F::pchild] = 1;
      c[F::rchild] = 100 * (1 - cdccut) * dagidw;
    } else if (cdccut == 1) {
      c[F::pchild] = 0;
      c[F::rchild] = 0;
    }
  }

  // Policy: the credit paid out whatever the tax.
  w.rfchcr = 0;
  if (x.ext(ext::cdcrefnd) > 0) {
    w.rfchcr = c[F::chcr];
    c[F::chcr] = 0;
  }
}

// Credit for the elderly: 15 percent of a base amount less half of the AGI
// above a threshold and less the benefits that are not taxed. The threshold
// is 7500 (single, head of household), 10000 joint, 5000 separate; the base
// 5000, or 7500 for a couple both aged (3750 separate).
void elderly_credit(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  c[F::elder] = 0;
  c[F::pold] = 0;
  c[F::rold] = 0;
  if (d[U::nold] > 0) {
    const ElderlyCredit e = credit_for_the_elderly(x.lawyr, static_cast<int>(d[U::nold]), w.nfile,
                                                   w.sepret, c[F::agi], d[U::gssi], c[F::ssagi]);
    c[F::exagi] = e.exagi;
    w.eldlim = e.initial;
    c[F::elder] = e.credit;
  }
}

// Earned income credit.
void earned_income_credit(const Law87Ctx& x, Law87Work& w) {
  FedResult& c = x.c;
  eitcr(x.run, x.data, x.lawyr, c[F::agi], c[F::earny], c[F::earncr], w.rtbs);
}

// Child tax credit and education credits with their marginal pieces, 1998 on.
void child_and_education_credits(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;
  if (lawyr < 1998) return;
  const double agi = c[F::agi];

  c[F::chcred] = 0;
  c[F::edcred] = 0;
  c[F::chcr1] = 0;
  c[F::hope] = 0;
  c[F::life] = 0;
  w.precrd = 0;
  w.ctcred = 0;
  w.odcred = 0;

  // Tax the nonrefundable child credit can use.
  if (lawyr == 2021)
    w.xlin10 = max(0.0, c[F::taxbca] - c[F::elder]);
  else
    w.xlin10 = max(0.0, c[F::taxbca] - c[F::chcr] - c[F::elder]);

  // Credit per qualifying child: under 17, in 2021 under 18 (a child under
  // 17 is under 18 too, whichever of the two counts the record gives).
  const double children = lawyr == 2021 ? max(d[U::dep17], d[U::dep18]) : d[U::dep17];
  w.ideps = static_cast<int>(children);
  w.chcmax = user::chmax(lawyr);
  if (x.ext(ext::ctc800) == 1 && lawyr > 2009) w.chcmax = 800;
  if (x.psubr.gjtrra != 0 && (lawyr == 2003 || lawyr == 2004)) w.chcmax = 600;
  w.precrd = w.ideps * w.chcmax;
  if (x.psubr.egtrra == 0) w.precrd = 500 * w.ideps;

  // Credit for other dependents.
  if (lawyr >= 2018) {
    w.odcred = max(0.0, d[U::depx] - w.ideps) * 500;
    w.precrd += w.odcred;
  }

  // 2021, the increased credit: 3000 per child, 3600 under 6; the increase
  // over 2000 per child phases out first, at 5 percent above a lower
  // threshold, by no more than a cap.
  if (lawyr == 2021) {
    w.ccrmax = 3000 * (w.ideps - d[U::dep6]) + 3600 * d[U::dep6];
    w.crmx17 = min(w.ccrmax - 2000 * w.ideps, filing(w.mstat, 6250, 12500, 4375, 6250));
    w.thresh = filing(w.mstat, 75000, 150000, 112500, 75000);
    w.ccr17 = w.ccrmax - min(w.crmx17, max(0.0, agi - w.thresh) * S(0.05f));
    w.precrd = w.odcred + w.ccr17;
    if (w.ccr17 > 0 && w.ccr17 < w.crmx17) {
      c[F::pcht] = 1;
      c[F::rcht] = S(0.05f);
    }
  }

  // Phase-out: 50 per 1000 of AGI above the start, continuously.
  w.cphase = user::cphas(w.mstat);
  if (lawyr >= 2018) w.cphase = w.mstat == 2 ? phctc(lawyr).phctcm : phctc(lawyr).phctch;
  if (agi > w.cphase) {
    c[F::excess] = agi - w.cphase;
    w.precrd = max(0.0, w.precrd - 50 * c[F::excess] / 1000);
  }
  if (w.precrd > 0 && w.precrd < w.xlin10) {
    c[F::pcht] = 1;
    c[F::rcht] = 0.05;
  }

  // The part set against the tax. In 2021 that is the credit for other
  // dependents only, which takes the credit left after the phase-out first;
  // the credit for children is refundable in full.
  w.nonref = lawyr == 2021 ? min(w.odcred, w.precrd) : w.precrd;
  w.ctcred = min(w.nonref, w.xlin10);

  // Social security tax of the earners (the employee rate was cut by two
  // points in 2011 and 2012).
  const double ssrate = (lawyr == 2011 || lawyr == 2012) ? S(0.0565f) : S(0.0765f);
  w.ssmtax = min(ssmax(lawyr), c[F::ssearn]) * ssrate;

  // 1998 to 2000: families with three or more children get back their
  // social security tax beyond the earned income credit.
  if (lawyr <= 2000 && w.ideps > 2) {
    w.xline5 = max(0.0, w.ssmtax - c[F::earncr]);
    w.xline8 = max(0.0, w.precrd - w.ctcred);
    c[F::chcr1] = min(w.xline5, w.xline8);
    if (c[F::chcr1] > 0 && c[F::chcr1] == w.xline8) c[F::raddcr] = c[F::rgrate];
  }

  c[F::chcred] = w.ctcred * (1 - x.ext(ext::ctccut));

  // Education credits: Hope (American opportunity) credit as supplied and
  // 20 percent of lifetime learning expenses.
  if (lawyr == 1998) {
    c[F::edcred] = S(0.2f) * d[U::lifeexp] + d[U::hopecred];
  } else {
    c[F::life] = min(d[U::lifeexp], lawyr <= 2002 ? 5000.0 : 10000.0) * S(0.2f);
    c[F::hope] = d[U::hopecred];
    if (w.sepret == 2) {
      c[F::hope] = 0;
      c[F::life] = 0;
    }
    c[F::hoperf] = 0;
    if (lawyr >= 2009 && d[U::hoperef] > 0) c[F::hoperf] = S(0.4f) * c[F::hope];
    c[F::hope] -= c[F::hoperf];
    c[F::edcred] = c[F::life] + c[F::hope];
  }

  // Phase-out range of the law year (not indexed from 2021).
  const EduRange& r = edph(lawyr);
  w.phase1 = w.mstat == 2 ? r.edphlm : r.edphls;
  w.phase2 = w.mstat == 2 ? r.edphhm : r.edphhs;
  // A dependent filer counts no taxpayer; the range is then one taxpayer's.
  const double width = 10000 * max(d[U::txp], 1.0);

  c[F::pedu] = 0;
  c[F::redu] = 0;
  if (lawyr <= 2008) {
    if (agi >= w.phase2) {
      c[F::edcred] = 0;
    } else if (agi > w.phase1 && c[F::edcred] > 0) {
      c[F::pedu] = 1;
      c[F::redu] = 100 * c[F::dagidw] * c[F::edcred] / width;
      c[F::edcred] = c[F::edcred] * (w.phase2 - agi) / width;
    }
  } else {
    // American opportunity credit: phased out over the width below its end;
    // 40 percent of it refundable.
    w.hoptot = c[F::hoperf] + c[F::hope];
    w.phaseh = w.mstat == 2 ? 180000 : 90000;
    w.delta = width;
    if (w.phaseh - agi <= 0) {
      c[F::hope] = 0;
      c[F::hoperf] = 0;
      c[F::life] = 0;
      c[F::edcred] = 0;
    } else {
      w.pcnt = w.phaseh - agi >= w.delta ? 1 : (w.phaseh - agi) / w.delta;
      c[F::hope] = w.hoptot * w.pcnt;
      if (d[U::hoperef] > 0) c[F::hoperf] = S(0.4f) * c[F::hope];
      c[F::hope] -= c[F::hoperf];
      // Lifetime learning credit: phased out over the width below phase2.
      if (w.phase2 - agi <= 0) {
        c[F::life] = 0;
      } else {
        w.pcnt = w.phase2 - agi >= w.delta ? 1 : (w.phase2 - agi) / w.delta;
        c[F::life] = c[F::life] * w.pcnt;
      }
      c[F::edcred] = c[F::life] + c[F::hope];
    }
  }
}

// The nonrefundable credits set against the tax in their order.
void credit_order(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;

  // Credits that existed before 1998 (the child care credit is refundable in
  // 2021).
  c[F::oldcr] = c[F::elder] + d[U::polcred] + d[U::energy] + d[U::othcred] + d[U::jobs];
  if (lawyr != 2021) c[F::oldcr] += c[F::chcr];
  c[F::chcrbc] = c[F::chcr];

  // The tax the credits may reduce. Up to 1997 they may not take the
  // regular tax below the tentative minimum tax, so they never reach the
  // minimum tax; from 1998 they offset the minimum tax too.
  const bool tmt_limit = lawyr <= 1997 && x.ext(ext::noamt) <= 0 && w.tamt > 0;
  if (lawyr >= 1998)
    w.crdlim = c[F::taxbca];
  else if (tmt_limit)
    w.crdlim = max(0.0, c[F::taxbc] - w.tamt);
  else
    w.crdlim = c[F::taxbc];
  w.avail = w.crdlim;
  if (lawyr != 2021) c[F::chcr] = min(c[F::chcr], w.avail);
  const double care = lawyr != 2021 ? c[F::chcr] : 0;
  w.avail = max(0.0, w.avail - care - c[F::elder] - d[U::forgn]);
  if (lawyr >= 1998) {
    c[F::edcred] = min(w.avail, c[F::edcred]);
    w.avail -= c[F::edcred];
  }
  w.avail = max(0.0, w.avail - d[U::energy] - d[U::polcred] - d[U::othcred]);

  c[F::credit] = c[F::edcred] + c[F::oldcr];
  if (lawyr >= 1998) {
    c[F::chcred] = min(w.avail, c[F::chcred]);
    w.avail -= c[F::chcred];
    c[F::credit] += c[F::chcred];
  }
  if (tmt_limit) c[F::credit] = min(c[F::credit], w.crdlim);

  // Credits lost for lack of tax.
  if (lawyr >= 2000)
    c[F::crdlst] = max(0.0, c[F::credit] - c[F::taxbc] - c[F::almtax]);
  else
    c[F::crdlst] = max(0.0, c[F::elder] + c[F::chcr] + w.precrd -
                                (lawyr >= 1998 ? c[F::taxbca] : c[F::taxbc]));
}

namespace {

// Refundable child credit, 2001 on, with its marginal piece.
void refundable_child_credit(const Law87Ctx& x, Law87Work& w) {
  FedResult& c = x.c;
  const int lawyr = x.lawyr;

  // 2021: the credit for children, refunded in full whatever the tax.
  if (lawyr == 2021) {
    c[F::chcr1] = (w.precrd - w.nonref) * (1 - x.ext(ext::ctccut));
    return;
  }

  const double unused = w.precrd - c[F::chcred];  // credit the tax could not take

  // A share of the earnings above the threshold.
  const double eapct_y = eapct(lawyr);
  w.earnch = max(0.0, w.earned);
  c[F::tenpct] = max(0.0, w.earnch - user::ealim(lawyr)) * eapct_y;
  const double tenpct = c[F::tenpct];
  // Families with three or more children: at least the social security tax
  // beyond the earned income credit.
  const double sstax_left = max(0.0, w.ssmtax - c[F::earncr]);
  if (lawyr <= 2017) {
    c[F::chcr1] = min(unused, tenpct);
    if (w.ideps > 2 && unused > tenpct) c[F::chcr1] = min(unused, max(tenpct, sstax_left));
  } else {
    // At most an amount per child.
    w.refch = refch(lawyr);
    w.xl5 = min(unused, w.ideps * w.refch);
    if (w.ideps <= 2)
      c[F::chcr1] = min(w.xl5, tenpct);
    else
      c[F::chcr1] = w.xl5 <= tenpct ? w.xl5 : min(w.xl5, max(tenpct, sstax_left));
  }
  c[F::chcr1] = c[F::chcr1] * (1 - x.ext(ext::ctccut));

  // Piece: the credit the tax takes and the refund move together, or the
  // refund grows with earnings, or equals the social security tax.
  c[F::raddcr] = 0;
  const double chcr1 = c[F::chcr1];
  if (chcr1 > 0) {
    if (w.precrd - c[F::chcred] == chcr1 && c[F::chcred] > 0) {
      c[F::raddcr] = c[F::rgrate];
      if (lawyr >= 2000 && c[F::almtax] > 0 && c[F::ralm] > 0) c[F::raddcr] = c[F::ralm];
      if (c[F::chcred] == w.xlin10) c[F::raddcr] += c[F::rchild];
      if (c[F::pcht] == 1 || (w.ideps * w.chcmax > w.precrd && c[F::agi] > w.cphase))
        c[F::raddcr] += 5;
    } else if (w.precrd - c[F::chcred] > chcr1) {
      c[F::raddcr] = -100 * eapct_y;
    } else if (w.ssmtax - c[F::earncr] == chcr1) {
      const double sst = (lawyr == 2011 || lawyr == 2012) ? S(5.65f) : S(7.65f);
      c[F::raddcr] = -sst - c[F::reic];
    }
    c[F::paddcr] = 1;
    c[F::rate] += c[F::raddcr];
  }
}

// 1998 to 2001 (section 24(d)(2)): the refundable child credit is reduced by
// the alternative minimum tax. Where some of it is left, the next dollar of
// minimum tax takes a dollar of the refund as well.
void minimum_tax_reduction(const Law87Ctx& x) {
  FedResult& c = x.c;
  if (c[F::chcr1] <= 0 || c[F::almtax] <= 0) return;
  const double piece = c[F::chcr1] > c[F::almtax] ? c[F::raddcr] + c[F::ralm] : 0;
  if (x.lawyr >= 2001) c[F::rate] += piece - c[F::raddcr];
  c[F::raddcr] = piece;
  c[F::chcr1] = max(0.0, c[F::chcr1] - c[F::almtax]);
}

// Premium tax credit figure, 2014 on, with its marginal piece: the share of
// household income that the law expects a household to pay, by its income as
// a percentage of the poverty line.
void premium_credit(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const Poverty& pov = poverty(x.lawyr);
  const int state = static_cast<int>(d[U::state]);
  const std::array<double, 2>& line = state == 2 ? pov.apov : state == 12 ? pov.hpov : pov.fpov;
  w.family = d[U::depx] + d[U::txp];
  w.fedpov = (w.family - 1) * line[1] + line[0];
  w.hagi = c[F::agi] + d[U::gssi] - c[F::ssagi] + d[U::transfers] + d[U::ptcinc];
  w.perc = 100 * w.hagi / w.fedpov;
  if (w.perc < 133)
    w.figure = 0.02;
  else if (w.perc <= 300)
    w.figure = 0.065 * (w.perc - 133) / 167 + 0.03;
  else if (w.perc < 400)
    w.figure = 0.095;
  c[F::ptcr] = w.perc < 400 ? w.figure * w.hagi : 0;

  c[F::rptcr] = 0;
  c[F::pptcr] = 0;
  if (w.perc > 300 && w.perc < 400)
    c[F::rptcr] = 9.5;
  else if (w.perc >= 133 && w.perc <= 300)
    c[F::rptcr] = S(0.07784f) / w.fedpov * w.hagi - S(0.0218f);
  else if (w.perc < 133)
    c[F::rptcr] = 2;
  if (w.perc < 400) c[F::pptcr] = 1;
  c[F::rate] += c[F::rptcr];
}

// Net investment income tax, 2013 on: 3.8 percent of the smaller of net
// investment income and AGI above the threshold; with its marginal piece and
// that of the additional Medicare tax.
void investment_income_tax(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const double agi = c[F::agi];
  w.thres = (w.mstat == 2 || w.sepret == 2) ? 250000.0 / w.sepret : 200000.0;
  if (agi <= w.thres) return;
  w.dinc = max(0.0, d[U::dividends] + d[U::intrec] + c[F::capgn] + c[F::schede] - d[U::scorp]);
  // The state income tax that belongs to investment income is deducted.
  const double sttax = x.lawyr <= 2017 ? d[U::sttax] : min(d[U::sttax], 10000.0 / w.sepret);
  w.expnse = min(1.0, w.dinc / agi) * sttax;
  w.dinc = max(0.0, w.dinc - w.expnse);
  c[F::dicare] = min(w.dinc, agi - w.thres) * S(0.038f);
  if (w.dinc > agi - w.thres) {
    c[F::pmcare] = 1;
    c[F::rmcare] = 3.8;
  }
  c[F::rate] = c[F::rmcare] + c[F::rate] + c[F::rmear];
}

// The 2008 recovery rebate before its phase-out: the net income tax
// liability up to 600 per taxpayer; at least 300 per taxpayer, and then 300
// per child under 17, for a unit with qualifying income (earnings and
// social security benefits) of 3000 or with a net income tax liability and
// gross income above the basic standard deduction and the exemptions of
// the taxpayers.
double rebate_2008(const Law87Ctx& x, const Law87Work& w) {
  const TaxUnit& d = x.data;
  const FedResult& c = x.c;
  double rebate = min(w.nitl, 600 * w.ncare);
  const double qualifying = c[F::earny] + d[U::gssi];
  const double floor = user::zbrack(w.nfile, 2008) / w.sepret + w.exema * w.ncare;
  if (qualifying >= 3000 || (w.nitl > 0 && c[F::ti] > floor))
    rebate = max(rebate, 300 * w.ncare) + 300 * d[U::dep17];
  return rebate;
}

// Recovery rebates of 2008, 2020 and 2021 with their marginal piece.
void recovery_rebates(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;
  const double agi = c[F::agi];
  const bool head = w.mstat == 4 || w.mstat == 7;
  w.ncare = w.mstat == 2 ? 2 : 1;
  w.phcare = head && lawyr >= 2020 ? 112500 : 75000 * w.ncare;
  double rcare = 0;
  if (lawyr == 2008) {
    // Less 5 percent of AGI above 75000 (150000 joint).
    w.eip1 = rebate_2008(x, w);
    if (agi > w.phcare) {
      w.eip1 = max(0.0, w.eip1 - S(0.05f) * (agi - w.phcare));
      if (w.eip1 > 0) rcare = S(0.05f);
    }
  } else if (lawyr == 2020) {
    // Two rounds; the child amounts go to children under 17.
    w.eip1 = 500 * d[U::dep17] + 1200 * w.ncare;
    w.eip2 = 600 * d[U::dep17] + 600 * w.ncare;
    if (agi > w.phcare) {
      w.eip1 = max(0.0, w.eip1 - S(0.05f) * (agi - w.phcare));
      w.eip2 = max(0.0, w.eip2 - S(0.05f) * (agi - w.phcare));
      if (w.eip1 + w.eip2 > 0) rcare = S(0.05f);
    }
  } else if (lawyr == 2021) {
    w.phmax = head ? 120000 : 80000 * w.ncare;
    if (agi < w.phmax) {
      w.eip3 = 1400 * d[U::depx] + 1400 * w.ncare;
      if (agi > w.phcare) {
        w.eip3 = w.eip3 * (w.phmax - agi) / (w.phmax - w.phcare);
        rcare = (w.phmax - agi) / (w.phmax - w.phcare);
      }
    }
  }
  c[F::rcare] = rcare;
  if (x.ext(ext::norebate) == 0) {
    c[F::cares] = w.eip1 + w.eip2 + w.eip3;
    c[F::rcare] = 100 * rcare;
    c[F::rate] += c[F::rcare];
  }
  c[F::tax] -= c[F::cares];
}

}  // namespace

// Refundable credits, net investment income tax, final tax, rebates and the
// summary amounts, with their marginal pieces.
void final_tax(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;
  const bool y2021 = lawyr == 2021;
  const bool dependent = d[U::depfiler] >= 1;

  // Refundable child credit.
  if (lawyr >= 2001) refundable_child_credit(x, w);

  // Making Work Pay credit, 2009 and 2010: 6.2 percent of earnings up to 400
  // per taxpayer, less 2 percent of AGI above 75000 per taxpayer; in 2009
  // less the 250 payment to benefit recipients.
  const double txp = d[U::txp];
  c[F::wpaycr] = 0;
  if ((lawyr == 2009 || lawyr == 2010) && !dependent && c[F::earny] > 0 &&
      c[F::agi] < 95000 * txp) {
    c[F::wpaycr] = max(0.0, min(400 * txp, S(0.062f) * c[F::earny]) -
                                max(0.0, c[F::agi] - 75000 * txp) * S(0.02f));
    if (lawyr == 2009 && d[U::gssi] > 0)
      c[F::wpaycr] = max(0.0, c[F::wpaycr] - min(d[U::gssi], 250 * txp));
  }
  if (c[F::wpaycr] > 0 && c[F::agi] > 75000 * txp) {
    c[F::rwpay] = 2;
    c[F::pwpay] = 1;
    c[F::rate] += 2;
  }

  c[F::credit] += d[U::forgn];

  // Net income tax liability (of the 2008 rebate): the regular tax and the
  // minimum tax less the nonrefundable credits other than the child credit.
  w.nitl = max(0.0, c[F::taxbca] - (c[F::credit] - c[F::chcred]));

  if (lawyr >= 2014 && !dependent) premium_credit(x, w);

  // Tax after credits without the AMT.
  w.crdnoa = min(c[F::credit], c[F::taxbc]);
  c[F::taxnoa] = c[F::taxbc] - w.crdnoa - c[F::earncr] - c[F::chcr1] - c[F::hoperf] -
                 c[F::wpaycr] - w.rfchcr - c[F::ptcr];
  if (y2021) c[F::taxnoa] -= c[F::chcr];

  if (lawyr >= 2013) {
    investment_income_tax(x, w);
    c[F::taxnoa] += c[F::dicare];
  }

  // The tax without the minimum tax above keeps the refundable child credit
  // that the minimum tax reduces.
  if (in(lawyr, 1998, 2001)) minimum_tax_reduction(x);

  // Tax after the nonrefundable credits, which reduce the income tax and the
  // minimum tax, not the net investment income tax.
  c[F::taxaft] = max(0.0, c[F::almtax] + c[F::taxbc] - c[F::credit]) + c[F::dicare];

  // Credits at least equal to the tax: the credits used are the tax; the
  // marginal rate is that of the refundable credits.
  // (The care credit of 2021 is refundable: it takes no tax.)
  const double care = y2021 ? 0 : c[F::chcr];
  const double claimed = care + w.nonref + c[F::elder] + c[F::edcred] + d[U::forgn];
  bool all_used = c[F::crdlst] > 0;
  if (lawyr <= 1997)
    all_used = all_used || (w.precrd > 0 && claimed >= c[F::taxbc]);
  else if (!y2021)
    all_used = all_used || (w.precrd > 0 && claimed >= c[F::taxbca]);
  else
    all_used = all_used || claimed >= c[F::taxbca];
  if (all_used) {
    c[F::credit] = w.crdlim;
    if (c[F::dagidw] != 0 && c[F::reic] > 0) c[F::reic] = c[F::reic] / c[F::dagidw];
    // Up to 1997 the minimum tax stays when the credits take the whole
    // regular tax; from 1998 they take it too. The income tax is 0, so the
    // pieces of the deductions (the medical floor among them) go; the
    // refundable credits keep theirs (Making Work Pay in 2009 and 2010).
    if (lawyr >= 2000)
      c[F::rate] = c[F::raddcr] + c[F::reic] + c[F::rwpay];
    else if (lawyr >= 1998)
      c[F::rate] = c[F::raddcr] + c[F::reic];
    else
      c[F::rate] = c[F::raddcr] + c[F::reic] + c[F::ralm];
    // The net investment income tax stays whatever the credits.
    if (lawyr >= 2013) c[F::rate] += c[F::rmcare];
  }

  // Final tax: refundable credits paid out.
  c[F::tax] = c[F::taxaft] - c[F::earncr] - c[F::chcr1] - c[F::hoperf] - c[F::wpaycr] -
              w.rfchcr - d[U::refcred];
  if (y2021) c[F::tax] -= c[F::chcr];

  // 2006 refund of the telephone excise tax: 30 to 60 by exemptions.
  c[F::telcr] = 0;
  if (lawyr == 2006 && c[F::exemps] > 0) c[F::telcr] = 10 * (min(c[F::exemps], 4.0) + 2);
  c[F::tax] -= c[F::telcr];

  if ((lawyr == 2008 || lawyr >= 2020) && !dependent) recovery_rebates(x, w);

  // Summary amounts.
  c[F::eitc] = min(c[F::earncr], c[F::taxaft]);
  c[F::taxsoi] = c[F::taxaft] - c[F::eitc];
  double paid = c[F::credit] + c[F::tax] + c[F::eitc] + c[F::chcr1];
  if (y2021) paid += c[F::chcr];
  c[F::pretax] = max({c[F::regtax], c[F::almtax], paid});
  c[F::taxnon] = max(0.0, c[F::almtax] + c[F::taxbc] - c[F::credit]);
}

}  // namespace vorpel::l87
