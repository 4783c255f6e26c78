// North Carolina income tax (state code 34). Through 1988 the state builds
// its own income from federal adjusted gross income, with its own itemized
// deductions, a percentage standard deduction and exemptions per person, and
// taxes a married couple filing jointly as two returns, one per spouse. From
// 1989 it starts from federal taxable income and adds back the federal
// deductions and exemptions above its own and the state income tax deducted;
// from 2012 it starts from adjusted gross income with its own deductions, from
// 2014 without exemptions at a flat rate, from 2018 with a child deduction.
// A surtax applies in 2009-2010. Credits: low-income (1986-1988), child care
// (1981-2013), energy (to 1991), child tax credit (1995-2017), charitable
// gifts of non-itemizers (1997-2013) and the refundable earned income credit
// (2008-2013).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/arith.h"
#include "federal/care.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/nc_tables.h"
#include "state/states.h"
#include "tables/deductions.h"

namespace vorpel {

namespace {

// Working values of one call.
struct Nc {
  int mst = 0;     // filing-status code
  double sep = 1;  // 2 for a separate filer (codes 3 and 6)
  double agix = 0;  // interim income, not below 0 (base of the medical floor)
  int ch = 0;       // dependents for child care to 1993, at most 2

  // A joint return through 1988: the higher earner (h) and the other spouse
  // (w).
  double yh = 0, yw = 0;        // incomes
  double taxyh = 0, taxyw = 0;  // taxable incomes
  double staxh = 0, staxw = 0;  // taxes
  double hrt = 0, wrt = 0;      // bracket rates

