#include "federal/prntdc.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/diag.h"

namespace vorpel {

void format_whole(double v, int width, char* field) {
  double t = std::trunc(v);
  if (t == 0.0) t = 0.0;  // -0.5 truncates to -0, written 0
  int n = -1;
  char body[32];
  // 1e15 and beyond never fit a field of this grid; %lld needs no more.
  if (std::fabs(t) < 1e15) n = std::snprintf(body, sizeof body, "%lld", static_cast<long long>(t));
  if (n < 0 || n > width) {
    std::memset(field, '*', static_cast<std::size_t>(width));
  } else {
    std::memset(field, ' ', static_cast<std::size_t>(width - n));
    std::memcpy(field + (width - n), body, static_cast<std::size_t>(n));
  }
  field[width] = '\0';
}

namespace {

void put_whole(Out& o, double v, int width) {
  char field[16];
  format_whole(v, width, field);
  o.write(field);
}

// Column numbers 1 to 10 over the grid, then an empty line.
void header(Out& o) {
  o.write("    ");
  for (int k = 1; k <= 10; ++k) put_whole(o, k, 8);
  o.write("\n\n");
}

// Slots 1 to 190 of a record, ten to a line, each line framed by its row
// number i and by 10 i.
template <class Record>
void grid(Out& o, const Record& r) {
  for (int i = 0; i <= 18; ++i) {
    put_whole(o, i, 4);
    for (int k = 1; k <= 10; ++k) put_whole(o, r.at(10 * i + k), 8);
    put_whole(o, 10 * i, 4);
    o.write("-\n");
  }
}

}  // namespace

void prntdc(Run& run, const TaxUnit& d) {
  Out* f = diag_file(run, 15);
  if (f == nullptr) return;
  Out& o = *f;
  header(o);
  grid(o, d);
  o.write("\n\n\n\n\n");
  header(o);
  grid(o, run.comnew);
  const StateBlock& st = run.calc;
  o.write("  st");
  for (double v : {st.hy, st.rent, st.agi, st.exemp, st.stded, st.xitded, st.taxinc, st.pcred,
                   st.chcr, st.earncr, st.credit, st.rt})
    put_whole(o, v, 8);
  o.write("\n");
  for (int k = 0; k < 31; ++k) o.write("\n");
}

}  // namespace vorpel
