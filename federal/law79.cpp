// Federal income tax of law years 1977 to 1986.
//
// One routine in stages, called in a fixed order: income and its exclusions,
// adjustments and adjusted gross income, unemployment compensation and social
// security benefits, itemized deductions and the zero bracket, exemptions,
// taxable income and the regular tax; then the alternative capital-gains tax,
// the maximum tax on earned income, income averaging, the credits, the earned
// income credit, the add-on and alternative minimum taxes and the final tax.
// Along the way it records the components of the federal marginal rate (the
// mr_ stages), each at the point where the amounts it reads are known.
// Every result goes into its named slot of run.comnew.

#include <algorithm>

#include "core/arith.h"
#include "federal/eitc.h"
#include "federal/elderly.h"
#include "federal/law79_tables.h"
#include "federal/laws.h"
#include "federal/nlaw.h"
#include "federal/schedules_1960_1986.h"
#include "tables/price_index.h"

namespace vorpel {

namespace {

namespace t = law79_tables;
using std::max;
using std::min;

// Working values of one call; a fresh one (all zero) at every call.
struct Law79 {
  Run& run;
  const TaxUnit& data;
  FedResult& c;  // run.comnew
  int lawyr;

  // Filing status: the code, 2 for a separate return (income splitting on the
  // joint schedule) else 1, the schedule 1 single, 2 joint, 3 head of household.
  int mstat = 0, sepret = 0, nfile = 0;

  // Income, adjustments and deductions.
  double ints = 0;       // interest still to be added to income
  double divexc = 0;     // dividend exclusion
  double dividends = 0;  // dividends received
  double caprat = 0;     // fraction of net long-term gain deducted
  double clslim = 0;     // capital-loss limit
  double kghmax = 0;     // Keogh maximum per adult
  double schedc = 0;     // business income of both spouses and the losses given as negative wages
  double bus = 0;        // self-employment income for the retirement limits
  double iramax = 0;     // IRA maximum
  double busnet = 0;     // self-employment income after the Keogh deduction
  double preagi = 0;     // income for the disability-exclusion phase-out
  double wife = 0;       // the lower earner's earnings
  double uxemp = 0;      // unemployment-compensation threshold
  double ssbase = 0;     // provisional income above the social-security threshold
  double ssexcl = 0;     // social-security threshold
  double agix = 0;       // adjusted gross income, at least 0
  double unchar = 0;     // room left under the charitable limit
  double casu = 0;       // casualty loss allowed
  double charni = 0;     // charitable deduction of a non-itemizer
  double add105 = 0;     // dependent filer's add-back
  double tmp105 = 0;
  double regtx1 = 0;  // 1981 regular tax before its reduction

  // Alternative taxes.
  double cg1 = 0, cg3 = 0, cgtx1 = 0, cgtx2 = 0, cgtx3 = 0, cgtx31 = 0, cgtx32 = 0;
  double subd = 0;                        // gain taxed at the 25 percent rate
  double garb = 0, garb1 = 0, garb2 = 0;  // rates of the gains computations
  double acgrat = 0;                      // rate of the alternative tax on ordinary income
  double prfded = 0, prfddy = 0;          // preference worksheet
  double addpref = 0;  // preferences bearing the add-on minimum tax, 1977 and 1978
  double ebot = 0, eratio = 0, etop = 0, partax = 0, z = 0;  // maximum tax
  double arate1 = 0, arate2 = 0, atax1 = 0, atax2 = 0;       // averaging

  // Credits.
  int ncccr = 0;  // children counted for the child care credit
  double chmax = 0, chwage = 0, child = 0, chr = 0;
  double eldlim = 0;  // elderly credit limit
  double canlim = 0;  // political credit limit
  double invest = 0, jobs = 0, energy = 0;
  double crdnoa = 0;  // credits not above the tax
  double taxaft = 0;  // tax after credits
  double crmax = 0, ymax = 0, rtbase = 0, rtless = 0, amax = 0;  // earned income credit
  int ncr = 0;
  double credm = 0;  // credits in excess of tax

