// The upload reader: a whole run of the upload mode (the multipart framing,
// the header and records of the file, the parts after it, records of several
// states capped as run_capped says). The first line of an input is the
// Content-Type of the request (empty: none), the rest its body.
#include <array>

#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorpel;
  const std::array<std::string_view, 1> args{"webfile.cgi"};
  Run run;
  const std::string text = fuzz::text_of(data, size);
  const std::size_t nl = text.find('\n');
  const std::string content_type = text.substr(0, nl);
  Input in = Input::from_text(nl == std::string::npos ? std::string() : text.substr(nl + 1));
  const WebRequest web{"POST", "", content_type};
  fuzz::guarded([&] { fuzz::run_capped(run, in, args, web); });
  return 0;
}
