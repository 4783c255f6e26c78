// The header reader: the framing before the header in each input mode, the
// header line and its column map, and the single record of the query mode.
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/list_line.h"
#include "driver/driver.h"
#include "driver/format.h"

namespace vorpel {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// The name that ends the names of the header line (it is no column).
constexpr std::string_view kEndOfNames = "x42001";

bool contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

bool is_blank_text(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

// Reads the next header or framing line into drv.a; a read error and the end
// of input end the run with the given stop codes, each with its message.
void header_line(Run& run, Driver& drv, int err_code, int eof_code, std::string_view eof_message,
                 std::string_view eof_reason = {}) {
  std::string_view line;
  switch (get_line(run, drv, line)) {
    case Input::Status::ok:
      drv.a.assign(line);
      return;
    case Input::Status::eof: {
      std::string why;
      ListLine(run.msg(), &why).t(eof_message).end();
      throw Stop{eof_code, why, std::string(eof_reason)};
    }
    default: {
      std::string why;
      ListLine(run.msg(), &why).t(cannot_read(drv)).end();
      throw Stop{err_code, why};
    }
  }
}

// Warnings of a header without a column that a file can hardly do without
// (of a query without its pair): the records are read all the same. They go
// to standard error, which is flushed, so that a long run shows them at once;
// in the web modes, whose standard error is the server's log, to the response.
void warn_missing(Run& run, bool year, bool mstat, bool query) {
  Out& w = warnings(run);
  const std::string_view has_no = query ? "VORPEL: warning: the query has no " : "VORPEL: warning: the header has no ";
  const std::string_view kind = query ? " pair: " : " column: ";
  const std::string_view records = query ? "the record is " : "every record is ";
  if (!year) ListLine(w).t(has_no).t("year").t(kind).t(records).t("rejected (its tax year is 0)").end();
  if (!mstat)
    ListLine(w)
        .t(has_no)
        .t("mstat")
        .t(kind)
        .t(records)
        .t("computed as no return, every tax 0 (mstat 1 single, 2 joint)")
        .end();
  if (!year || !mstat) w.flush();
}

// The warnings of a header without the year or the mstat column.
void warn_missing_columns(Run& run, const Driver& drv) {
  const auto named = [&drv](X var) {
    for (int i = 1; i <= drv.nuse; ++i)
      if (drv.list[static_cast<std::size_t>(i)] == static_cast<int>(var)) return true;
    return false;
  };
  warn_missing(run, named(X::year), named(X::mstat), false);
}

// reason: the kind of error, for a server's log.
[[noreturn]] void query_error(Run& run, std::initializer_list<std::string_view> why, int code,
                              std::string_view reason) {
  std::string m = "VORPEL: query string: ";
  for (std::string_view w : why) m.append(w);
  ListLine(run.msg()).t(m).end();
  throw Stop{code, {}, std::string(reason)};
}

// A header whose names cannot make a column map.
[[noreturn]] void header_error(Run& run, const std::string& what, std::string_view reason) {
  std::string why;
  ListLine(run.msg(), &why).t("VORPEL: ERROR " + what + ".").end();
  throw Stop{901, why, std::string(reason)};
}

// The advice for a file that is not plain text with line ends (UTF-16 text,
// or lines ending in a carriage return alone), from a text read from it; empty
// for any other text.
std::string_view not_plain_text(std::string_view text) {
  // UTF-16 begins with its byte-order mark, or has a zero byte beside every
  // character of the ASCII range.
  const auto zeros = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\0'));
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") || (zeros > 0 && 3 * zeros >= text.size()))
    return "the file is UTF-16 text: save it as CSV UTF-8";
  for (std::size_t i = text.find('\r'); i != std::string_view::npos && i + 1 < text.size(); i = text.find('\r', i + 1))
    if (text[i + 1] != '\n') return "its lines end in a carriage return alone: save the file as CSV UTF-8";
  return {};
}

// A header name that is no input variable, as found, with what was meant
// when that is plain: a file that is not plain text, names separated by
// semicolons, a name in capitals.
[[noreturn]] void unknown_name(Run& run, const Driver& drv, std::string_view name, std::string_view key) {
  // A number where a name should be: the file begins with its records.
  double unused = 0;
  std::string scratch;
  if (parse_number(name, unused, scratch))
    header_error(run,
                 "the header line is missing: " + line_name(drv, drv.in.lines()) + ", " + quoted_excerpt(drv.a) +
                     ", holds numbers, not the names of the columns; the first line must name them (as "
                     "vorpelid,year,mstat,pwages does)",
                 "no header line");
  std::string why = quoted_excerpt(name) + " is not a vorpel32 input variable";
  if (const std::string_view advice = not_plain_text(drv.a); !advice.empty()) {
    why += std::string(" (") + std::string(advice) + ")";
  } else if (contains(drv.a, ";")) {
    why += " (names are separated by commas or blanks, not semicolons)";
  } else {
    for (int j = 1; j <= nx; ++j)
      if (same_name(key, vars[static_cast<std::size_t>(j)].name))
        why += std::string(" (names are lower case: ") + std::string(vars[static_cast<std::size_t>(j)].name) + ")";
  }
  header_error(run, why, "a column name that is no input variable");
}

// Blanks and line ends around an item of a query.
std::string_view query_item(std::string_view s) {
  const auto around = [](char c) { return c == ' ' || c == '\r' || c == '\n'; };
  while (!s.empty() && around(s.front())) s.remove_prefix(1);
  while (!s.empty() && around(s.back())) s.remove_suffix(1);
  return s;
}

// A value of a form as the user typed it: "+" a blank, "%2C" a comma (what
// a browser sends for them). A "%" without two hexadecimal digits stays.
std::string form_decoded(std::string_view v) {
  const auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '+') {
      s += ' ';
    } else if (v[i] == '%' && i + 2 < v.size() && hex(v[i + 1]) >= 0 && hex(v[i + 2]) >= 0) {
      s += static_cast<char>(hex(v[i + 1]) * 16 + hex(v[i + 2]));
      i += 2;
    } else {
      s += v[i];
    }
  }
  return s;
}

