#pragma once
#include "core/run.h"

namespace vorpel {

// The numbered diagnostic file `unit` (0..99), written on request only, in
// the working directory as vorpel-diag-UNIT.txt; opened on first use. Null in
// the web modes and when the file cannot be created.
Out* diag_file(Run& run, int unit);

}  // namespace vorpel
