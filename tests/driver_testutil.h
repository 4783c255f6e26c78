#pragma once
// Runs the record driver on a text, the way the process would on standard
// input, with a fresh Run whose output units capture.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/run.h"
#include "core/stop.h"
#include "driver/driver.h"

namespace vorpel::testing {

struct Ended {
  std::string out, err;
  int stop = 0;             // stop code, 0 for a normal end
  std::string why;          // the message line of the stop
  std::string reason;       // the kind of stop for a server's log (the Stop's, else its code's)
  bool version = false;     // ended by the version query
};

inline Ended run_text(Run& run, std::string input, std::vector<std::string_view> args = {"vorpel32"},
                      long fail_at_line = 0, const WebRequest& web = {}) {
  Ended e;
  Input in = Input::from_text(std::move(input), fail_at_line);
  try {
    run_vorpel(run, in, args, 1, web);
  } catch (const Stop& s) {
    e.stop = s.code;
    e.why = s.why;
    e.reason = s.reason.empty() ? std::string(stop_kind(s.code)) : s.reason;
  } catch (const NormalEnd&) {
    e.version = true;
  }
  e.out = run.out.text();
  e.err = run.err.text();
  return e;
}

inline Ended run_text(std::string input, std::vector<std::string_view> args = {"vorpel32"},
                      long fail_at_line = 0, const WebRequest& web = {}) {
  Run run;
  return run_text(run, std::move(input), std::move(args), fail_at_line, web);
}

// A list-style line built from the layout rules: a leading blank, texts as
// stored, two texts in a row joined, any other two items separated by one
// blank; integers right-aligned in 11; a double given as its fixed text,
// right-aligned in 20 and followed by five blanks.
struct Item {
  enum Kind { text, integer, dbl } kind;
  std::string v;
};
// The empty line that begins the body of a web response (its header is put
// before it when the run ends).
inline const std::string kBodyStart = "\n";
inline Item T(std::string_view s) { return {Item::text, std::string(s)}; }
inline Item I(long long n) { return {Item::integer, std::to_string(n)}; }
inline Item D(std::string_view fixed_text) { return {Item::dbl, std::string(fixed_text)}; }
inline std::string ll(std::initializer_list<Item> items) {
  std::string s = " ";
  const Item* prev = nullptr;
  for (const Item& it : items) {
    if (prev && !(prev->kind == Item::text && it.kind == Item::text)) s += ' ';
    if (it.kind == Item::text) s += it.v;
    if (it.kind == Item::integer) s += std::string(11 - it.v.size(), ' ') + it.v;
    if (it.kind == Item::dbl) s += std::string(20 - it.v.size(), ' ') + it.v + "     ";
    prev = &it;
  }
  return s + "\n";
}

}  // namespace vorpel::testing