// The names of the query mode that are no input variables: their values are
// read and not used.
constexpr std::array<std::string_view, 3> kIgnoredNames = {"filetype", "opt", "brief"};

// The query string: name=value pairs joined by "&", blanks and line ends
// around each pair ignored, and empty pairs (a "&" at either end, or doubled,
// as scripts leave them) passed over. Names are the 38 input variables (any
// case) and the ignored names, each given once; the value of an input
// variable must be a number. Anything else ends the run: there is no partial
// record.
void read_query(Run& run, Driver& drv) {
  std::string_view rest = drv.a;
  std::string scratch, echo;
  std::array<bool, nx + 1> given{};
  std::array<bool, kIgnoredNames.size()> given_ignored{};
  for (bool more = true; more;) {
    const std::size_t amp = rest.find('&');
    const std::string_view pair = query_item(rest.substr(0, amp));
    more = amp != std::string_view::npos;
    if (more) rest.remove_prefix(amp + 1);
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos)
      query_error(run, {quoted_excerpt(pair), " is not a name=value pair"}, 992, "a pair without '='");
    const std::string_view name = pair.substr(0, eq), value = pair.substr(eq + 1);
    int k = 0;
    for (int j = 1; j <= nx; ++j)
      if (same_name(name, vars[static_cast<std::size_t>(j)].name)) k = j;
    if (k > 0) {
      const std::string_view var = vars[static_cast<std::size_t>(k)].name;
      if (given[static_cast<std::size_t>(k)]) query_error(run, {var, " is given twice"}, 992, "a name given twice");
      given[static_cast<std::size_t>(k)] = true;
      // An empty value is what a browser sends for a blank input box: an
      // empty item, which leaves the variable at 0.
      if (!value.empty()) {
        double v = 0;
        if (!parse_number(value, v, scratch)) {
          // Shown as typed into a form; a value that is a number so (a plus
          // sign sent as %2B) is read as sent, which is not.
          const std::string typed = form_decoded(value);
          double unused = 0;
          if (typed != value && parse_number(typed, unused, scratch))
            query_error(run, {"the value of ", var, " is not a number: ", quoted_excerpt(typed), " (sent as ",
                              quoted_excerpt(value), ": a percent-encoded character is not decoded)"},
                        993, "a value that is not a number");
          query_error(run, {"the value of ", var, " is not a number: ", quoted_excerpt(typed)}, 993,
                      "a value that is not a number");
        }
        drv.x.at(k) = v;
      }
    } else {
      std::size_t i = 0;
      while (i < kIgnoredNames.size() && !same_name(name, kIgnoredNames[i])) ++i;
      if (i == kIgnoredNames.size()) query_error(run, {quoted_excerpt(name), " is not a vorpel32 input variable"}, 992,
                    "a name that is no input variable");
      if (given_ignored[i]) query_error(run, {kIgnoredNames[i], " is given twice"}, 992, "a name given twice");
      given_ignored[i] = true;
    }
    // Echo of the pairs as a name=value list.
    if (!echo.empty()) echo += ',';
    echo.append(pair);
  }
  if (echo.empty()) query_error(run, {"no name=value pairs"}, 992, "no name=value pairs");
  ListLine(run.out).t(" $nml ").t(echo).t(" /").end();
  warn_missing(run, given[static_cast<std::size_t>(X::year)], given[static_cast<std::size_t>(X::mstat)], true);
}

