// The query parser: a whole run of the query mode, whose standard input is the
// query string (the fuzz input) and whose one record is calculated when valid.
#include <array>

#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorpel;
  const std::array<std::string_view, 1> args{"page"};
  Run run;
  Input in = Input::from_text(fuzz::text_of(data, size));
  fuzz::guarded([&] { run_vorpel(run, in, args); });
  return 0;
}
