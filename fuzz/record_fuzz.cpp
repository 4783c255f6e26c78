// The record reader: a whole run of the plain, stream or upload mode (header,
// records, validation and the calculation of every valid record, records of
// several states capped as run_capped says). The first byte selects the mode
// (see fuzz_common.h), the rest is standard input.
#include <array>

#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  using namespace vorpel;
  const std::array<std::string_view, 1> args{fuzz::name_of_mode(data[0])};
  Run run;
  Input in = Input::from_text(fuzz::text_of(data + 1, size - 1));
  fuzz::guarded([&] { fuzz::run_capped(run, in, args); });
  return 0;
}
