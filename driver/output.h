#pragma once
#include <span>

#include "core/run.h"

namespace vorpel {

// The column header of output level 0 (9 columns) or 2 (45 columns); other
// levels have none.
void write_column_header(Run& run, int idtl);

// One output record of the current state at output level idtl, from the base
// copies run.d and run.t and the amounts given; x is the input record (its 38
// variables in order).
void out(Run& run, int mtr, int idtl, std::span<const double, 38> x, double fold, double sold, double fica,
         double frate, double srate, double ficar, const TaxUnit& data);

}  // namespace vorpel
