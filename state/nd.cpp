// North Dakota income tax (state code 35). Through 1986 a base of its own
// from federal adjusted gross income, less the federal income tax, the
// itemized or standard deduction and exemptions; 1987-2000 federal taxable
// income with the state income tax added back, less the federal income tax;
// from 2001 federal taxable income less an exclusion of net long-term
// capital gain, on five-bracket schedules by filing status. Then the credits, none refundable: contributions (to 1999), energy,
// the 1981-1982 credit, the limit at a share of the federal tax (1981-2000),
// the marriage penalty credit (from 2007) and the 2021 credit per taxpayer.
#include <algorithm>
#include <array>

#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"

namespace vorpel {

namespace {

using std::max;
using std::min;

// clang-format off

// Bracket tables (top, rate in percent).
constexpr Brackets tab77{{
    {1000, 1}, {3000, 2}, {5000, 3}, {6000, 3}, {7000, 5}, {8000, 7.5}, {kOpenTop, 10}}};
constexpr Brackets tab79{{
    {3000, 1}, {5000, 2}, {8000, 3}, {12000, 4}, {30000, 5}, {kOpenTop, 7.5}}};
constexpr Brackets tab83{{
    {3000, 2}, {5000, 3}, {8000, 4}, {15000, 5}, {25000, 6}, {35000, 7}, {50000, 8},
    {kOpenTop, 9}}};
constexpr Brackets tab87{{
    {3000, 2.67}, {5000, 4}, {8000, 5.33}, {15000, 6.67}, {25000, 8}, {35000, 9.33},
    {50000, 10.67}, {kOpenTop, 12}}};

// 2001-2008, every top scaled by aif: single, head of household, married.
constexpr Brackets tab01s{{
    {27050, 2.1}, {65550, 3.92}, {136750, 4.34}, {297350, 5.04}, {kOpenTop, 5.54}}};
constexpr Brackets tab01h{{
    {35250, 2.1}, {93650, 3.92}, {151650, 4.34}, {297350, 5.04}, {kOpenTop, 5.54}}};
constexpr Brackets tab01m{{
    {45200, 2.1}, {109250, 3.92}, {166500, 4.34}, {297350, 5.04}, {kOpenTop, 5.54}}};

constexpr YearTable<2001, 2008> aif("aif", {
    {2001, 2001, 1}, {2002, 2002, 1.033}, {2003, 2003, 1.05}, {2004, 2004, 1.073},
    {2005, 2005, 1.098}, {2006, 2006, 1.133}, {2007, 2007, 1.177}, {2008, 2008, 1.203}});

// From 2009: the rates of the five brackets by era (tab09, tab11, tab13,
// tab15), and the first four tops by year and filing group.
using Rates = std::array<double, 5>;
constexpr YearTable<2009, 2021, Rates> rates09("tab09/tab11/tab13/tab15", {
    {2009, 2010, {1.84, 3.44, 3.81, 4.42, 4.86}},
    {2011, 2012, {1.51, 2.82, 3.13, 3.63, 3.99}},
    {2013, 2014, {1.22, 2.27, 2.52, 2.93, 3.22}},
    {2015, 2021, {1.10, 2.04, 2.27, 2.64, 2.90}},
});

using Tops = std::array<double, 4>;
struct Thresholds {
  Tops s;  // code 1
  Tops h;  // codes 4 and 7
  Tops m;  // other codes (halved for a separate return)
};
constexpr YearTable<2009, 2021, Thresholds> tops09("tab09s to tab21m", {
    {2009, 2009, {{33950, 82250, 171550, 372950}, {45500, 117450, 190200, 372950}, {56750, 137050, 208850, 372950}}},
    {2010, 2010, {{34000, 82400, 171850, 373650}, {45550, 117650, 190550, 373650}, {56850, 137300, 209250, 373650}}},
    {2011, 2011, {{34500, 83600, 174400, 379150}, {46250, 119400, 193350, 379150}, {57700, 139350, 212300, 379150}}},
    {2012, 2012, {{35350, 85650, 178650, 388350}, {47350, 122300, 198050, 388350}, {59100, 142700, 217450, 388350}}},
    {2013, 2013, {{36250, 87850, 183250, 398350}, {48600, 125450, 203150, 398350}, {60650, 146400, 223050, 398350}}},
    {2014, 2014, {{36900, 89350, 186350, 405100}, {49400, 127550, 206600, 405100}, {61700, 148850, 226850, 405100}}},
    {2015, 2015, {{37450, 90750, 189300, 411500}, {50200, 129600, 209850, 411500}, {62600, 151200, 230450, 411500}}},
    {2016, 2016, {{37650, 91150, 190150, 413350}, {50400, 130150, 210800, 413350}, {62900, 151900, 231450, 413350}}},
    {2017, 2017, {{37950, 91900, 190650, 416700}, {50800, 131200, 212500, 416700}, {63400, 153100, 233350, 416700}}},
    {2018, 2018, {{38700, 93700, 195450, 424950}, {51850, 133850, 216700, 424950}, {64650, 156150, 237950, 424950}}},
    {2019, 2019, {{39450, 95500, 199250, 433200}, {52850, 136450, 220900, 433200}, {65900, 159200, 242550, 433200}}},
    {2020, 2020, {{40125, 97150, 202650, 440600}, {53750, 138800, 224700, 440600}, {67050, 161950, 246700, 440600}}},
    {2021, 2021, {{40525, 98100, 204675, 445000}, {54300, 140200, 226950, 445000}, {67700, 163550, 249150, 445000}}},
});

// Amount per federal exemption.
constexpr YearTable<1977, 1986> xmp("xmp", {
    {1977, 1980, 750}, {1981, 1984, 1000}, {1985, 1985, 1040}, {1986, 1986, 1080}});

// Share of the federal tax before credits that limits the tax.
constexpr YearTable<1981, 2000> alt("alt", {
    {1981, 1982, 0.075}, {1983, 1986, 0.105}, {1987, 2000, 0.14}});

// Marriage penalty credit: the taxable income above which it is considered,
// the wages the lower-earning spouse must exceed, the amount deducted from
// them, and the largest credit.
struct Marriage {
  double timax;
  double earmax;
  double ded;
  double crmax;
};
constexpr YearTable<2007, 2021, Marriage> marriage("timax/earmax/ded/crmax", {
    {2007, 2007, {53254, 30154, 8750, 300}},
    {2008, 2008, {54454, 30854, 8950, 305}},
    {2009, 2009, {56812, 32212, 9350, 280}},
    {2010, 2010, {56912, 32312, 9350, 280}},
    {2011, 2011, {57775, 32776, 9500, 234}},
    {2012, 2012, {59175, 33575, 9750, 241}},
    {2013, 2013, {60744, 34494, 10000, 198}},
    {2014, 2014, {61950, 35045, 10150, 200}},
    {2015, 2015, {62705, 35555, 10300, 185}},
    {2016, 2016, {63005, 35705, 10350, 186}},
    {2017, 2017, {63505, 35955, 10400, 188}},
    {2018, 2018, {64755, 38055, 12000, 192}},
    {2019, 2019, {66006, 38756, 12200, 195}},
    {2020, 2020, {67312, 39430, 12400, 198}},
    {2021, 2021, {67812, 39830, 12550, 201}},
});

// clang-format on

static_assert(tops_rise(tab77) && tops_rise(tab79) && tops_rise(tab83) && tops_rise(tab87));
static_assert(tops_rise(tab01s) && tops_rise(tab01h) && tops_rise(tab01m));

constexpr bool tops09_rise() {
  for (int y = 2009; y <= 2021; ++y) {
    for (const Tops* t : {&tops09(y).s, &tops09(y).h, &tops09(y).m}) {
      for (std::size_t i = 1; i < t->size(); ++i) {
        if ((*t)[i - 1] > (*t)[i]) return false;
      }
    }
  }
  return true;
}
static_assert(tops09_rise());

// Working values that the stages of one North Dakota calculation share.
struct NorthDakota {
  Run& run;
  const TaxUnit& data;
  const FedResult& comnew;
  const int law;
  StateBlock& calc;
  double txp = 0;     // taxpayers on the return
  int mst = 0;        // filing code
  int sep = 1;        // 2 for a separate return of a married person
  double fded = 0;    // federal income tax deducted (to 2000)
  double deduc = 0;   // deductions (to 1986)
  double statax = 0;  // the tax
};

bool joint_or_head(int mst) { return mst == 2 || mst == 4 || mst == 5 || mst == 7; }

// The five-bracket schedule of a year from 2009 with the given tops.
std::array<Row, 5> schedule09(int law, const Tops& tops, double divisor) {
  const Rates& r = rates09(law);
  std::array<Row, 5> t{};
  for (std::size_t i = 0; i < tops.size(); ++i) t[i] = {tops[i] / divisor, r[i]};
  t[4] = {kOpenTop, r[4]};
  return t;
}

// The federal income tax deducted, through 2000: the tax before credits
// less credits, with the other federal taxes and the minimum tax. From 1987
// the federal tax before credits (pretax) holds the minimum tax already.
void federal_tax_deduction(NorthDakota& n) {
  const TaxUnit& data = n.data;
  const FedResult& comnew = n.comnew;
  n.fded = 0;
  if (n.law > 2000) return;
  const double mintax = n.law <= 1986 ? comnew[F::almtax] : 0;
  n.fded = max(comnew[F::pretax] - comnew[F::credit] + data[U::forgn] + data[U::xtratax] +
                   data[U::irapen] - comnew[F::earncr] + mintax,
               0.0);
}

// ------------------------------------------------------------ 1977-1986

void income_1977(NorthDakota& n) {
  const TaxUnit& data = n.data;
  const FedResult& comnew = n.comnew;
  const int law = n.law;
  double agi = comnew[F::agi];
  if (law <= 1980) {
    agi = agi + comnew[F::capded] / 6;
    if (law == 1980) agi = agi - data[U::stref];
  } else if (law <= 1982) {
    agi = agi - data[U::stref] - min(data[U::intrec], 200 * n.txp);
    if (law == 1982) agi = agi + divexc(data, comnew, law);
  } else {
    if (law == 1985) agi = agi - comnew[F::ssagi];
    agi = agi - data[U::stref] - min(data[U::intrec], 300 * n.txp);
  }
  n.calc.agi = agi;
}

void deductions_1977(NorthDakota& n) {
  const TaxUnit& data = n.data;
  const FedResult& comnew = n.comnew;
  StateBlock& calc = n.calc;
  calc.xitded = max(data[U::medins] + comnew[F::deduc] + data[U::meddrug] + data[U::medexp] -
                        comnew[F::edical],
                    0.0);
  if (n.law <= 1980) {
    // 16% of income within a range.
    if (n.mst == 1 || n.mst == 4 || n.mst == 7) {
      calc.stded = twn(n.run, S(0.16f) * calc.agi, 1700, 2400);
    } else {
      calc.stded = twn(n.run, S(0.16f) * calc.agi, 2100.0 / n.sep, 2800.0 / n.sep);
    }
  } else {
    calc.stded = comnew[F::zbr];
  }
  // A federal itemizer itemizes.
  if (comnew[F::cded] > 0) {
    n.deduc = calc.xitded + n.fded;
  } else {
    n.deduc = max(calc.xitded, calc.stded) + n.fded;
  }
}

void tax_1977(NorthDakota& n) {
  StateBlock& calc = n.calc;
  calc.exemp = xmp(n.law) * n.comnew[F::exemps];
  if (joint_or_head(n.mst)) calc.exemp = calc.exemp + 300;
  calc.taxinc = max(calc.agi - n.deduc - calc.exemp, 0.0);
  const Table t = n.law == 1977 ? Table(tab77) : n.law <= 1982 ? Table(tab79) : Table(tab83);
  n.statax = look(n.run, t, calc.taxinc, 1, 0, calc.rt, n.data);
}

// ------------------------------------------------------------ 1987-2000

void tax_1987(NorthDakota& n) {
  const TaxUnit& data = n.data;
  const FedResult& comnew = n.comnew;
  StateBlock& calc = n.calc;
  const double addex = joint_or_head(n.mst) ? 300 : 0;
  // Other medical expenses above 7.5% of income, for a federal itemizer.
  double meddedn = 0;
  if (comnew[F::cded] > 0 && data[U::medexp] > S(0.075f) * comnew[F::agi]) {
    meddedn = data[U::medexp] - S(0.075f) * comnew[F::agi];
  }
  calc.taxinc = max(data[U::sttax] + comnew[F::taxinc] - n.fded - addex - meddedn, 0.0);
  n.statax = look(n.run, tab87, calc.taxinc, 1, 0, calc.rt, data);
}

// ------------------------------------------------------------ from 2001

// Federal taxable income less a share of the net long-term capital gain
// (the long-term gain with the capital gain distributions, less a net
// short-term loss; dividends are not gain); in 2019-2020 (below an income
// limit) and 2021 without taxable social security.
void taxable_income_2001(NorthDakota& n) {
  const TaxUnit& data = n.data;
  const FedResult& comnew = n.comnew;
  const int law = n.law;
  StateBlock& calc = n.calc;
  const double gshort = data[U::stcg];
  const double glong = data[U::ltcg];
  const double fullcg = gshort + glong;
  double cgltg = 0;
  if (fullcg > 0 && glong > 0) cgltg = gshort >= 0 ? glong : fullcg;
  cgltg = data[U::cgdist] + cgltg;
  const double cgexc = (law <= 2012 ? S(0.3f) : S(0.4f)) * max(cgltg, 0.0);
  calc.taxinc = max(comnew[F::taxinc] - cgexc, 0.0);
  if ((in(law, 2019, 2020) && to_cent(comnew[F::agi]) <= 50000 * n.txp) || law == 2021) {
    calc.taxinc = max(calc.taxinc - comnew[F::ssagi], 0.0);
  }
}

// 2001-2008: the 2001 schedules with indexed tops. A joint return is taxed
// on the married schedule as it stands, a separate return at half the
// married tax on twice its income.
void tax_2001(NorthDakota& n) {
  StateBlock& calc = n.calc;
  const double a = aif(n.law);
  if (n.mst == 1) {
    n.statax = look(n.run, tab01s, calc.taxinc, a, 0, calc.rt, n.data);
  } else if (n.mst == 4 || n.mst == 7) {
    n.statax = look(n.run, tab01h, calc.taxinc, a, 0, calc.rt, n.data);
  } else {
    n.statax = look(n.run, tab01m, n.sep * calc.taxinc, a, 0, calc.rt, n.data) / n.sep;
  }
}

// From 2009: the year's tops by filing group, the married tops halved for a
// separate return.
void tax_2009(NorthDakota& n) {
  const Thresholds& th = tops09(n.law);
  std::array<Row, 5> t{};
  if (n.mst == 1) {
    t = schedule09(n.law, th.s, 1);
  } else if (n.mst == 4 || n.mst == 7) {
    t = schedule09(n.law, th.h, 1);
  } else {
    t = schedule09(n.law, th.m, n.sep);
  }
  n.statax = look(n.run, t, n.calc.taxinc, 1, 0, n.calc.rt, n.data);
}

// ------------------------------------------------------------ credits

// Half the charitable gifts, at most 40% of the tax and 100 (250 from 1981),
// to 1999; the energy credit every year.
void contribution_energy_credits(NorthDakota& n) {
  const TaxUnit& data = n.data;
  double contcr = 0;
  if (n.law <= 1999) {
    contcr = min(0.5 * (data[U::noncash] + data[U::cash] + data[U::noncash2]),
                 S(0.4f) * n.statax);
    contcr = min(contcr, n.law <= 1980 ? 100.0 : 250.0);
  }
  const double energy = data[U::energy] / 3.5;
  n.statax = max(n.statax - contcr - energy, 0.0);
  n.calc.credit = n.calc.credit + contcr + energy;
}

// 1981-2000: the tax is at most a share of the federal tax before credits;
// in 1981-1982 a credit of up to 100.
void federal_limit(NorthDakota& n) {
  const int law = n.law;
  if (!in(law, 1981, 2000)) return;
  const double fedtax = n.comnew[F::taxbc];
  const double tax2 = alt(law) * fedtax;
  if (n.statax > tax2) {
    n.statax = tax2;
    n.calc.rt = n.comnew[F::rate] * alt(law) / 100;
  }
  if (law <= 1982) {
    const double costcr = twn(n.run, n.statax, 0, 100);
    n.statax = max(n.statax - costcr, 0.0);
    n.calc.credit = n.calc.credit + costcr;
  }
}

// From 2007, a joint return whose tax exceeds the two spouses' taxes as
// single filers (the lower earner's wages less a deduction, the rest to the
// other) gets the difference back, up to a limit.
void marriage_penalty_credit(NorthDakota& n) {
  const TaxUnit& data = n.data;
  const int law = n.law;
  StateBlock& calc = n.calc;
  if (law < 2007 || n.mst != 2) return;
  const Marriage& mc = marriage(law);
  const double lower = min(data[U::pwages], data[U::swages]);
  if (!(to_cent(calc.taxinc) > mc.timax && lower > mc.earmax)) return;
  const double taxin3 = max(lower - mc.ded, 0.0);
  const double taxin4 = max(0.0, calc.taxinc - taxin3);
  double rt3 = 0, rt4 = 0;
  double tax3 = 0, tax4 = 0;
  if (law <= 2008) {
    tax3 = look(n.run, tab01s, taxin3, aif(law), 0, rt3, data);
    tax4 = look(n.run, tab01s, taxin4, aif(law), 0, rt4, data);
  } else {
    const std::array<Row, 5> t = schedule09(law, tops09(law).s, 1);
    tax3 = look(n.run, t, taxin3, 1, 0, rt3, data);
    tax4 = look(n.run, t, taxin4, 1, 0, rt4, data);
  }
  const double crdmar = min(mc.crmax, max(n.statax - tax3 - tax4, 0.0));
  calc.credit = calc.credit + crdmar;
  n.statax = max(n.statax - crdmar, 0.0);
}

// 2021: 350 per taxpayer, a dependent filer too (Form ND-1, line 20), up to
// the tax.
void relief_credit(NorthDakota& n) {
  if (n.law != 2021) return;
  const double relief = 350 * filing_taxpayers(n.data);
  n.statax = max(n.statax - relief, 0.0);
  n.calc.credit = n.calc.credit + relief;
}

}  // namespace

double ndtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  NorthDakota n{run, data, comnew, law, calc};
  n.txp = data[U::txp];
  n.mst = static_cast<int>(data[U::mstat]);
  n.sep = n.mst == 3 || n.mst == 6 ? 2 : 1;
  calc.exemp = 0;
  calc.stded = 0;
  calc.xitded = 0;
  calc.earncr = 0;
  calc.rt = 0;

  federal_tax_deduction(n);
  if (law <= 1986) {
    income_1977(n);
    deductions_1977(n);
    tax_1977(n);
  } else if (law <= 2000) {
    tax_1987(n);
  } else {
    taxable_income_2001(n);
    if (law <= 2008) {
      tax_2001(n);
    } else {
      tax_2009(n);
    }
  }

  calc.credit = 0;
  contribution_energy_credits(n);
  federal_limit(n);
  marriage_penalty_credit(n);
  relief_credit(n);
  return n.statax;
}

}  // namespace vorpel
