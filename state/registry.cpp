#include "state/states.h"

namespace vorpel {

const std::array<StateRoutine, 52> kStateRoutines = {
    nullptr,  // 0
    &altax,  // 1 Alabama
    &aktax,  // 2 Alaska
    &aztax,  // 3 Arizona
    &artax,  // 4 Arkansas
    &catax,  // 5 California
    &cotax,  // 6 Colorado
    &cttax,  // 7 Connecticut
    &detax,  // 8 Delaware
    &dctax,  // 9 District of Columbia
    nullptr,  // 10 Florida
    &gatax,  // 11 Georgia
    &hitax,  // 12 Hawaii
    &idtax,  // 13 Idaho
    &iltax,  // 14 Illinois
    &intax,  // 15 Indiana
    &iatax,  // 16 Iowa
    &kstax,  // 17 Kansas
    &kytax,  // 18 Kentucky
    &latax,  // 19 Louisiana
    &metax,  // 20 Maine
    &mdtax,  // 21 Maryland
    &matax,  // 22 Massachusetts
    &mitax,  // 23 Michigan
    &mntax,  // 24 Minnesota
    &mstax,  // 25 Mississippi
    &motax,  // 26 Missouri
    &mttax,  // 27 Montana
    &netax,  // 28 Nebraska
    nullptr,  // 29 Nevada
    &nhtax,  // 30 New Hampshire
    &njtax,  // 31 New Jersey
    &nmtax,  // 32 New Mexico
    &nytax,  // 33 New York
    &nctax,  // 34 North Carolina
    &ndtax,  // 35 North Dakota
    &ohtax,  // 36 Ohio
    &oktax,  // 37 Oklahoma
    &ortax,  // 38 Oregon
    &patax,  // 39 Pennsylvania
    &ritax,  // 40 Rhode Island
    &sctax,  // 41 South Carolina
    nullptr,  // 42 South Dakota
    &tntax,  // 43 Tennessee
    nullptr,  // 44 Texas
    &uttax,  // 45 Utah
    &vttax,  // 46 Vermont
    &vatax,  // 47 Virginia
    nullptr,  // 48 Washington
    &wvtax,  // 49 West Virginia
    &witax,  // 50 Wisconsin
    nullptr,  // 51 Wyoming
};

}  // namespace vorpel
