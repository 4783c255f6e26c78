// The header reader: the framing lines of the plain, stream and upload modes,
// the header line and its column map. The first byte selects the mode (see
// fuzz_common.h), the rest is standard input.
#include <array>

#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  using namespace vorpel;
  const std::array<std::string_view, 1> args{fuzz::name_of_mode(data[0])};
  Run run;
  Input in = Input::from_text(fuzz::text_of(data + 1, size - 1));
  Driver drv(in);
  fuzz::guarded([&] {
    start_up(run, drv, args);
    firstline(run, drv);
    // The column map addresses the input record: every column names a
    // variable, and no variable has two columns.
    if (drv.nuse < 2 || drv.nuse > nx) __builtin_trap();
    std::array<bool, nx + 1> seen{};
    for (int i = 1; i <= drv.nuse; ++i) {
      const int k = drv.list[static_cast<std::size_t>(i)];
      if (k < 1 || k > nx || seen[static_cast<std::size_t>(k)]) __builtin_trap();
      seen[static_cast<std::size_t>(k)] = true;
    }
  });
  return 0;
}
