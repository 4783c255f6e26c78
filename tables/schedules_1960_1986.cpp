/*
 * Raises the failure for a rate-table member index outside 1..last, carrying the caller's source
 * location.
 */
#include "tables/schedules_1960_1986.h"

#include <string>

#include "core/stop.h"

namespace vorpel::pre87 {

void row_fault(const char* table, const char* member, int index, int last,
               const std::source_location& where) {
  // Given member toptab, index 0 and last 77, the message reads "rate table tab62: toptab index 0
  // outside 1..77".
  throw Fault(std::string("rate table ") + table + ": " + member + " index " +
                  std::to_string(index) + " outside 1.." + std::to_string(last),
              where);
}

}  // namespace vorpel::pre87
