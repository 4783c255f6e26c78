/*
 * Reports a lookup outside a year table's range by throwing a Fault that carries the lookup's
 * place.
 */
#include "core/year_table.h"

namespace vorpel {

void year_fault(const char* table, int year, int first, int last,
                const std::source_location& where) {
  // For year 1959 and range 1960..2023, the message ends "year 1959 outside 1960..2023".
  throw Fault(std::string("year table ") + table + ": year " + std::to_string(year) +
                  " outside " + std::to_string(first) + ".." + std::to_string(last),
              where);
}

}  // namespace vorpel
