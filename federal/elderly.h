#pragma once
// The credit for the elderly of a taxpayer 65 or over, law years 1976 to
// 2023; the calculators of 1976, of 1977 to 1986 and from 1987 share it.

namespace vorpel {

struct ElderlyCredit {
  double exagi = 0;    // AGI above the threshold, at least 0
  double initial = 0;  // the initial amount
  double credit = 0;   // the credit, before its limitation to the tax
};

// 15 percent of the initial amount less the social security benefits that
// are not taxed (gssi less the taxed part ssagi) and less half of the AGI above the threshold of
// 7500, 10000 on a joint return and 5000 on a separate one (nfile 2 is the
// joint schedule, sepret 2 a separate return). The initial amount is 5000, or
// 7500 for a couple both 65 or over, 3750 on a separate return; in 1976 to
// 1983 half of it. nold taxpayers are 65 or over; none, no credit (exagi is
// computed all the same).
ElderlyCredit credit_for_the_elderly(int lawyr, int nold, int nfile, int sepret, double agi,
                                     double gssi, double ssagi);

}  // namespace vorpel
