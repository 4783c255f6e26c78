// Start-up of a run: version query, input mode, web header, start values,
// command-line keywords and the policy switches set by "plan".
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/list_line.h"
#include "driver/driver.h"
#include "driver/format.h"
#include "federal/nlaw.h"

namespace vorpel {

namespace {

struct Fragment {
  std::string_view text;
  Mode mode;
};
// Tested in this order; a later match replaces an earlier one.
constexpr Fragment kFragments[] = {
    {"qvd", Mode::plain},     {"vorpel32.exe", Mode::plain}, {"vorpel32", Mode::plain},
    {"vorpel", Mode::plain},  {"qimbal", Mode::plain},       {"page", Mode::query},
    {"webfile", Mode::upload}, {"stream", Mode::stream},
};

// The keywords of the command line but "plan": the marginal-rate item and the
// output level each sets (-1: unchanged).
struct Keyword {
  std::string_view name;
  int mtr;
  int idtl;
};
constexpr Keyword kKeywords[] = {
    {"full", -1, 2},
    {"detail", -1, 5},
    {"other", static_cast<int>(U::schedc), -1},
    {"wage", static_cast<int>(U::wages), -1},
    {"taxpayer", static_cast<int>(U::pwages), -1},
    {"spouse", static_cast<int>(U::swages), -1},
    {"long", static_cast<int>(U::ltcg), -1},
    {"mortgage", static_cast<int>(U::mortgage), -1},
    {"bother", 0, -1},
};
// Arguments 1 to 5 are compared with the keywords.
constexpr std::size_t kKeywordArguments = 5;

const Keyword* keyword(std::string_view a) {
  for (const Keyword& k : kKeywords)
    if (a == k.name) return &k;
  return nullptr;
}

constexpr std::string_view kUsage = "vorpel32 < mydata.csv > results.csv";
// The keyword of the version query, read as argument 1 only.
constexpr std::string_view kVersion = "-v";

// The answer to --help or -h, on standard output.
void write_help(Out& out) {
  out.write(std::string("usage: ") + std::string(kUsage) +
            "\n"
            "Reads a header line of column names and one record (tax unit) per line from standard input,\n"
            "and writes one output record per record and state to standard output.\n"
            "Keywords (arguments 1 to 5): taxpayer, spouse, wage, other, long, mortgage, bother (the\n"
            "marginal-rate item), full, detail (no effect), plan I V (sets policy switch I to V); -v as argument 1\n"
            "alone (the version).\n"
            "See README.md: \"Your own data\", \"Input\", \"Command line\" and \"Exit status and stop codes\".\n");
}

// A warning for each argument that is ignored, then the usage line: at once,
// before the input is read (a file named as an argument is not read, and at
// a terminal the run would wait for standard input without a word).
void warn_ignored_arguments(Run& run, std::span<const std::string_view> args) {
  const std::vector<std::size_t> ignored = ignored_arguments(args);
  if (ignored.empty()) return;
  Out& w = warnings(run);
  for (const std::size_t i : ignored)
    ListLine(w)
        .t("VORPEL: warning: argument " + std::to_string(i) + ", " + quoted_excerpt(args[i]) + ", is ignored: " +
           (args[i] == kVersion       ? "-v, the version query, is read only as argument 1"
            : i <= kKeywordArguments ? "it is no keyword"
                                     : "only arguments 1 to 5 are read"))
        .end();
  ListLine(w)
      .t("VORPEL: usage: " + std::string(kUsage) +
         " (the records are read from standard input; vorpel32 --help lists the keywords)")
      .end();
  w.flush();
}

}  // namespace

std::optional<Mode> named_mode(std::string_view name) {
  std::optional<Mode> m;
  for (const auto& f : kFragments)
    if (name.find(f.text) != std::string_view::npos) m = f.mode;
  return m;
}

std::string_view web_status_line(int stop_code) {
  switch (stop_code) {
    case 0:
      return {};
    // The request cannot be read, the server passed a bad "plan", a law year
    // that validation let through: faults of the service, not of the request.
    case kStopFramingUnreadable:
    case kStopHeaderUnreadable:
    case kStopBadPlan:
    case kStopLawYear:
      return kWebStatusFault;
    default:
      return "Status: 400 Bad Request\n";
  }
}

std::string web_header(std::string_view status, std::uint64_t body_length) {
  return std::string(status) + std::string(kWebType) + "Content-Length: " + std::to_string(body_length) + "\n\n";
}

std::uint64_t max_response(Run& run, std::string_view text) {
  if (text.empty()) return kDefaultMaxResponse;
  std::uint64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
  int shift = 0;
  if (unit == "K") shift = 10;
  if (unit == "M") shift = 20;
  if (unit == "G") shift = 30;
  const bool ok = ec == std::errc() && end != text.data() && (unit.empty() || shift > 0) && n <= (UINT64_MAX >> shift);
  if (!ok) {
    std::string why;
    ListLine(run.msg(), &why)
        .t("VORPEL: the server's " + std::string(kMaxResponseVariable) + " is " + quoted_excerpt(text) +
           ": it must be a whole number of characters (with K, M or G after it: of KiB, MiB or GiB), 0 for no "
           "limit")
        .end();
    throw Stop{kStopBadPlan, why, "a bad " + std::string(kMaxResponseVariable)};
  }
  return n << shift;
}

std::string characters_text(std::uint64_t n) {
  std::string s = std::to_string(n) + " characters";
  if (n % (std::uint64_t{1} << 20) == 0) s += " (" + std::to_string(n >> 20) + " MiB)";
  return s;
}

std::string_view stop_kind(int stop_code) {
  switch (stop_code) {
    case 1: return "invalid record";
    case 4: return "unknown filing status";
    case 25: return "fewer than 2 or more than 38 columns";
    case 901: return "bad column name";
    case 991: return "bad plan argument";
    case 992: return "unreadable or short record";
    case 993: return "an item that is not a number";
    case kStopFramingUnreadable: return "an upload framing line that cannot be read";
    case kStopBrokenFraming: return "broken upload framing";
    case kStopHeaderUnreadable: return "input that cannot be read";
    case kStopNoHeader: return "no header line";
    case kStopLawYear: return "law year outside 1960 to 2023";
    default: return "stop";
  }
}

std::string_view log_name(Mode mode) {
  switch (mode) {
    case Mode::query: return "query mode";
    case Mode::upload: return "upload mode";
    case Mode::stream: return "stream mode";
    case Mode::plain: return "plain mode";
  }
  return {};
}

void start_up(Run& run, Driver& drv, std::span<const std::string_view> args) {
  run.iu = 0;
  run.psubr.extnd.fill(0.0);

  // Version query: argument 1 is "-v".
  if (args.size() > 1 && args[1] == kVersion) {
    ListLine(run.out).t("Compiled on 10/06/22").end();
    throw NormalEnd{};
  }

  const std::optional<Mode> named = named_mode(args.empty() ? std::string_view{} : args[0]);
  drv.inp = named.value_or(Mode::plain);
  // Input from the web never makes the server create diagnostic files.
  run.web_mode = drv.inp == Mode::upload || drv.inp == Mode::query;
  if (run.web_mode) {
    // The response is held until the run ends, so that a failure can still
    // put its status before the header (web_status_line).
    run.out.hold(kMaxHeldResponse);
    run.out.write(kWebBodyStart);
  }
  // Messages go to standard output in every mode the name selects, to
  // standard error when it selects none.
  if (named) run.iu = 6;
  // The bound of the response, once a bad one can be told in it.
  if (run.web_mode) run.out.hold(kMaxHeldResponse, max_response(run, drv.web.max_response));
  // The arguments of the web modes come from the server, not from a user:
  // no help, and no warning in the response.
  if (!run.web_mode) {
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--help" || args[i] == "-h") {
        write_help(run.out);
        throw NormalEnd{};
      }
    }
    warn_ignored_arguments(run, args);
  }

  run.nrec = 0;
  run.data.clear();
  run.comnew.clear();
  run.d.clear();
  run.data[U::avgbase] = -1;  // no income averaging

  run.mtr = 85;  // pwages
  run.idtl = 0;
}

