#pragma once
#include "core/run.h"

namespace vorpel {

// Diagnostic dump of one federal calculation to diagnostic file 15 (nothing
// in the web modes): slots 1 to 190 of the tax-unit record d, slots 1 to 190
// of run.comnew and the twelve amounts of the state result block run.calc,
// each truncated toward zero to a whole number and right-aligned in a fixed
// grid (a number too wide for its field is a row of asterisks). Appends to
// the file; changes nothing else.
void prntdc(Run& run, const TaxUnit& d);

// One whole number in a field of width characters: v truncated toward zero,
// right-aligned; asterisks when it needs more characters than the field.
// Writes width characters and a terminating NUL (field holds width + 1).
void format_whole(double v, int width, char* field);

}  // namespace vorpel
