#pragma once
#include "core/run.h"

namespace vorpel {

// The column header of the output records, written once before the first
// output record, decided by the first record's output level (levels 0 and 2
// have one, the others none).
void write_column_header(Run& run, int idtl);

}  // namespace vorpel
