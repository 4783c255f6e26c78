// Montana income tax (state code 27): federal adjusted gross income with an
// interest exclusion for the aged, pension exclusions, unemployment
// compensation taken out and Montana's own taxable social security; itemized
// deductions with the federal income tax (capped from 2005), a child care
// deduction and a high-income reduction (1991-2017); exemptions for every
// person and every aged or blind taxpayer, a dependent filer included. An
// indexed schedule; a joint return pays the lower of the joint tax and the
// spouses' taxes on their shares. A surtax factor, then the elderly homeowner
// and renter credit, investment, energy and capital gain credits, the 2007
// homeowner credit and an earned income credit (from 2019).
//
// 1987-2002 Montana excluded 40 percent of the gains of sales made before
// 1987 (deferred installment gains); the gains of the record are taken as
// gains of later sales, with no exclusion.
#include <algorithm>
#include <array>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/itemized_limit_index.h"
#include "state/states.h"

namespace vorpel {

namespace {

// ------------------------------------------------------------ tables

// Index of the income above which itemized deductions are reduced: on 100000
// (1991-2012), on 250000 times a filing-status factor (2013-2017, the shared
// index).
constexpr const auto& aif92 = itmlim::aif92;
using itmlim::aif13;

// Index of the retirement income exclusion.
constexpr YearTable<2010, 2021> aifret("mttax aifret", {
    {2010, 2010, 1.01111},    {2011, 2011, 1.04444}, {2012, 2012, 1.06388889},
    {2013, 2013, 1.083},      {2014, 2015, 1.106},   {2016, 2016, 1.1306},
    {2017, 2017, 1.1417},     {2018, 2018, 1.16111111}, {2019, 2019, 1.193},
    {2020, 2020, 1.2139},     {2021, 2021, 1.2222},
});

// Standard deduction per person: ceiling (1981 on; the 1977-1980 rows are
// not read) and floor (1996 on). 2000-2009 the published maxima of the Form 2
// worksheet (ARM 42.15.523); the 1996-1999 rows were not read against the
// forms (1999 holds the published amount of 2000).
constexpr YearTable<1977, 2021> st("mttax st", {
    {1977, 1978, 500},  {1979, 1980, 1000}, {1981, 1981, 1640}, {1982, 1982, 1760},
    {1983, 1983, 1800}, {1984, 1984, 1880}, {1985, 1985, 1950}, {1986, 1986, 1990},
    {1987, 1987, 2060}, {1988, 1988, 2140}, {1989, 1989, 2250}, {1990, 1990, 2360},
    {1991, 1991, 2470}, {1992, 1992, 2540}, {1993, 1993, 2620}, {1994, 1994, 2770},
    {1995, 1995, 2840}, {1996, 1996, 2910}, {1997, 1997, 2960}, {1998, 1998, 3020},
    {1999, 2000, 3130}, {2001, 2001, 3230}, {2002, 2002, 3260}, {2003, 2003, 3330},
    {2004, 2004, 3440}, {2005, 2005, 3560}, {2006, 2006, 3710}, {2007, 2007, 3810},
    {2008, 2008, 4010}, {2009, 2009, 3950}, {2010, 2010, 3990}, {2011, 2011, 4110},
    {2012, 2012, 4200}, {2013, 2013, 4270}, {2014, 2015, 4370}, {2016, 2016, 4460},
    {2017, 2017, 4510}, {2018, 2018, 4580}, {2019, 2019, 4710}, {2020, 2020, 4790},
    {2021, 2021, 4830},
});
constexpr YearTable<1996, 2021> minst("mttax minst", {
    {1996, 1997, 1260}, {1998, 1998, 1310}, {1999, 1999, 1340}, {2000, 2000, 1390},
    {2001, 2001, 1430}, {2002, 2002, 1450}, {2003, 2003, 1480}, {2004, 2004, 1530},
    {2005, 2005, 1580}, {2006, 2006, 1650}, {2007, 2007, 1690}, {2008, 2008, 1780},
    {2009, 2009, 1750}, {2010, 2010, 1770}, {2011, 2011, 1820}, {2012, 2012, 1860},
    {2013, 2013, 1900}, {2014, 2015, 1940}, {2016, 2016, 1980}, {2017, 2017, 2000},
    {2018, 2018, 2030}, {2019, 2019, 2090}, {2020, 2021, 2130},
});

// Exemption per person.
constexpr YearTable<1977, 2021> xmp("mttax xmp", {
    {1977, 1978, 650},  {1979, 1979, 1050}, {1980, 1980, 1250}, {1981, 1981, 752},
    {1982, 1982, 940},  {1983, 1983, 960},  {1984, 1984, 1000}, {1985, 1985, 1040},
    {1986, 1986, 1060}, {1987, 1987, 1100}, {1988, 1988, 1140}, {1989, 1989, 1200},
    {1990, 1990, 1260}, {1991, 1991, 1320}, {1992, 1992, 1360}, {1993, 1993, 1400},
    {1994, 1994, 1430}, {1995, 1995, 1480}, {1996, 1996, 1520}, {1997, 1997, 1550},
    {1998, 1998, 1580}, {1999, 1999, 1610}, {2000, 2000, 1670}, {2001, 2001, 1720},
    {2002, 2002, 1740}, {2003, 2003, 1780}, {2004, 2004, 1840}, {2005, 2005, 1900},
    {2006, 2006, 1980}, {2007, 2007, 2040}, {2008, 2008, 2140}, {2009, 2009, 2110},
    {2010, 2010, 2130}, {2011, 2011, 2190}, {2012, 2012, 2240}, {2013, 2013, 2280},
    {2014, 2015, 2330}, {2016, 2016, 2380}, {2017, 2017, 2400}, {2018, 2018, 2440},
    {2019, 2019, 2510}, {2020, 2020, 2560}, {2021, 2021, 2580},
});

// Child care deduction ceiling by number of dependents 1, 2, 3 or more.
constexpr std::array<double, 3> ccr = {2400, 3600, 4800};

// Bracket scale of the 1977-1989 schedule (1 from 1990).
constexpr YearTable<1977, 2004> aif("mttax aif", {
    {1977, 1980, 1},    {1981, 1981, 1.1}, {1982, 1982, 1.17}, {1983, 1983, 1.2},
    {1984, 1984, 1.25}, {1985, 1986, 1.3}, {1987, 1987, 1.37}, {1988, 1988, 1.43},
    {1989, 1989, 1.5},  {1990, 2004, 1},
});

// Factor applied to the tax.
constexpr YearTable<1977, 2021> surtax("mttax surtax", {
    {1977, 1980, 1.1}, {1981, 1986, 1},     {1987, 1988, 1.1},     {1989, 1989, 1},
    {1990, 1990, 1.05}, {1991, 1991, 1},    {1992, 1992, 1.023},   {1993, 1993, 1.047},
    {1994, 2021, 1},
});

// Rate schedules (top, rate in percent). To 1989 one schedule with a bracket
// scale; 1990-2004 the same rates with the nine tops of each year; from 2005
// seven rates with the six tops of each year.
constexpr Brackets tbase{{{1000, 2},  {2000, 3},  {4000, 4},  {6000, 5},  {8000, 6},
                          {10000, 7}, {14000, 8}, {20000, 9}, {35000, 10}, {kOpenTop, 11}}};
static_assert(tops_rise(tbase));

using Tops9 = std::array<double, 9>;
constexpr YearTable<1990, 2004, Tops9> tabs("mttax tabs", {
    {1990, 1990, {1600, 3100, 6300, 9400, 12600, 15700, 22000, 31400, 55000}},
    {1991, 1991, {1600, 3300, 6600, 9900, 13200, 16400, 23000, 32900, 57600}},
    {1992, 1992, {1700, 3400, 6800, 10200, 13600, 17000, 23700, 33900, 59400}},
    {1993, 1993, {1700, 3500, 7000, 10500, 14000, 17500, 24400, 34900, 61100}},
    {1994, 1994, {1800, 3600, 7200, 10700, 14300, 17900, 25100, 35800, 62700}},
    {1995, 1995, {1800, 3700, 7400, 11100, 14800, 18400, 25800, 36900, 64600}},
    {1996, 1996, {1900, 3800, 7600, 11400, 15200, 19000, 26500, 37900, 66400}},
    {1997, 1997, {1900, 3900, 7800, 11600, 15500, 19400, 27200, 38800, 67900}},
    {1998, 1998, {2000, 3900, 7900, 11800, 15800, 19700, 27600, 39400, 69000}},
    {1999, 1999, {2000, 4000, 8000, 12100, 16100, 20100, 28200, 40200, 70400}},
    {2000, 2000, {2100, 4200, 8300, 12500, 16700, 20800, 29200, 41700, 73000}},
    {2001, 2001, {2200, 4300, 8600, 12900, 17200, 21500, 30200, 43100, 75400}},
    {2002, 2002, {2200, 4400, 8700, 13100, 17400, 21800, 30500, 43500, 76200}},
    {2003, 2003, {2200, 4400, 8900, 13300, 17800, 22200, 31100, 44500, 77800}},
    {2004, 2004, {2300, 4600, 9200, 13800, 18400, 22900, 32100, 45900, 80300}},
});

constexpr std::array<double, 7> tabt_rates = {1, 2, 3, 4, 5, 6, 6.9};
using Tops6 = std::array<double, 6>;
constexpr YearTable<2005, 2021, Tops6> tabt1("mttax tabt1", {
    {2005, 2005, {2300, 4100, 6200, 8400, 10800, 13900}},
    {2006, 2006, {2400, 4300, 6500, 8800, 11300, 14600}},
    {2007, 2007, {2500, 4400, 6600, 9000, 11600, 14900}},
    {2008, 2008, {2600, 4600, 7000, 9500, 12200, 15600}},
    {2009, 2009, {2600, 4500, 6900, 9300, 12000, 15400}},
    {2010, 2010, {2600, 4600, 6900, 9400, 12100, 15600}},
    {2011, 2011, {2700, 4700, 7200, 9700, 12500, 16000}},
    {2012, 2012, {2700, 4800, 7300, 9900, 12700, 16400}},
    {2013, 2013, {2800, 4900, 7400, 10100, 13000, 16700}},
    {2014, 2015, {2800, 5000, 7600, 10300, 13300, 17100}},
    {2016, 2016, {2900, 5100, 7800, 10500, 13500, 17400}},
    {2017, 2017, {2900, 5200, 7900, 10600, 13600, 17600}},
    {2018, 2018, {3000, 5200, 8000, 10800, 13900, 17900}},
    {2019, 2019, {3100, 5400, 8200, 11100, 14300, 18400}},
    {2020, 2020, {3100, 5500, 8400, 11300, 14500, 18700}},
    {2021, 2021, {3100, 5500, 8400, 11400, 14600, 18800}},
});

template <int First, int Last, std::size_t N>
constexpr bool every_year_rises(const YearTable<First, Last, std::array<double, N>>& t) {
  for (int y = First; y <= Last; ++y) {
    for (std::size_t i = 1; i < N; ++i) {
      if (t(y)[i - 1] >= t(y)[i]) return false;
    }
  }
  return true;
}
static_assert(every_year_rises(tabs));
static_assert(every_year_rises(tabt1));

// Elderly homeowner and renter credit: the share kept by household income
// (from 1999), and the reduction rate by household income less a fixed
// amount (the table of 1983, which 1981 and 1982 take as well).
constexpr Row ptab[] = {{35000, 1},   {37500, 0.4}, {40000, 0.3},
                        {42500, 0.2}, {44999, 0.1}, {kOpenTop, 0}};
constexpr Row tabred[] = {{1999, 0},      {2999, 0.006},  {3999, 0.016}, {4999, 0.024},
                          {5999, 0.028},  {6999, 0.032},  {7999, 0.035}, {8999, 0.039},
                          {9999, 0.042},  {10999, 0.045}, {11999, 0.048}, {kOpenTop, 0.05}};
static_assert(thresholds_rise(ptab));
static_assert(thresholds_rise(tabred));

// Earned income credit, a share of the federal credit.
constexpr YearTable<2019, 2021> eicr("mttax eicr", {{2019, 2021, 0.03}});

// The bracket table of the year, built in buf, and its scale.
struct Schedule {
  Table table;
  double scale;
};
Schedule schedule(int law, std::array<Row, 10>& buf) {
  if (law <= 1989) return {tbase, aif(law)};
  if (law <= 2004) {
    const Tops9& tops = tabs(law);
    for (std::size_t i = 0; i < buf.size(); ++i) {
      buf[i] = {i < tops.size() ? tops[i] : kOpenTop, tbase[i].value};
    }
    return {Table(buf.data(), 10), aif(law)};
  }
  const Tops6& tops = tabt1(law);
  for (std::size_t i = 0; i < tabt_rates.size(); ++i) {
    buf[i] = {i < tops.size() ? tops[i] : kOpenTop, tabt_rates[i]};
  }
  return {Table(buf.data(), tabt_rates.size()), 1};
}

// ------------------------------------------------------------ the routine

// The working values the stages share.
struct Mt {
  int law = 0;
  int mst = 0;        // filing-status code
  double sep = 1;     // 2 for a married person filing separately, else 1
  double taxpayers = 0;  // taxpayers of the return, a dependent filer counting as one
  double txp = 0;     // taxpayers for the standard deduction: 2 for a head of household
  double phas92 = 0;  // income above which itemized deductions are reduced
  double subtr = 0;   // the amounts subtracted from federal adjusted gross income
  double deduc = 0;   // the deduction taken
  double tax = 0;
};

bool separate(int mst) { return mst == 3 || mst == 6; }

void limitation_threshold(Mt& w) {
  w.phas92 = 100000 / w.sep;
  if (in(w.law, 1992, 2012)) w.phas92 = 100000 * aif92(w.law) / w.sep;
  if (in(w.law, 2013, 2017)) {
    w.phas92 = 250000 * aif13(w.law) * filing(w.mst, 1.0f, 1.2f, 1.1f, 0.6f);
  }
}

// The partial pension exclusion, from 1991, at any age: pensions up to 3600
// (from 2010 per taxpayer and indexed), reduced by 2 for each dollar of
// income above 30000 (indexed from 2010) for each taxpayer. A couple's
// pensions count against both spouses' exclusions (the input does not say
// whose they are).
double retirement_exclusion(const Mt& w, const TaxUnit& data, const FedResult& comnew) {
  const double n = w.taxpayers;
  const double pens = data[U::othpens] + data[U::pensions];
  double retmax = std::min(3600.0, pens);
  double agiret = 30000;
  double delta = 1800 * n;
  if (w.law >= 2010) {
    retmax = std::min(3600 * n * aifret(w.law), pens);
    delta = delta * aifret(w.law);
    agiret = agiret * aifret(w.law);
  }
  const double agi = comnew[F::agi];
  const double q = agi / n;
  if (q < agiret) return retmax;
  if (q < agiret + delta) return std::max(retmax - 2 * (agi - n * agiret), 0.0);
  return 0;
}

// Montana's taxable social security benefits, from 1984: to 1993 at most
// half of them, from 1994 the tier of 85 percent too.
double taxable_benefits(const Mt& w, const TaxUnit& data, const FedResult& comnew) {
  const double gssi = data[U::gssi];
  if (w.law < 1984 || !(gssi > 0)) return 0;
  const double xl6 = 0.5 * gssi + comnew[F::agi] - comnew[F::ssagi] + data[U::transfers];
  const double xl8 = comnew[F::adjust] + w.subtr - data[U::adjexcl];
  if (!(xl6 >= xl8)) return 0;
  const double xl9 = xl6 - xl8;
  const bool unmarried = w.mst == 1 || w.mst == 4 || w.mst == 7;
  const double ssexem = unmarried ? 25000 : 32000 / w.sep;
  const double xl12 = unmarried ? 9000 : 12000 / w.sep;
  const double xl11 = std::max(xl9 - ssexem, 0.0);
  if (w.law <= 1993) return std::min(0.5 * gssi, 0.5 * xl11);
  const double xl13 = std::max(xl11 - xl12, 0.0);
  const double xl14 = std::min(xl11, xl12);
  const double xl15 = 0.5 * xl14;
  const double xl16 = std::min(0.5 * gssi, xl15);
  const double xl17 = S(0.85f) * xl13;
  const double xl18 = xl16 + xl17;
  return std::min(xl18, S(0.85f) * gssi);
}

void adjusted_gross_income(Mt& w, const TaxUnit& data, const FedResult& comnew,
                           StateBlock& calc) {
  const int law = w.law;
  calc.agi = comnew[F::agi];
  const auto subtract = [&](double amount) {
    calc.agi = calc.agi - amount;
    w.subtr = w.subtr + amount;
  };
  subtract(data[U::stref]);
  if (in(law, 1981, 1986)) subtract(std::min(360.0, data[U::othpens]));
  // Interest of the aged.
  if (law >= 1981) subtract(std::min(data[U::intrec], 800 * data[U::nold]));
  // After a pension exclusion, income is at least 0.
  const double retexc = law >= 1991 ? retirement_exclusion(w, data, comnew) : 0;
  if (retexc > 0) {
    calc.agi = std::max(calc.agi - retexc, 0.0);
    w.subtr = w.subtr + retexc;
  }
  // Unemployment compensation is exempt from 1984: the part federal AGI
  // holds comes off (1984-1986 the part above the federal base, 2009 and
  // 2020 what the federal exclusion left).
  if (law >= 1984) subtract(comnew[F::untax]);
  if (in(law, 1983, 1986) && w.sep == 2) calc.agi = calc.agi + comnew[F::twoded];
  // A separate return's capital loss, at most 1500.
  if (law >= 1984 && w.sep == 2 && comnew[F::fullcg] < 0) {
    calc.agi = calc.agi + std::max(comnew[F::fullcg], -1500.0);
  }
  calc.agi = calc.agi - comnew[F::ssagi] + taxable_benefits(w, data, comnew);
}

// Percentage of income between a floor (from 1996) and a ceiling per person.
double standard_amount(int law, double income, double persons) {
  if (law <= 1978) return std::min(500 * persons, S(0.1f) * std::max(income, 0.0));
  if (law <= 1980) return std::min(1000 * persons, S(0.15f) * std::max(income, 0.0));
  double amount = std::min(st(law) * persons, S(0.2f) * std::max(income, 0.0));
  if (law >= 1996) amount = std::max(amount, minst(law) * persons);
  return amount;
}

// Federal itemized deductions less state income tax (from 2018 with the
// taxes the federal cap left out: Montana does not cap the deduction of
// property and other taxes), plus federal income tax, less the high-income
// reduction (1991-2017), plus child care.
void itemized_deductions(Run& run, const Mt& w, const TaxUnit& data, const FedResult& comnew,
                         StateBlock& calc) {
  const int law = w.law;
  // The federal income tax paid: refunds of refundable credits and the
  // recovery rebates do not reduce it.
  const double fedtax = federal_tax_before_refundable_credits(comnew, law);
  const double uncapped = law >= 2018 ? salt_above_cap(run, data, w.sep) : 0;
  calc.xitded = std::max(comnew[F::deducp] - data[U::sttax] + uncapped, 0.0);
  if (law <= 2004) {
    calc.xitded = calc.xitded + fedtax;
  } else {
    calc.xitded = calc.xitded + std::min(5000 * w.taxpayers, fedtax);
  }
  if (in(law, 1991, 2017) && calc.agi > w.phas92) {
    const double xitemp = comnew[F::deducp] - data[U::sttax];
    double reduce = std::min(S(0.8f) * xitemp, S(0.03f) * (calc.agi - w.phas92));
    if (in(law, 2006, 2007)) reduce = reduce * 2 / 3;
    if (in(law, 2008, 2009)) reduce = reduce / 3;
    if (in(law, 2010, 2012)) reduce = 0;
    calc.xitded = calc.xitded - reduce;
  }
  // Child care for up to three dependents, reduced by half the income above
  // 18000.
  if (data[U::depx] > 0) {
    const int ich = static_cast<int>(twn(run, data[U::depx], 1, 3));
    const double chexp = std::max(
        std::min(data[U::childcare], ccr[ich - 1]) - 0.5 * std::max(calc.agi - 18000, 0.0),
        0.0);
    calc.xitded = calc.xitded + chexp;
  }
  // 1999: no itemized deductions on the standard-deduction pass.
  if (law == 1999 && static_cast<int>(data[U::ided]) == -2) calc.xitded = 0;
}

// A joint return: each spouse with a share of income (the larger earner's
// wages plus half the other income), one exemption (two when aged) for the
// smaller share, and both spouses the standard deduction of one person or
// both half the itemized deductions, whichever gives the lower total. From
// 1981 calc.stded reports the spouses' standard deductions.
void spouses_alone(Run& run, Mt& w, const TaxUnit& data, StateBlock& calc,
                   const Schedule& sched) {
  const int law = w.law;
  const double agih = std::max(data[U::swages], data[U::pwages]) + (calc.agi - data[U::wages]) / 2;
  const double agiw = calc.agi - agih;
  const double stdh = standard_amount(law, agih, 1);
  const double stdw = standard_amount(law, agiw, 1);
  if (law >= 1981) calc.stded = stdh + stdw;
  const double half = calc.xitded > 0 && calc.agi > 0 ? calc.xitded / 2 : 0;
  const double exempw = data[U::nold] > 0 ? 2 * xmp(law) : xmp(law);
  const double exemph = calc.exemp - exempw;
  struct Shares {
    ShareTax h, w;
  };
  const auto shares_tax = [&](double dedh, double dedw) {
    Shares s{{std::max(agih - dedh - exemph, 0.0), 0, 0},
             {std::max(agiw - dedw - exempw, 0.0), 0, 0}};
    s.h.tax = look2(run, sched.table, s.h.income, sched.scale, 0, s.h.rate, data);
    s.w.tax = look2(run, sched.table, s.w.income, sched.scale, 0, s.w.rate, data);
    return s;
  };
  const Shares standard = shares_tax(stdh, stdw);
  const Shares itemized = shares_tax(half, half);
  const double standard_tax = standard.h.tax + standard.w.tax;
  const double itemized_tax = itemized.h.tax + itemized.w.tax;
  // On a tie, itemizing when the itemized deductions exceed the standard ones.
  const bool itemize = calc.xitded > calc.stded ? !(standard_tax < itemized_tax)
                                                : itemized_tax < standard_tax;
  const Shares& s = itemize ? itemized : standard;
  w.tax = lower_of_joint_and_shares(w.tax, s.h, s.w, calc.rt);
}

// Elderly homeowner and renter credit of a unit with a taxpayer 62 or over
// (MCA 15-30-176): property tax plus 15 percent of rent, less the share of
// household income (less a fixed amount) of the reduction table, at most 150
// (1981-1982), 400 (1983-1994) or 1000; from 1999 phased out above 35000.
// Household income (MCA 15-30-2337(9)) is federal adjusted gross income, other
// income among it, with the income it leaves out.
double elderly_credit(Run& run, const Mt& w, const TaxUnit& data) {
  const int law = w.law;
  const double rentpaid = data[U::rentpaid];
  const double proptax = data[U::proptax];
  const double ptax = law == 1981 ? std::max(S(0.15f) * rentpaid, proptax)
                                  : S(0.15f) * rentpaid + proptax;
  if (!(taxpayers_aged(data, 62) > 0) || law < 1981) return 0;
  const double hy = credit_income(household_income_with_other(data));
  const double hy1 = law <= 1997 ? std::max(hy - 4000, 0.0) : std::max(hy - 6300, 0.0);
  const double prc1 = tablki(run, tabred, hy1, data);
  const double hynet = hy1 * prc1;
  if (law <= 1982) return std::min(150.0, std::max(ptax - hynet, 0.0));
  double credit = law <= 1994 ? std::min(400.0, std::max(ptax - hynet, 0.0))
                              : std::min(1000.0, std::max(ptax - hynet, 0.0));
  if (law == 1998 && hy >= 35000) credit = 0;
  if (law >= 1999) {
    const double prc2 = tablki(run, ptab, hy, data);
    credit = credit * prc2;
  }
  return credit;
}

}  // namespace

double mttax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  calc.rt = 0;
  Mt w;
  w.law = law;
  w.mst = static_cast<int>(data[U::mstat]);
  w.sep = separate(w.mst) ? 2 : 1;
  w.taxpayers = filing_taxpayers(data);
  w.txp = w.mst == 4 || w.mst == 7 ? 2 : w.taxpayers;
  limitation_threshold(w);
  adjusted_gross_income(w, data, comnew, calc);
  calc.stded = standard_amount(law, calc.agi, w.txp);
  itemized_deductions(run, w, data, comnew, calc);
  w.deduc = std::max(calc.xitded, calc.stded);
  calc.exemp = xmp(law) * (data[U::depx] + w.taxpayers + data[U::nold] + data[U::blnd]);
  calc.taxinc = std::max(calc.agi - w.deduc - calc.exemp, 0.0);

