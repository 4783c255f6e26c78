#pragma once
#include <source_location>
#include <stdexcept>
#include <string>

namespace vorpel {

// Ends the run with a numeric stop code: main writes "STOP N" to standard
// error and exits with status N. Library code never calls exit. why is the
// message line that says why the run stops (a copy of the line written with
// the messages, line end included; empty when there is none): main shows it
// on standard error too where the messages go to standard output. reason
// is a short fixed text of the program that names the kind of stop for a
// server's log ("a pair without '='"), never a text of the input; empty: the
// kind of its code.
struct Stop {
  int code;
  std::string why = {};
  std::string reason = {};
};

// Ends the run normally (exit status 0) from deep inside the record loop,
// e.g. the version query.
struct NormalEnd {};

// An index or divisor out of range, a year outside a table, an invalid
// floating-point operation: the run ends with the place reported on standard
// error and a nonzero exit status.
class Fault : public std::runtime_error {
 public:
  explicit Fault(const std::string& what,
                 std::source_location where = std::source_location::current());
};

}  // namespace vorpel