// The body of a POST request of the query mode, its lines joined by line
// ends: up to Input::kMaxLine characters.
void read_request_body(Run& run, Driver& drv) {
  header_line(run, drv, kStopHeaderUnreadable, kStopNoHeader, "VORPEL: the request is empty: no name=value pairs",
              "an empty request");
  for (;;) {
    std::string_view line;
    const Input::Status s = get_line(run, drv, line);
    if (s == Input::Status::eof) return;
    if (s != Input::Status::ok) {
      std::string why;
      ListLine(run.msg(), &why).t(cannot_read(drv)).end();
      throw Stop{kStopHeaderUnreadable, why};
    }
    if (drv.a.size() + 1 + line.size() > Input::kMaxLine) {
      ListLine(run.msg())
          .t("VORPEL: the request body is longer than 1 MiB (" + std::to_string(Input::kMaxLine) + " characters)")
          .end();
      throw Stop{992, {}, "a request body longer than 1 MiB"};
    }
    drv.a.append(1, '\n').append(line);
  }
}

}  // namespace

std::string line_name(const Driver& drv, long n) {
  if (drv.inp != Mode::upload) return "line " + std::to_string(n) + " of the input";
  if (drv.in_file) return "line " + std::to_string(file_line(drv, n)) + " of the uploaded file";
  return "line " + std::to_string(n) + " of the upload";
}

int column_of(const Driver& drv, X var) {
  for (int i = 1; i <= drv.nuse; ++i)
    if (drv.list[static_cast<std::size_t>(i)] == static_cast<int>(var)) return i;
  return 0;
}

std::string item_place(const Driver& drv, X var) {
  if (drv.inp == Mode::query) return "the query";
  std::string place = line_name(drv, drv.record_line);
  if (const int i = column_of(drv, var); i > 0) place += ", column " + std::to_string(i);
  return place;
}

std::string item_value(const Driver& drv, X var) {
  std::string s = shortest_text(drv.x[var]) + " (" + item_place(drv, var);
  if (drv.inp != Mode::query && column_of(drv, var) == 0)
    s += ": the header has no " + std::string(vars[static_cast<std::size_t>(var)].name) + " column";
  return s + ")";
}

std::string item_named(const Driver& drv, X var) {
  return std::string(vars[static_cast<std::size_t>(var)].name) + " " + item_value(drv, var);
}

std::string cannot_read(const Driver& drv) {
  return "VORPEL: cannot read line " + std::to_string(drv.in.lines() + 1) + " of the input: " +
         std::strerror(drv.in.read_error());
}

Input::Status get_line(Run& run, Driver& drv, std::string_view& line) {
  const Input::Status s = drv.in.next_line(line);
  if (s == Input::Status::too_long) {
    const long n = drv.in.lines() + 1;
    std::string m =
        drv.inp == Mode::query
            ? "VORPEL: the request body is longer than 1 MiB (" + std::to_string(Input::kMaxLine) + " characters)"
            : (drv.inp == Mode::upload ? "VORPEL: " + line_name(drv, n) : "VORPEL: input line " + std::to_string(n)) +
                  " is longer than " + std::to_string(Input::kMaxLine) + " characters";
    if (const std::string_view advice = not_plain_text(drv.in.rest()); !advice.empty())
      m += std::string(" (") + std::string(advice) + ")";
    std::string why;
    ListLine(run.msg(), &why).t(m).end();
    throw Stop{992, why, "a line longer than 1 MiB"};
  }
  return s;
}

