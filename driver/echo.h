#pragma once
#include "core/run.h"

namespace vorpel {

struct Driver;

// The banner that opens the full-detail text, with the line naming the item
// of the marginal rates (code mtr).
void fulldet_banner(Run& run, int mtr);

// The echo of the input record in the full-detail text.
void fulldet_echo(Run& run, const Driver& drv);

}  // namespace vorpel
