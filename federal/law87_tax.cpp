// Federal income tax, law years 1987 to 2023: from taxable income to the tax
// before credits (the 1988-1990 surtaxes that phase out the 15 percent
// bracket and take back the personal exemptions, the rate schedule of the
// law year) and the alternative minimum tax with its exemption, phase-out,
// rates and capital-gain worksheets.

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/law87_state.h"
#include "federal/law87_tables.h"
#include "federal/nlaw.h"
#include "federal/schedules_1987_2000.h"
#include "federal/schedules_2001.h"

namespace vorpel {

namespace {

using l87tab::ByStatus;
using l87tab::pick;

// ---------------------------------------------------------------------------
// Tables (single / joint / head of household / separate).

// 1988 to 1990: taxable income where the 5 percent surtax that takes back the
// benefit of the 15 percent bracket starts, and the largest such surtax
// (amounts of 1988, carried to the law year by the index factor).
constexpr ByStatus kBracketSurtaxStart{43150, 71900, 61650, 35950};
constexpr ByStatus kBracketSurtaxMax{2320.5, 3867.5, 3107, 3867.5};

// 1988 to 1990: taxable income where the 5 percent surtax that takes back the
// personal exemptions starts (amounts of 1988, carried by the index factor).
constexpr ByStatus kExemptionSurtaxStart{89560, 149250, 123790, 113300};

// Exemption of the alternative minimum tax.
// clang-format off
inline constexpr YearTable<1987, 2023, ByStatus> amt_exemption("AMT exemption", {
    {1987, 1992, {30000, 40000, 30000, 20000}},
    {1993, 2000, {33750, 45000, 33750, 22500}},
    {2001, 2002, {35750, 49000, 35750, 24500}},
    {2003, 2005, {40250, 58000, 40250, 29000}},
    {2006, 2006, {42500, 62550, 42500, 31275}},
    {2007, 2007, {44350, 66250, 44350, 33125}},
    {2008, 2008, {46200, 69950, 46200, 34975}},
    {2009, 2009, {46700, 70950, 46700, 35475}},
    {2010, 2010, {47450, 72450, 47450, 36225}},
    {2011, 2011, {48450, 74450, 48450, 37225}},
    {2012, 2012, {50600, 78750, 50600, 39375}},
    {2013, 2013, {51900, 80800, 51900, 40400}},
    {2014, 2014, {52800, 82100, 52800, 41050}},
    {2015, 2015, {53600, 83400, 53600, 41700}},
    {2016, 2016, {53900, 83800, 53900, 41900}},
    {2017, 2017, {54300, 84500, 54300, 42250}},
    {2018, 2018, {70300, 109400, 70300, 54700}},
    {2019, 2019, {71700, 111700, 71700, 55850}},
    {2020, 2020, {72900, 113400, 72900, 56700}},
    {2021, 2021, {73600, 114600, 73600, 57300}},
    {2022, 2022, {75900, 118100, 75900, 59050}},
    {2023, 2023, {81300, 126500, 81300, 63250}},
});

// AMT income where the exemption starts to fall by a quarter of the excess.
inline constexpr YearTable<1987, 2023, ByStatus> amt_phase_out("AMT exemption phase-out", {
    {1987, 2012, {112500, 150000, 112500, 75000}},
    {2013, 2013, {115400, 153900, 115400, 76950}},
    {2014, 2014, {117300, 156500, 117300, 78250}},
    {2015, 2015, {119200, 158900, 119200, 79450}},
    {2016, 2016, {119700, 159700, 119700, 79850}},
    {2017, 2017, {120700, 160900, 120700, 80450}},
    {2018, 2018, {500000, 1000000, 500000, 500000}},
    {2019, 2019, {510300, 1020600, 510300, 510300}},
    {2020, 2020, {518400, 1036800, 518400, 518400}},
    {2021, 2021, {523600, 1047200, 523600, 523600}},
    {2022, 2022, {539900, 1079800, 539900, 539900}},
    {2023, 2023, {578150, 1156300, 578150, 578150}},
});

// AMT income (of a joint return; half for a separate one) where the 28
// percent rate starts, 2013 on; 175000 before.
inline constexpr YearTable<2013, 2023> almspf("almspf", {
    {2013, 2013, 179500}, {2014, 2014, 182500}, {2015, 2015, 185400}, {2016, 2016, 186300},
    {2017, 2017, 187800}, {2018, 2018, 191100}, {2019, 2019, 194800}, {2020, 2020, 197900},
    {2021, 2021, 199900}, {2022, 2022, 206100}, {2023, 2023, 220700},
});

// Taxable income where the 20 percent gain bracket of the minimum tax starts,
// by filer: single, head of household, joint, separate.
struct TopBracket {
  double single, head, joint, separate;
};
inline constexpr YearTable<2013, 2023, TopBracket> topbrk_amt("AMT 20 percent gain bracket", {
    {2013, 2013, {400000, 425000, 450000, 225000}},
    {2014, 2014, {406750, 432200, 457600, 228800}},
    {2015, 2015, {413200, 439000, 464850, 232425}},
    {2016, 2016, {415050, 441000, 466950, 233475}},
    {2017, 2017, {418400, 444550, 470700, 235350}},
    {2018, 2018, {425800, 452400, 479000, 239500}},
    {2019, 2019, {434550, 461700, 488850, 244425}},
    {2020, 2020, {441450, 469050, 496600, 248300}},
    {2021, 2021, {445850, 473750, 501600, 250800}},
    {2022, 2022, {459750, 488500, 517200, 258600}},
    {2023, 2023, {492300, 523050, 553850, 276900}},
});
// clang-format on

// ---------------------------------------------------------------------------
// The schedule routine of the law year. tax11 receives the tax after the
// treatment of gains, regrat the marginal rate; regtax is the plain schedule
// tax on taxable income.
void schedule_tax(const Law87Ctx& x, Law87Work& w) {
  FedResult& c = x.c;
  const TaxUnit& data = x.data;
  const int lawyr = x.lawyr;
  const auto tax97_call = [&] {
    tax97(x.run, w.taxin3, w.sepret, w.nfile, c[F::regrat], w.tax11, data, lawyr, w.brac15,
          c[F::regtax], c[F::taxng], c[F::taxltg], c[F::ltg]);
  };

  if (lawyr == 1987) {
    tax87(w.taxin3, w.sepret, w.nfile, c[F::regrat], w.tax11, data);
    c[F::regtax] = w.tax11;
  } else if (in(lawyr, 1988, 1990)) {
    tax88(x.run, w.taxin3, w.sepret, w.nfile, c[F::regrat], w.tax11);
    c[F::regtax] = w.tax11;
  } else if (in(lawyr, 1991, 1992)) {
    tax91(x.run, w.taxin3, w.sepret, w.nfile, c[F::regrat], w.tax11, data, c[F::regtax]);
  } else if (lawyr == 1993) {
    tax93(w.taxin3, w.sepret, w.nfile, c[F::regrat], w.tax11, data, w.tax36, w.surtax, w.short_,
          c[F::regtax]);
  } else if (in(lawyr, 1994, 1996)) {
    tax94(w.taxin3, w.sepret, w.nfile, c[F::regrat], w.tax11, data, w.tax36, w.surtax, w.short_,
          lawyr, c[F::regtax]);
  } else if (in(lawyr, 1997, 2000)) {
    tax97_call();
  } else if (x.psubr.egtrra == 1) {
    std::optional<double> child_earned;
    if (w.kidtax == 1) child_earned = w.eartax;
    tax01(x.run, lawyr, w.taxin3, w.sepret, w.nfile, c[F::regrat], w.tax11, data, w.brac15,
          c[F::regtax], c[F::taxng], c[F::taxltg], c[F::ltg], c[F::sch10], c[F::sch20],
          c[F::sch25], c[F::addtax], child_earned);
  } else {
    tax97_call();  // the 1997-2000 rules carried forward
  }
}

// A child by age, as the minimum tax exemption of a child tells him: the
// older taxpayer's age (truncated) above 0 and below limit, or no age given
// on a dependent filer's return.
bool child_by_age(const TaxUnit& data, int limit) {
  const int agemax = static_cast<int>(data[U::agemax]);
  return (agemax > 0 && agemax < limit) || (agemax <= 0 && data[U::depfiler] > 0);
}

// The age below which a dependent filer's unearned income is taxed at the
// rates of estates and trusts (2018, 2019): the law's child is under 19, or a
// student under 24; the input does not tell students, so every dependent
// filer under 24 (the age limit of the child's minimum tax exemption of 2008
// to 2017).
constexpr int kChildAgeLimit = 24;

// The tax on a child's unearned income, 2018 and 2019 (section 1(j)(4) as the
// Tax Cuts and Jobs Act wrote it): a dependent filer under the age limit, or
// without an age, with net unearned income (his unearned income, AGI less
// earned income, less twice the minimum standard deduction of a dependent:
// 2100 in 2018, 2200 in 2019; at most his taxable income). The rest of his
// taxable income is his earned taxable income, which raises the brackets of
// estates and trusts for him (tax01). In the other years from 1987 the law
// taxes that income at the parents' rate, which the input does not give.
void child_unearned_income(const Law87Ctx& x, Law87Work& w) {
  const FedResult& c = x.c;
  const TaxUnit& data = x.data;
  w.kidtax = 0;
  w.netune = 0;
  w.eartax = 0;
  if (!in(x.lawyr, 2018, 2019) || data[U::depfiler] <= 0 || !child_by_age(data, kChildAgeLimit))
    return;
  const double unearned = std::max(0.0, c[F::agi] - c[F::earny]);
  w.netune = std::min(std::max(0.0, unearned - 2 * w.dstdea), c[F::taxinc]);
  if (w.netune <= 0) return;
  w.kidtax = 1;
  w.eartax = c[F::taxinc] - w.netune;
}

// ---------------------------------------------------------------------------
// Alternative minimum tax, in the order of the worksheet.

// The exemption and the AMT income where it starts to fall.
void amt_exemption_amounts(const Law87Ctx& x, Law87Work& w) {
  int year = x.lawyr;
  if (x.psubr.gjtrra != 0 && in(x.lawyr, 2003, 2004)) year = 2001;  // the earlier amounts
  x.c[F::excl] = pick(w.mstat, amt_exemption(year));
  w.phase = pick(w.mstat, amt_phase_out(x.lawyr));
}

// AMT income alminy and the amount added back to income, addprf.
void amt_income(const Law87Ctx& x, Law87Work& w) {
  FedResult& c = x.c;
  const TaxUnit& data = x.data;
  const int lawyr = x.lawyr;
  const double agi = c[F::agi];
  const double ided = data[U::ided];
  const double prfded = data[U::prfded];
  const double taxpref = data[U::taxpref];
  const double stref = data[U::stref];
  const double amtded = data[U::amtded];
  // Medical expenses deductible for the regular tax but not under the AMT's
  // higher floor.
  const double medical_addback = std::min(S(0.025f) * w.agix, c[F::edical]);

  // Itemized deductions the AMT does not allow.
  if (lawyr <= 2017) {
    c[F::xitamt] = c[F::deducp] - (medical_addback + data[U::proptax] + data[U::sttax] +
                                   c[F::misc] + data[U::otheritem]);
  } else {
    c[F::xitamt] = c[F::deducp] - w.sttax;  // the capped state and local taxes
  }

  double& addprf = c[F::addprf];
  double& alminy = c[F::alminy];
  if (c[F::cded] > 0) {
    if (lawyr <= 1989) {
      addprf = data[U::proptax] + data[U::sttax] + c[F::misc] + c[F::edical] +
               data[U::otheritem] - stref + taxpref + c[F::amex];
      if (lawyr == 1987) addprf += S(0.4f) * data[U::persin];
      alminy = std::max(0.0, agi - c[F::deduc] - c[F::amex] + prfded + addprf);
    } else {
      if (lawyr <= 2017) {
        addprf = data[U::proptax] + data[U::sttax] + c[F::misc] + data[U::otheritem] - stref +
                 taxpref;
      } else {
        addprf = w.sttax - stref + taxpref;
      }
      if (lawyr <= 2012 || (in(lawyr, 2013, 2016) && data[U::nold] > 0)) addprf += medical_addback;
      // The overall limitation of itemized deductions does not apply in the
      // AMT: AMT income starts from the deductions before it (deducp).
      alminy = std::max(0.0, agi - c[F::deducp] + prfded + addprf);
      if (ided == -1 && c[F::deducp] == 0) alminy = std::max(0.0, agi - amtded + prfded + addprf);
    }
    if (x.psubr.almst == 1) alminy -= data[U::sttax];
  } else if (lawyr <= 1990) {
    if (ided == 3) {
      addprf = c[F::amex] + taxpref;
      alminy = std::max(0.0, agi - amtded - c[F::deducp] - c[F::amex] + prfded + addprf);
    } else {
      addprf = c[F::amex] + c[F::zbr] + taxpref - stref;
      alminy = std::max(0.0, agi - c[F::zbr] - c[F::amex] + prfded + addprf);
    }
  } else {
    if (ided == 3 || ided == -1) {
      addprf = taxpref;
      alminy = std::max(0.0, agi - amtded + prfded + addprf);
    } else {
      addprf = taxpref - stref;
      if (x.psubr.almzbr != 1) addprf += c[F::zbr];
      alminy = std::max(0.0, agi + prfded + addprf);
      if (ided == 1 && c[F::taxinc] == 0 && c[F::xitamt] > 0)
        alminy = std::max(0.0, agi - c[F::xitamt] - stref + taxpref + prfded);
    }
  }

  // Preference deductions.
  if (prfded > 0) {
    if (lawyr == 1987 || in(lawyr, 1990, 1993)) {
      alminy -= std::min(S(0.9f) * alminy, prfded);
    } else if (in(lawyr, 1988, 1989)) {
      alminy = std::max(0.0, alminy - data[U::amtadj]);
    }
  }

  // A separate filer adds back a quarter of the AMT income above amtsp, up to
  // the cap almspr (the exemption a joint return loses in the same range).
  if (w.sepret == 2 && lawyr >= 1988)
    alminy += std::min(w.almspr, std::max(0.0, alminy - w.amtsp) * 0.25);

  if (x.psubr.almnpx == 1) alminy = std::max(0.0, alminy - c[F::amex]);
  const double amtiadd = x.ext(ext::amtiadd);
  if (amtiadd != 0) alminy = std::max(0.0, alminy + amtiadd);
  if (lawyr >= 2018) alminy = std::max(0.0, alminy - c[F::dedbus]);

  c[F::pref] = std::max(0.0, addprf - c[F::zbr]);
}

// Exemption after its phase-out and the limit of a child's exemption; AMT
// income after the exemption, alminc.
void amt_taxable(const Law87Ctx& x, Law87Work& w) {
  FedResult& c = x.c;
  const TaxUnit& data = x.data;
  w.phaout = std::max(0.0, c[F::alminy] - w.phase) * 0.25;
  c[F::exclnt] = std::max(0.0, c[F::excl] - w.phaout);

  if (x.lawyr >= 1990) {
    w.nagep = l87tab::amt(x.lawyr).amtage;
    w.agemax = static_cast<int>(data[U::agemax]);
    if (child_by_age(data, w.nagep))
      c[F::exclnt] = std::max(0.0, std::min(c[F::exclnt], w.exds + w.earned));
  }
  c[F::alminc] = std::max(0.0, c[F::alminy] - c[F::exclnt]);
}

// The 28 percent threshold almsp (shared), the rate almrat and the step back
// almbak that goes with the higher rate.
void amt_rate(const Law87Ctx& x, Law87Work& w) {
  FedResult& c = x.c;
  const TaxUnit& data = x.data;
  const int lawyr = x.lawyr;
  AltMin& alm = x.run.alm;
  const double amtmul = x.psubr.amtmul;

  alm.almsp = 175000;
  if (lawyr >= 2013) alm.almsp = almspf(lawyr);

  const double alminc = c[F::alminc];
  double& almrat = c[F::almrat];
  if (lawyr <= 1990) {
    almrat = 0.21;
    w.almbak = 0;
  } else if (lawyr <= 1992) {
    almrat = 0.24;
    w.almbak = 0;
  } else if (lawyr <= 1996) {
    if (alminc > alm.almsp / w.sepret) {
      almrat = alm.almr2;
      w.almbak = alm.almsp * (alm.almr2 - alm.almr1) / w.sepret;
    } else {
      almrat = alm.almr1;
      w.almbak = 0;
    }
  } else {
    w.cglong = std::max(0.0, c[F::ltg] - data[U::invelect] - data[U::gain25] -
                                 std::max(0.0, data[U::gain28]));
    const double mul = lawyr >= 2001 ? amtmul : 1;
    if (alminc - w.cglong > alm.almsp / w.sepret) {
      almrat = alm.almr2 * mul;
      w.almbak = alm.almsp * (alm.almr2 - alm.almr1) / w.sepret * mul;
    } else {
      almrat = alm.almr1 * mul;
      w.almbak = 0;
    }
  }
  almrat = almrat * (x.ext(ext::amtpct) / 100 + 1);
}

// Tentative minimum tax at 26 and 28 percent on an amount of AMT income
// (1997 on). The step back of the 28 percent rate goes with that rate: it is
// taken whenever the amount is taxed at 28 percent. (The rate test above
// leaves the long-term gain out; tying the step back to that test would tax
// an amount just above the threshold at a full 28 percent.)
double tentative_26_28(const Law87Ctx& x, const Law87Work& w, double amount) {
  const AltMin& alm = x.run.alm;
  if (amount <= alm.almsp / w.sepret) return amount * alm.almr1;
  double stepback = alm.almsp * (alm.almr2 - alm.almr1) / w.sepret;
  if (x.lawyr >= 2001) stepback = stepback * x.psubr.amtmul;
  return amount * alm.almr2 - stepback;
}

// The capital-gain worksheet of the minimum tax (1997 on, any long-term gain
// or qualified dividend above 0): the ordinary part amtnon at 26 and 28 percent (tamt1) and
// the gains at the gain rates (tamt2).
void amt_gain_worksheet(const Law87Ctx& x, Law87Work& w) {
  FedResult& c = x.c;
  const TaxUnit& data = x.data;
  const int lawyr = x.lawyr;
  const double amtmul = x.psubr.amtmul;
  const double ltg = c[F::ltg];
  const double alminc = c[F::alminc];
  const double taxinc = c[F::taxinc];
  // Dividends are taxed at the gain rates from 2003 only; before, they are
  // ordinary income of the minimum tax, as of the regular tax.
  const double qualdiv = lawyr >= 2003 ? data[U::qualdiv] : 0;
  const double invelect = data[U::invelect];
  const double gain25 = data[U::gain25];
  const double gain28 = data[U::gain28];
  const double stcg = data[U::stcg];
  const double ltcg = data[U::ltcg];
  const double cgdist = data[U::cgdist];

  // 1. Gains taxed at the gain rates and the ordinary part.
  w.xl37 = std::max(0.0, qualdiv - invelect) + ltg - qualdiv -
           std::min(gain28 + gain25, ltg - qualdiv);
  c[F::xl38] = gain25;
  c[F::xl39] = std::min(c[F::xl38] + w.xl37, std::max(0.0, qualdiv - invelect) + ltg - qualdiv);
  c[F::xl40] = std::min(alminc, c[F::xl39]);
  c[F::amtnon] = alminc - c[F::xl40];

  // 2. 1997 to 2000: the older worksheet.
  if (in(lawyr, 1997, 2000)) {
    w.xl20d = ltg;
    w.xl22d = std::max(0.0, w.xl20d - invelect);
    w.xl23d = std::max(0.0, gain28 + stcg);
    w.xl24d = std::max(0.0, std::min(gain28, w.xl23d));
    w.xl26d = w.xl24d + gain25;
    w.xl27d = std::max(0.0, w.xl22d - w.xl26d);
    w.xl28d = std::max(0.0, taxinc - w.xl27d);
    w.xl29d = std::min(w.brac15, taxinc);
    w.xl30d = std::min(w.xl28d, w.xl29d);
    w.xl36d = w.xl29d - w.xl30d;
    w.xl30 = w.xl27d;
    w.xl34 = std::min(w.xl27d + gain25, w.xl22d);
    c[F::amtnon] = cgdist > 0 ? std::max(0.0, alminc - cgdist) : std::max(0.0, alminc - w.xl34);
  }

  // 3. The ordinary part at 26 and 28 percent.
  c[F::tamt1] = tentative_26_28(x, w, c[F::amtnon]);

  // 4. Gain rates.
  w.cgrat1 = S(0.1f) * amtmul;
  w.cgrate = S(0.2f) * amtmul;
  if (lawyr >= 2003) {
    w.cgrat1 = S(0.05f) * amtmul;
    w.cgrate = S(0.15f) * amtmul;
  }
  if (lawyr >= 2008) w.cgrat1 = 0;

  // 5. Gains in the taxable income and the part of them under the top of the
  // 15 percent bracket (every year; in 1997 to 2000 line 46 is replaced
  // below, line 47 stays).
  if (invelect > 1) {
    w.xl6d = std::max(0.0, qualdiv - invelect);
    w.xl9d = std::max(0.0, std::min(ltcg, stcg + ltcg) + cgdist);
  } else {
    w.xl6d = qualdiv;
    w.xl9d = ltg - w.xl6d;
  }
  w.xl10d = w.xl6d + w.xl9d;
  w.xl13d = w.xl10d - std::min(std::max(0.0, gain25), w.xl9d);
  w.xl44 = std::max(0.0, taxinc - w.xl13d);
  w.xl45 = std::max(0.0, w.brac15 - w.xl44);
  c[F::xl46] = std::min(w.xl37, alminc);
  c[F::xl47] = std::min(w.xl45, c[F::xl46]);

  if (!in(lawyr, 1997, 2000)) {
    // 6. The gains at the low, the main and the 25 percent rate.
    const double at_main = c[F::xl46] - std::min(w.xl45, c[F::xl46]);
    c[F::amtr5] = c[F::xl47] * w.cgrat1;
    c[F::amtr15] = at_main * w.cgrate;
    c[F::amtr25] = 0.25 * (alminc - c[F::amtnon] - c[F::xl47] - at_main);
  } else {
    // 7. 1997 to 2000.
    w.xl37 = w.xl36d;
    c[F::xl38] = std::min(std::min(alminc, w.xl30), w.xl37);
    c[F::amtr5] = c[F::xl38] * w.cgrat1;
    w.xl42 = std::min(alminc, w.xl30) - c[F::xl38];
    c[F::amtr15] = w.cgrate * w.xl42;
    c[F::xl46] = std::max(0.0, alminc - (c[F::xl38] + c[F::amtnon] + w.xl42));
    c[F::amtr25] = 0.25 * c[F::xl46];
    c[F::xl40] = std::min(alminc, w.xl30);
  }

  // 8.
  if (taxinc <= 0) c[F::amtr25] = 0;
  c[F::tamt2] = c[F::amtr15] + c[F::amtr5] + c[F::amtr25];

  // 9. From 2013 the gains above the start of the 20 percent bracket bear 5
  // percent more.
  if (lawyr >= 2013 && ltg > 0) {
    const TopBracket& t = topbrk_amt(lawyr);
    w.topbrk = w.nfile == 1 ? t.single : w.nfile == 3 ? t.head : w.sepret == 2 ? t.separate : t.joint;
    // A child whose unearned income bears the rates of estates and trusts
    // has their 20-percent gain rate here too (brac15 is already his).
    if (w.kidtax == 1)
      w.topbrk = child_gain_top01(w.topbrk, w.eartax, trust_schedule(lawyr).gain15);
    w.schd7 = std::max(0.0, taxinc - ltg);
    w.almcg = std::min(alminc, ltg);
    w.part15 = std::max(0.0, w.brac15 - w.schd7);
    w.alm0 = std::min(w.almcg, w.part15);
    w.alm15 = std::min(w.almcg - w.alm0, std::max(0.0, w.topbrk - w.schd7 - w.part15));
    w.alm20 = std::max(0.0, w.almcg - (w.alm0 + w.alm15));
    w.alm25 = std::max(0.0, alminc - (c[F::amtnon] + w.alm0 + w.alm15 + w.alm20));
    c[F::amtr5] = w.cgrat1 * w.alm0;
    c[F::amtr15] = w.cgrate * w.alm15;
    c[F::amtr25] = 0.25 * w.alm25;
    c[F::addamt] = S(0.05f) * w.alm20;
    c[F::tamt2] = c[F::addamt] + c[F::tamt2];
  }
}

}  // namespace

// ---------------------------------------------------------------------------

void l87::regular_tax(const Law87Ctx& x, Law87Work& w) {
  FedResult& c = x.c;
  const int lawyr = x.lawyr;
  const double xndx = x.psubr.xndx;
  const double taxinc = c[F::taxinc];

  // 1. 1988 to 1990: 5 percent of taxable income above the start, until the
  // benefit of the 15 percent bracket is taken back.
  if (in(lawyr, 1988, 1990)) {
    w.phase = pick(w.mstat, kBracketSurtaxStart) * xndx;
    if (taxinc > w.phase) {
      w.saving = pick(w.mstat, kBracketSurtaxMax) * xndx;
      c[F::tax2] = S(0.05f) * (taxinc - w.phase);
      c[F::rsave] = S(0.05f) * c[F::dagidw];
      if (c[F::tax2] > w.saving) {
        c[F::tax2] = w.saving;
        c[F::rsave] = 0;
      }
    }
    c[F::psave] = c[F::rsave] > 0 ? 1 : 0;
  }

  // 2. 1988 to 1990: 5 percent of taxable income above the start, until 28
  // percent of the exemptions is taken back. From 1991 the exemption
  // phase-out takes them back instead; a surtax on top would take them back
  // twice.
  if (in(lawyr, 1988, 1990)) {
    w.phase = pick(w.mstat, kExemptionSurtaxStart) * xndx;
    if (taxinc > w.phase) {
      c[F::tax3] = S(0.05f) * (taxinc - w.phase);
      c[F::rxmp] = S(0.05f) * c[F::dagidw];
      if (c[F::tax3] >= S(0.28f) * c[F::amex]) {
        c[F::rxmp] = 0;
        if (c[F::pexem] == 1)
          c[F::rxmp] = -(S(0.0056f) * w.exema * w.xmp / (2500.0 / w.sepret) * c[F::dagidw]);
      }
      c[F::tax3] = std::min(c[F::tax3], S(0.28f) * c[F::amex]);
    }
    c[F::pxmp] = c[F::rxmp] != 0 ? 1 : 0;
  }

  // 3. The rate schedule of the law year; in 2018 and 2019 a child's unearned
  // income at the rates of estates and trusts.
  child_unearned_income(x, w);
  w.brac15 = 0;
  w.taxin3 = taxinc;
  w.tax11 = 0;
  schedule_tax(x, w);

  // 4. Tax before credits.
  c[F::taxbc] = std::max(0.0, c[F::tax2] + w.tax11 + c[F::tax3]);
  if (lawyr >= 2000) c[F::taxbc] += x.data[U::othtax];

  // 5. No marginal rate below a taxable income of 0.
  if (w.taxin1 < 0) c[F::regrat] = 0;
  c[F::rgrate] = 100 * c[F::regrat];
}

void l87::notaxbc_switch(const Law87Ctx& x, Law87Work&) {
  if (x.ext(ext::notaxbc) > 0 && x.lawyr > 1999) x.c[F::taxbc] = 0;
}

void l87::minimum_tax(const Law87Ctx& x, Law87Work& w) {
  FedResult& c = x.c;
  const TaxUnit& data = x.data;
  const int lawyr = x.lawyr;
  const AltMin& alm = x.run.alm;
  c[F::almtax] = 0;

  amt_exemption_amounts(x, w);
  amt_income(x, w);
  amt_taxable(x, w);
  amt_rate(x, w);

  // Tentative minimum tax.
  const double alminc = c[F::alminc];
  if (lawyr <= 1996) {
    w.tamt = alminc * c[F::almrat] - w.almbak;
  } else if (c[F::ltg] <= 0) {
    c[F::tamt1] = tentative_26_28(x, w, alminc);
    c[F::tamt2] = 0;
    w.tamt = c[F::tamt1] + c[F::tamt2];
  } else {
    amt_gain_worksheet(x, w);
    w.tamt = c[F::tamt2] + c[F::tamt1];
  }

  // The minimum tax: the tentative tax above the regular tax, both after the
  // foreign tax credit.
  w.amtftc = lawyr <= 1993 ? data[U::forgn] : data[U::amtftc];
  c[F::almtax] = std::max(0.0, w.tamt - w.amtftc - std::max(c[F::taxbc] - data[U::forgn], 0.0));
  if (x.ext(ext::noamt) > 0) c[F::almtax] = 0;
  c[F::almpay] = c[F::almtax] > 0 ? 1 : 0;

  // Tax before credits with the minimum tax.
  c[F::taxbca] = c[F::almtax] + c[F::taxbc];

  // Distance of taxable income to the break point of the minimum tax.
  w.bpamt = 0;
  if (c[F::almtax] > 0) w.bpamt = alm.almsp >= alminc ? alminc : alminc - alm.almsp;
  c[F::bppamt] = c[F::taxinc] - (alminc - w.bpamt);
}

}  // namespace vorpel
