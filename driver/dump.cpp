/*
 * Dumps numbers in fixed-width rows: a record's input and result slots, ten per line, and a state
 * block's twelve values, six per line.
 */
#include "driver/dump.h"

#include "driver/format.h"

namespace vorpel {

void write_fixed_rows(Out& o, const double* v, int n, int per_line, int width) {
  for (int i = 0; i < n; ++i) {
    write_fw2(o, v[i], width);
    // A newline closes every per_line-th value and the last one; n = 12 with per_line = 6 breaks
    // after values 6 and 12.
    if ((i + 1) % per_line == 0 || i + 1 == n) o.put('\n');
  }
}

void write_record_dump(Out& o, const TaxUnit& data, const FedResult& comnew, int width) {
  double v[210];
  for (int i = 1; i <= 210; ++i) v[i - 1] = data.at(i);
  write_fixed_rows(o, v, 210, 10, width);
  o.write("\n\n\n");
  for (int i = 1; i <= 180; ++i) v[i - 1] = comnew.at(i);
  write_fixed_rows(o, v, 180, 10, width);
  o.write("\n\n\n\n");
}

std::array<double, 12> state_members(const StateBlock& s) {
  return {s.hy, s.rent, s.agi, s.exemp, s.stded, s.xitded,
          s.taxinc, s.pcred, s.chcr, s.earncr, s.credit, s.rt};
}

void write_state_block(Out& o, const StateBlock& s, int width) {
  const auto m = state_members(s);
  write_fixed_rows(o, m.data(), 12, 6, width);
}

}  // namespace vorpel