  // Marginal-rate worksheet of the minimum taxes.
  double rach = 0, raed = 0, raira = 0;  // 1979-1981
  double almr = 0, pexc = 0, pexded = 0;  // 1982
};

// The rate schedule of the law year applied to income: marginal rate and tax.
void schedule(Law79& w, double income, double& rate, double& tax) {
  if (w.lawyr <= 1978)
    tax77(income, w.sepret, w.nfile, rate, tax);
  else if (w.lawyr <= 1981)
    tax79(income, w.sepret, w.nfile, rate, tax);
  else if (w.lawyr == 1982)
    tax82(income, w.sepret, w.nfile, rate, tax);
  else if (w.lawyr == 1983)
    tax83(income, w.sepret, w.nfile, rate, tax);
  else
    tax84(w.run, income, w.sepret, w.nfile, rate, tax);
}

// ------------------------------------------------- income and deductions

void start(Law79& w) {
  w.c[F::gencr] = 0;
  w.run.psubr.xndx = t::xndx(w.lawyr);
  w.mstat = static_cast<int>(w.data[U::mstat]);
  w.sepret = (w.mstat == 3 || w.mstat == 6) ? 2 : 1;
  w.nfile = static_cast<int>(filing(w.mstat, 1, 2, 3, 2));
  const TaxUnit& data = w.data;
  w.schedc = data[U::schedc] + data[U::pbusinc] + data[U::pprofinc] + data[U::sbusinc] +
             data[U::sprofinc];
}

// Dividends after the exclusion; in 1981 interest shares the exclusion.
void dividends_interest(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  w.ints = data[U::intrec];
  if (w.lawyr == 1981)
    w.divexc = w.mstat == 2 ? 400 : 200;
  else
    w.divexc = w.mstat == 2 ? 200 : 100;
  const double split = data[U::divo] + data[U::qualdiv];
  w.dividends = split > 0 ? split : data[U::dividends];
  if (w.lawyr == 1981) {
    c[F::divall] = max(0.0, w.dividends + w.ints - w.divexc);
    w.ints = 0;
  } else {
    c[F::divall] = max(0.0, w.dividends - w.divexc);
  }
}

// Net capital gain: a share of the net long-term gain is deducted; a net
// loss counts in full when short-term and half when long-term, up to a limit.
void capital_gains(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const double stcg = data[U::stcg], ltcg = data[U::ltcg];
  w.caprat = w.lawyr >= 1978 ? 0.6 : 0.5;
  w.clslim = S((w.lawyr == 1977 ? 2000.0f : 3000.0f) / static_cast<float>(w.sepret));
  c[F::fullcg] = ltcg + stcg;
  c[F::capgn] = c[F::fullcg];
  if (c[F::fullcg] > 0) {
    c[F::capded] = min(max(0.0, ltcg), c[F::fullcg]) * w.caprat;
    c[F::capgn] = c[F::fullcg] - c[F::capded];
  } else {
    if (stcg >= 0) c[F::capgn] = 0.5 * c[F::fullcg];
    if (ltcg >= 0) c[F::capgn] = c[F::fullcg];
    if (stcg < 0 && ltcg < 0) c[F::capgn] = 0.5 * ltcg + stcg;
    c[F::capgn] = max(-w.clslim, c[F::capgn]);
    c[F::capded] = 0;
  }
}

// Keogh and IRA deductions.
void retirement(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  w.kghmax = t::kghmax(w.lawyr);
  w.bus = w.schedc + max(0.0, data[U::part]) + max(0.0, data[U::otherprop]) +
          max(0.0, data[U::farminc]);
  c[F::retlim] = max(0.0, S(0.15f) * w.bus);
  c[F::kghlim] = min(c[F::retlim], w.kghmax) * data[U::txp];
  c[F::keogh] = min(data[U::kghcont], c[F::kghlim]);
  w.iramax = S((w.lawyr <= 1980 ? 3000.0f : 4000.0f) / static_cast<float>(w.sepret));
  if (w.nfile != 2) w.iramax = 0.5 * w.iramax;
  w.busnet = max(0.0, w.bus - c[F::keogh]);
  // Earnings below 0 (wages lowered by the marginal-rate loop) allow no IRA
  // deduction, never a negative one.
  c[F::iralim] = max(0.0, min(data[U::wages] + w.busnet, w.iramax));
  c[F::ira] = min(data[U::iracont], c[F::iralim]);
}

// Total income, adjustments and adjusted gross income.
void income_agi(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::schede] = data[U::royal] + data[U::rent] + data[U::part] + data[U::seschede] +
                 data[U::trust] + data[U::othsche] + data[U::otherprop];
  // Alimony paid is an adjustment to income in these years; S corporation
  // profits are income, not earnings.
  w.preagi = c[F::capgn] + c[F::divall] + c[F::schede] + data[U::wages] + w.ints + w.schedc +
             data[U::cgdist] + data[U::othgain] + data[U::pensions] + data[U::farminc] +
             data[U::stref] + data[U::alimrec] + data[U::othinc] + data[U::othpens] +
             data[U::scorp] -
             (c[F::ira] + data[U::amov] + data[U::bus] + c[F::keogh] + data[U::othadj] +
              data[U::alimpaid]);

  // Disability income exclusion, phased out above 15000 of income.
  c[F::disab] = data[U::disinc];
  c[F::exagi] = max(0.0, w.preagi - 15000);
  c[F::dislim] = max(0.0, 5200 - c[F::exagi]);
  c[F::disab] = min(c[F::disab], c[F::dislim]);

  // Deduction for a married couple when both work.
  c[F::twoded] = 0;
  if (w.lawyr >= 1982 && w.mstat == 2) {
    w.wife = lower_earnings(data);
    c[F::twoded] = min(3000.0, S(0.1f) * w.wife);
    if (w.lawyr == 1982) c[F::twoded] = min(1500.0, S(0.05f) * w.wife);
  }

