#pragma once
// The state income tax routines, one per state with an income tax (see
// state/framework.h for their contract), and the registry by state code.
#include <array>
#include <string_view>

#include "state/framework.h"

namespace vorpel {

double altax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 1 Alabama
double aktax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 2 Alaska
double aztax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 3 Arizona
double artax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 4 Arkansas
double catax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 5 California
double cotax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 6 Colorado
double cttax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 7 Connecticut
double detax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 8 Delaware
double dctax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 9 District of Columbia
double gatax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 11 Georgia
double hitax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 12 Hawaii
double idtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 13 Idaho
double iltax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 14 Illinois
double intax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 15 Indiana
double iatax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 16 Iowa
double kstax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 17 Kansas
double kytax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 18 Kentucky
double latax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 19 Louisiana
double metax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 20 Maine
double mdtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 21 Maryland
double matax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 22 Massachusetts
double mitax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 23 Michigan
double mntax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 24 Minnesota
double mstax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 25 Mississippi
double motax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 26 Missouri
double mttax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 27 Montana
double netax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 28 Nebraska
double nhtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 30 New Hampshire
double njtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 31 New Jersey
double nmtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 32 New Mexico
double nytax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 33 New York
double nctax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 34 North Carolina
double ndtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 35 North Dakota
double ohtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 36 Ohio
double oktax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 37 Oklahoma
double ortax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 38 Oregon
double patax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 39 Pennsylvania
double ritax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 40 Rhode Island
double sctax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 41 South Carolina
double tntax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 43 Tennessee
double uttax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 45 Utah
double vttax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 46 Vermont
double vatax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 47 Virginia
double wvtax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 49 West Virginia
double witax(Run& run, const TaxUnit& data, const FedResult& comnew, int law, StateBlock& calc);  // 50 Wisconsin

// A code of the statistics-of-income state list: the state's postal
// abbreviation, its name and its income tax routine.
struct StateCode {
  std::string_view postal;
  std::string_view name;
  StateRoutine routine;
};

// The state codes 0 (no state) to 51; the routine is none (nullptr) for the
// states without an income tax (Florida, Nevada, South Dakota, Texas,
// Washington, Wyoming) and for code 0.
extern const std::array<StateCode, 52> kStateCodes;

// The routine of each state code, as in kStateCodes.
extern const std::array<StateRoutine, 52> kStateRoutines;

}  // namespace vorpel
