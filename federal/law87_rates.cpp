// Federal income tax 1987 to 2023: the marginal-rate decomposition of the
// regular tax, the deductions, the credits and the alternative minimum tax.
//
// For each provision whose phase-in or phase-out makes the tax move faster or
// slower than the schedule rate, a flag (p...) says the unit is inside that
// range and a piece (r..., in percent) gives the provision's contribution.
// The pieces are multiples of the schedule rate rgrate or of dagidw, the
// change of AGI per dollar of wages, and they are summed into rate. The
// pieces of the credits and the refundable credits are set with the credits.

#include <algorithm>
#include <cmath>

#include "core/arith.h"
#include "federal/law87_state.h"

namespace vorpel::l87 {

using std::max;
using std::min;

// The single-precision product 0.8s x 0.3s: the 30 percent charity limit seen
// through the 80 percent cap of the overall limitation.
constexpr double kPded30 = 0.24000000953674316;

// Marginal pieces of the exemption phase-out, the overall limitation and the
// floors of the itemized deductions, after the regular tax.
void deduction_rates(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;
  const double rgrate = c[F::rgrate];
  const double dagidw = c[F::dagidw];
  const bool itemizer = c[F::cded] > 0;

  // Exemption phase-out: 2 percent of the exemptions per 2500 (1250
  // separately) of AGI.
  c[F::rexem] = 0;
  if (c[F::pexem] == 1)
    c[F::rexem] = rgrate * dagidw * S(0.02f) * w.exema * w.xmp / (2500.0 / w.sepret);

  // Overall limitation of itemized deductions: 3 percent of AGI, or, when the
  // 80 percent cap binds, the charity that the cap lets through.
  c[F::rded] = 0;
  w.pded1 = 0;
  w.pded2 = 0;
  if (c[F::pded] == 1 && itemizer) {
    c[F::rded] = S(0.03f) * rgrate;
    if (c[F::dedphs] == w.dlim2) {
      if (w.pchar2 == 1) {
        c[F::rded] = kPded30 * rgrate;
        w.pded1 = 1;
      }
      if (w.pchar1 == 1) {
        c[F::rded] = S(0.4f) * rgrate;
        w.pded2 = 1;
      }
    }
  }

  // The limitation and the phase-out were cut to two thirds in 2006 and
  // 2007, to one third in 2008 and 2009, and suspended in 2010.
  if (lawyr == 2006 || lawyr == 2007) {
    c[F::rded] = c[F::rded] * S(0.66f);
    c[F::rexem] = c[F::rexem] * S(0.66f);
  } else if (lawyr == 2008 || lawyr == 2009) {
    c[F::rded] = c[F::rded] * S(0.33f);
    c[F::rexem] = c[F::rexem] * S(0.33f);
  } else if (lawyr == 2010) {
    c[F::rded] = 0;
    c[F::rexem] = 0;
  }

  // Casualty floor of 10 percent of AGI.
  c[F::pcasu] = 0;
  c[F::rcasu] = 0;
  if (d[U::casu] - 100 > S(0.1f) * w.agix && itemizer) {
    c[F::pcasu] = 1;
    c[F::rcasu] = S(0.1f) * rgrate * dagidw;
  }

  // Medical floor, taken at 7.5 percent of AGI in every year.
  c[F::pdical] = 0;
  c[F::rdical] = 0;
  if (d[U::meddrug] + d[U::medins] + d[U::medexp] > S(0.075f) * w.agix && itemizer) {
    c[F::pdical] = 1;
    c[F::rdical] = S(0.075f) * rgrate * dagidw;
  }

  // Charity limits: half of AGI for cash, 30 percent for property.
  c[F::rchar] = 0;
  if (itemizer) {
    if (w.pchar1 == 1)
      c[F::rchar] = 0.5 * rgrate * dagidw;
    else if (w.pchar2 == 1)
      c[F::rchar] = S(0.3f) * rgrate * dagidw;
  }

  // Miscellaneous floor of 2 percent of AGI.
  c[F::rmisc] = 0;
  if (itemizer && c[F::pmisc] == 1) c[F::rmisc] = S(0.02f) * rgrate * dagidw;

  // Disability exclusion lost dollar for dollar.
  c[F::rdisab] = 0;
  if (c[F::pdisab] == 1) c[F::rdisab] = rgrate;

  // Change of itemized deductions per dollar of wages.
  w.ddeddw = 0;
  if (itemizer)
    w.ddeddw = dagidw * (S(0.4f) * w.pded2 + S(0.02f) * c[F::pmisc] + S(0.075f) * c[F::pdical] +
                         S(0.1f) * c[F::pcasu] - 0.5 * w.pchar1 - S(0.3f) * w.pchar2 +
                         S(0.03f) * c[F::pded] + kPded30 * w.pded1);
}

// Marginal pieces of benefits, elderly credit, rental loss and IRA, their sum
// into rate, and the alternative minimum tax piece.
void credit_rates(const Law87Ctx& x, Law87Work& w) {
  const TaxUnit& d = x.data;
  FedResult& c = x.c;
  const int lawyr = x.lawyr;
  const double rgrate = c[F::rgrate];
  const double dagidw = c[F::dagidw];
  const double reic = c[F::reic];
  const bool eic_piece = c[F::peic] > 0;

  // Taxation of social security benefits: 85 or 50 cents of benefits per
  // dollar of income; inside the earned income credit's phase-in the credit
  // piece is carried through.
  c[F::rssa] = 0;
  if (c[F::pssa] == 1) {
    if (lawyr > 1993 && eic_piece) {
      if (reic != w.rtbs) {
        if (w.pssa1 == 1)
          c[F::rssa] = S(0.85f) * rgrate;
        else if (w.pssa2 == 1)
          c[F::rssa] = 0.5 * rgrate;
      } else {
        if (w.pssa1 == 1)
          c[F::rssa] = S(0.85f) * (rgrate - reic) + reic;
        else if (w.pssa2 == 1)
          c[F::rssa] = 0.5 * (rgrate - reic) + reic;
      }
    } else {
      c[F::rssa] = 0.5 * rgrate;
    }
  }

  // Credit for the elderly: 15 percent of half of each dollar of AGI.
  c[F::pold] = 0;
  c[F::rold] = 0;
  if (c[F::exagi] > 0 && c[F::elder] > 0) {
    c[F::pold] = 1;
    c[F::rold] = max(0.0, S(0.15f) * dagidw * (50 - c[F::rssa]));
  }

  // Rental loss allowance: 50 cents of allowance per dollar of AGI.
  c[F::rrent] = 0;
  if (c[F::prent] == 1)
    c[F::rrent] = std::fabs(max(d[U::rent], -25000.0 / w.sepret)) / (50000.0 / w.sepret) *
                      (rgrate - reic) +
                  reic;

  // IRA phase-out over the range.
  c[F::pira] = 0;
  c[F::rira] = 0;
  if (w.agira > w.phaira && d[U::iracont] > 0 && c[F::ira] > 0) {
    c[F::pira] = 1;
    c[F::rira] = min(w.iramax, d[U::iracont]) / w.range * rgrate;
    if (eic_piece && reic != w.rtbs)
      c[F::rira] = min(w.iramax, d[U::iracont]) / w.range * (rgrate - reic) + reic;
  }
  if (x.ext(ext::norntira) > 0) {
    c[F::pira] = 0;
    c[F::rira] = 0;
  }

  // Sum of the pieces other than the earned income credit, the AMT and the
  // child credit.
  w.rrate = 100 * (c[F::rxmp] + c[F::rsave]) + c[F::rdical] + c[F::rira] + c[F::rssa] +
            c[F::rrent] + c[F::rchild] + c[F::rold] + c[F::rdisab] + rgrate + c[F::rded] +
            c[F::rexem] - c[F::rchar] + c[F::rcasu] + c[F::rmisc] + c[F::redu];
  c[F::rate] = reic + w.rrate + c[F::rcht];

  // Alternative minimum tax: the AMT rate on each dollar of AMT income in
  // place of the regular pieces.
  c[F::palm] = 0;
  c[F::ralm] = 0;
  if (c[F::almtax] > 0 && d[U::depfiler] != 1) {
    // Inside the exemption phase-out each dollar adds 1.25 dollars.
    c[F::coeff] = 1;
    if (c[F::exclnt] > 0 && w.phaout > 0) c[F::coeff] = 1.25;
    const double coeff = c[F::coeff];

    // Gains beyond AMT income: no ordinary AMT rate.
    if (lawyr >= 1997 && c[F::ltg] > c[F::alminc]) c[F::almrat] = 0;
    const double almrat = c[F::almrat];
    double ralm = almrat * coeff * 100 * dagidw;

    if (c[F::cded] > 0) {
      // Itemizers: the deductions that move with AGI, less the miscellaneous
      // floor (no deduction for the AMT) and less the overall limitation,
      // which does not apply in the AMT.
      ralm = (dagidw + w.ddeddw - S(0.02f) * c[F::pmisc] * dagidw -
              dagidw * (S(0.4f) * w.pded2 + S(0.03f) * c[F::pded] + kPded30 * w.pded1)) *
             almrat * 100 * coeff;
      // The AMT medical floor is 10 percent, the regular one 7.5.
      if (c[F::pdical] == 1) {
        if (c[F::edical] > S(0.025f) * w.agix)
          ralm += S(0.025f) * coeff * dagidw * 100 * almrat;
        else
          ralm -= S(0.075f) * coeff * dagidw * 100 * almrat;
      }
    }

    if (c[F::credit] > c[F::taxbca])
      ralm -= rgrate * (dagidw - 0.5 * w.pchar1 - S(0.3f) * w.pchar2) + c[F::rded] +
              c[F::rmisc] + c[F::rexem];

    // Gains beyond AMT income: the AMT gain rate of the top part.
    if (lawyr >= 1997 && c[F::ltg] > c[F::alminc] + 100) {
      if (c[F::amtr25] > 0)
        ralm = 0.25 * coeff * 100 * dagidw;
      else if (c[F::amtr15] > 0)
        ralm = coeff * w.cgrate * 100 * dagidw;
      else if (c[F::amtr5] > 0)
        ralm = coeff * w.cgrat1 * 100 * dagidw;
    }

    // No tentative minimum tax: only the credits move.
    if (lawyr >= 1998 && w.tamt == 0) ralm = c[F::rchild] + c[F::rcht] + c[F::rold];

    if (w.pchar1 == 1 && rgrate == 0) ralm = ralm * (1 - 0.5 * w.pchar1);

    // The AMT piece is what the AMT adds beyond the regular pieces.
    ralm -= w.rrate;
    c[F::ralm] = ralm;
    if (ralm > 0) c[F::palm] = 1;
    c[F::rate] = reic + ralm + c[F::rcht] + w.rrate;
  }
}

}  // namespace vorpel::l87