  c[F::adjust] = c[F::ira] + c[F::disab] + data[U::amov] + data[U::bus] + c[F::keogh] +
                 data[U::othadj] + data[U::alimpaid] + c[F::twoded];
  c[F::ti] = c[F::schede] + c[F::divall] + data[U::wages] + w.ints + w.schedc +
             data[U::cgdist] * (1 - w.caprat) + data[U::othgain] + data[U::pensions] +
             data[U::farminc] + data[U::stref] + data[U::alimrec] + data[U::othinc] +
             data[U::othpens] + data[U::scorp];
  c[F::earny] = max(0.0, w.schedc + data[U::wages] + data[U::farminc]);
  // A net capital loss is limited to total income.
  if (c[F::capgn] < 0) c[F::capgn] = -min(-c[F::capgn], max(c[F::ti], 0.0));
  c[F::agi] = c[F::ti] - c[F::adjust] + c[F::capgn];
}

// Half of unemployment compensation and other income above the threshold is
// taxed, at most the compensation itself (from 1979).
void unemployment(Law79& w) {
  FedResult& c = w.c;
  const double ui = w.data[U::ui];
  // A code outside 1 to 7 takes the single threshold.
  const int k = (w.mstat >= 1 && w.mstat <= 7) ? w.mstat : 1;
  w.uxemp = w.lawyr <= 1981 ? t::uxemp1[k - 1] : t::uxemp2[k - 1];
  c[F::untax] = min(0.5 * max(c[F::agi] + ui - w.uxemp, 0.0), ui);
  if (w.lawyr <= 1978) c[F::untax] = 0;
  c[F::agi] = c[F::agi] + c[F::untax];
}

// Taxable social security benefits (from 1984): half of the benefits or half
// of provisional income above the threshold, whichever is less.
void social_security(Law79& w) {
  FedResult& c = w.c;
  c[F::ssagi] = 0;
  c[F::ssa] = max(0.0, w.data[U::gssi]);
  w.ssbase = 0;
  if (w.lawyr >= 1984 && c[F::ssa] > 0) {
    w.ssbase = 0.5 * c[F::ssa] + c[F::agi] + c[F::twoded];
    w.ssexcl = filing(w.mstat, 25000, 32000, 25000, 0);
    if (w.run.psubr.extnd[ext::ssindex] != 0)
      w.ssexcl = filing(w.mstat, 25000, 32000, 25000, 0) * xndxa(w.lawyr) / xndxa(1984);
    w.ssbase = max(0.0, w.ssbase - w.ssexcl);
    c[F::ssagi] = min(0.5 * c[F::ssa], 0.5 * w.ssbase);
    c[F::agi] = c[F::agi] + c[F::ssagi];
  }
  w.agix = max(0.0, c[F::agi]);
}

void itemized(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  // Medical: drugs above 1% of income, expenses above 3% (5% from 1983); to
  // 1982 half of the insurance premiums, up to 150, outside the floor.
  c[F::drugs] = max(0.0, data[U::meddrug] - S(0.01f) * w.agix);
  c[F::hins] = min(150.0, 0.5 * data[U::medins]);
  if (w.lawyr <= 1982) {
    c[F::edical] = c[F::drugs] + data[U::medins] - c[F::hins] + data[U::medexp] - S(0.03f) * w.agix;
    c[F::edical] = max(0.0, c[F::edical]);
    c[F::edical] = c[F::edical] + c[F::hins];
  } else {
    c[F::edical] = max(0.0, c[F::drugs] + data[U::medins] + data[U::medexp] - S(0.05f) * w.agix);
  }

  // Charity: cash up to half of income, property within what is left.
  w.unchar = 0;
  c[F::cash] = data[U::cash];
  c[F::asset] = data[U::noncash] + data[U::noncash2];
  if (c[F::agi] < 0) {
    c[F::cash] = 0;
    c[F::asset] = 0;
  } else if (c[F::cash] > 0.5 * c[F::agi]) {
    c[F::cash] = 0.5 * c[F::agi];
    c[F::asset] = 0;
  } else {
    w.unchar = 0.5 * c[F::agi] - c[F::cash];
    c[F::asset] = max(0.0, min({c[F::asset], 0.5 * c[F::agi], w.unchar}));
  }
  c[F::char_] = c[F::cash] + c[F::asset];

  // Political contributions: a deduction to 1978.
  c[F::polcon] = min(w.mstat == 2 ? 200.0 : 100.0, data[U::polded]);
  if (w.lawyr >= 1979) c[F::polcon] = 0;

  // Casualty: above 100, from 1983 also above 10% of income.
  w.casu = max(0.0, data[U::casu] - 100);
  if (w.lawyr >= 1983) w.casu = max(0.0, w.casu - S(0.1f) * w.agix);

  c[F::deduc] = c[F::polcon] + c[F::edical] + data[U::sttax] + data[U::proptax] +
                data[U::salestax] + data[U::invint] + data[U::otheritem] + data[U::othded] +
                data[U::mortgage] + data[U::othint] + w.casu + data[U::miscded] +
                data[U::othmisc];
  if (w.lawyr <= 1981) c[F::deduc] = c[F::deduc] + c[F::char_];
}

// The zero-bracket amount (the standard deduction built into the schedules).
void zero_bracket(Law79& w) {
  FedResult& c = w.c;
  const double xndx = w.run.psubr.xndx;
  c[F::zbr] = 2300 * xndx;
  if (w.nfile == 2) c[F::zbr] = 3400 * xndx / w.sepret;
  if (w.lawyr <= 1978) {
    c[F::zbr] = 2200;
    if (w.nfile == 2) c[F::zbr] = S(3200.0f) / w.sepret;
  }
  c[F::zbrst] = c[F::zbr];
}

// Itemize or take the zero bracket; from 1982 a non-itemizer deducts part of
// his charitable gifts, and the pass switch ided can force either choice.
void deduction_choice(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::cded] = 0;
  c[F::excess] = 0;
  w.charni = 0;
  if (in(w.lawyr, 1982, 1983)) w.charni = min(static_cast<double>(100 / w.sepret), c[F::char_]) * 0.25;
  if (w.lawyr == 1984) w.charni = min(static_cast<double>(300 / w.sepret), c[F::char_]) * 0.25;
  if (w.lawyr == 1985) w.charni = 0.5 * c[F::char_];
  if (w.run.psubr.extnd[ext::nochar] > 0) w.charni = 0;
  if (w.lawyr == 1986) w.charni = c[F::char_];

  c[F::deducp] = c[F::deduc];
  if (w.lawyr <= 1981) {
    if (c[F::deduc] > c[F::zbr]) {
      c[F::cded] = 1;
      c[F::excess] = c[F::deduc] - c[F::zbr];
    } else {
      c[F::deduc] = 0;
    }
  } else {
    const double ided = data[U::ided];
    if ((c[F::char_] + c[F::deduc] > c[F::zbr] + w.charni && ided >= 0) || ided == -1) {
      c[F::cded] = 1;
      c[F::deduc] = c[F::char_] + c[F::deduc];
      c[F::deducp] = c[F::deduc];
      c[F::excess] = c[F::deduc] - c[F::zbr];
      w.charni = 0;
    } else {
      c[F::char_] = w.charni;
      c[F::deduc] = 0;
    }
  }
  c[F::dedphs] = 0;

  // A dependent filer (claimed on another return) adds the unused zero
  // bracket amount to taxable income: the zero bracket amount less the larger
  // of his earned income and his itemized deductions. An itemizer adds
  // nothing: deductions above the zero bracket leave none unused, and the
  // negative excess of deductions below it (the itemizing pass from 1982)
  // already gives up the zero bracket they do not cover.
  w.add105 = 0;
  if (data[U::depfiler] > 0 && c[F::cded] == 0) {
    w.tmp105 = max(c[F::earny], c[F::deducp]);
    w.add105 = max(0.0, c[F::zbr] - w.tmp105);
  }
}

// A dependent filer has his own exemption in these years.
void exemptions_taxable(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::exemps] =
      data[U::depx] + data[U::txp] + data[U::depfiler] + data[U::nold] + data[U::blnd];
  if (w.lawyr <= 1978)
    c[F::amex] = 750 * c[F::exemps];
  else
    c[F::amex] = 1000 * c[F::exemps] * w.run.psubr.xndx;

  // Tax-table income includes the zero bracket; taxable income does not.
  c[F::taxy] = max(0.0, c[F::agi] - c[F::excess] - c[F::amex] - w.charni + w.add105);
  c[F::taxinc] =
      max(0.0, c[F::agi] - c[F::excess] - c[F::amex] - c[F::zbr] - w.charni + w.add105);
  // An itemizer keeps his deductions even when they exceed his income: the
  // minimum taxes and the states allow them.
}

// The schedules of 1977 and 1978 apply to taxable income, the later ones
// (with the zero bracket inside) to tax-table income. 1981 tax is reduced by
// 1.25 percent.
void regular_tax(Law79& w) {
  FedResult& c = w.c;
  schedule(w, w.lawyr <= 1978 ? c[F::taxinc] : c[F::taxy], c[F::regrat], c[F::regtax]);
  if (w.lawyr == 1981) {
    w.regtx1 = c[F::regtax];
    c[F::regtax] = S(0.9875f) * c[F::regtax];
  }
  c[F::tax] = c[F::regtax];
  c[F::rgrate] = 100 * c[F::regrat];
}

