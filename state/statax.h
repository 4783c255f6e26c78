#pragma once
#include "core/run.h"

namespace vorpel {

// The state dispatcher: the state income tax of the state code in data under
// state law year lawyr, stored (re-inflated) in comnew's statax slot; fills
// run.calc. lawyr is rewritten only for the query value -99 (last coded
// year). The federal result record is otherwise left exactly as it was: a
// state routine that recalculates federal amounts cannot change it.
void statax(Run& run, const TaxUnit& data, int& lawyr, FedResult& comnew);

// Estimated general sales tax of the unit in dollars of lawyr.
double saletx(Run& run, const TaxUnit& data, int lawyr);

}  // namespace vorpel
