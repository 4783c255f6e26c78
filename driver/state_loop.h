#pragma once
#include "core/run.h"
#include "driver/calc.h"

namespace vorpel {

// What the record loop hands to the state loop for one validated record.
struct RecordRun {
  std::array<double, 38> x{};  // the input record, its 38 variables in order
  int lawyr = 0;       // federal law year
  double state = 0;    // the record's state code (0 in the business-income mode)
  double fica = 0;     // payroll tax of the record
  double ficar = 0;    // payroll marginal rate, percent
};

// The state codes a record's state code asks for, first to last: its own;
// all 51 codes for -1; codes 1 to 10 for -3.
struct StateRange {
  int first, last;
};
StateRange state_range(double state);

// Runs the calculation for every state the record asks for (its own code;
// all 51 codes for -1; codes 1 to 10 for -3), computes the federal and state
// marginal rates by raising the slot run.mtr of run.data, and writes one
// output record per state. run.mtr and run.idtl are the record's.
void state_loop(Run& run, const Calculators& calc, const RecordRun& rec);

}  // namespace vorpel