// Marginal-rate components of the provisions that change how much of a
// further dollar of income is taxed.
void mr_after_regular(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const double rgrate = c[F::rgrate];

  if (c[F::ssagi] > 0 && c[F::ssa] > w.ssbase &&
      0.5 * c[F::ssa] + c[F::agi] + c[F::twoded] > filing(w.mstat, 25000, 32000, 25000, 0)) {
    c[F::pssa] = 1;
    c[F::rssa] = 0.5 * rgrate;
  }
  if (c[F::untax] > 0 && data[U::ui] > c[F::untax]) {
    c[F::punemp] = 1;
    c[F::runemp] = 0.5 * rgrate;
  }
  // The IRA contribution limited by earnings: a further dollar earned is
  // contributed and deducted.
  if (c[F::ira] > 0 && w.iramax > data[U::wages] + w.busnet && data[U::iracont] >= c[F::iralim]) {
    c[F::pira] = 1;
    c[F::rira] = -rgrate;
  }
  const bool drugs_floor = data[U::meddrug] > S(0.01f) * w.agix;
  if (w.lawyr <= 1982) {
    if (c[F::edical] - c[F::hins] > 0) {
      c[F::pdical] = 1;
      if (rgrate > 0 && c[F::cded] > 0 && c[F::pira] == 0)
        c[F::rdical] = drugs_floor ? S(0.04f) * rgrate : S(0.03f) * rgrate;
    }
  } else {
    if (c[F::edical] > 0) {
      c[F::pdical] = 1;
      if (rgrate > 0 && c[F::cded] > 0 && c[F::pira] == 0)
        c[F::rdical] = drugs_floor ? S(0.06f) * rgrate : S(0.05f) * rgrate;
    }
  }
  if (c[F::cded] > 0 && c[F::char_] > 0 && c[F::agi] > 0) {
    const double noncash = data[U::noncash] + data[U::noncash2];
    if (data[U::cash] > 0.5 * c[F::agi] || noncash > 0.5 * c[F::agi] ||
        (noncash > w.unchar && w.unchar > 0)) {
      c[F::pchar] = 1;
      c[F::rchar] = 0.5 * rgrate;
    }
  }
  if (c[F::disab] > 0 && data[U::disinc] > c[F::disab] && c[F::exagi] > 0) {
    c[F::pdisab] = 1;
    c[F::rdisab] = rgrate;
  }
  if (w.lawyr >= 1983 && data[U::casu] - 100 > S(0.1f) * w.agix) c[F::pcasu] = 1;
  if (c[F::pcasu] == 1) c[F::rcasu] = S(0.1f) * rgrate;

  c[F::rate] = c[F::rira] + rgrate + c[F::runemp] + c[F::rssa] + c[F::rdical] - c[F::rchar] -
               c[F::rcasu] + c[F::rdisab];
}

// ------------------------------------ alternative taxes, credits, minimum taxes

// Alternative tax on capital gains (section 1201(b)). 1977 and 1978: the
// tax on taxable income less the part of the net capital gain that taxable
// income holds (half of it in 1977, 40 percent after the deduction of 60
// percent in 1978), plus 25 percent of the gain up to 50000 (the subsection
// (d) gain), plus the regular tax on the part of the gain above it that
// taxable income holds, taxed on top of the rest; never less than the tax
// on the ordinary income. 1981: 20 percent on the gain. acgrat is the rate
// of the tax on a further dollar of ordinary income.
void alternative_gains(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::addtax] = 0;
  c[F::acgtax] = -1;
  w.garb = w.garb1 = w.garb2 = 0;
  w.acgrat = 0;
  if (w.lawyr <= 1978 && c[F::fullcg] > 0) {
    const double gain = min(max(0.0, data[U::ltcg]), c[F::fullcg]);
    const double held = gain - c[F::capded];
    w.cg1 = max(0.0, c[F::taxinc] - held);
    schedule(w, w.cg1, w.garb1, w.cgtx1);
    w.acgrat = w.garb1;
    w.cgtx2 = 0.25 * gain;
    w.cgtx3 = 0;
    const double limit = S(50000.0f) / w.sepret;
    if (gain > limit) {
      w.subd = max(data[U::subd], limit);
      if (w.subd < gain) {
        w.cgtx2 = 0.25 * w.subd;
        w.cg3 = max(c[F::taxinc], held);
        schedule(w, w.cg3, w.garb, w.cgtx31);
        schedule(w, (1 - w.caprat) * w.subd + w.cg1, w.garb2, w.cgtx32);
        w.cgtx3 = w.cgtx31 - w.cgtx32;
        w.acgrat = w.garb1 + (w.garb - w.garb2);
      }
    }
    c[F::acgtax] = w.cgtx1 + w.cgtx2 + w.cgtx3;
  }
  const double g = min(data[U::ltcg], data[U::ltcg] + data[U::stcg]);
  if (w.lawyr == 1981 && g > 0) {
    w.cg1 = max(0.0, c[F::taxy] - S(0.4f) * g);
    schedule(w, w.cg1, w.garb, w.cgtx1);
    w.acgrat = w.garb;
    w.cgtx1 = S(0.9875f) * w.cgtx1;
    w.cgtx2 = S(0.2f) * g;
    c[F::acgtax] = w.cgtx1 + w.cgtx2;
  }
}

// Items of tax preference. 1977 and 1978: the capital gain deduction (with
// the share of the capital gain distributions left out of income) and, for
// an itemizer, the adjusted itemized deductions (the itemized deductions
// other than medical expenses and casualty losses above 60 percent of AGI,
// at most 40 percent of AGI); they reduce earned taxable income in the
// maximum tax and bear the add-on minimum tax. The capital gain deduction of
// a sale after October 31, 1978 bears no add-on tax; every 1978 gain is such
// a sale here (its deduction is 60 percent), so the 1978 add-on tax falls on
// the other items only. From 1979: the excess itemized deductions of
// itemizers.
void preferences(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::pref] = 0;
  w.prfded = 0;
  w.prfddy = 0;
  w.addpref = 0;
  c[F::exded] = 0;
  if (w.lawyr <= 1978) {
    if (c[F::cded] > 0) {
      c[F::exded] = max(0.0, c[F::deduc] - c[F::edical] - w.casu - S(0.6f) * c[F::agi]);
      c[F::exded] = max(0.0, min(c[F::exded], S(0.4f) * c[F::agi]));
    }
    const double others =
        data[U::taxpref] + data[U::prefadj1] + data[U::prefadj2] + data[U::prefadj3] + c[F::exded];
    c[F::pref] = max(0.0, c[F::capded] + data[U::cgdist] * w.caprat + others);
    w.addpref = w.lawyr == 1977 ? c[F::pref] : max(0.0, others);
    return;
  }
  if (c[F::cded] <= 0) return;
  // The casualty losses left out are those deducted, after their floor.
  w.prfded = max(0.0, c[F::deduc] - c[F::edical] - w.casu - data[U::sttax]);
  w.prfddy = max(0.0, c[F::agi] - c[F::edical] - w.casu - data[U::sttax]);
  c[F::exded] = max(0.0, w.prfded - S(0.6f) * w.prfddy);
  c[F::pref] = max(0.0, data[U::preftot]);
}