  double deduc = 0;  // the deduction (from 1989 the add-back through 2011)
  double statax = 0;
};

bool joint_to_1988(const Nc& w, int law) { return w.mst == 2 && law <= 1988; }

// ------------------------------------------------------------ income

// Federal AGI with the state's additions and subtractions; from 1989 only
// the base of the medical floor is taken from it.
void interim_income(Nc& w, const TaxUnit& data, const FedResult& comnew, int law,
                    StateBlock& calc) {
  calc.agi = comnew[F::agi];
  if (law <= 1988) calc.agi = calc.agi + data[U::alimpaid];
  if (law >= 1984) calc.agi = calc.agi - comnew[F::ssagi];
  if (law <= 1986) {
    // Dividends and gains excluded federally, unemployment compensation.
    calc.agi = calc.agi + std::max(data[U::dividends] - comnew[F::divall], 0.0) +
               std::max(comnew[F::fullcg] - comnew[F::capgn], 0.0) +
               (data[U::ui] - comnew[F::untax]);
    if (law >= 1983) calc.agi = calc.agi + comnew[F::twoded];
  }
  if (law >= 1989) calc.agi = calc.agi - data[U::stref];
  if (law >= 1991) calc.agi = calc.agi - data[U::mortgage];
  w.agix = std::max(calc.agi, 0.0);
  const double depx = data[U::depx];
  w.ch = depx <= 0 ? 0 : depx <= 1 ? 1 : 2;
}

// ------------------------------------------------------------ to 1988

void itemized_deductions_to_1988(const Nc& w, const TaxUnit& data, int law, StateBlock& calc) {
  const double ag = std::max(calc.agi, 0.0);
  const double charitable = std::min(data[U::noncash] + data[U::cash], S(0.15f) * ag);
  const double taxes_and_interest = data[U::invint] + data[U::proptax] + data[U::mortgage];
  const double medical = std::max(
      0.0, data[U::meddrug] + data[U::medins] + data[U::medexp] - S(0.05f) * ag);
  double casualty = data[U::casu];
  if (law >= 1983) casualty = std::max(data[U::casu] - S(0.1f) * ag, 0.0);
  calc.xitded = medical + charitable + taxes_and_interest + data[U::othint] + casualty +
                data[U::alimpaid] + data[U::miscded];
  // Child care expenses.
  if (law <= 1978) {
    calc.xitded = calc.xitded + std::min(data[U::childcare], 4800.0);
  } else if (law <= 1980) {
    calc.xitded = calc.xitded + std::min(data[U::childcare], w.ch * 2000.0);
  }
}

// A married couple filing jointly is taxed as two returns: the higher
// earner's wages plus half the other income, and the rest; the itemized
// deductions shared evenly, each spouse with a standard deduction and
// exemptions of its own: the higher earner the married exemption, the other
// spouse the single one. The exemptions and the standard deduction of the
// return are not reported.
void joint_return_to_1988(Run& run, Nc& w, const TaxUnit& data, int law, StateBlock& calc) {
  w.yh = std::min(calc.agi, std::max(data[U::swages], data[U::pwages]) +
                                (calc.agi - data[U::wages]) / 2);
  w.yw = calc.agi - w.yh;
  if (in(law, 1980, 1982)) {
    const double interest = std::min(100.0, data[U::intrec] / 2);
    w.yh = std::max(w.yh - interest, 0.0);
    w.yw = std::max(w.yw - interest, 0.0);
  }
  const double xh = 0.5 * calc.xitded;
  const double xw = 0.5 * calc.xitded;

  // The higher earner counts half the dependents, a half rounded up.
  const double depx = data[U::depx];
  const double deph = std::round(depx / 2);
  const double cw = depx - deph;
  const double nold = data[U::nold];
  const double blnd = data[U::blnd];
  const double oh = nold > 0 ? 1 : 0;
  const double ow = nold > 1 ? 1 : 0;
  const double bh = blnd > 0 ? 1 : 0;
  const double bw = blnd > 1 ? 1 : 0;
  const double eh =
      nc::xmp_married(law) + nc::xmp_single(law) * (oh + bh) + deph * nc::xmpc(law);
  const double ew = nc::xmp_single(law) + nc::xmp_single(law) * (ow + bw) + cw * nc::xmpc(law);

  const double cap = law <= 1979 ? 500 : 550;
  const double sth = std::min(S(0.1f) * w.yh, cap);
  const double stw = std::min(S(0.1f) * w.yw, cap);
  double dedh = sth;
  double dedw = stw;
  if (xh + xw > sth + stw) {
    dedh = xh;
    dedw = xw;
  }
  w.taxyh = std::max(w.yh - dedh - eh, 0.0);
  w.taxyw = std::max(w.yw - dedw - ew, 0.0);
  w.staxh = look(run, nc::tab77, w.taxyh, 1, 0, w.hrt, data);
  w.staxw = look(run, nc::tab77, w.taxyw, 1, 0, w.wrt, data);
  calc.taxinc = w.taxyw + w.taxyh;
  w.statax = w.staxw + w.staxh;
}

void other_return_to_1988(Run& run, Nc& w, const TaxUnit& data, int law, StateBlock& calc) {
  // Interest up to 100 excluded.
  if (in(law, 1980, 1982)) calc.agi = std::max(calc.agi - std::min(100.0, data[U::intrec]), 0.0);
  const double cap = law <= 1979 ? 500 : 550;
  calc.stded = std::min(S(0.1f) * std::max(calc.agi, 0.0), cap);
  const double deduction = std::max(calc.xitded, calc.stded);
  // A single person (a dependent filer too) has the single amount, a
  // married person filing separately and a head of household the married one.
  const bool married_amount = w.mst == 3 || w.mst == 6 || w.mst == 4 || w.mst == 7;
  calc.exemp = nc::xmp_single(law) * (data[U::blnd] + data[U::nold]) +
               (married_amount ? nc::xmp_married(law) : nc::xmp_single(law)) +
               nc::xmpc(law) * data[U::depx];
  calc.taxinc = std::max(calc.agi - deduction - calc.exemp, 0.0);
  w.statax = look(run, nc::tab77, calc.taxinc, 1, 0, calc.rt, data);
}

// ------------------------------------------------------------ from 1989

void standard_deduction(const Nc& w, const TaxUnit& data, const FedResult& comnew, int law,
                        StateBlock& calc) {
  if (w.mst == 1) {
    calc.stded = nc::stds(law);
  } else if (w.mst == 4 || w.mst == 7) {
    calc.stded = nc::stdh(law);
  } else {
    calc.stded = nc::stdm(law) / w.sep;
  }
  // A dependent filer: the basic amount at most the earned income plus an
  // allowance, at least 500; the additions for age and blindness come on
  // top, as in IRC 63(c)(5), (f).
  if (in(law, 1994, 2013) && data[U::depfiler] > 0) {
    double earned = comnew[F::earny];
    if (in(law, 1998, 2011)) earned = earned + 250;
    if (in(law, 2012, 2013)) earned = earned + 300;
    calc.stded = std::min(calc.stded, std::max(earned, 500.0));
  }
  // 750 per aged or blind person, 600 on a married return.
  if (law <= 2013) {
    calc.stded = calc.stded + sorm(w.mst, 750, 600) * (data[U::blnd] + data[U::nold]);
  }
}

// Through 2011 the amount added back to federal taxable income: for a
// federal itemizer the state income tax, as far as the federal itemized
// deductions exceed the state standard deduction; otherwise the excess of
// the federal standard deduction over the state's. From 2012 the deduction
// itself.
void deduction_amount(Nc& w, const TaxUnit& data, const FedResult& comnew, int law,
                      StateBlock& calc) {
  const bool itemizer = comnew[F::cded] > 0;
  if (law <= 2011) {
    if (itemizer) {
      w.deduc = std::min(data[U::sttax], std::max(0.0, comnew[F::deduc] - calc.stded));
      calc.xitded = w.deduc;
    } else {
      w.deduc = std::max(0.0, comnew[F::zbr] - calc.stded);
    }
  } else if (law <= 2013) {
    if (itemizer) {
      w.deduc = comnew[F::deduc] -
                std::min(data[U::sttax], std::max(0.0, comnew[F::deduc] - calc.stded));
      calc.xitded = w.deduc;
    } else {
      w.deduc = calc.stded;
    }
  } else {
    // Property tax and mortgage interest up to 20000, and charitable gifts;
    // medical expenses in 2015-2019 as deducted federally, in 2020-2021
    // above 7.5 percent of income.
    calc.xitded = std::min(20000.0, data[U::proptax] + data[U::mortgage]) + data[U::cash] +
                  data[U::noncash] + data[U::noncash2];
    if (in(law, 2015, 2019)) calc.xitded = calc.xitded + comnew[F::edical];
    if (in(law, 2020, 2021)) {
      calc.xitded = calc.xitded + std::max(data[U::meddrug] + data[U::medins] +
                                               data[U::medexp] - S(0.075f) * w.agix,
                                           0.0);
    }
    w.deduc = std::max(calc.xitded, calc.stded);
  }
}

// The state exemption per federal exemption, 1990-2013: through 2011 the
// federal exemptions above it are added back, from 2012 it is deducted.
// Above the income threshold the higher amount, reduced as the federal
// exemptions were (2006-2009: by a third or two thirds near the start of the
// federal phase-out).
void exemption_amount(Nc& w, const FedResult& comnew, int law, StateBlock& calc) {
  const double exemps = comnew[F::exemps];
  const double agi = comnew[F::agi];
  calc.exemp = 0;
  if (in(law, 1990, 1994)) {
    calc.exemp = nc::xemp(law) * exemps;
  } else if (in(law, 1995, 2013)) {
    const std::array<double, 2>& amount = nc::xexemp(law);
    if (to_cent(agi) <= filing(w.mst, 60000, 100000, 80000, 50000)) {
      calc.exemp = amount[0] * exemps;
    } else {
      calc.exemp = amount[1] * exemps;
      const double exem = fed::exem(law);
      const double amex = comnew[F::amex];
      if (exem * exemps > amex && law != 2010) {
        calc.exemp = amex * amount[1] / exem;
        if (in(law, 2006, 2009)) {
          const int k = static_cast<int>(filing(w.mst, 0, 1, 2, 3));
          const double begins = nc::phase_start(law)[static_cast<std::size_t>(k)];
          if (to_cent(agi) - begins <= 122500 / w.sep) {
            const double share = law <= 2007 ? S(0.333f) : S(0.666f);
            calc.exemp = share * exemps * amount[1];
          }
        }
      }
    }
  }
  w.deduc = calc.exemp + w.deduc;
  if (law <= 2011) calc.exemp = comnew[F::amex] - calc.exemp;
}

// 2012-2013 (G.S. 105-134.6(b)(22)): net business income up to 50000 for
// each spouse who has it: the taxpayer's business columns with the S
// corporation profits, farm income and Schedule C income (the input does not
// say which spouse has those), the spouse's business columns; a loss entered
// as negative wages lowers the total.
double business_income_deduction(const TaxUnit& data) {
  const double own = data[U::pbusinc] + data[U::pprofinc] + data[U::scorp] + data[U::farminc] +
                     std::max(data[U::schedc], 0.0);
  const double spouse = data[U::sbusinc] + data[U::sprofinc];
  const double each =
      std::min(std::max(own, 0.0), 50000.0) + std::min(std::max(spouse, 0.0), 50000.0);
  return std::min(each, std::max(own + spouse + data[U::schedc], 0.0));
}

void taxable_income(Run& run, Nc& w, const TaxUnit& data, const FedResult& comnew, int law,
                    StateBlock& calc) {
  const bool itemizer = comnew[F::cded] > 0;
  const double fedinc = itemizer ? comnew[F::agi] - comnew[F::deduc] - comnew[F::amex]
                                 : comnew[F::agi] - comnew[F::zbr] - comnew[F::amex];
  // Pensions up to 2000 per person filing (a dependent filer too), at any
  // age.
  const double pensions = data[U::othpens] + data[U::pensions];
  const double pens = law <= 2013 ? std::max(data[U::txp], 1.0) : 0;
  const double exclusion = std::min(pensions, 2000 * pens);
  calc.taxinc = std::max(
      fedinc + w.deduc - data[U::stref] - comnew[F::ssagi] - exclusion, 0.0);
  const double adjbus = in(law, 2012, 2013) ? business_income_deduction(data) : 0;
  calc.agi = comnew[F::agi] - data[U::stref] - comnew[F::ssagi] - exclusion;
  if (law == 2020) {
    calc.agi = calc.agi + data[U::ui] - comnew[F::untax];
    if (comnew[F::cded] < 1) calc.agi = calc.agi + std::min(300.0, data[U::cash]);
  }
  if (law >= 2012) calc.taxinc = std::max(calc.agi - adjbus - w.deduc, 0.0);
  // Child deduction from 2018 per child under 17, by federal AGI.
  double chded = 0;
  if (law >= 2018) {
    const Table table = w.mst == 2 || w.mst == 5   ? Table(nc::chdedm)
                        : w.mst == 4 || w.mst == 7 ? Table(nc::chdedh)
                                                   : Table(nc::chdeds);
    chded = tablki(run, table, std::max(comnew[F::agi], 0.0), data) * data[U::dep17];
  }
  calc.taxinc = std::max(calc.taxinc - chded, 0.0);
}

// The schedule of the year and filing status; a married couple (joint or
// separate) pays the tax of sep times its income, divided by sep.
void tax(Run& run, Nc& w, const TaxUnit& data, int law, StateBlock& calc) {
  if (law >= 2014) {
    calc.rt = nc::rt14(law);
    w.statax = calc.taxinc * nc::rt14(law);
    return;
  }
  const nc::Schedules& s = nc::schedules(law);
  if (w.mst == 1) {
    w.statax = look(run, s.single, calc.taxinc, 1, 0, calc.rt, data);
  } else if (w.mst == 4 || w.mst == 7) {
    w.statax = look(run, s.hoh, calc.taxinc, 1, 0, calc.rt, data);
  } else {
    w.statax = look(run, s.married, w.sep * calc.taxinc, 1, 0, calc.rt, data) / w.sep;
  }
}

// 2009-2010: 2 percent of the tax above the first income limit, 3 percent
// above the second.
void surtax(Nc& w, int law, const StateBlock& calc) {
  if (!in(law, 2009, 2010)) return;
  double lo = 100000 / w.sep;
  double hi = 250000 / w.sep;
  if (w.mst == 1) {
    lo = 60000;
    hi = 150000;
  } else if (w.mst == 4 || w.mst == 7) {
    lo = 80000;
    hi = 200000;
  }
  const double taxinc = to_cent(calc.taxinc);
  if (taxinc > hi) {
    w.statax = w.statax * S(1.03f);
  } else if (taxinc > lo) {
    w.statax = w.statax * S(1.02f);
  }
}

// ------------------------------------------------------------ credits

// Low-income credit, 1986-1988, by income.
double low_income_credit(double income) {
  income = to_cent(income);
  if (income <= 5000) return 25;
  if (income <= 10000) return 20;
  if (income <= 15000) return 15;
  return 0;
}

void low_income_credits(Nc& w, int law, StateBlock& calc) {
  if (!in(law, 1986, 1988)) return;
  if (w.mst == 2) {
    const double hcred = low_income_credit(w.yh);
    const double wcred = low_income_credit(w.yw);
    w.staxh = std::max(w.staxh - hcred, 0.0);
    w.staxw = std::max(w.staxw - wcred, 0.0);
    calc.credit = calc.credit + hcred + wcred;
  } else {
    const double lcred = low_income_credit(calc.agi);
    w.statax = std::max(0.0, w.statax - lcred);
    calc.credit = calc.credit + lcred;
  }
}

// Child care credit from 1994: the expenses of the federal credit (children
// under 13, at most two, each up to the state's limit; no more than the
// earnings, on a joint return the lower earner's; none on a separate
// return), at a share that falls
// with income, higher for the expenses of children under 7. The input has
// no split of the expenses by child: they go to the children under 7 (those
// under 6 stand in for them) first, up to the limit for each.
double child_care_credit_from_1994(Run& run, const Nc& w, const TaxUnit& data,
                                   const FedResult& comnew, int law) {
  const double limit = nc::child(law);
  const double persons = std::trunc(std::min(data[U::dep13], 2.0));
  const double base = care_expenses_up_to(data, comnew, w.mst == 2, law, persons * limit);
  const double young = std::min(base, std::trunc(std::min(data[U::dep6], persons)) * limit);
  const double older = base - young;

  const double agi = comnew[F::agi];
  double rate_young;
  double rate_older;
  if (w.mst == 4 || w.mst == 7) {
    rate_young = tablki(run, nc::tabh94y, agi, data);
    rate_older = tablki(run, nc::tabh94, agi, data);
  } else if (w.mst == 1) {
    rate_young = tablki(run, nc::tabs94y, agi, data);
    rate_older = tablki(run, nc::tabs94, agi, data);
  } else {
    rate_young = tablki(run, nc::tabm94y, agi, data);
    rate_older = tablki(run, nc::tabm94, agi, data);
  }
  return young * rate_young + older * rate_older;
}

// Child care credit, 1981-2013: a share of the expenses up to a limit per
// child; from 1994 as above. From 1989 only a person allowed the federal
// credit has it (G.S. 105-151.11(a)): none for a married person filing
// separately.
void child_care_credit(Run& run, Nc& w, const TaxUnit& data, const FedResult& comnew, int law,
                       StateBlock& calc) {
  calc.chcr = 0;
  if (in(law, 1981, 1993)) {
    const double base = std::min(w.ch * nc::child(law), data[U::childcare]);
    calc.chcr = law <= 1989 ? S(0.07f) * base : S(0.1f) * base;
  } else if (in(law, 1994, 2013)) {
    calc.chcr = child_care_credit_from_1994(run, w, data, comnew, law);
  }
  if (law >= 1989 && w.sep == 2) calc.chcr = 0;
  w.statax = std::max(w.statax - calc.chcr, 0.0);
  calc.credit = calc.credit + calc.chcr;
}

// A credit set against the higher of the two spouses' taxes (the other
// spouse's on a tie), not below 0.
void against_higher(Nc& w, double credit) {
  if (w.staxh > w.staxw) {
    w.staxh = std::max(w.staxh - credit, 0.0);
  } else {
    w.staxw = std::max(w.staxw - credit, 0.0);
  }
}

// Energy credit, to 1991. A joint return through 1988 then sets the child
// care and energy credits against the spouses' taxes.
void energy_credit(Nc& w, const TaxUnit& data, int law, StateBlock& calc) {
  if (law > 1991) return;
  const double ecred = std::min(1000.0, 0.25 * data[U::energy]);
  if (joint_to_1988(w, law)) {
    against_higher(w, calc.chcr);
    against_higher(w, ecred);
    w.statax = w.staxw + w.staxh;
    calc.rt = larger_share_rate({w.taxyh, w.staxh, w.hrt}, {w.taxyw, w.staxw, w.wrt});
  } else {
    w.statax = std::max(w.statax - ecred, 0.0);
  }
  calc.credit = calc.credit + ecred;
}

// Child tax credit, 1995-2017: per dependent (from 1998 per child under 17)
// below an income limit; in 2014-2017 a larger amount at low income.
void child_tax_credit(Nc& w, const TaxUnit& data, const FedResult& comnew, int law,
                      StateBlock& calc) {
  if (!in(law, 1995, 2017)) return;
  const auto ind = static_cast<std::size_t>(filing(w.mst, 1, 2, 3, 4)) - 1;
  const double agi = comnew[F::agi];
  double chld = 0;
  if (law <= 2013) {
    if (agi < nc::ch95[ind]) {
      chld = nc::ctc95(law) * (law <= 1997 ? data[U::depx] : data[U::dep17]);
    }
  } else if (to_cent(agi) <= nc::chlow[ind]) {
    chld = 125 * data[U::dep17];
  } else if (to_cent(agi) <= nc::chhigh[ind]) {
    chld = nc::ctc95(law) * data[U::dep17];
  }
  w.statax = std::max(w.statax - chld, 0.0);
  calc.credit = calc.credit + chld;
}

// Charitable gifts of a federal non-itemizer above 2 percent of income,
// 1997-2013.
void charitable_credit(Nc& w, const TaxUnit& data, const FedResult& comnew, int law,
                       StateBlock& calc) {
  if (!in(law, 1997, 2013) || !(comnew[F::cded] < 1)) return;
  const double base =
      std::max(data[U::noncash] + data[U::cash] - S(0.02f) * comnew[F::agi], 0.0);
  const double contr = (law <= 1998 ? S(0.0275f) : S(0.07f)) * base;
  w.statax = std::max(w.statax - contr, 0.0);
  calc.credit = calc.credit + contr;
}

// Earned income credit, 2008-2013: a share of the federal credit,
// refundable.
void earned_income_credit(Nc& w, const FedResult& comnew, int law, StateBlock& calc) {
  calc.earncr = 0;
  if (!in(law, 2008, 2013)) return;
  calc.earncr = comnew[F::earncr] * nc::eicr(law);
  w.statax = w.statax - calc.earncr;
  calc.credit = calc.credit + calc.earncr;
}

}  // namespace

double nctax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Nc w;
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = w.mst == 3 || w.mst == 6 ? 2 : 1;
  interim_income(w, data, comnew, law, calc);

  if (law <= 1988) {
    itemized_deductions_to_1988(w, data, law, calc);
    if (w.mst == 2) {
      joint_return_to_1988(run, w, data, law, calc);
    } else {
      other_return_to_1988(run, w, data, law, calc);
    }
  } else {
    standard_deduction(w, data, comnew, law, calc);
    deduction_amount(w, data, comnew, law, calc);
    exemption_amount(w, comnew, law, calc);
    taxable_income(run, w, data, comnew, law, calc);
    tax(run, w, data, law, calc);
    surtax(w, law, calc);
  }

  calc.credit = 0;
  low_income_credits(w, law, calc);
  child_care_credit(run, w, data, comnew, law, calc);
  energy_credit(w, data, law, calc);
  child_tax_credit(w, data, comnew, law, calc);
  charitable_credit(w, data, comnew, law, calc);
  earned_income_credit(w, comnew, law, calc);
  return w.statax;
}

}  // namespace vorpel
