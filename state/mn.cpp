// Minnesota income tax (state code 24): income, subtractions and deductions;
// the rate schedules; the minimum tax; the personal, political, low-income,
// marriage, working family, child care, education and fuel credits; and the
// property tax refund of renters and homeowners.
#include "state/mn.h"

#include <algorithm>
#include <cmath>

#include "federal/care.h"
#include "federal/eitc.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/mn_tables.h"
#include "state/states.h"
#include "state/statax.h"
#include "tables/deductions.h"
#include "tables/lookup.h"

namespace vorpel {

namespace {

using std::max;
using std::min;

// Working values that the stages of one Minnesota calculation share.
struct Mn {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;
  int mst = 0;        // filing code
  int nfile = 1;      // 1 single, 2 joint and separate, 3 head of household
  int sep = 1;        // 2 for a separate return of a married person
  int txp = 0;        // taxpayers on the return
  double fedtax = 0;  // federal income tax deduction
  double eldded = 0;  // elderly exclusion
  double ph13 = 0;    // exemption phase-out threshold of the filing status (2013 on)
  double phded = 0;   // threshold of the limitation of itemized deductions (2013 on)
  double add = 0;     // state income tax added back
  double statax = 0;  // the tax
  double polcr = 0;   // political contribution credit
  double work = 0;    // working family credit
};

bool married(int mst) { return mst == 2 || mst == 3 || mst == 6; }

// ------------------------------------------------------------ income and deductions

void start(Mn& m) {
  m.calc.rt = 0;
  m.mst = static_cast<int>(m.data[U::mstat]);
  m.nfile = static_cast<int>(filing(m.mst, 1, 2, 3, 2));
  m.sep = m.mst == 3 || m.mst == 6 ? 2 : 1;
  m.txp = static_cast<int>(m.data[U::txp]);
}

// Minnesota adjusted gross income, and the federal income tax deduction
// (subtracted from income through 1984, from the tax base of computation B
// of the 1985-1986 schedules).
void minnesota_agi(Mn& m) {
  const TaxUnit& data = m.data;
  const FedResult& comnew = m.comnew;
  const int law = m.law;
  double agi = comnew[F::agi] - data[U::stref];
  // 2009: all unemployment compensation is taxed (the federal exclusion of
  // 2400 added back). 2020 follows the federal exclusion of up to 10200.
  if (law == 2009) agi = agi - comnew[F::untax] + data[U::ui];
  // 2020: the federal deduction of cash gifts of a non-itemizer added back.
  if (law == 2020 && comnew[F::cded] < 1) agi = agi + min(300.0, data[U::cash]);
  if (in(law, 1977, 1982)) agi = agi - data[U::invest];
  if (in(law, 1977, 1984)) agi = agi - xjobs(data, law);
  // 1979 to 1982 a share of the federal deduction of net capital gain comes
  // back: a tenth of the net capital gain (the net long-term gain less a net
  // short-term loss); nothing of a short-term gain or of a net loss.
  if (in(law, 1979, 1982)) agi = agi + S(0.1f) * net_capital_gain(data);
  if (in(law, 1979, 1986)) agi = agi - comnew[F::untax];
  if (in(law, 1982, 1985)) agi = agi + comnew[F::twoded];
  if (in(law, 1977, 1986)) {
    const double p = data[U::othpens] + data[U::pensions];
    const double r = max(comnew[F::agi] - mn::pnsion_agi(law), 0.0);
    double penexc = min(p, max(mn::pnsion_max(law) - r, 0.0));
    if (in(law, 1985, 1986) && !(data[U::nold] >= 1 || data[U::blnd] >= 1)) penexc = 0;
    agi = agi - penexc;
  }
  // Keogh and IRA deductions above the limits of 1981.
  if (in(law, 1982, 1984)) {
    agi = agi + keoles(data, comnew, 1981) + irales(data, comnew, 1981);
  }
  // Federal income tax plus the share of the self-employment tax Minnesota
  // allowed: 1 - seless of it, at most semax (the federal income tax holds no
  // self-employment tax).
  const double separt = min((1 - mn::seless(law)) * comnew[F::setax], mn::semax(law));
  const double f2 = max(comnew[F::tax] + separt, 0.0);
  if (comnew[F::agi] > 0 && agi >= 0) {
    m.fedtax = min(1.0, (agi + data[U::stref]) / comnew[F::agi]) * f2;
  } else {
    m.fedtax = f2;
  }
  if (in(law, 1977, 1984)) agi = agi - m.fedtax;
  m.calc.agi = agi;
}

// Exclusion of the aged and blind, 1988-2016.
void elderly_exclusion(Mn& m) {
  m.eldded = 0;
  const int num = static_cast<int>(m.data[U::blnd] + m.data[U::nold]);
  if (!in(m.law, 1988, 2016) || num <= 0) return;
  int row = 3;  // separate
  if (m.mst == 2) {
    row = num >= 2 ? 0 : 1;
  } else if (m.mst != 3 && m.mst != 6) {
    row = 2;
  }
  const auto& t = m.law <= 1993 ? mn::eld88[row] : mn::eld94[row];
  if (m.comnew[F::agi] > t[0]) return;
  const double b = t[1] - (m.comnew[F::ssa] - m.comnew[F::ssagi]);
  const double y = max(m.comnew[F::agi] - t[2], 0.0) / 2;
  m.eldded = max(b - y, 0.0);
}

// Exemptions: none before 1987 (personal credits instead), then the federal
// exemptions, from 2013 with Minnesota's own phase-out, from 2019 for
// dependents only.
void exemptions(Mn& m) {
  const int law = m.law;
  double exemp = 0;
  if (in(law, 1987, 2012)) {
    exemp = m.comnew[F::amex];
  } else if (in(law, 2013, 2018)) {
    exemp = fed::exem(law) * m.comnew[F::exemps];
  } else if (law >= 2019) {
    exemp = fed::exem(law) * m.data[U::depx];
  }
  if (law >= 2013) {
    const double aif91 = mn::aif91(law);
    m.phded = 100000 * aif91 / m.sep;
    m.ph13 = m.phded;
    if (m.mst == 4 || m.mst == 7) {
      m.ph13 = 125000 * aif91;
    } else if (m.mst == 2 || m.mst == 5 || m.sep == 2) {
      m.ph13 = 150000 * aif91 / m.sep;
    }
    // 2% of the exemptions per 2500 (1250 separate) of AGI above the
    // threshold, continuously.
    const double e = max(m.comnew[F::agi] - m.ph13, 0.0);
    const double ratio = min(1.0, S(0.02f) * e / (2500.0 / m.sep));
    exemp = exemp - exemp * ratio;
    if (dependent_without_own_exemption(m.data, law)) exemp = 0;
  }
  m.calc.exemp = exemp;
}

// Standard deduction: a percentage of income up to a cap before 1987, then
// the federal one with Minnesota's changes, own amounts from 2018, reduced
// at high incomes from 2019.
void standard_deduction(Mn& m) {
  const TaxUnit& data = m.data;
  const int law = m.law;
  const double ag = max(m.calc.agi, 0.0);
  double sd = 0;
  if (law <= 1978) {
    sd = min(1000 * mn::stdaif(law), S(0.1f) * ag);
  } else if (law <= 1984) {
    sd = min(2000 * mn::stdaif(law), S(0.1f) * ag);
  } else if (law <= 1986) {
    sd = min(2000 * mn::stdaif(law) / m.sep, S(0.1f) * ag);
  } else {
    sd = m.comnew[F::zbr];
    if (law == 2005 && married(m.mst)) sd = sd - 1300.0 / m.sep;
    if ((law == 2008 || law == 2009) && data[U::proptax] > 0) {
      sd = sd - min(data[U::proptax], 500.0 * m.txp);
    }
    if (in(law, 2011, 2013) && married(m.mst)) sd = sd - mn::stdcut(law) / m.sep;
    const double n = data[U::blnd] + data[U::nold];
    double addition = 0;  // the additions for age and blindness in sd
    if (law == 2018) {
      if (m.mst == 1 || m.sep == 2) {
        addition = n * (m.sep == 2 ? 1300 : 1600);
        sd = 6500 + addition;
      } else if (m.mst == 2 || m.mst == 5) {
        addition = 1300 * n;
        sd = 13000 + addition;
      } else if (m.mst == 4 || m.mst == 7) {
        addition = 1600 * n;
        sd = 9550 + addition;
      }
    }
    if (law >= 2019) {
      const mn::Stnd& st = mn::stnd(law);
      if (m.nfile == 1) {
        addition = n * st[3] / m.sep;
        sd = (st[0] + n * st[3]) / m.sep;
      } else if (m.nfile == 2) {
        addition = n * st[4] / m.sep;
        sd = (st[1] + n * st[4]) / m.sep;
      } else {
        addition = n * st[3] / m.sep;
        sd = (st[2] + n * st[3]) / m.sep;
      }
    }
    // A person another taxpayer can claim as a dependent: the basic
    // standard deduction at most the federal limit of the year, his earned
    // income plus 350, at least 1050 (1100 from 2019); the additions for age
    // and blindness come on top (Minn. Stat. 290.0123, as IRC 63(c)(5), (f)).
    if (law >= 2018 && data[U::depfiler] > 0) {
      sd = min(sd - addition, federal_dependent_limit(m.comnew, law)) + addition;
    }
    // From 2019 reduced, as itemized deductions are, by 3 percent of
    // federal AGI above the applicable amount, at most by 80 percent (Minn.
    // Stat. 290.0123).
    const double agi = m.comnew[F::agi];
    if (law >= 2019 && agi > m.phded) {
      sd = sd - min(S(0.03f) * (agi - m.phded), S(0.8f) * sd);
    }
  }
  m.calc.stded = sd;
}

// Casualty losses above 100 and 10% of AGI.
double casualty(const Mn& m) {
  return max(max(m.data[U::casu] - 100, 0.0) - S(0.1f) * max(m.comnew[F::agi], 0.0), 0.0);
}

// From 2019: Minnesota's own cap on the real estate taxes (2020 and 2021
// with the other taxes) of its itemized deductions, 10000 (5000 separate),
// whatever cap the federal deduction has.
double minnesota_tax_cap(const Mn& m) { return 10000.0 / m.sep; }

// Itemized deductions.
void itemized_deductions(Mn& m) {
  const TaxUnit& data = m.data;
  const FedResult& comnew = m.comnew;
  const int law = m.law;
  const double agi = comnew[F::agi];
  if (law <= 1986) {
    // Federal itemized deductions without the state income tax.
    const double ag = max(m.calc.agi, 0.0);
    double x = max(comnew[F::deduc] - data[U::sttax], 0.0);
    if (law <= 1981) {
      x = max(x - comnew[F::edical] + data[U::medins] + data[U::meddrug] + data[U::medexp], 0.0);
    }
    if (law <= 1982) x = x + min(data[U::polded], 100.0 * m.txp);
    if (law <= 1984) x = max(x - max(0.0, comnew[F::char_] - S(0.3f) * ag), 0.0);
    m.calc.xitded = x;
  } else if (law <= 2012) {
    m.calc.xitded = comnew[F::cded] * comnew[F::deduc];
  } else if (law <= 2017) {
    // Own itemized deductions; the items in d1 are subject to the limitation.
    const double c = casualty(m);
    double st = data[U::sttax];
    if (law == 2013) st = max(data[U::salestax], data[U::sttax]);
    const double d1 = st + data[U::proptax] + comnew[F::char_] + data[U::otheritem] +
                      data[U::mortgage] + comnew[F::misc] + data[U::othmisc];
    const double d2 = comnew[F::edical] + c + data[U::invint];
    const double l = min(S(0.03f) * max(agi - m.ph13, 0.0),
                         S(0.8f) * max(d1 - data[U::limexcl], 0.0));
    m.calc.xitded = max(d1 - l + d2, 0.0);
  } else if (law <= 2019) {
    // Federal itemized deductions without the federal cap on taxes, less the
    // state taxes, less the limitation. In 2019 real estate taxes count up
    // to Minnesota's cap.
    const double s = data[U::sttax] + data[U::proptax] + data[U::otheritem];
    double x = comnew[F::deducp] - salt_deducted(m.run, data, m.sep) + s;
    if (law == 2019) x = x - max(data[U::proptax] - minnesota_tax_cap(m), 0.0);
    const double t = min(max(x - m.calc.stded, 0.0), data[U::otheritem] + data[U::sttax]);
    double a = 0;
    if (agi > m.phded) {
      const double c = casualty(m);
      const double p = min(S(0.8f) * (x - comnew[F::edical] - c), S(0.03f) * (agi - m.phded));
      const double e = max(x - m.calc.stded, 0.0);
      double w = 0;
      if (e >= t + p) {
        w = max(x - p, 0.0);
      } else {
        w = x - max(e - t, 0.0);
      }
      a = x - w;
    }
    m.calc.xitded = x - (t + a);
  } else {
    // Federal itemized deductions with Minnesota's taxes in place of the
    // federal ones: real estate and other taxes up to its cap, no state
    // income tax. The limitation takes at most 80 percent of these
    // deductions without medical expenses and casualty losses.
    const double taxes = min(minnesota_tax_cap(m), data[U::proptax] + data[U::otheritem]);
    double x = comnew[F::deducp] - salt_deducted(m.run, data, m.sep) + taxes;
    if (agi > m.phded) {
      const double c = casualty(m);
      x = x - min(S(0.8f) * (x - comnew[F::edical] - c), S(0.03f) * (agi - m.phded));
    }
    m.calc.xitded = x;
  }
}

// Social security subtraction, from 2017.
double social_security_subtraction(const Mn& m) {
  const FedResult& comnew = m.comnew;
  const double q = 0.5 * m.data[U::gssi] + comnew[F::agi] - comnew[F::ssagi];
  double h = 0;
  double mx = 0;
  if (m.mst == 1 || m.mst == 4 || m.mst == 7) {
    h = mn::phssb(m.law)[0];
    mx = mn::ssb17(m.law)[0];
  } else {
    h = mn::phssb(m.law)[1] / m.sep;
    mx = mn::ssb17(m.law)[1] / m.sep;
  }
  return min(comnew[F::ssagi], max(mx - S(0.2f) * max(q - h, 0.0), 0.0));
}

// 2011-2013: the federal limitation of itemized deductions and phase-out of
// exemptions, added back to taxable income ti.
void federal_phaseout_addbacks(const Mn& m, double& ti) {
  const TaxUnit& data = m.data;
  const FedResult& comnew = m.comnew;
  const double agi = comnew[F::agi];
  const double ph = mn::ph(m.law);
  if (comnew[F::cded] == 1 && agi > ph / m.sep) {
    const double x2 = max(data[U::casu] - S(0.1f) * agi, 0.0) + comnew[F::edical];
    const double x4 = S(0.8f) * max(comnew[F::deduc] - x2, 0.0);
    const double x8 = S(0.03f) * max(agi - ph / m.sep, 0.0);
    const double x9 = min(x4, x8);
    const mn::Stnd& st = mn::stnd(m.law);
    double sd = st[1] / m.sep;
    if (m.mst == 1) sd = st[0];
    if (m.mst == 4 || m.mst == 7) sd = st[2];
    const double x14 = max(comnew[F::deduc] - sd, 0.0);
    if (x14 >= m.add + x9) {
      ti = ti + x9;
    } else {
      ti = ti + max(x14 - m.add, 0.0);
    }
  }
  double px = S(1.25f) * ph;
  if (married(m.mst)) px = S(1.5f) * ph / m.sep;
  if (m.mst == 1) px = ph;
  if (agi > px) {
    if (agi - px > 122500.0 / m.sep) {
      ti = ti + comnew[F::amex];
    } else {
      ti = ti + comnew[F::amex] * S(0.02f) * (agi - px) / (2500.0 / m.sep);
    }
  }
}

// Minnesota taxable income.
void taxable_income(Mn& m) {
  const TaxUnit& data = m.data;
  const FedResult& comnew = m.comnew;
  const int law = m.law;
  StateBlock& calc = m.calc;
  double ti = calc.agi - max(calc.xitded, calc.stded) - calc.exemp;
  // The aged and blind additions of the standard deduction.
  double oldd = 0;
  if (law >= 1988) {
    const mn::Stnd& st = mn::stnd(law);
    oldd = (data[U::blnd] + data[U::nold]) * (m.nfile == 1 || m.nfile == 3 ? st[3] : st[4]);
  }
  // State income tax deducted federally, added back for federal itemizers:
  // at most the itemized deductions above the standard deduction.
  m.add = 0;
  if (comnew[F::cded] > 0 && law <= 2017) {
    if (law >= 1988) {
      const double over = comnew[F::deduc] - mn::stnd(law)[m.nfile - 1] / m.sep - oldd;
      m.add = min(max(0.0, over), data[U::sttax]);
    } else {
      m.add = data[U::sttax];
      if (comnew[F::zbr] > comnew[F::deduc] - data[U::sttax]) {
        m.add = comnew[F::deduc] - comnew[F::zbr];
      }
    }
  }
  double subrac = m.eldded;
  // Half of the charitable gifts above 500 of those who do not itemize.
  if (law >= 1999 && calc.stded > calc.xitded) {
    subrac = subrac + 0.5 * max(comnew[F::asset] + comnew[F::cash] - 500, 0.0);
  }
  if (law >= 2017 && comnew[F::ssagi] > 0) subrac = subrac + social_security_subtraction(m);
  ti = ti - subrac + m.add;
  if (in(law, 2011, 2013)) federal_phaseout_addbacks(m, ti);
  calc.taxinc = max(ti, 0.0);
}

// ------------------------------------------------------------ tax and credits

// Taxable income as recomputed in the choice for political contributions
// (without the subtractions and the add-back).
double plain_taxable_income(const StateBlock& calc) {
  return max(calc.agi - max(calc.xitded, calc.stded) - calc.exemp, 0.0);
}

// 1977-1986: political contributions as a deduction or as a credit, whichever
// saves more.
void political_contributions(Mn& m) {
  const TaxUnit& data = m.data;
  StateBlock& calc = m.calc;
  const double polded = data[U::polded];
  const double p = min(polded, 100.0 * m.txp);
  calc.xitded = calc.xitded + p;
  calc.taxinc = plain_taxable_income(calc);
  double rtp = 0;
  const double tp = mnrate(m.run, m.mst, calc.taxinc, m.fedtax, m.law, rtp, data);
  const double saving = max(m.statax - tp, 0.0);
  const double limit = m.txp * mn::plmax(m.law);
  const double k = min({0.5 * polded, limit, m.statax});
  if (saving > k) {
    m.statax = tp;
    m.polcr = 0;
  } else {
    calc.xitded = max(calc.xitded - p, 0.0);
    calc.taxinc = plain_taxable_income(calc);
    m.statax = mnrate(m.run, m.mst, calc.taxinc, m.fedtax, m.law, calc.rt, data);
    m.polcr = min(0.5 * polded, limit);
  }
}

// Minimum tax exemption by nfile.
double excl(int law, int nfile) {
  if (nfile == 2) return mn::excl_joint(law);
  if (nfile == 3 && law == 2009) return mn::excl_hoh_2009;
  return mn::excl_single(law);
}

// Minnesota minimum tax, from 1987: what it passes the regular tax by is
// added to it. The rate is 6.4 percent to 2012 (the rate of 2000 and 2001
// taken for the years before), 6.75 percent from 2013.
void minimum_tax(Mn& m) {
  if (m.law < 1987) return;
  const TaxUnit& data = m.data;
  const FedResult& comnew = m.comnew;
  const double a = comnew[F::agi];
  const double ap = max(a, 0.0);
  const double ch = max(comnew[F::char_] - ap * mn::perc(m.law), 0.0);
  const double mi = min(S(0.025f) * ap, comnew[F::edical]) + a - comnew[F::edical] -
                    data[U::invint] - ch - data[U::casu] - data[U::stref];
  const double x = max(excl(m.law, m.nfile) / m.sep -
                           0.25 * max(0.0, mi - mn::phase[m.nfile - 1] / m.sep),
                       0.0);
  const double r = m.law <= 2012 ? S(0.064f) : S(0.0675f);
  m.statax = m.statax + max(r * max(mi - x, 0.0) - m.statax, 0.0);
}

// Personal, political, household, energy, elderly, low-income and marriage
// credits: they bring the tax down to 0 at most.
void nonrefundable_credits(Mn& m) {
  const TaxUnit& data = m.data;
  const FedResult& comnew = m.comnew;
  const int law = m.law;
  StateBlock& calc = m.calc;
  const double depx = data[U::depx];
  const double nold = data[U::nold];
  const double blnd = data[U::blnd];
  double gcred = 0;
  if (law == 1977) {
    gcred = mn::cred(1977) * (depx + data[U::txp] + nold) + 25 * blnd;
  } else if (law == 1978) {
    gcred = 40 * data[U::txp] + 20 * nold + 20 * blnd + 10 * max(nold + blnd - data[U::txp], 0.0) +
            40 * depx;
  } else if (law <= 1986) {
    gcred = mn::cred(law) * comnew[F::exemps];
  }
  double hcred = 0;
  if (in(law, 1978, 1984)) {
    // A return of one taxpayer has no wages above 50 and no business income.
    const bool no_earner = m.txp != 1 || (data[U::wages] <= 50 && data[U::schedc] <= 0);
    if (no_earner && data[U::pwages] <= 50 && data[U::swages] <= 50 && m.mst != 3 &&
        m.mst != 6 && depx >= 1 && to_cent(comnew[F::agi]) <= 25000.0 / m.sep &&
        data[U::depfiler] >= 1) {
      hcred = 50;
    }
  }
  const double encred = in(law, 1979, 1984) ? S(0.7f) * data[U::energy] : 0;
  const double eldcr = law == 1987 ? S(0.4f) * comnew[F::elder] : 0;
  calc.credit = gcred + m.polcr + hcred + encred + eldcr;
  // Low-income credit: the tax after credits is at most 15% of household
  // income above the floor for the number of persons.
  if (in(law, 1977, 1984) && to_cent(comnew[F::agi]) <= 20000 && data[U::depfiler] < 1) {
    // A household of at least one person (a negative count of dependents
    // counts as none).
    const int persons = std::clamp(static_cast<int>(min(depx + data[U::txp], 6.0)), 1, 6);
    const int column = min(law - 1976, 4);
    const double y = max(S(0.15f) * (data[U::hy] - mn::ylow[persons - 1][column - 1]), 0.0);
    calc.credit = calc.credit + max(m.statax - calc.credit - y, 0.0);
  }
  calc.credit = calc.credit + crmarr1(m.run, data, comnew, calc.taxinc, m.fedtax, m.statax, law);
}

// Working family credit of 1998 at income b for 0, 1, 2 or more dependents.
double wfc_1998(int kids, double b) {
  if (kids == 0) {
    if (b <= 4400) return S(0.012f) * b;
    if (b <= 5600) return 51;
    if (b < 10000) return max(51 - S(0.012f) * (b - 5600), 0.0);
    return 0;
  }
  if (kids == 1) {
    if (b < 6700) return S(0.068f) * b;
    if (b < 11700) return 454;
    if (b < 13000) return 454 + S(0.086f) * (b - 11700);
    if (b < 14600) return 568;
    if (b < 26500) return max(568 - S(0.048f) * (b - 14600), 0.0);
    return 0;
  }
  if (b < 9400) return S(0.08f) * b;
  if (b < 14400) return 751;
  if (b < 16200) return 751 + S(0.2f) * (b - 14400);
  if (b < 17300) return 1127;
  if (b < 30100) return max(1127 - S(0.088f) * (b - 17300), 0.0);
  return 0;
}

// Working family credit 1999-2013 at income b, phase-out starting at s.
double wfc_1999(int kids, int law, double s, double b) {
  if (kids == 0) {
    const mn::Wfc0& w = mn::wfc0(law);
    if (b <= w.end) return b * w.rate;
    if (b <= s) return w.max;
    return max(w.max - (b - s) * w.rate, 0.0);
  }
  const mn::Wfc12& w = kids == 1 ? mn::wfc1(law) : mn::wfc2(law);
  const mn::Rates3& r = kids == 1 ? mn::rwfc1(law) : mn::rwfc2(law);
  if (b < w.w1) return b * r[0];
  if (b < w.w2) return w.f1;
  if (b < w.w3) return w.f1 + (b - w.w2) * r[1];
  if (b < s) return w.f2;
  return max(w.f2 - (b - s) * r[2], 0.0);
}

// Working family credit (refundable): a share of the federal earned income
// credit through 1997, own schedules from 1998.
void working_family_credit(Mn& m) {
  const TaxUnit& data = m.data;
  const FedResult& comnew = m.comnew;
  const int law = m.law;
  const double fedcr = comnew[F::earncr];
  const double b1 = comnew[F::earny];
  const double b2 = comnew[F::agi];
  // Qualifying children as the federal credit counts them: none, one, two,
  // three or more (a negative count is none).
  const int kids = static_cast<int>(std::clamp(std::trunc(data[U::dep18]), 0.0, 3.0));
  double work = 0;
  if (in(law, 1991, 1992)) {
    work = S(0.1f) * fedcr;
  } else if (in(law, 1993, 1997)) {
    work = fedcr > 0 ? S(0.15f) * fedcr : 0;
  } else if ((in(law, 1998, 2018) && fedcr >= 5) || law >= 2019) {
    if (law == 1998) {
      const int k = min(kids, 2);
      constexpr double agi_limit[] = {5570, 14560, 17280};
      work = wfc_1998(k, b1);
      if (comnew[F::agi] > agi_limit[k]) work = min(work, wfc_1998(k, b2));
    } else if (law <= 2013) {
      const int k = min(kids, 2);
      double s = k == 0 ? mn::wfc0(law).start : k == 1 ? mn::wfc1(law).w4 : mn::wfc2(law).w4;
      if (m.mst == 2 && law >= 2002) s = mn::wfcj(law)[k];
      work = wfc_1999(k, law, s, b1);
      if (comnew[F::agi] > s) work = min(work, wfc_1999(k, law, s, b2));
    } else {
      const int k = law <= 2018 ? min(kids, 2) : kids;
      const mn::Wf& w = k == 3 ? mn::wf3(law) : mn::wf14(law)[k];
      const mn::WfRates& r = law <= 2018 ? mn::wfr14[k] : mn::wfr19[k];
      const double out = m.mst == 2 ? w.outj : w.out;
      double credit = w.max;
      if (b1 <= w.end) credit = r.p * b1;
      work = max(credit - r.q * max(max(b1, b2) - out, 0.0), 0.0);
    }
  }
  // Neither a dependent filer nor a married person filing separately has it.
  if (data[U::depfiler] > 0 || m.sep == 2) work = 0;
  // From 2019 a unit without a qualifying child needs the taxpayer, or a
  // spouse of a joint return, aged 21 to 64 (Minn. Stat. 290.0671 subd.
  // 1(a)(1)); 19 to 64 in 2021 only (a later year taxed by the 2021 law
  // keeps 21). Every taxpayer 65 or over is too old.
  if (law >= 2019 && kids == 0) {
    const double lowest = law == 2021 && !later_than_coded_law(m.run) ? 19 : 21;
    if (childless_ages_out_of_range(data, lowest, 64) || data[U::nold] >= data[U::txp]) {
      work = 0;
    }
  }
  m.work = work;
  m.calc.earncr = work;
}

// Income limit of the child care credit for one or two persons.
double cymax(int law, int persons) {
  if (persons == 1 || in(law, 1983, 2016)) return mn::cymax1(law);
  if (law <= 1982) return mn::cymax2_early(law);
  return mn::cymax2_late(law);
}

// Child care credit (refundable).
void child_care_credit(Mn& m) {
  const TaxUnit& data = m.data;
  const FedResult& comnew = m.comnew;
  const int law = m.law;
  StateBlock& calc = m.calc;
  calc.chcr = 0;
  // The qualifying persons of section 21, the children under 13, two at
  // most, set the maximum, the phase-out and the income limit (Minn. Stat.
  // 290.067).
  const int d = static_cast<int>(min(data[U::dep13], 2.0));
  if (d <= 0) return;
  // Through 2016 on household income (290A.03 subd. 3), other income among
  // it; from 2017 on federal adjusted gross income.
  const double hy = household_income_with_other(data);
  const bool within = to_cent(law <= 2016 ? hy : comnew[F::agi]) <= cymax(law, d);
  if (!within) return;
  // The federal credit before its limit to the federal tax, so that the
  // refundable credit reaches units with little or no tax: from 1987 held
  // apart (chcrbc never below chcr); before, chcr itself is never limited.
  // Of a 2021 return, the credit as 2020 law computes it (Schedule M1CD of
  // 2021 kept the expenses of 3000 a child and the rates of 2020).
  const double fed = law == 2021 && care_credit_of_2021_law(data)
                         ? care_credit_by_2020_law_before_limit(data, comnew)
                         : max(comnew[F::chcrbc], comnew[F::chcr]);
  double b = fed;
  if (law <= 1980) {
    b = fed / 2;
  } else if (law == 1982 || law == 1983) {
    b = S(0.2f) * fed;
  } else if (law == 2013) {
    // Own credit: 20% to 30% of expenses up to 2400 per child; none for a
    // married person filing separately, as in the years that take the
    // federal credit (section 21(e)(2): a couple files jointly).
    double e = m.sep == 2 ? 0 : min(data[U::childcare], 2400.0 * d);
    if (m.mst == 2) e = max(min({e, data[U::pwages], data[U::swages]}), 0.0);
    const double r = max(30 - max(0.0, (calc.agi - 10000) / 2000), 20.0);
    b = r * S(0.01f) * e;
  }
  if (law >= 2017) {
    // Minn. Stat. 290.067 subd. 2: above the income threshold the credit is
    // at most the maximum (600, 1200 for two or more) less 5 percent of the
    // federal adjusted gross income above it.
    const double o = max(comnew[F::agi] - mn::cded(law), 0.0);
    calc.chcr = o > 0 ? min(b, max(mn::cmax(law)[d - 1] - S(0.05f) * o, 0.0)) : b;
    return;
  }
  const double o = max(hy - mn::cded(law), 0.0);
  b = min(b, mn::cmax(law)[d - 1]);
  if (law <= 1982) {
    calc.chcr = max(b - S(0.05f) * o, 0.0);
  } else {
    // d times 0.052 in single precision: exact for 1 and 2.
    calc.chcr = max(b - d * S(0.052f) * o, 0.0);
  }
}

// K-12 education credit (refundable), 1999 on.
double education_credit(const Mn& m) {
  if (m.law < 1999) return 0;
  const TaxUnit& data = m.data;
  const double hy = m.calc.hy;
  const double kids = data[U::dep17];
  double t = data[U::lifeexp] + data[U::hopecred];
  if (m.law >= 2002) t = S(0.75f) * t;
  if (m.law <= 2004) {
    const double l = min(1000.0, 0.25 * max(37500 - hy, 0.0)) * kids;
    return min({2000.0, t, l});
  }
  const double p = kids <= 1 ? 0.25 : 0.5;
  return min(t, max(1000 * kids - p * max(hy - 33500, 0.0), 0.0));
}

// 2009 fuel credit (refundable).
double fuel_credit(const Mn& m) {
  if (m.law != 2009) return 0;
  int group = 2;
  if (m.mst == 1) group = 1;
  if (m.mst == 4 || m.mst == 7) group = 3;
  return to_cent(m.calc.taxinc) <= mn::fuel2009[group - 1] / m.sep ? 25.0 / m.sep : 0;
}

// Political, personal and other credits stop at zero tax; the working
// family, child care, property tax, education and fuel credits are paid out.
void final_tax(Mn& m, double g, double f) {
  StateBlock& calc = m.calc;
  m.statax = max(m.statax - calc.credit, 0.0) - calc.chcr - m.work - calc.pcred - g - f;
  calc.credit = calc.credit + calc.chcr + m.work + calc.pcred + g + f;
}

// ------------------------------------------------------------ property tax refund

// 1977-1988: one refund on a share of rent plus property tax, on household
// income (Minn. Stat. 290A.03 subd. 3, other income among it), with a
// maximum by income band.

// 1987-1988.
double refund_1987(Run& run, const TaxUnit& data, int law, double ptx) {
  const double hy = credit_income(household_income_with_other(data));
  if (!(hy < 35000)) return 0;
  double f = 0;
  if (law == 1988) {
    f = tablki(run, mn::p88x, hy, data);
  } else if (data[U::depx] > 0 || data[U::nold] > 0 || data[U::blnd] > 0) {
    f = tablki(run, mn::p87x1, hy, data);
  } else {
    f = tablki(run, mn::p87x2, hy, data);
  }
  double excess = 0;
  if (ptx > f * hy) excess = ptx - f * hy;
  double maxcrd = 0;
  if (hy < 10000) {
    maxcrd = 1100;
  } else if (hy < 17000) {
    maxcrd = 1075;
  } else if (hy < 23000) {
    maxcrd = 1050;
  } else if (hy < 26500) {
    maxcrd = 1025;
  } else if (hy < 27000) {
    maxcrd = 1013;
  } else if (hy < 32500) {
    maxcrd = 1000 - S(0.1f) * (hy - 27000);
  } else {
    maxcrd = 500 - S(0.2f) * (hy - 32000);
  }
  const double c = law == 1988 ? tablki(run, mn::p88y, hy, data) : tablki(run, mn::p87y, hy, data);
  const double pcred = max(0.0, (1 - c) * excess);
  return min(pcred, maxcrd);
}

// 1985-1986.
double refund_1985(Run& run, const TaxUnit& data, double ptx) {
  double hy85 = credit_income(household_income_with_other(data));
  if (data[U::nold] > 0) hy85 = max(hy85 - 2000, 0.0);
  double excess = 0;
  const double f = tablki(run, mn::p85x, hy85, data);
  if (ptx > f * hy85 && hy85 < 40000) excess = ptx - f * hy85;
  double maxcrd = 0;
  if (hy85 < 23500) {
    maxcrd = 1125;
  } else if (hy85 < 31250) {
    maxcrd = 1125 - S(0.0290322f) * (hy85 - 23500);
  } else {
    maxcrd = 900 - S(0.1f) * (hy85 - 31250);
  }
  return min(max(0.0, (1 - tablki(run, mn::p85y, hy85, data)) * excess), maxcrd);
}

// 1983-1984: a first tier from its own table, then a co-payment on the rest.
double refund_1983(Run& run, const TaxUnit& data, double ptx, bool aged) {
  const double hy = credit_income(household_income_with_other(data));
  if (!(hy < 40000 && ptx > 0)) return 0;
  const double f = tablki(run, mn::p1, hy, data);
  if (!(ptx > f * hy)) return 0;
  const double excess = ptx - f * hy;
  double step1 = 0;
  if (hy < 34000) {
    step1 = min(excess, tablki(run, mn::p83, hy, data));
  } else {
    step1 = min(excess, 700 - S(0.1f) * (hy - 33000));
  }
  double maxcrd = 0;
  if (hy < 24000) {
    maxcrd = 1125;
  } else if (hy < 31000) {
    constexpr double band[] = {1105, 1080, 1050, 1020, 990, 960, 930};  // per 1000 from 24000
    maxcrd = band[static_cast<int>((hy - 24000) / 1000)];
  } else {
    maxcrd = 900 - S(0.1f) * (hy - 31000);
  }
  const double c = aged ? tablki(run, mn::p2eld, hy, data) : tablki(run, mn::p2, hy, data);
  double pcred = step1 + max(0.0, (1 - c) * max(excess - step1, 0.0));
  pcred = min(pcred, maxcrd);
  if (hy >= 33000 && hy < 36000) {
    pcred = max(min(pcred, ptx - S(0.022f) * hy), 0.0);
  } else if (hy >= 36000) {
    pcred = max(min(pcred, ptx - S(0.024f) * hy), 0.0);
  }
  return pcred;
}

// 1977-1982: a first tier from the tables of the era, then a share of the
// rest.
double refund_1977(Run& run, const TaxUnit& data, int law, double ptx, bool aged) {
  const double hy = credit_income(household_income_with_other(data));
  if (!(ptx > 0)) return 0;
  const double f = tablki(run, mn::p82, hy, data);
  if (!(ptx > f * hy)) return 0;
  const double excess = ptx - f * hy;
  const bool early = law <= 1978;
  double step1 = 0;
  if (hy < 21000) {
    Table t = early ? (aged ? Table(mn::p772) : Table(mn::p771))
                    : (aged ? Table(mn::p822) : Table(mn::p821));
    step1 = min(excess, tablki(run, t, hy, data));
  } else {
    const double top = early ? (aged ? 675 : 475) : (aged ? 850 : 650);
    step1 = max(min(excess, top - S(0.1f) * (hy - 21000)), 0.0);
  }
  double maxcrd = 0;
  double share = 0.5;
  if (early) {
    maxcrd = hy < 28000 ? 800 : max(800 - S(0.1f) * (hy - 28000), 0.0);
    if (!aged) share = S(0.35f);
  } else if (hy < 28000) {
    maxcrd = 1000;
  } else if (hy < 29000) {
    maxcrd = 990;
  } else if (hy < 30000) {
    maxcrd = 960;
  } else if (hy < 31000) {
    maxcrd = 930;
  } else {
    maxcrd = max(900 - S(0.1f) * (hy - 31000), 0.0);
  }
  const double pcred = step1 + max(0.0, share * max(excess - step1, 0.0));
  return min(pcred, maxcrd);
}

// Dependent allowance of the household income, 1994 on.
double dep(int kid, int law) { return fed::exem(law) * mn::dep_tenths[kid] / 10; }

// 1989 on: a renter's refund on a share of rent and a homeowner's refund on
// property tax, on household income less allowances; a unit that paid both
// (renting part of the year, owning the rest) gets the larger.
double refund_1989(Run& run, const TaxUnit& data, int law, double hhy) {
  const mn::RefundYear& ry = mn::refund_year(law);
  const double ptxo = data[U::proptax];
  const double ptxr = mn::rent_share(law) * data[U::rentpaid];
  if (law >= 1994) {
    // 0 to 5 dependents (a negative count is none).
    const int kid = static_cast<int>(std::clamp(std::trunc(min(data[U::depx], 5.0)), 0.0, 5.0));
    if (data[U::nold] + data[U::blnd] <= 0) {
      hhy = max(hhy - dep(kid, law), 0.0);
    } else if (law == 1994) {
      hhy = max(hhy - mn::oldep[kid], 0.0);
    } else {
      hhy = max(hhy - dep(kid, law) - fed::exem(law), 0.0);
    }
  }
  double renter = 0;
  const double limit_hhy = to_cent(hhy);  // the limits' side of an income
  if (ptxr > 0 && limit_hhy <= ry.aifr * ry.rrrent) {
    const double y = hhy / ry.aifr;
    const mn::RenterTables& t = mn::renter_tables(law);
    const double refr = tablki(run, t.refund, y, data) * ry.aifr;
    const double thrate = tablki(run, t.thrate, y, data);
    const double copay = tablki(run, mn::p16r, y, data);
    const double thres = min(ptxr, thrate * hhy / 100);
    renter = max(min(refr, max(ptxr - thres, 0.0) * (1 - copay)), 0.0);
  }
  double owner = 0;
  if (ptxo > 0 && limit_hhy <= ry.aif2 * ry.owner) {
    const double y = hhy / ry.aif2;
    const mn::OwnerTables& t = mn::owner_tables(law);
    double refo = 0;
    if (law <= 2000) {
      // 430 in table units, reduced from 57000: by 14.3% of the income above
      // it up to 58000, by a further 21.5% of the income above 58000.
      const double aif2 = ry.aif2;
      const double c = 430 * aif2;
      double clawo = c;
      if (hhy <= 58000 * aif2) {
        clawo = max(min(c, S(0.143f) * (hhy - 57000 * aif2)), 0.0);
      } else if (hhy <= 60000 * aif2) {
        clawo = min(c, S(0.143f) * 1000 * aif2 + S(0.215f) * (hhy - 58000 * aif2));
      }
      refo = c - clawo;
    } else {
      refo = tablki(run, t.refund, y, data) * ry.aif2;
    }
    const double thrate = tablki(run, t.thrate, y, data);
    const double copay = tablki(run, t.copay, y, data);
    const double thres = min(ptxo, thrate * hhy / 100);
    owner = max(min(refo, max(ptxo - thres, 0.0) * (1 - copay)), 0.0);
  }
  return max(renter, owner);
}

}  // namespace

// ------------------------------------------------------------ rate schedules

namespace {

// From 1999: the single or head-of-household schedule, any other filer half
// the joint tax on twice the income of a separate return.
double tax_from_1999(Run& run, Table s, Table j, Table h, int mst, int sep, double taxinc,
                     double factor, double& rate, const TaxUnit& data) {
  if (mst == 1) return look(run, s, taxinc, factor, 0, rate, data);
  if (mst == 4 || mst == 7) return look(run, h, taxinc, factor, 0, rate, data);
  return look(run, j, sep * taxinc, factor, 0, rate, data) / sep;
}

}  // namespace

double mnrate(Run& run, int mst, double& taxinc, double fedtax, int law, double& rate,
              const TaxUnit& data) {
  const int sep = mst == 3 || mst == 6 ? 2 : 1;
  const int filer = mst == 2 || mst == 5 ? 2 : mst == 4 || mst == 7 ? 3 : 1;
  const auto by_filer = [filer](Table s, Table j, Table h) {
    return filer == 2 ? j : filer == 3 ? h : s;
  };
  double tax = 0;
  if (law <= 1984) {
    std::array<Row, 13> t = mn::tb77;
    t[11].value = mn::tb77top(law)[0];
    t[12].value = mn::tb77top(law)[1];
    tax = look(run, t, taxinc, mn::aif(law), 0, rate, data);
  } else if (law <= 1986) {
    const Table a = filer == 2 ? Table(mn::tb85am) : Table(mn::tb85as);
    const Table b = filer == 2 ? Table(mn::tb85bm) : Table(mn::tb85bs);
    double ra = 0;
    double rb = 0;
    const double ta = look(run, a, taxinc, mn::aif(law), 0, ra, data);
    const double yb = max(taxinc - fedtax, 0.0);
    const double tb = look(run, b, yb, mn::aif(law), 0, rb, data);
    if (tb > ta) {
      tax = ta;
      rate = ra;
    } else {
      tax = tb;
      rate = rb;
      taxinc = yb;
    }
  } else if (law == 1987) {
    tax = look(run, by_filer(mn::tab87s, mn::tab87j, mn::tab87h), taxinc, 1, 0, rate, data);
  } else if (law <= 1990) {
    tax = look(run, by_filer(mn::tab88s, mn::tab88j, mn::tab88h), taxinc, 1, 0, rate, data);
  } else if (law <= 1998) {
    tax = look(run, by_filer(mn::tb91s, mn::tb91j, mn::tb91h), taxinc, mn::aif(law), 0, rate,
               data);
  } else if (law == 1999) {
    tax = tax_from_1999(run, mn::tab99s, mn::tab99j, mn::tab99h, mst, sep, taxinc, 1, rate, data);
  } else if (law <= 2012) {
    tax = tax_from_1999(run, mn::tab00s, mn::tab00j, mn::tab00h, mst, sep, taxinc,
                        mn::aif00(law), rate, data);
  } else if (law <= 2018) {
    tax = tax_from_1999(run, mn::tab13s, mn::tab13j, mn::tab13h, mst, sep, taxinc,
                        mn::aif13(law), rate, data);
  } else {
    tax = tax_from_1999(run, mn::tab19s, mn::tab19j, mn::tab19h, mst, sep, taxinc,
                        mn::aif13(law), rate, data);
  }
  if (law <= 1983) tax = tax * mn::surtax(law);
  return tax;
}

// ------------------------------------------------------------ marriage credit

double crmarr1(Run& run, const TaxUnit& data, const FedResult& comnew, double taxinc,
               double fedtax, double statax, int law) {
  if (static_cast<int>(data[U::mstat]) != 2 || law < 1999) return 0;
  // The lower wages plus half of the other earned and retirement income,
  // less a quarter of the self-employment tax.
  const double lower = min(data[U::pwages], data[U::swages]);
  double earn = 0;
  if (law == 1999) {
    earn = lower + 0.5 * (max(data[U::schedc], 0.0) + max(data[U::farminc], 0.0) -
                          0.5 * comnew[F::setax]);
  } else {
    const double b = data[U::pbusinc] + data[U::schedc] + data[U::sbusinc] + data[U::pprofinc] +
                     data[U::sprofinc] + data[U::scorp];
    earn = lower + 0.5 * (max(b, 0.0) + max(data[U::farminc], 0.0) + data[U::othpens] +
                          data[U::pensions] + comnew[F::ssagi] - 0.5 * comnew[F::setax]);
  }
  const double a =
      law <= 2017 ? fed::zbrack(2, law) / 2 + fed::exem(law) : mn::marriage_allowance(law);
  double rate = 0;
  double e1 = max(earn - a, 0.0);
  const double x1 = mnrate(run, 1, e1, fedtax, law, rate, data);
  double e2 = max(taxinc - e1, 0.0);
  const double x2 = mnrate(run, 1, e2, fedtax, law, rate, data);
  const mn::MarriageRow& r = mn::marriage(law);
  const double j = taxinc >= r.ceil && earn >= r.eam ? statax : 0;
  return min(r.crmax1, max(j - (x1 + x2), 0.0));
}

// ------------------------------------------------------------ property tax refund

void mncred(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.pcred = 0;
  // Household income (Minn. Stat. 290A.03 subd. 3): federal AGI with all
  // social security and public assistance (transfers) and without an allowed
  // capital loss.
  double hhy = data[U::gssi] + comnew[F::agi] - comnew[F::ssagi];
  if (comnew[F::capgn] < 0) hhy = hhy - comnew[F::capgn];
  hhy = credit_income(hhy + data[U::transfers]);
  double pcred = 0;
  if (law >= 1989) {
    pcred = refund_1989(run, data, law, hhy);
  } else {
    const double ptx = S(0.2f) * data[U::rentpaid] + data[U::proptax];
    const bool aged = data[U::nold] + data[U::blnd] != 0;
    if (law >= 1987) {
      pcred = refund_1987(run, data, law, ptx);
    } else if (law >= 1985) {
      pcred = refund_1985(run, data, ptx);
    } else if (law >= 1983) {
      pcred = refund_1983(run, data, ptx, aged);
    } else {
      pcred = refund_1977(run, data, law, ptx, aged);
    }
  }
  if (data[U::depfiler] > 0) pcred = 0;
  calc.pcred = max(pcred, 0.0);
}

// ------------------------------------------------------------ the routine

double mntax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Mn m{run, data, comnew, law, calc};
  start(m);
  minnesota_agi(m);
  elderly_exclusion(m);
  exemptions(m);
  standard_deduction(m);
  itemized_deductions(m);
  taxable_income(m);

  m.statax = mnrate(run, m.mst, calc.taxinc, m.fedtax, law, calc.rt, data);
  if (law <= 1986) political_contributions(m);
  minimum_tax(m);
  nonrefundable_credits(m);
  working_family_credit(m);
  child_care_credit(m);
  mncred(run, data, comnew, law, calc);
  const double g = education_credit(m);
  const double f = fuel_credit(m);
  final_tax(m, g, f);
  return m.statax;
}

}  // namespace vorpel