// Maximum tax of 50 percent on earned taxable income (1977 to 1981).
void maximum_tax(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::etax] = -1;
  if (w.lawyr >= 1982) return;

  const t::MaxTaxRow& m = t::maxtax(w.lawyr);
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

  c[F::psinc] = max(0.0, data[U::part]) + c[F::earny] + data[U::pensions] + data[U::othpens] -
                data[U::invelect];
  if (c[F::agi] > 0) c[F::psinc] = twn(w.run, c[F::psinc], 0, c[F::agi]);
  if (w.sepret == 2) return;

  if (c[F::agi] == 0) {
    w.eratio = 1;
  } else {
    w.eratio = min(c[F::psinc] / c[F::agi], 1.0);
    if (w.eratio <= 0 || c[F::agi] <= 0) return;
  }
  // Earned taxable income includes the zero bracket, as the floors do. The
  // schedules of 1977 and 1978 exclude it, so their part of the tax is that
  // of earned taxable income less the zero bracket.
  c[F::eti] = c[F::taxy] * w.eratio - c[F::pref];
  w.etop = c[F::eti] - w.ebot;
  if (w.etop <= 0) return;

  if (w.lawyr <= 1978)
    schedule(w, max(0.0, c[F::eti] - c[F::zbr]), w.z, w.partax);
  else
    schedule(w, c[F::eti], w.z, w.partax);
  // 1981: the rate reduction credit of 1.25 percent is a share of the whole
  // tax, the maximum tax included.
  if (w.lawyr == 1981)
    c[F::etax] = S(0.9875f) * (0.5 * w.etop + c[F::eacc] + (w.regtx1 - w.partax));
  else
    c[F::etax] = 0.5 * w.etop + c[F::eacc] + (c[F::regtax] - w.partax);
}

// Income averaging: five times the tax on a fifth of the averageable income
// above 120 percent of the base-period income.
void averaging(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const double avgbase = data[U::avgbase];
  if (avgbase < 0) {
    c[F::avrtax] = -1;
    return;
  }
  const double base = w.lawyr <= 1978 ? c[F::taxinc] : c[F::taxy];
  c[F::avrinc] = base - S(0.3f) * avgbase;
  if (c[F::avrinc] <= 3000) {
    c[F::avrtax] = -1;
    return;
  }
  schedule(w, S(0.2f) * c[F::avrinc] + avgbase * S(0.3f), w.arate1, w.atax1);
  schedule(w, S(0.3f) * avgbase, w.arate2, w.atax2);
  if (w.lawyr == 1981) {
    w.atax1 = S(0.9875f) * w.atax1;
    w.atax2 = S(0.9875f) * w.atax2;
  }
  c[F::avrtax] = 4 * (w.atax1 - w.atax2) + w.atax1;
}

// The lowest of the regular tax and the alternative computations.
void choose_tax(Law79& w) {
  FedResult& c = w.c;
  c[F::altax] = c[F::regtax];
  c[F::calt] = 0;
  c[F::acgsav] = 0;
  if (c[F::acgtax] > 0) {
    c[F::altax] = min(c[F::acgtax], c[F::altax]);
    c[F::calt] = 1;
  }
  if (c[F::etax] > 0 && c[F::altax] > c[F::etax]) {
    c[F::altax] = c[F::etax];
    c[F::calt] = 2;
  }
  if (c[F::avrtax] > -1 && c[F::altax] > c[F::avrtax]) {
    c[F::altax] = c[F::avrtax];
    c[F::calt] = 4;
  }
  c[F::taxbc] = c[F::altax];
}

// Components of the alternative gains tax and of the maximum tax.
void mr_after_choice(Law79& w) {
  FedResult& c = w.c;
  if (w.lawyr <= 1981 && c[F::calt] == 1 && c[F::regtax] > c[F::acgtax] && c[F::pira] == 0)
    c[F::rate] = (0.5 * c[F::punemp] + (S(0.03f) * c[F::pdical] + 1 - 0.5 * c[F::pchar])) *
                 (w.acgrat * 100);

  c[F::xl39] = 0;
  c[F::xl40] = 0;
  if (c[F::calt] == 2 && c[F::agi] > 0) {
    const double agi = c[F::agi];
    c[F::xl39] = 1;
    c[F::xl40] = 100 * ((agi - c[F::psinc]) * (w.z - 0.5) * (agi - c[F::taxinc]) / (agi * agi) +
                        (0.5 + (c[F::regrat] - w.z)));
    // 1981: less the rate reduction credit of 1.25 percent.
    if (w.lawyr == 1981) c[F::xl40] = S(0.9875f) * c[F::xl40];
    if (c[F::pira] == 0)
      c[F::rate] = c[F::rdical] * c[F::pdical] + c[F::xl40] - 0.5 * c[F::pchar] * c[F::xl40];
    else if (c[F::pira] == 1)
      c[F::rate] = c[F::rira] + c[F::xl40];
  }
}

// Child and dependent care credit: 20 percent of expenses up to 2000 per
// child (two at most), and up to earnings: on a joint return up to the
// earnings of the spouse who earns less; from 1982 up to 2400 per child at a
// rate of 30 percent falling with income above 10000 to 20 percent. A
// married couple must file jointly (section 44A(f)(2)): no credit on a
// separate return.
void child_care(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  w.ncccr = w.sepret == 2 ? 0 : static_cast<int>(min(data[U::dep13], 2.0));
  w.chmax = w.ncccr * (w.lawyr <= 1981 ? S(2000.0f) : S(2400.0f));
  w.chwage = max(0.0, w.schedc + data[U::wages]);
  if (w.mstat == 2) w.chwage = min(w.chwage, lower_earnings(data));
  w.child = min({w.chmax, w.chwage, data[U::childcare]});
  w.chr = S(0.2f);
  if (w.lawyr >= 1982) w.chr = max(0.2, S(0.3f) - max((c[F::agi] - 10000) / 200000, 0.0));
  c[F::chcr] = w.child * w.chr;
}