namespace {

[[noreturn]] void bad_plan(Run& run, const std::string& what) {
  std::string why;
  ListLine(run.msg(), &why).t("VORPEL: plan: " + what).end();
  throw Stop{kStopBadPlan, why};
}

// Argument k of "plan" as a 32-bit integer: optional sign and digits, blanks
// around them allowed.
int plan_int(Run& run, std::span<const std::string_view> args, std::size_t k) {
  if (k >= args.size())
    bad_plan(run, "argument " + std::to_string(k) + " is missing (plan takes an index and a value)");
  std::string_view s = args[k];
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  const bool neg = !s.empty() && s[0] == '-';
  std::string_view digits = s;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) digits.remove_prefix(1);
  bool ok = !digits.empty();
  for (char c : digits) ok = ok && c >= '0' && c <= '9';
  long long v = 0;
  if (ok) {
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (neg) v = -v;
    ok = res.ec == std::errc() && v >= -2147483648LL && v <= 2147483647LL;
  }
  if (!ok)
    bad_plan(run, "argument " + std::to_string(k) + " is not a 32-bit integer: '" + std::string(args[k]) + "'");
  return static_cast<int>(v);
}

}  // namespace

void read_keywords(Run& run, std::span<const std::string_view> args) {
  for (std::size_t i = 1; i <= kKeywordArguments; ++i) {
    if (i >= args.size()) break;  // an absent argument matches nothing
    const std::string_view a = args[i];
    if (const Keyword* k = keyword(a)) {
      if (k->mtr >= 0) run.mtr = k->mtr;
      if (k->idtl >= 0) run.idtl = k->idtl;
    } else if (a == "plan") {
      const int iext1 = plan_int(run, args, i + 1);
      const int iext2 = plan_int(run, args, i + 2);
      if (iext1 < 0 || iext1 > 100)
        bad_plan(run, "switch " + std::to_string(iext1) + " (argument " + std::to_string(i + 1) +
                          ") is outside 0 to 100");
      if (iext1 == ext::exslot && (iext2 < 0 || iext2 > 255))
        bad_plan(run, "switch 49 (exslot) must be a slot number from 0 to 255, not " +
                          std::to_string(iext2) + " (argument " + std::to_string(i + 2) + ")");
      if (iext1 == ext::stlawyr && iext2 != 0 && (iext2 < 1977 || iext2 > 2023))
        bad_plan(run, "switch 21 (stlawyr, the state law year) must be 0 or a year from 1977 to 2023, not " +
                          std::to_string(iext2) + " (argument " + std::to_string(i + 2) + ")");
      run.psubr.extnd[static_cast<std::size_t>(iext1)] = iext2;
      ListLine(run.msg()).t("Plan").i(iext1).i(iext2).end();
      // The scan goes on with the next argument: the two numbers match no keyword.
    }
  }
}

std::vector<std::size_t> ignored_arguments(std::span<const std::string_view> args) {
  std::vector<bool> read(args.size());
  for (std::size_t i = 1; i <= kKeywordArguments && i < args.size(); ++i) {
    if (keyword(args[i]) != nullptr) read[i] = true;
    if (args[i] == "plan")
      for (std::size_t j = i; j <= i + 2 && j < args.size(); ++j) read[j] = true;
  }
  std::vector<std::size_t> ignored;
  for (std::size_t i = 1; i < args.size(); ++i)
    if (!read[i]) ignored.push_back(i);
  return ignored;
}

void run_vorpel(Run& run, Input& in, std::span<const std::string_view> args, int threads,
                const WebRequest& web) {
  Driver drv(in, web);
  drv.threads = threads;
  start_up(run, drv, args);
  firstline(run, drv);
  read_keywords(run, args);
  try {
    record_loop(run, drv);
  } catch (const Stop&) {
    // A web response ends with the message of its stop.
    if (!run.web_mode) write_notice_totals(run, drv);
    throw;
  }
  write_notice_totals(run, drv);
}

}  // namespace vorpel
