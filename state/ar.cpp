// Arkansas income tax (state code 4): Arkansas adjusted gross income, the
// deductions and the split of a joint return between the spouses; the tax of
// the rate tables, the earnings credit, the low-income tax, the capital-gain
// relief and the personal and child care credits.
#include "state/ar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/year_table.h"
#include "federal/care.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/ar_tables.h"
#include "state/states.h"

namespace vorpel {

namespace {

using namespace ar;

// The working values the stages share.
struct Arkansas {
  int law = 0;
  int mst = 0;   // filing-status code
  int sep = 1;   // 2 for a separate return
  int ided = 0;  // -1 itemizing pass, -2 standard-deduction pass
  double phas92 = 0;  // threshold of the itemized-deduction reduction
  double capgn = 0;   // capital gain in Arkansas income
  double deduc = 0;   // deduction taken
  // A joint return split between the higher earner (h) and the other spouse (w).
  double agih = 0, agiw = 0, xitdh = 0, xitdw = 0, dedh = 0, dedw = 0, taxinh = 0, taxinw = 0;
  double statax = 0;
  double work = 0;  // earnings credit
  int special = 0;  // taxpayers 65 or over who take the "65 special" credit
};

void setup(const TaxUnit& data, Arkansas& w) {
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = w.mst == 3 || w.mst == 6 ? 2 : 1;
  w.ided = static_cast<int>(data[U::ided]);
  w.phas92 = 100000.0 / w.sep;
  if (in(w.law, 1992, 2012)) w.phas92 = 100000 * kAif92(w.law) / w.sep;
  if (in(w.law, 2013, 2017)) {
    w.phas92 = filing(w.mst, 250000, 300000, 275000, 150000) * kAif13(w.law);
  }
}

// The capital gain in Arkansas income: the federal one up to 1998 (a loss in
// full up to 1990); from 1999 (A.C.A. 26-51-815) a net gain with a share of
// its net capital gain (the net long-term gain less a net short-term loss)
// left out: a short-term gain counts in full, and a long-term loss beside it
// is not shrunk by the share. From 2015 the net capital gain above 10000000
// is exempt (Act 1173 of 2015): the share is of the first 10000000 only.
void capital_gain(const TaxUnit& data, const FedResult& comnew, Arkansas& w) {
  if (w.law <= 1998) {
    w.capgn = comnew[F::capgn];
    if (w.law <= 1990 && w.capgn < 0) w.capgn = comnew[F::fullcg];
    return;
  }
  const auto taxed = [&w](double gain) {
    return w.law >= 2015 ? std::min(gain, 10000000.0) : gain;
  };
  if (comnew[F::capgn] > 0) {
    const double stcg = data[U::stcg];
    const double ltcg = data[U::ltcg];
    if (stcg < 0) {
      w.capgn = taxed(stcg + ltcg) * kPcrcg(w.law);
    } else if (ltcg < 0) {
      w.capgn = stcg + ltcg;
    } else {
      w.capgn = taxed(ltcg) * kPcrcg(w.law) + stcg;
    }
  } else {
    w.capgn = comnew[F::capgn];
  }
}

// The income of the retirement exclusion: pensions, to 2017 also disability
// pay.
double retirement_income(const TaxUnit& data, const FedResult& comnew, int law) {
  const double pnsion = data[U::othpens] + data[U::pensions];
  return law <= 2017 ? comnew[F::disab] + pnsion : pnsion;
}

// Arkansas adjusted gross income, built from the income items. The S
// corporation profits count once: the federal Schedule E holds them from
// 1987; before, they are added on their own.
void adjusted_gross_income(const TaxUnit& data, const FedResult& comnew, Arkansas& w,
                           StateBlock& calc) {
  const double scorp = w.law <= 1986 ? data[U::scorp] : 0;
  calc.agi = data[U::dividends] + data[U::wages] + data[U::intrec] + data[U::alimrec] +
             data[U::schedc] + data[U::pensions] + data[U::othpens] + data[U::othinc] +
             data[U::othgain] + data[U::farminc] - data[U::amov] - data[U::seadj] -
             data[U::alimpaid] + w.capgn + comnew[F::schede] - comnew[F::keogh] +
             data[U::pbusinc] + data[U::sbusinc] + data[U::pprofinc] + data[U::sprofinc] +
             scorp;
  if (w.law == 2018 || w.law == 2019) calc.agi = calc.agi + data[U::ui];
  if (w.law == 1982) {
    // IRA and Keogh deductions above the Arkansas limits are added back.
    const double joint = w.mst == 2 ? 875 : 0;
    calc.agi = calc.agi + std::max(0.0, comnew[F::ira] - 1500 - joint) +
               std::max(0.0, comnew[F::keogh] - 7500);
  }
  // Alimony does not enter Arkansas income before 1983.
  if (w.law <= 1982) calc.agi = calc.agi + (data[U::alimpaid] - data[U::alimrec]);

  // Retirement exclusion, at any age: from 1984 an amount per person of the
  // return (a dependent filer is one), from 1985 also of disability pay;
  // none for a taxpayer who takes the "65 special" credit in its place.
  const double pnsion = data[U::othpens] + data[U::pensions];
  const double pendis = retirement_income(data, comnew, w.law);
  const double persons = filing_taxpayers(data);
  if (w.law == 1983) calc.agi = calc.agi - std::min(1000.0, pnsion);
  if (w.law == 1984) calc.agi = calc.agi - std::min(2000 * persons, pnsion);
  if (w.law >= 1985) {
    calc.agi = calc.agi - std::min(6000 * std::max(persons - w.special, 0.0), pendis);
  }
}

// Standard and itemized deductions and taxable income. The standard
// deduction is one for each taxpayer, a dependent filer included.
void deductions(Run& run, const TaxUnit& data, const FedResult& comnew, Arkansas& w,
                StateBlock& calc) {
  const double txp = filing_taxpayers(data);
  if (w.law >= 1998) {
    calc.stded = txp * kStd(w.law);
  } else if (w.law >= 1987) {
    calc.stded = twn(run, 0.1 * calc.agi, 0, 2000 * txp / w.sep);
  } else {
    calc.stded = twn(run, 0.1 * calc.agi, 0, 4000 * txp / w.sep);
  }

  calc.xitded = std::max(comnew[F::deducp] - data[U::sttax], 0.0);
  if (w.law >= 2018) {
    // Arkansas itemizes by itself.
    const double agix = std::max(calc.agi, 0.0);
    const double edical = std::max(
        data[U::meddrug] + data[U::medins] + data[U::medexp] - S(0.1f) * agix, 0.0);
    const double tmisc = std::max(data[U::miscded] - S(0.02f) * agix, 0.0);
    calc.xitded = data[U::proptax] + edical + data[U::otheritem] + data[U::mortgage] +
                  comnew[F::char_] + tmisc;
  }

  // Reduction of the itemized deductions of a high income.
  if (in(w.law, 1991, 2017) && calc.agi > w.phas92) {
    const double factor = w.law == 2009 ? S(0.01f) : S(0.03f);
    double reduce = std::min(S(0.8f) * calc.xitded, factor * (calc.agi - w.phas92));
    if (in(w.law, 2010, 2012)) reduce = 0;
    calc.xitded = calc.xitded - reduce;
  }

  if (w.ided == -2) calc.xitded = 0;
  w.deduc = std::max(calc.xitded, calc.stded);
  calc.taxinc = std::max(calc.agi - w.deduc, 0.0);
}

// A joint return split between the spouses: the higher earner takes the larger
// wages and half of the other income, and a share of the itemized deductions
// in proportion to income; each spouse deducts at least half the standard
// deduction.
void spouses(const TaxUnit& data, Arkansas& w, const StateBlock& calc) {
  if (w.mst != 2 || !(calc.agi > 0)) return;
  w.agih = std::max(data[U::swages], data[U::pwages]) + 0.5 * (calc.agi - data[U::wages]);
  w.agiw = calc.agi - w.agih;
  w.xitdh = calc.xitded * w.agih / calc.agi;
  w.xitdw = calc.xitded - w.xitdh;
  w.dedh = std::max(w.xitdh, 0.5 * calc.stded);
  w.dedw = std::max(w.xitdw, 0.5 * calc.stded);
  w.taxinh = std::max(w.agih - w.dedh, 0.0);
  w.taxinw = std::max(w.agiw - w.dedw, 0.0);
}

// Tax of income y by a table of 2017 on: the rate of the first row whose top
// exceeds y, less the row's amount; rt receives the rate as a fraction. The
// last row (open top) ends the search in any case.
double subtracted_tax(const SubtractedTable& table, double y, double& rt) {
  std::size_t i = 0;
  while (i + 1 < table.size() && !(table[i].top > y)) ++i;
  rt = table[i].rate / 100;
  return y * table[i].rate / 100 - table[i].subtracted;
}

// Tax of the rate tables, the lower of the joint tax and the spouses' taxes
// for a joint return; rt ends with the rate of the return's last dollar.
void rate_table_tax(Run& run, const TaxUnit& data, Arkansas& w, StateBlock& calc) {
  if (w.law <= 1997 && calc.stded >= calc.xitded && w.ided != -1) {
    // Tables that include the standard deduction, on adjusted gross income.
    const Table table = w.sep == 1 ? Table(kTabst1) : Table(kTabst2);
    w.statax = look(run, table, calc.agi, 1, -data[U::mstat], calc.rt, data);
    return;
  }
  const bool split = w.mst == 2 && calc.agi > 0;
  if (w.law >= 2017) {
    const SubtractedTable& table = kTab17t(w.law);
    w.statax = subtracted_tax(table, calc.taxinc, calc.rt);
    if (split) {
      ShareTax h{w.taxinh, 0, 0};
      ShareTax s{w.taxinw, 0, 0};
      h.tax = subtracted_tax(table, h.income, h.rate);
      s.tax = subtracted_tax(table, s.income, s.rate);
      w.statax = lower_of_joint_and_shares(w.statax, h, s, calc.rt);
    }
    return;
  }
  std::array<Row, 6> tab = kTbase;
  if (in(w.law, 1999, 2015)) {
    const auto& tops = kTops(w.law);
    for (std::size_t i = 0; i < tops.size(); ++i) tab[i].bound = tops[i];
  }
  if (in(w.law, 2014, 2015)) tab[0].value = 0.9;
  if (w.law == 2015) {
    tab[1].value = 2.4;
    tab[2].value = 3.4;
    tab[3].value = 4.4;
  }
  const Table table = w.law == 2016 ? Table(kTab16) : Table(tab);
  w.statax = look(run, table, calc.taxinc, 1, 0, calc.rt, data);
  if (split) {
    ShareTax h{w.taxinh, 0, 0};
    ShareTax s{w.taxinw, 0, 0};
    h.tax = look(run, table, h.income, 1, 0, h.rate, data);
    s.tax = look(run, table, s.income, 1, 0, s.rate, data);
    w.statax = lower_of_joint_and_shares(w.statax, h, s, calc.rt);
  }
}

// Earnings credit of 1998 to 2002: 0.125 percent of each earner's earnings
// above 400, at most 50 each.
double earnings_credit(const TaxUnit& data, int law) {
  if (!in(law, 1998, 2002)) return 0;
  const auto credit = [](double winc) {
    return winc > 400 ? std::min(50.0, S(0.00125f) * winc) : 0.0;
  };
  const double pwages = data[U::pwages];
  const double swages = data[U::swages];
  if (pwages > 0 && swages > 0) {
    const double winc85 = std::max(swages, pwages) + data[U::farminc] + data[U::schedc];
    const double winc86 = std::min(pwages, swages);
    return credit(winc85) + credit(winc86);
  }
  return credit(data[U::farminc] + data[U::wages] + data[U::schedc]);
}

// Personal credits, the child care credit and the total of the credits.
// From 1987 a taxpayer 65 or over has one more personal credit for his age
// and, when he takes no retirement exemption, one more (the "65 special"
// credit). A dependent filer has the credit of a single individual (A.C.A.
// 26-51-501(a)(1)(A)): the law denies only the credit another taxpayer
// would claim for him as a dependent.
void credits(const TaxUnit& data, const FedResult& comnew, Arkansas& w, StateBlock& calc) {
  const double txp = filing_taxpayers(data);
  const double persons = data[U::nold] + txp + data[U::blnd];
  double gcred;
  if (w.law <= 1986) {
    gcred = 6 * data[U::depx] + 17.5 * persons;
  } else {
    const double pcr = kPcr(w.law);
    gcred = pcr * (persons + data[U::depx]);
    if (w.mst == 4 || w.mst == 7) gcred = gcred + pcr;
    gcred = gcred + pcr * w.special;
  }

  // Child care credit: a share of the federal credit, up to the federal tax;
  // of a 2021 return, of the credit as 2020 law computes it (Arkansas's
  // conformity to the federal credit stayed with 2020 law).
  const bool by_2020_law = w.law == 2021 && care_credit_of_2021_law(data);
  const double federal_care = by_2020_law ? care_credit_by_2020_law(data, comnew) : comnew[F::chcr];
  const double child =
      std::min(federal_care, std::max(comnew[F::taxbc] - data[U::forgn], 0.0));
  calc.chcr = std::max((w.law <= 1997 ? S(0.1f) : S(0.2f)) * child, 0.0);
  if (w.law == 1982) {
    const double dep = std::min(data[U::depx], 2.0);
    calc.chcr = std::min(calc.chcr, 40 * dep);
  }

  calc.credit = calc.chcr + gcred;
  w.statax = std::max(0.0, w.statax - calc.credit);
  calc.credit = calc.credit + w.work;
}

// The low-income tax up to 1990, for an Arkansas adjusted gross income of a
// few thousand dollars; tax where none applies.
double low_income_formula(int mst, double depx, double agi, double tax) {
  const double y = to_cent(agi);  // the bounds' side of the income
  if (mst == 1 && y <= 3100) return y < 3010 ? 0 : std::trunc((agi - 2990) / 10);
  if (mst == 2 && depx < 1 && y <= 4100) {
    return y < 4008 ? 0 : std::trunc((agi - 3990) / 10) * S(1.2f);
  }
  if (mst == 2 || mst == 4 || mst == 7) {
    if (depx <= 1 && y <= 4600) return y < 4505 ? 0 : std::trunc((agi - 4490) / 10) * S(1.7f);
    if (depx >= 2 && y <= 5100) return y < 5004 ? 0 : std::trunc((agi - 4990) / 10) * S(1.1f);
  }
  return tax;
}

// The low-income table of the year for one group: 0 up to Z, the formula of
// the segment agi falls in, tax above them. From 2017 the tax is 0 only below
// Z and a segment covers its lower bound too.
double low_income_table(const LowTable& t, int law, double agi, double tax) {
  const double y = to_cent(agi);  // the bounds' side of the income
  const bool from_bound = law >= 2017;
  if (from_bound ? y < t.zero : y <= t.zero) return 0;
  for (std::size_t i = 0; i < t.n; ++i) {
    const Segment& s = t.seg[i];
    if ((from_bound ? y >= s.lo : y > s.lo) && y <= s.hi) {
      return s.base + s.rate * (agi - s.offset);
    }
  }
  return tax;
}

}  // namespace

double ar_low_income(int law, int mst, double depx, double agi, double tax) {
  if (law <= 1990) return low_income_formula(mst, depx, agi, tax);
  // From 1991 the tables are relief: they never raise the tax of the rate
  // tables (a low income may still be taxed little or nothing by these).
  const std::size_t group = depx >= 2 ? 1 : 0;  // one dependent or none, two or more
  double low = tax;
  if (mst == 1) low = low_income_table(kLowSingle(law), law, agi, tax);
  if (mst == 2 || mst == 5) low = low_income_table(kLowJoint(law)[group], law, agi, tax);
  if (mst == 4 || mst == 7) low = low_income_table(kLowHead(law)[group], law, agi, tax);
  return std::min(low, tax);
}

namespace {

// The tax of one choice of the "65 special" credit: everything from
// Arkansas adjusted gross income on.
double tax_of(Run& run, const TaxUnit& data, const FedResult& comnew, Arkansas& w,
              StateBlock& calc) {
  const int law = w.law;
  adjusted_gross_income(data, comnew, w, calc);
  deductions(run, data, comnew, w, calc);
  spouses(data, w, calc);

  rate_table_tax(run, data, w, calc);
  if (law == 2003 || law == 2004) w.statax = S(1.03f) * w.statax;
  w.work = earnings_credit(data, law);
  w.statax = std::max(0.0, w.statax - w.work);
  w.statax = ar_low_income(law, w.mst, data[U::depx], calc.agi, w.statax);

  // 1991 to 1998 the net capital gain (the net long-term gain less a net
  // short-term loss; never a short-term gain) bears at most 6 percent: the
  // tax is at most the tax on the larger of taxable income less the gain and
  // the income taxed below 6 percent, plus 6 percent of the rest (Rule
  // 1.26-51-815(b)). The tables tax the income above 25000 at 7 percent and
  // a band below it at 6 (of a separate return's table of 1991 to 1997 the
  // last 1000 at 6.5, not relieved here): the relief is 1 percent of the gain
  // taxed above 25000, without other limit.
  if (in(law, 1991, 1998) && calc.taxinc > 25000) {
    w.statax = w.statax - S(0.01f) * std::min(calc.taxinc - 25000, net_capital_gain(data));
  }
  credits(data, comnew, w, calc);
  return w.statax;
}

}  // namespace

double artax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Arkansas w;
  w.law = law;
  setup(data, w);
  capital_gain(data, comnew, w);

  // From 1987 a taxpayer 65 or over takes the retirement exemption or the
  // "65 special" credit. Without retirement income every one takes the
  // credit; otherwise the return takes the choice that leaves the lower tax
  // (the exemption on a tie): the credit for none, some or all of its aged
  // taxpayers, the pensions counting as the others' (the input does not say
  // whose they are).
  const int aged = law >= 1987 ? static_cast<int>(data[U::nold]) : 0;
  if (aged <= 0 || retirement_income(data, comnew, law) == 0) {
    w.special = aged;
    return tax_of(run, data, comnew, w, calc);
  }
  const StateBlock preset = calc;
  const Arkansas start = w;
  double tax = tax_of(run, data, comnew, w, calc);
  for (int special = 1; special <= aged; ++special) {
    StateBlock other = preset;
    Arkansas v = start;
    v.special = special;
    const double tax_other = tax_of(run, data, comnew, v, other);
    if (tax_other < tax) {
      tax = tax_other;
      calc = other;
    }
  }
  return tax;
}

}  // namespace vorpel