void mr_child_care(Law79& w) {
  FedResult& c = w.c;
  if (w.child > 0) c[F::pchild] = 1;
  if (S(0.2f) < w.chr && w.chr < S(0.3f) && c[F::pchild] == 1) c[F::rchild] = w.child / 2000;
  // The credit grows with earnings while they limit the expenses.
  if (w.chmax > w.chwage && w.data[U::childcare] > w.chwage && c[F::pchild] == 1)
    c[F::rchild] = w.chr < S(0.3f) ? -(20 + c[F::rchild]) : -30;
}

// Credit for the elderly of taxpayers 65 or over: 15 percent of the initial
// amount less the social security benefits not taxed and half of income
// above the threshold.
void elderly(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  const ElderlyCredit e = credit_for_the_elderly(w.lawyr, static_cast<int>(data[U::nold]), w.nfile,
                                                 w.sepret, c[F::agi], data[U::gssi], c[F::ssagi]);
  c[F::exagi] = e.exagi;
  w.eldlim = e.credit;
  c[F::elder] = e.credit;
}

// General tax credit, 1977 and 1978 (section 42 as the Tax Reduction and
// Simplification Act of 1977 wrote it): the greater of 35 per exemption of
// the taxpayer (a dependent filer's own among them), his spouse and his
// dependents (not the exemptions for age or blindness) and 2 percent of the
// first 9000 of taxable income above the zero bracket amount; a separate
// return gets only the 35 per exemption. The law's taxable income of these
// years holds the zero bracket amount, which the credit leaves out: what is
// left is the program's taxable income (a dependent filer's unused zero
// bracket amount in it). The credit is at most the tax.
void general_credit(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::gencr] = 0;
  if (w.lawyr >= 1979) return;
  c[F::gencr] = 35 * (data[U::txp] + data[U::depfiler] + data[U::depx]);
  if (w.sepret == 1) c[F::gencr] = max(c[F::gencr], min(180.0, S(0.02f) * c[F::taxinc]));
  c[F::gencr] = min(c[F::gencr], c[F::taxbc]);
}

// Where 2 percent of taxable income sets the credit, a dollar of taxable
// income takes 2 points off the rate; none where a dependent filer's earnings
// set his unused zero bracket amount, which a further dollar earned lowers by
// as much, so that taxable income stays.
void mr_general_credit(Law79& w) {
  FedResult& c = w.c;
  if (w.lawyr >= 1979 || w.sepret == 2) return;
  if (w.add105 > 0 && c[F::earny] >= c[F::deducp]) return;
  const double share = S(0.02f) * c[F::taxinc];
  if (share < 180 && share > 35 * (w.data[U::txp] + w.data[U::depfiler] + w.data[U::depx]) &&
      c[F::gencr] < c[F::taxbc]) {
    c[F::pgen] = 1;
    c[F::rgen] = 2 * (1 - 0.5 * c[F::pchar]);
  }
}

// Political contributions credit: half of the contributions, capped.
void political(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  w.canlim = w.lawyr <= 1978 ? 25 : 50;
  if (w.mstat == 2) w.canlim = 2 * w.canlim;
  c[F::candid] = min(w.canlim, data[U::polcred] / 2);
  if (c[F::polcon] == 0) c[F::candid] = min(w.canlim, (data[U::polcred] + data[U::polded]) / 2);
}

// Sum of the nonrefundable credits (before their limitation to the tax).
void credits(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  w.invest = data[U::invest];
  w.jobs = data[U::jobs];
  w.energy = data[U::energy];
  if (w.lawyr <= 1983)
    c[F::credit] = c[F::gencr] + c[F::candid] + c[F::chcr] + c[F::elder] + data[U::win] +
                   w.energy + w.invest + data[U::forgn] + w.jobs + data[U::othcred];
  else
    c[F::credit] = c[F::elder] + c[F::chcr] + data[U::forgn] + w.energy + c[F::candid] +
                   data[U::othcred] + w.invest + w.jobs;
}

// The elderly credit component and the rate after credits (credit and taxbc
// before the limitation).
void mr_credits(Law79& w) {
  FedResult& c = w.c;
  if (c[F::taxbc] > c[F::credit] && w.eldlim > 0 && c[F::exagi] > 0 && c[F::rate] > 0) {
    c[F::pold] = 1;
    c[F::rold] = c[F::pdisab] > 0 ? 15.000000953674316 : 7.500000476837158;
  }
  c[F::rate] = c[F::rold] + c[F::rate] + c[F::rchild] - c[F::rgen];
  if (c[F::credit] >= c[F::taxbc]) c[F::rate] = 0;
}

// The credits are limited to the tax.
void credit_limit(Law79& w) {
  FedResult& c = w.c;
  w.crdnoa = min(c[F::credit], c[F::taxbc]);
  c[F::credit] = min(c[F::credit], c[F::taxbc]);
  c[F::tax] = c[F::taxbc] - c[F::credit];
  w.taxaft = c[F::tax];
}

// Earned income credit of a unit with a qualifying child (counted as from
// 1987): a share of earnings up to a maximum, reduced as income exceeds the
// phase-out start.
void earned_income_credit(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::earncr] = 0;
  const t::EicRow79& p = t::eic(w.lawyr);
  w.crmax = p.crmax;
  w.ymax = p.ymax;
  w.rtbase = p.rtbase;
  w.rtless = p.rtless;
  w.amax = p.amax;
  const double m = max(c[F::agi], c[F::earny]);
  if (m <= w.amax) {
    c[F::earncr] = min(w.crmax, c[F::earny] * w.rtbase);
    if (m > w.ymax) c[F::earncr] = max(0.0, c[F::earncr] - (m - w.ymax) * w.rtless);
  }
  w.ncr = c[F::earncr] < w.crmax ? 1 : 0;
  if (w.sepret == 2 || eic_children(data, w.lawyr) < 1 || data[U::depfiler] > 0 ||
      data[U::eicelig] < 0 || data[U::eicelig2] < 0)
    c[F::earncr] = 0;
  c[F::earncr] = max(c[F::earncr], 0.0);
}

void mr_earned_income_credit(Law79& w) {
  FedResult& c = w.c;
  double reic = 0;
  if (0 < c[F::earncr] && c[F::earncr] < w.crmax) {
    reic = -w.rtbase;
    c[F::peic] = 1;
    if (c[F::agi] > w.ymax || c[F::earny] > w.ymax) {
      reic = w.rtless - w.rtbase;
      if (c[F::agi] > c[F::earny])
        reic = (0.5 * c[F::punemp] + (1 + 0.5 * c[F::pssa])) * (w.rtless - w.rtbase);
    }
  }
  c[F::reic] = 100 * reic;
  if (c[F::taxbc] > c[F::credit])
    c[F::rate] = c[F::reic] + c[F::rate];
  else
    c[F::rate] = c[F::reic];
}

