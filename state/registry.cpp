/*
 * Maps each numeric state code to its two-letter abbreviation, its name and the routine that
 * computes its income tax. The table of codes is the single source; a second array, built from it
 * at compile time, holds only the routines in the same order, so both are indexed directly by the
 * state code and cannot drift apart.
 */
#include "state/states.h"

namespace vorpel {

// The position of a row is its state code, so the trailing numbers must match the index: code 39
// reads "PA", "Pennsylvania", &patax. Inserting or moving a row shifts every code after it. Code 0
// and the states given nullptr have no routine, so a null must be tested before calling.
constexpr std::array<StateCode, 52> kStateCodes = {{
    {"", "", nullptr},                        // 0: no state
    {"AL", "Alabama", &altax},                // 1
    {"AK", "Alaska", &aktax},                 // 2
    {"AZ", "Arizona", &aztax},                // 3
    {"AR", "Arkansas", &artax},               // 4
    {"CA", "California", &catax},             // 5
    {"CO", "Colorado", &cotax},               // 6
    {"CT", "Connecticut", &cttax},            // 7
    {"DE", "Delaware", &detax},               // 8
    {"DC", "District of Columbia", &dctax},   // 9
    {"FL", "Florida", nullptr},               // 10
    {"GA", "Georgia", &gatax},                // 11
    {"HI", "Hawaii", &hitax},                 // 12
    {"ID", "Idaho", &idtax},                  // 13
    {"IL", "Illinois", &iltax},               // 14
    {"IN", "Indiana", &intax},                // 15
    {"IA", "Iowa", &iatax},                   // 16
    {"KS", "Kansas", &kstax},                 // 17
    {"KY", "Kentucky", &kytax},               // 18
    {"LA", "Louisiana", &latax},              // 19
    {"ME", "Maine", &metax},                  // 20
    {"MD", "Maryland", &mdtax},               // 21
    {"MA", "Massachusetts", &matax},          // 22
    {"MI", "Michigan", &mitax},               // 23
    {"MN", "Minnesota", &mntax},              // 24
    {"MS", "Mississippi", &mstax},            // 25
    {"MO", "Missouri", &motax},               // 26
    {"MT", "Montana", &mttax},                // 27
    {"NE", "Nebraska", &netax},               // 28
    {"NV", "Nevada", nullptr},                // 29
    {"NH", "New Hampshire", &nhtax},          // 30
    {"NJ", "New Jersey", &njtax},             // 31
    {"NM", "New Mexico", &nmtax},             // 32
    {"NY", "New York", &nytax},               // 33
    {"NC", "North Carolina", &nctax},         // 34
    {"ND", "North Dakota", &ndtax},           // 35
    {"OH", "Ohio", &ohtax},                   // 36
    {"OK", "Oklahoma", &oktax},               // 37
    {"OR", "Oregon", &ortax},                 // 38
    {"PA", "Pennsylvania", &patax},           // 39
    {"RI", "Rhode Island", &ritax},           // 40
    {"SC", "South Carolina", &sctax},         // 41
    {"SD", "South Dakota", nullptr},          // 42
    {"TN", "Tennessee", &tntax},              // 43
    {"TX", "Texas", nullptr},                 // 44
    {"UT", "Utah", &uttax},                   // 45
    {"VT", "Vermont", &vttax},                // 46
    {"VA", "Virginia", &vatax},               // 47
    {"WA", "Washington", nullptr},            // 48
    {"WV", "West Virginia", &wvtax},          // 49
    {"WI", "Wisconsin", &witax},              // 50
    {"WY", "Wyoming", nullptr},               // 51
}};

namespace {
// Runs at compile time, since it initializes a constexpr array; slot i takes the routine of row i.
constexpr std::array<StateRoutine, 52> routines_by_code() {
  // Value-initialized, so each slot begins null before the copy.
  std::array<StateRoutine, 52> r{};
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = kStateCodes[i].routine;
  return r;
}
}  // namespace

// Indexed like kStateCodes: kStateRoutines[39] is &patax.
constexpr std::array<StateRoutine, 52> kStateRoutines = routines_by_code();

}  // namespace vorpel
