// Vermont income tax (state code 46). Through 2000 a share of the federal
// income tax liability (1991-1993 a share rising by brackets of the federal
// tax); 2001 to 2017 Vermont's own schedules on federal taxable income less
// a capital gain exclusion (from 2015 with itemized deductions added back);
// from 2018 Vermont taxable income with its own exemptions and standard
// deduction and a minimum tax on high incomes. Then the credits: the
// low-income credit, the credit of up to 10, the child care credit
// (refundable for low incomes from 2003) and the charitable contributions
// credit (from 2018) against the tax; the property tax and renter credit
// and the earned income credit refundable.
#include <algorithm>
#include <cstddef>

#include "core/arith.h"
#include "federal/nlaw.h"
#include "state/adjust.h"
#include "state/states.h"
#include "state/vt_tables.h"

namespace vorpel {

namespace {

using namespace vt;
using std::max;
using std::min;

// The property tax credit table of each law year (read with its first
// ntab(law) rows).
constexpr YearTable<1977, 2021, Table> ptab("vttax property tax credit table", {
    {1977, 1984, tab77},
    {1985, 1985, tab85},
    {1986, 1986, tab86},
    {1987, 1994, tab87},
    {1995, 1997, tab95},
    {1998, 2005, tab98},
    {2006, 2021, tab06},
});

constexpr bool rows_read_exist() {
  for (int y = 1977; y <= 2021; ++y) {
    if (ntab(y) < 1 || static_cast<std::size_t>(ntab(y)) > ptab(y).size()) return false;
  }
  return true;
}
static_assert(rows_read_exist());

static_assert(tops_rise(tab91));
static_assert(tops_rise(tab01s) && tops_rise(tab01h) && tops_rise(tab01m));
static_assert(tops_rise(tab02s) && tops_rise(tab02h) && tops_rise(tab02m));
static_assert(tops_rise(tab09s) && tops_rise(tab09h) && tops_rise(tab09m));
static_assert(tops_rise(tab10s) && tops_rise(tab10h) && tops_rise(tab10m));
static_assert(tops_rise(tab18s) && tops_rise(tab18h) && tops_rise(tab18m));
static_assert(thresholds_rise(crlw77) && thresholds_rise(crlw82));
static_assert(thresholds_rise(tab77) && thresholds_rise(tab85) && thresholds_rise(tab86));
static_assert(thresholds_rise(tab87) && thresholds_rise(tab95) && thresholds_rise(tab98));
static_assert(thresholds_rise(tab06));

struct Vermont {
  int law = 0;
  int mst = 0;     // filing-status code
  double sep = 1;  // 2 for a separate return
  double statax = 0;
  double lowcr = 0;   // low-income credit
  double studcr = 0;  // credit of up to 10
  double chcref = 0;  // refundable child care credit
  double contr = 0;   // charitable contributions credit
};

// ------------------------------------------------------------ the tax

// Through 2000: calc.taxinc holds the federal tax liability, and the tax is
// a share of it.
void share_of_federal_tax(Run& run, const TaxUnit& data, const FedResult& comnew, Vermont& v,
                          StateBlock& calc) {
  calc.taxinc = max(comnew[F::almtax] + comnew[F::regtax] + data[U::xtratax] + data[U::irapen] -
                        comnew[F::chcr] - comnew[F::elder] - data[U::invest],
                    0.0);
  if (in(v.law, 1991, 1993)) {
    v.statax = look(run, tab91, calc.taxinc, 1, 0, calc.rt, data);
  } else {
    v.statax = calc.taxinc * rate(v.law);
    calc.rt = comnew[F::rate] * rate(v.law) / 100;
  }
}

// 2001 to 2017: federal taxable income less the capital gain exclusion (of
// the net capital gain alone: the net long-term gain less a net short-term
// loss); from 2015 the state income tax and the large itemized deductions
// added back.
void taxable_income_2001(const TaxUnit& data, const FedResult& comnew, const Vermont& v,
                         StateBlock& calc) {
  const double fedti = comnew[F::taxinc];
  const double gain = net_capital_gain(data);
  calc.taxinc = fedti;
  if (in(v.law, 2002, 2007)) calc.taxinc = max(calc.taxinc - S(0.4f) * gain, 0.0);
  if (in(v.law, 2008, 2009)) calc.taxinc = max(calc.taxinc - S(0.4f) * min(gain, fedti), 0.0);
  if (v.law == 2010) calc.taxinc = max(calc.taxinc - min(S(0.4f) * fedti, min(2500.0, gain)), 0.0);
  if (in(v.law, 2011, 2017)) {
    calc.taxinc = max(calc.taxinc - min(S(0.4f) * fedti, min(5000.0, gain)), 0.0);
  }
  if (in(v.law, 2015, 2017) && comnew[F::cded] > 0) {
    calc.taxinc = calc.taxinc + sttax_above_standard(data, comnew);
    calc.taxinc =
        calc.taxinc +
        max(max(comnew[F::deduc] - (comnew[F::char_] + comnew[F::edical] + data[U::sttax]), 0.0) -
                2.5 * comnew[F::zbrst],
            0.0);
  }
  if (v.law == 2017) calc.taxinc = max(calc.taxinc - data[U::stref], 0.0);
}

// From 2018: Vermont income (federal income less the state refund, the
// exclusion of net capital gain and the social security exclusion),
// exemptions and the standard deduction. The exclusion is the larger of 40
// percent of the gain (from 2020 at most 350000: Schedule IN-153) and the
// gain up to 5000, at most 40 percent of federal taxable income.
void taxable_income_2018(const TaxUnit& data, const FedResult& comnew, const Vermont& v,
                         StateBlock& calc) {
  const double gain = net_capital_gain(data);
  const double flat = min(5000.0, gain);
  double percentage = S(0.4f) * gain;
  if (v.law >= 2020) percentage = min(percentage, 350000.0);
  const double gainex = min(S(0.4f) * comnew[F::taxinc], max(percentage, flat));
  double ssex = 0;
  const double ssagi = comnew[F::ssagi];
  if (ssagi > 0) {
    const double start = v.mst == 2 ? 60000 : 45000;
    ssex = ssagi - min(max(comnew[F::agi] - start, 0.0) / 10000, 1.0) * ssagi;
  }
  calc.agi = comnew[F::agi] - data[U::stref] - gainex - ssex;
  calc.exemp = comnew[F::exemps] * xmp(v.law);
  double stded = std_(v.law);
  if (v.mst == 4 || v.mst == 7) stded = stded * 1.5;
  if (v.mst == 2 || v.mst == 5) stded = stded * 2;
  // The standard deduction of IRC 63(c) with Vermont's basic amounts (32
  // V.S.A. 5811(21)): a person another taxpayer can claim as a dependent has
  // the basic one at most the federal limit of the year, the larger of the
  // floor and his earned income plus the allowance (63(c)(5)).
  stded = dependent_limited_basic(data, comnew, v.law, stded);
  calc.stded = stded + (data[U::blnd] + data[U::nold]) * oldstd(v.law);
  calc.taxinc = max(calc.agi - calc.exemp - calc.stded, 0.0);
}

// From 2001: single filers, heads of household and married couples have
// their own schedules; a separate filer pays half the married tax on twice
// the income.
void schedule_tax(Run& run, const TaxUnit& data, Vermont& v, StateBlock& calc) {
  const Schedules& s = schedules(v.law);
  double scale = 1;
  if (in(v.law, 2002, 2008)) scale = aif(v.law);
  if (in(v.law, 2010, 2017)) scale = aif10(v.law);
  if (v.law >= 2018) scale = aif18(v.law);
  if (v.mst == 1) {
    v.statax = look(run, s.s, calc.taxinc, scale, 0, calc.rt, data);
  } else if (v.mst == 4 || v.mst == 7) {
    v.statax = look(run, s.h, calc.taxinc, scale, 0, calc.rt, data);
  } else {
    const double taxy = v.sep * calc.taxinc;
    const double statx = look(run, s.m, taxy, scale, 0, calc.rt, data);
    v.statax = statx / v.sep;
  }
}

// ------------------------------------------------------------ credits

// The low-income credit: a share of the tax, looked up by the tax itself.
void low_income_credit(Run& run, const TaxUnit& data, Vermont& v) {
  const double hy = to_cent(data[U::hy]);  // compared with the limits only
  v.lowcr = 0;
  if (in(v.law, 1982, 1990) && hy <= 7000) {
    v.lowcr = tablki(run, crlw82, v.statax, data) * v.statax;
  } else if ((in(v.law, 1978, 1981) && hy <= 7000) ||
             (v.law == 1977 && data[U::nold] > 0 && hy < 6000)) {
    v.lowcr = tablki(run, crlw77, v.statax, data) * v.statax;
  }
}

// Vermont household income from 1995 (32 V.S.A. 6061(5), Schedule HI-144):
// the income items with losses left out, each business's income among them
// (a business loss counts as 0), public assistance (transfers) among them,
// less the payroll and self-employment tax, with interest and dividends above
// 10000 counted twice; other income as modified adjusted gross income counts
// it (a negative amount, an adjustment to income, lowers it).
double household_income(const TaxUnit& data, const FedResult& comnew, int law) {
  const double business = max(0.0, data[U::pbusinc]) + max(0.0, data[U::pprofinc]) +
                          max(0.0, data[U::sbusinc]) + max(0.0, data[U::sprofinc]);
  return data[U::wages] + data[U::dividends] + data[U::intrec] + data[U::alimrec] +
         data[U::ui] + max(0.0, data[U::schedc]) + business + max(0.0, comnew[F::capgn]) +
         data[U::pensions] + data[U::othpens] + data[U::gssi] + max(0.0, comnew[F::schede]) +
         max(0.0, data[U::farminc]) + data[U::stref] + data[U::transfers] -
         socsec(data, comnew, law) + max(0.0, data[U::dividends] + data[U::intrec] - 10000) +
         other_income(data);
}

// The property tax and renter credit: the property tax (and a share of the
// rent) above the share of income the household is expected to pay. To 1994
// for aged units only and on property tax and rent; from 1995 on rent alone,
// for every unit from 1998. From 1998 the share is the one percentage of the
// household income's class (Form PR-141), applied to the whole income; from
// 2013 the credit has a maximum (32 V.S.A. 6067). None for a person claimed
// as a dependent (32 V.S.A. 6061).
double property_tax_credit(Run& run, const TaxUnit& data, const FedResult& comnew, int law) {
  if (data[U::depfiler] > 0) return 0;
  const Table table = ptab(law).first(static_cast<std::size_t>(ntab(law)));
  const double rent = data[U::rentpaid];
  const double proptax = data[U::proptax];
  if (law <= 1994) {
    if (data[U::nold] <= 0) return 0;
    const double hy = credit_income(household_income_with_other(data));
    const double frac = tablki(run, table, hy, data);
    // The share 0 of the last row (1983-1986) marks the incomes above the
    // limit of the program: they get no credit.
    if (frac == 0) return 0;
    double ptax = S(0.2f) * rent + proptax;
    if (law <= 1984) return twn(run, ptax - hy * frac, 0, 500);
    if (law <= 1986) return twn(run, ptax - hy * frac, 0, 750);
    if (law <= 1990) {
      ptax = S(0.24f) * rent + proptax;
      if (law <= 1989) return max(0.0, ptax - hy * frac);
      return hy >= 60001 ? 0 : twn(run, ptax - hy * frac, 0, 2000);
    }
    return to_cent(hy) > 45000 ? 0 : twn(run, ptax - hy * frac, 0, 1350);
  }
  const double ptax = S(0.21f) * rent;
  const double vthy = credit_income(household_income(data, comnew, law));
  if (to_cent(vthy) > 47000) return 0;
  if (law <= 1997) {
    if (data[U::nold] <= 0) return 0;
    const double frac = tablki(run, table, vthy, data);
    // Above 44000 the cap falls by half of the income above it, to none at
    // 47000 (an income of 47000 itself, to the cent, has a cap of none).
    const double cap =
        vthy <= 44000 ? 1500 : std::max(1500 - S(0.5f) * (vthy - 44000), 0.0);
    return twn(run, ptax - vthy * frac, 0, cap);
  }
  const double credit = max(0.0, ptax - vthy * tablk(run, table, vthy, data));
  return law >= 2013 ? min(credit, rent_max(law)) : credit;
}

// The child care credit: a share of the federal one; from 2003 low-income
// units get half of the federal credit as a refundable credit instead.
void child_care_credit(const FedResult& comnew, Vermont& v, StateBlock& calc) {
  calc.chcr = S(0.24f) * comnew[F::chcr];
  v.chcref = 0;
  const double agi = to_cent(comnew[F::agi]);
  if (v.law >= 2003 && ((v.mst == 2 && agi <= 39999) || (v.mst != 2 && agi <= 29999))) {
    v.chcref = 0.5 * comnew[F::chcr];
    calc.chcr = 0;
  }
}

void credits(Run& run, const TaxUnit& data, const FedResult& comnew, Vermont& v,
             StateBlock& calc) {
  low_income_credit(run, data, v);
  const bool own_exemption = !dependent_without_own_exemption(data, v.law);
  v.studcr = v.law <= 1988 && own_exemption ? min(10.0, v.statax) : 0;
  calc.pcred = property_tax_credit(run, data, comnew, v.law);
  calc.earncr = v.law >= 1988 ? comnew[F::earncr] * erate(v.law) : 0;
  child_care_credit(comnew, v, calc);
  v.contr = v.law >= 2018 ? S(0.05f) * min(20000.0, comnew[F::char_]) : 0;

  // The first four are limited to the tax; the rest are refundable.
  v.statax = max(0.0, v.statax - v.lowcr - v.studcr - calc.chcr - v.contr);
  v.statax = v.statax - calc.pcred - calc.earncr - v.chcref;
  calc.credit = v.lowcr + v.studcr + calc.pcred + calc.earncr + calc.chcr + v.chcref + v.contr;
  if (v.chcref > 0) calc.chcr = v.chcref;
}

}  // namespace

double vttax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc) {
  Vermont v;
  v.law = law;
  v.mst = static_cast<int>(data[U::mstat]);
  v.sep = v.mst == 3 || v.mst == 6 ? 2 : 1;
  calc.agi = comnew[F::agi];
  calc.rt = 0;
  if (law <= 2000) {
    share_of_federal_tax(run, data, comnew, v, calc);
  } else {
    if (law <= 2017) {
      taxable_income_2001(data, comnew, v, calc);
    } else {
      taxable_income_2018(data, comnew, v, calc);
    }
    schedule_tax(run, data, v, calc);
    if (law >= 2018 && to_cent(comnew[F::agi]) > 150000) {
      v.statax = max(S(0.03f) * comnew[F::agi], v.statax);  // minimum tax
    }
  }
  credits(run, data, comnew, v, calc);
  return v.statax;
}

}  // namespace vorpel