// The add-on minimum tax on the preferences prefs reduces the rate when its
// offset grows with the tax.
void mr_addon(Law79& w, double prefs) {
  FedResult& c = w.c;
  if (c[F::addmin] > 0 && prefs > c[F::offset] && c[F::offset] > 10000 / w.sepret)
    c[F::rate] = S(0.925f) * c[F::rate];
}

// The zero bracket amount that the alternative minimum tax income of 1979 to
// 1982 takes off (section 55(b)): that of an itemizer, whose itemized
// deductions are the excess and the zero bracket amount it covers; a return
// that does not itemize takes none off, the zero bracket amount being no
// deduction.
double amt_zero_bracket(const Law79& w) { return w.c[F::cded] > 0 ? w.c[F::zbr] : 0.0; }

// Offset and credits in excess of tax of the add-on minimum tax (1977-1982).
void addon_offset(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::offset] = max(0.5 * (c[F::tax] + data[U::xtratax] + data[U::othcred] + data[U::irapen]),
                     S(10000.0f) / w.sepret);
  const double excess = c[F::candid] + c[F::chcr] + c[F::elder] + w.energy - c[F::taxbc];
  w.credm = excess >= 0 ? excess : 0;
}

// 1977 to 1981: add-on minimum tax of 15 percent on preferences above the
// offset: in 1977 and 1978 on the preference items of the return, from 1979
// on those given (slot taxpref, with its switch); from 1979 the alternative
// minimum tax of 10, 20 and 25 percent on income less the deductions (an
// itemizer's itemized deductions, all of them, and the exemptions) with the
// capital gains deduction (of the gains and the distributions) and the
// adjusted itemized deductions added back.
void minimum_taxes_77(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  addon_offset(w);
  const double prefs = w.lawyr <= 1978 ? w.addpref : data[U::taxpref];
  if (w.lawyr <= 1978 || data[U::addminsw] > 0)
    c[F::addmin] = max(0.0, S(0.15f) * (prefs - c[F::offset]) - w.credm);
  mr_addon(w, prefs);
  if (w.lawyr <= 1978) {
    c[F::tax] = c[F::tax] + c[F::addmin];
    return;
  }
  const double sepret = w.sepret;
  c[F::alminy] = data[U::cgdist] * w.caprat + c[F::capded] +
                 (c[F::agi] - c[F::amex] - c[F::excess] - amt_zero_bracket(w)) + data[U::prfded] +
                 c[F::exded];
  c[F::almtax] = S(0.05f) * max(c[F::alminy] - S(100000.0f) / sepret, 0.0) +
                 (S(0.1f) * max(c[F::alminy] - S(60000.0f) / sepret, 0.0) +
                  S(0.1f) * max(c[F::alminy] - S(20000.0f) / sepret, 0.0));
  c[F::almtax] = max(0.0, c[F::almtax] - data[U::xtratax] - c[F::addmin] - c[F::tax]);
  c[F::almtax] = max(0.0, c[F::almtax] - data[U::forgn]);
  c[F::tax] = c[F::almtax] + c[F::tax] + c[F::addmin];

  // AMT rate; it falls where the charitable limit or the medical floor of a
  // non-itemizer without taxable income moves with income.
  if (c[F::almtax] > 0) {
    const double alminy = c[F::alminy];
    if (alminy > 20000 / w.sepret) c[F::almrat] = 0.1;
    if (alminy > 60000 / w.sepret) c[F::almrat] = 0.2;
    if (alminy > 100000 / w.sepret) c[F::almrat] = 0.25;
  }
  w.rach = w.raed = w.raira = 0;
  const double almrat = c[F::almrat];
  const bool no_itemized_no_taxinc = c[F::cded] < 1 && c[F::taxinc] == 0;
  if (no_itemized_no_taxinc &&
      ((c[F::asset] > 0 && data[U::noncash] + data[U::noncash2] > c[F::asset]) ||
       (data[U::cash] > 0.5 * c[F::agi] && c[F::agi] > 0)))
    w.rach = -0.5 * almrat;
  if (c[F::pdical] == 1 && no_itemized_no_taxinc)
    w.raed = data[U::meddrug] > S(0.01f) * w.agix ? S(0.04f) * almrat : S(0.03f) * almrat;
  c[F::almrat] = c[F::almrat] + w.rach + w.raed + w.raira;
}

// 1982: add-on minimum tax less the preference amount's share, and the
// alternative minimum tax of 10 and 20 percent.
void minimum_taxes_82(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  addon_offset(w);
  if (data[U::addminsw] > 0) {
    c[F::addmin] = max(0.0, S(0.15f) * (data[U::taxpref] - c[F::offset]));
    c[F::addmin] = max(0.0, c[F::addmin] - min(S(0.15f) * data[U::prfded], c[F::addmin]));
    c[F::addmin] = max(0.0, c[F::addmin] - w.credm);
  }
  mr_addon(w, data[U::taxpref]);
  c[F::tax] = c[F::addmin] + c[F::tax];

  const double sepret = w.sepret;
  c[F::alminy] =
      c[F::agi] - c[F::excess] - amt_zero_bracket(w) - c[F::amex] + c[F::capded] + c[F::exded];
  c[F::almtax] = S(0.1f) * max(c[F::alminy] - S(60000.0f) / sepret, 0.0) +
                 S(0.1f) * max(c[F::alminy] - S(20000.0f) / sepret, 0.0);
  c[F::almtax] = max(0.0, c[F::almtax] - w.taxaft - c[F::addmin] - data[U::xtratax]);
  c[F::tax] = c[F::almtax] + c[F::tax];

  // AMT rate: a dollar more of income is a dollar more of AMT income, less
  // what it adds to an itemizer's deductions (the charitable limit grows,
  // the medical floor takes some off) and plus what it adds to his adjusted
  // itemized deductions.
  w.almr = 0;
  if (c[F::almtax] > 0) {
    if (c[F::alminy] > 20000 / w.sepret) w.almr = S(0.1f);
    if (c[F::alminy] > 60000 / w.sepret) w.almr = S(0.2f);
  }
  w.pexc = c[F::excess] > 0 ? 1 : 0;
  w.pexded = (c[F::exded] > 0 && w.prfddy > 0) ? 1 : 0;
  const double pchar = c[F::pchar], pdical = c[F::pdical];
  c[F::almrat] = ((0.5 * pchar - S(0.6f) * (S(0.03f) * pdical + 1)) * w.pexded +
                  (1 - (0.5 * pchar - S(0.03f) * pdical) * w.pexc)) *
                 w.almr;
}

