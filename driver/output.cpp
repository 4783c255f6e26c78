#include "driver/output.h"

namespace vorpel {

// The output records are not written yet, and neither is their header.
void write_column_header(Run&, int) {}

}  // namespace vorpel
