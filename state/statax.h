#pragma once
#include <array>

#include "core/run.h"
#include "state/framework.h"

namespace vorpel {

// The last state law year coded; a later year is run under its law on
// amounts deflated by the price index, and the tax re-inflated.
inline constexpr int kLastStateLaw = 2021;

// The factor that carries an amount of the state law year `law` into the
// dollars of the last coded law: the price index of the year over that of
// kLastStateLaw; 1 for a coded year.
double state_deflation(int law);

// Whether the state calculation under way is of a year after the last coded
// law, run under it. A rule the law limited to the years 2020 and 2021 (an
// exclusion of the benefits of those years, a federal term of 2021 alone) is
// not carried into such a year.
inline bool later_than_coded_law(const Run& run) { return run.state_law_asked > kLastStateLaw; }

// The state law year of a state calculation whose law year is lawyr (the
// record's year plus the offset of the switch stlawoff): the year the switch
// stlawyr forces, else lawyr (a year after kLastStateLaw is run under that
// law on deflated amounts); 0 when no state law is coded for it (before 1977,
// or after the last year of the price index): the state tax is then 0.
int state_law_year(int lawyr, const Psubr& psubr);

// The state dispatcher: the state income tax of the state code in data under
// state law year lawyr, stored (re-inflated) in comnew's statax slot; fills
// run.calc. lawyr is rewritten only for the query value -99 (last coded
// year). The federal result record is otherwise left exactly as it was.
void statax(Run& run, const TaxUnit& data, int& lawyr, FedResult& comnew);

// The same with the routines of the state codes given (tests).
void statax(Run& run, const TaxUnit& data, int& lawyr, FedResult& comnew,
            const std::array<StateRoutine, 52>& routines);

// Estimated general sales tax of the unit in dollars of lawyr.
double saletx(Run& run, const TaxUnit& data, int lawyr);

}  // namespace vorpel