// 1983 to 1986: alternative minimum tax of 20 percent above an exemption.
void minimum_taxes_83(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::offset] = (w.mstat == 1 || w.mstat == 4 || w.mstat == 7) ? 30000 : S(40000.0f) / w.sepret;
  // The alternative tax itemized deductions of an itemizer: medical expenses
  // above 10 percent of AGI, charitable gifts, casualty losses and qualified
  // housing interest (the mortgage interest); not taxes nor the other
  // itemized deductions.
  if (c[F::cded] > 0) {
    w.prfded = max(0.0, c[F::edical] - S(0.05f) * w.agix) + c[F::char_] + w.casu +
               data[U::mortgage] + data[U::prfded];
  } else {
    w.prfded = data[U::prfded];
    if (w.lawyr == 1986) w.prfded = w.prfded + w.charni;
  }
  // The preferences: the capital gain deduction (with the share of the
  // capital gain distributions left out of income) and the items given. A net
  // capital loss has no deduction; the part of it not allowed against income
  // is not allowed against the alternative tax income either.
  const double cgpref = max(0.0, data[U::cgdist]) * w.caprat;
  c[F::pref] = cgpref + c[F::capded] + data[U::taxpref];
  c[F::alminy] = max(0.0, c[F::agi] - w.prfded + c[F::pref]);
  c[F::almtax] = max(0.0, c[F::alminy] - c[F::offset]) * S(0.2f);

  // AMT rate; none for a non-itemizer with a zero bracket.
  if (c[F::almtax] > 0) c[F::almrat] = 0.2;
  if (c[F::cded] < 1 && c[F::zbr] > 0) c[F::almrat] = 0;

  if (c[F::almtax] - data[U::forgn] > c[F::tax] && c[F::almtax] > 0)
    c[F::tax] = c[F::almtax] - min(c[F::almtax], data[U::forgn]);
  c[F::almtax] = max(0.0, c[F::tax] - w.taxaft);
}

void minimum_taxes(Law79& w) {
  FedResult& c = w.c;
  c[F::almtax] = 0;
  c[F::almrat] = 0;
  c[F::addmin] = 0;
  if (w.lawyr <= 1981)
    minimum_taxes_77(w);
  else if (w.lawyr == 1982)
    minimum_taxes_82(w);
  else
    minimum_taxes_83(w);
}

// Where the alternative minimum tax is paid, its rate is the marginal rate.
void mr_after_amt(Law79& w) {
  const TaxUnit& data = w.data;
  FedResult& c = w.c;
  c[F::palm] = c[F::almtax] > 0 ? 1 : 0;
  if (c[F::palm] != 1) return;

  c[F::ralm] = c[F::almrat] * (0.5 * c[F::pssa] + 1) * 100;
  if (c[F::pssa] + c[F::punemp] <= 0 && c[F::pira] > 0 && c[F::pdical] + c[F::pchar] <= 0 &&
      c[F::cded] > 0)
    c[F::ralm] = 0;
  c[F::rate] = c[F::reic] + c[F::ralm];

  const double agi = c[F::agi];
  if (c[F::cded] > 0 && c[F::char_] > 0 && agi > 0 && w.lawyr != 1982) {
    const double noncash = data[U::noncash] + data[U::noncash2];
    if (data[U::cash] > 0.5 * agi) c[F::rate] = 0.5 * c[F::rate];
    if (data[U::cash] < 0.5 * agi &&
        (noncash > 0.5 * agi || (noncash > w.unchar && w.unchar > 0)))
      c[F::rate] = 0.5 * c[F::rate];
  }

  if (c[F::cded] > 0 && c[F::pdical] > 0 && agi > 0) {
    const double floor = S(0.01f) * w.agix;
    const double below = w.lawyr >= 1983 ? S(1.05f) : S(1.03f);
    const double above = w.lawyr >= 1983 ? S(1.06f) : S(1.04f);
    if (data[U::meddrug] < floor) c[F::rate] = below * c[F::rate];
    if (data[U::meddrug] > floor) c[F::rate] = above * c[F::rate];
  }
  if (c[F::pira] > 0) c[F::rate] = c[F::reic];
  if (c[F::punemp] > 0 && agi > 0) c[F::rate] = 1.5 * c[F::ralm];
}

// The earned income credit is refundable: the whole of it comes off the tax.
void final_tax(Law79& w) {
  FedResult& c = w.c;
  c[F::eitc] = c[F::earncr];
  if (c[F::eitc] > c[F::tax]) c[F::eitc] = c[F::tax] > 0 ? c[F::tax] : 0;
  c[F::taxsoi] = w.taxaft - c[F::eitc];
  c[F::taxnoa] = c[F::taxbc] - w.crdnoa - c[F::earncr];
  c[F::tax] = c[F::tax] - c[F::earncr];
  c[F::pretax] = max({c[F::regtax], c[F::altax], c[F::almtax], c[F::avrtax],
                      c[F::eitc] + c[F::tax] + c[F::credit]});
}

void mr_end(Law79& w) {
  FedResult& c = w.c;
  if (c[F::palm] == 1) c[F::ralm] = c[F::ralm] - c[F::rgrate];
}

}  // namespace

void law79(Run& run, TaxUnit& data, int lawyr) {
  Law79 w{run, data, run.comnew, lawyr};

  start(w);
  dividends_interest(w);
  capital_gains(w);
  retirement(w);
  income_agi(w);
  unemployment(w);
  social_security(w);
  itemized(w);
  zero_bracket(w);
  deduction_choice(w);
  exemptions_taxable(w);
  regular_tax(w);
  mr_after_regular(w);

  alternative_gains(w);
  preferences(w);
  maximum_tax(w);
  averaging(w);
  choose_tax(w);
  mr_after_choice(w);
  child_care(w);
  mr_child_care(w);
  elderly(w);
  general_credit(w);
  mr_general_credit(w);
  political(w);
  credits(w);
  mr_credits(w);
  credit_limit(w);
  earned_income_credit(w);
  mr_earned_income_credit(w);
  minimum_taxes(w);
  mr_after_amt(w);
  final_tax(w);
  mr_end(w);
}

}  // namespace vorpel
