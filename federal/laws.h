#pragma once
#include "core/run.h"

namespace vorpel {

// The federal income tax calculators of the three law eras. Each reads the
// tax-unit record data and writes its results into run.comnew.
void law60(Run& run, TaxUnit& data, int lawyr);  // law years 1960 to 1976
void law79(Run& run, TaxUnit& data, int lawyr);  // law years 1977 to 1986
void law87(Run& run, TaxUnit& data, int lawyr);  // law years 1987 to 2023

}  // namespace vorpel