  std::array<Row, 10> buf{};
  const Schedule sched = schedule(law, buf);
  w.tax = look(run, sched.table, calc.taxinc, sched.scale, 0, calc.rt, data);
  if (w.mst == 2) spouses_alone(run, w, data, calc, sched);
  w.tax = w.tax * surtax(law);

  calc.pcred = elderly_credit(run, w, data);

  // Credits against the tax: investment, energy, capital gains (MCA
  // 15-30-2301: a share of the net capital gain, the net long-term gain less
  // a net short-term loss; a short-term gain earns none).
  const double crinv = law <= 1982 ? S(0.2f) * data[U::invest] : S(0.05f) * data[U::invest];
  const double ecred = data[U::energy];
  double cgcred = 0;
  if (in(law, 2005, 2006)) cgcred = S(0.01f) * net_capital_gain(data);
  if (law >= 2007) cgcred = S(0.02f) * net_capital_gain(data);
  calc.credit = crinv + ecred + cgcred;
  w.tax = std::max(w.tax - calc.credit, 0.0);

  // Refundable credits: elderly, 2007 homeowner (the property tax paid, up
  // to 140), earned income.
  const double howcrd = law == 2007 ? std::min(data[U::proptax], 140.0) : 0;
  calc.earncr = law >= 2019 ? comnew[F::earncr] * eicr(law) : 0;
  calc.credit = calc.pcred + calc.credit + howcrd + calc.earncr;
  return w.tax - calc.pcred - howcrd - calc.earncr;
}

}  // namespace vorpel
