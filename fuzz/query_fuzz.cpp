// The query parser: a whole run of the query mode, whose one record is
// calculated when valid (for states 1 to 10 when it asks for several). An input that begins with "?" is a GET request whose
// query string is the rest; any other input is the body of a POST request.
#include <array>

#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorpel;
  const std::array<std::string_view, 1> args{"page"};
  Run run;
  const std::string text = fuzz::text_of(data, size);
  const bool get = !text.empty() && text[0] == '?';
  Input in = Input::from_text(get ? std::string() : text);
  const WebRequest web{get ? "GET" : "POST", get ? std::string_view(text).substr(1) : std::string_view(), ""};
  fuzz::guarded([&] { fuzz::run_capped(run, in, args, web); });
  return 0;
}
