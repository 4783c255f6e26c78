/*
 * Builds the message of a Fault: the given text followed by the file, line and function where the
 * Fault was made.
 */
#include "core/stop.h"

namespace vorpel {

namespace {
// Gives "what at file:line (function)", the form in which the place of a Fault is reported.
std::string place(const std::string& what, const std::source_location& w) {
  return what + " at " + w.file_name() + ":" + std::to_string(w.line()) + " (" +
         w.function_name() + ")";
}
}  // namespace

// The default where is taken at the throwing call, so the place reported is the caller's, not this
// constructor's.
Fault::Fault(const std::string& what, std::source_location where)
    : std::runtime_error(place(what, where)) {}

}  // namespace vorpel
