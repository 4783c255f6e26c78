/*
 * Raises the failure for a non-year table index outside its range, carrying the lookup's source
 * location.
 */
#include "tables/lookup.h"

#include <string>

#include "core/stop.h"

namespace vorpel {

void index_fault(const char* table, const char* index, int value, int lo, int hi,
                 const std::source_location& where) {
  // The message reads, for example, "table user::zbrack: status 4 outside 1..3".
  throw Fault(std::string("table ") + table + ": " + index + " " + std::to_string(value) +
                  " outside " + std::to_string(lo) + ".." + std::to_string(hi),
              where);
}

}  // namespace vorpel