void firstline(Run& run, Driver& drv) {
  drv.nuse = nx;
  std::array<std::string, 51> dnames, keys;
  if (drv.inp == Mode::query && (drv.web.method == "GET" || drv.web.method == "HEAD")) {
    // A GET request carries its pairs in the address, not in a body.
    if (drv.web.query_string.size() > Input::kMaxLine) {
      ListLine(run.msg())
          .t("VORPEL: the query string is longer than 1 MiB (" + std::to_string(Input::kMaxLine) + " characters)")
          .end();
      throw Stop{992, {}, "a query string longer than 1 MiB"};
    }
    drv.a.assign(drv.web.query_string);
  } else if (drv.inp == Mode::query) {
    // A file sent to this address instead of the upload's.
    std::string_view type = drv.web.content_type;
    while (!type.empty() && type.front() == ' ') type.remove_prefix(1);
    if (type.size() >= 10 && same_name(type.substr(0, 10), "multipart/")) {
      std::string why;
      ListLine(run.msg(), &why)
          .t("VORPEL: the request is an upload (multipart/form-data): this address reads name=value pairs; "
             "send files to webfile.cgi")
          .end();
      throw Stop{992, why, "an upload sent to the query mode"};
    }
    read_request_body(run, drv);
  } else if (drv.inp == Mode::upload) {
    header_line(run, drv, kStopHeaderUnreadable, kStopNoHeader, "VORPEL: the request is empty: no file was uploaded",
                "an empty request");
  } else {
    header_line(run, drv, kStopHeaderUnreadable, kStopNoHeader, "VORPEL: the input is empty: no header line");
  }

  switch (drv.inp) {
    case Mode::plain:
    case Mode::stream:
      // Lines of a mail or web message wrapped around the data are passed over.
      while (contains(drv.a, ":") || contains(drv.a, "essage") || contains(drv.a, "---"))
        header_line(run, drv, kStopHeaderUnreadable, kStopNoHeader,
                    "VORPEL: end of input before the header line (lines that contain \":\", \"essage\" "
                    "or \"---\" are passed over)");
      break;
    case Mode::upload:
      read_upload_framing(run, drv);
      break;
    case Mode::query:
      read_query(run, drv);
      for (int i = 1; i <= nx; ++i) drv.list[static_cast<std::size_t>(i)] = i;
      break;
  }

  if (drv.inp != Mode::query) {
    // The byte-order mark that spreadsheet programs write before a UTF-8 file.
    if (drv.a.starts_with(kUtf8Bom)) drv.a.erase(0, kUtf8Bom.size());
    drv.list.fill(0);
    read_names(drv.a, dnames);
    // A name is looked up by its first 16 characters (trailing blanks
    // dropped); messages show it as found.
    for (int i = 1; i <= 50; ++i) {
      std::string& key = keys[static_cast<std::size_t>(i)];
      key = dnames[static_cast<std::size_t>(i)].substr(0, 16);
      while (!key.empty() && key.back() == ' ') key.pop_back();
    }
    int i = 1;
    for (; i <= 50; ++i) {
      const std::string& name = keys[static_cast<std::size_t>(i)];
      if (is_blank_text(name)) {
        // Blank names end the columns only when no named column follows
        // (a trailing separator); a gap among the names would drop the
        // columns after it. A first column without a name is the index that
        // pandas writes (and the row names that R writes) unless told not to.
        const std::string_view index_hint =
            i == 1 ? " (a first column without a name is the index of a pandas data frame, or the row names of R: "
                     "write the file without it, to_csv(..., index=False) or write.csv(..., row.names = FALSE))"
                   : "";
        for (int j = i + 1; j <= 50 && keys[static_cast<std::size_t>(j)] != kEndOfNames; ++j)
          if (!is_blank_text(keys[static_cast<std::size_t>(j)]))
            header_error(run, "column " + std::to_string(i) + " of the header has no name, but column " +
                                  std::to_string(j) + " (" + quoted_excerpt(dnames[static_cast<std::size_t>(j)]) +
                                  ") follows it" + std::string(index_hint),
                         "a column without a name");
        break;
      }
      int k = 0;
      for (int j = 1; j <= nx && k == 0; ++j)
        if (vars[static_cast<std::size_t>(j)].name == name) k = j;
      drv.list[static_cast<std::size_t>(i)] = k;
      if (name == kEndOfNames) break;
      if (k == 0) unknown_name(run, drv, dnames[static_cast<std::size_t>(i)], name);
      for (int j = 1; j < i; ++j)
        if (drv.list[static_cast<std::size_t>(j)] == k)
          header_error(run, name + " is named twice in the header (columns " + std::to_string(j) + " and " +
                                std::to_string(i) + ")",
                         "a column named twice");
    }
    drv.nuse = i - 1;
  }

  // The header is the first line (after the lines of a mail message), and
  // names at least 2 columns: a line before it, a blank one, or a header of
  // one name is no header.
  if (drv.nuse <= 1 || drv.nuse > nx) {
    const std::string where = line_name(drv, drv.in.lines());
    std::string what;
    if (drv.nuse > nx)
      what = where + " names " + std::to_string(drv.nuse) + " columns, more than the " + std::to_string(nx) +
             " input variables";
    else if (drv.a.empty())
      what = where + " is empty";
    else if (drv.nuse == 0)
      what = where + " holds no name (only blanks or separators)";
    else
      what = where + " names one column only, " + quoted_excerpt(dnames[1]);
    std::string why;
    ListLine(run.msg(), &why)
        .t("VORPEL: no header: " + what +
           "; the header must be the first line, with at least 2 names (separated by commas or "
           "blanks), and no empty line before it")
        .end();
    throw Stop{25, why};
  }
  if (drv.inp != Mode::query) warn_missing_columns(run, drv);
}

}  // namespace vorpel
