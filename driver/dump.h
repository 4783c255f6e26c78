#pragma once
#include "core/out.h"
#include "core/run.h"

namespace vorpel {

// Writes n values in lines of per_line, each right-aligned in width characters
// with two decimals (asterisks when a value does not fit).
void write_fixed_rows(Out& o, const double* v, int n, int per_line, int width);

// The record dump: slots 1..210 of data in 21 lines of ten, three empty lines,
// slots 1..180 of comnew in 18 lines of ten, four empty lines.
void write_record_dump(Out& o, const TaxUnit& data, const FedResult& comnew, int width);

// The twelve members of a state block in two lines of six values.
void write_state_block(Out& o, const StateBlock& s, int width);

// The twelve members in their order.
std::array<double, 12> state_members(const StateBlock& s);

}  // namespace vorpel
