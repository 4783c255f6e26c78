#include "federal/nlaw.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/list_line.h"
#include "core/stop.h"
#include "federal/laws.h"
#include "federal/payroll.h"

namespace vorpel {

namespace {

// A number in a 12-character field with five significant digits: fixed
// notation with four blanks after it for magnitudes from 0.1 to below 100000
// (after rounding), otherwise exponent notation 0.ddddd E+ee.
// TODO(numfmt): replace by the shared field of the output number formats.
void g12_5(double v, char field[13]) {
  char body[40];
  int n;
  if (v == 0.0 || !std::isfinite(v)) {
    n = std::snprintf(body, sizeof body, "%8.4f    ", v);
  } else {
    // Five significant digits; e is the decimal exponent after rounding.
    char sci[40];
    std::snprintf(sci, sizeof sci, "%.4E", v);  // [-]d.ddddE[+-]xx
    const int e = std::atoi(std::strchr(sci, 'E') + 1);
    if (e >= -1 && e <= 4) {
      n = std::snprintf(body, sizeof body, "%#8.*f    ", 4 - e, v);
    } else {
      // d.dddd x 10^e is written 0.ddddd x 10^(e+1); a three-digit exponent
      // takes the place of the letter.
      const char* s = sci[0] == '-' ? sci + 1 : sci;
      const char digits[6] = {s[0], s[2], s[3], s[4], s[5], '\0'};
      const int x = e + 1;
      const char* sign = sci[0] == '-' ? "-" : "";
      const char xs = x < 0 ? '-' : '+';
      n = std::abs(x) <= 99
              ? std::snprintf(body, sizeof body, "%s0.%sE%c%02d", sign, digits, xs, std::abs(x))
              : std::snprintf(body, sizeof body, "%s0.%s%c%03d", sign, digits, xs, std::abs(x));
    }
  }
  std::memset(field, ' ', 12);
  field[12] = '\0';
  if (n > 12) n = 12;
  std::memcpy(field + 12 - n, body, static_cast<std::size_t>(n));
}

}  // namespace

void nlaw(Run& run, TaxUnit& data, int lawyr) { nlaw(run, data, lawyr, {law60, law79, law87}); }

void nlaw(Run& run, TaxUnit& data, int lawyr, const EraCalculators& eras) {
  FedResult& comnew = run.comnew;
  comnew.clear();

  if (lawyr < 1960 || lawyr > 2023) {
    ListLine(run.out).t("LAWYR ").i(lawyr).t("  must be in range [1960 .. 2023]").end();
    throw Stop{666};
  }

  // The payroll tax counts every item, before any exclusion below.
  sstax(run, data, lawyr);

  const int mstat = static_cast<int>(data[U::mstat]);
  if (mstat <= 0 || mstat > 7) {
    ListLine(run.out).t("Marital Status must be in range [1..7] ").end();
    ListLine(run.out)
        .t("Year")
        .d(data[U::datayr])
        .t(" Value")
        .i(mstat)
        .t(" Record")
        .d(data[U::vorpelid])
        .end();
  }

  // The switch exslot names a tax-unit slot that the income-tax calculation
  // treats as 0; a value outside 1 to 255 excludes nothing.
  const double exslot = std::trunc(run.psubr.extnd[ext::exslot]);
  const int i = exslot >= 1 && exslot <= TaxUnit::kSlots ? static_cast<int>(exslot) : 0;
  double datai = 0;
  if (i > 0) {
    datai = data.at(i);
    data.at(i) = 0;
  }

  if (lawyr <= 1976)
    eras.law60(run, data, lawyr);
  else if (lawyr <= 1986)
    eras.law79(run, data, lawyr);
  else
    eras.law87(run, data, lawyr);

  if (comnew[F::taxinc] == 0) comnew[F::regrat] = 0;

  if (i > 0) data.at(i) = datai;
}

double twn(Run& run, double a, double amin, double amax) {
  if (amin > amax) {
    run.out.write(" Error in TWN");
    char field[13];
    for (double v : {a, amin, amax, run.data[U::vorpelid], run.data[U::state]}) {
      g12_5(v, field);
      run.out.write(std::string_view(field, 12));
    }
    run.out.put('\n');
  }
  const double m = a < amax ? a : amax;
  return amin > m ? amin : m;
}

double filing(int mstat, float single, float joint, float hoh, float separ) {
  switch (mstat) {
    case 2: case 5: return joint;
    case 4: case 7: return hoh;
    case 3: case 6: return separ;
    default: return single;
  }
}

}  // namespace vorpel
