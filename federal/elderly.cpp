/*
 * Computes the elderly credit from the age count, filing schedule and income, returning the excess
 * AGI, initial amount and credit.
 */
#include "federal/elderly.h"

#include <algorithm>

#include "core/arith.h"

namespace vorpel {

ElderlyCredit credit_for_the_elderly(int lawyr, int nold, int nfile, int sepret, double agi,
                                     double gssi, double ssagi) {
  ElderlyCredit e;
  // Set before the age check so exagi is filled even with no credit; separate returns use 10000/2
  // = 5000.
  e.exagi = std::max(0.0, nfile == 2 ? agi - 10000 / sepret : agi - 7500);
  if (nold <= 0) return e;
  e.initial = sepret == 2 ? 3750 : nfile == 2 && nold >= 2 ? 7500 : 5000;
  if (lawyr <= 1983) e.initial = 0.5 * e.initial;
  e.credit = std::max(0.0, e.initial - (0.5 * e.exagi + gssi - ssagi)) * S(0.15f);
  return e;
}

}  // namespace vorpel
