#pragma once
#include <span>

#include "core/run.h"

namespace vorpel {

// The labelled full-detail text of output level 5. x holds the 38 input
// variables in their order (x[0] is the identifier).

// The banner and the marginal-rate line, written before the validation tests.
void write_detail_banner(Run& run, int mtr);

// The echo of the input record, written after the validation messages.
void write_detail_echo(Run& run, std::span<const double, 38> x, const TaxUnit& data,
                       bool business_mode);

// The calculation text of one state: the base run (run.d, run.t) beside the
// last raised run (run.comnew, run.calc).
void write_detail_calc(Run& run, int mtr, std::span<const double, 38> x, double fold,
                       double sold, double fica, double frate, double srate, double ficar,
                       const TaxUnit& data);

}  // namespace vorpel
