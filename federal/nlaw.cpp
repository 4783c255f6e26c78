#include "federal/nlaw.h"

namespace vorpel {

void nlaw(Run& run, TaxUnit&, int) { run.comnew.clear(); }

double twn(Run&, double a, double amin, double amax) {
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
