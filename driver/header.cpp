// The header reader: the framing before the header in each input mode, the
// header line and its column map, and the single record of the query mode.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/list_line.h"
#include "driver/driver.h"

namespace vorpel {

namespace {


bool contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

bool is_blank_text(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

// Reads the next header or framing line into drv.a; a read error and the end
// of input end the run with the given stop codes (and the message, if any).
void header_line(Run& run, Driver& drv, int err_code, int eof_code, std::string_view eof_message = {}) {
  std::string_view line;
  switch (get_line(run, drv, line)) {
    case Input::Status::ok:
      drv.a.assign(line);
      return;
    case Input::Status::eof:
      if (!eof_message.empty()) ListLine(run.msg()).t(eof_message).end();
      throw Stop{eof_code};
    default:
      throw Stop{err_code};
  }
}

// An upload framing line that is not as expected: reported, never refused.
void abend(Run& run, const Driver& drv, std::string_view what) {
  ListLine l(run.out);
  l.t(what).t(drv.a);
  pad_to_1024(l, drv.a.size());
  l.end();
}

[[noreturn]] void query_error(Run& run, std::initializer_list<std::string_view> why, int code) {
  std::string m = "VORPEL: query string: ";
  for (std::string_view w : why) m.append(w);
  ListLine(run.msg()).t(m).end();
  throw Stop{code};
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

// The query string: name=value pairs joined by "&", up to the first blank.
// Names are the 38 input variables (any case) and "filetype", "opt" and
// "brief", whose values are read and not used; the value of an input variable
// must be a number. Anything else ends the run: there is no partial record.
void read_query(Run& run, Driver& drv) {
  if (!contains(drv.a, "&")) ListLine(run.err).t("abend in firstline - no &").end();
  std::string_view q = drv.a;
  q = q.substr(0, q.find(' '));
  if (q.empty()) query_error(run, {"no name=value pairs"}, 992);
  std::string scratch;
  std::string_view rest = q;
  for (;;) {
    const std::size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos)
      query_error(run, {"'", pair, "' is not a name=value pair"}, 992);
    const std::string_view name = pair.substr(0, eq), value = pair.substr(eq + 1);
    int k = 0;
    for (int j = 1; j <= nx; ++j)
      if (same_name(name, vars[static_cast<std::size_t>(j)].name)) k = j;
    if (k > 0) {
      double v = 0;
      if (!parse_number(value, v, scratch))
        query_error(run, {"the value of ", vars[static_cast<std::size_t>(k)].name, " is not a number: '", value, "'"}, 993);
      drv.x.at(k) = v;
    } else if (!same_name(name, "filetype") && !same_name(name, "opt") && !same_name(name, "brief")) {
      query_error(run, {"'", name, "' is not a vorpel32 input variable"}, 992);
    }
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  // Echo of the pairs as a name=value list.
  std::string b(q);
  std::replace(b.begin(), b.end(), '&', ',');
  ListLine(run.out).t(" $nml ").t(b).t(" /").end();
}

}  // namespace

Input::Status get_line(Run& run, Driver& drv, std::string_view& line) {
  const Input::Status s = drv.in.next_line(line);
  if (s == Input::Status::too_long) {
    ListLine(run.msg())
        .t("VORPEL: input line " + std::to_string(drv.in.lines() + 1) + " is longer than " +
           std::to_string(Input::kMaxLine) + " characters")
        .end();
    throw Stop{992};
  }
  return s;
}

void firstline(Run& run, Driver& drv) {
  drv.nuse = nx;
  std::array<std::string, 51> dnames;
  header_line(run, drv, 998, 999);

  switch (drv.inp) {
    case Mode::plain:
    case Mode::stream:
      // Lines of a mail or web message wrapped around the data are passed over.
      while (contains(drv.a, ":") || contains(drv.a, "essage") || contains(drv.a, "---"))
        header_line(run, drv, 998, 999);
      break;
    case Mode::upload:
      if (!contains(drv.a, "-----")) abend(run, drv, "abend in firstline - no boundary line");
      header_line(run, drv, 994, 995, "VORPEL: end of input at line 2 of the upload");
      if (!contains(drv.a, "-Disposition")) abend(run, drv, "abend in 2nd line - no Disposition line");
      header_line(run, drv, 994, 995);
      if (!contains(drv.a, "-Type")) abend(run, drv, "abend in 3rd line - no Type line");
      header_line(run, drv, 994, 995, "VORPEL: end of input at line 4 of the upload");
      if (!is_blank_text(drv.a)) abend(run, drv, "abend in 4th line - not blank");
      header_line(run, drv, 998, 999, "VORPEL: end of input before the header line of the upload");
      break;
    case Mode::query:
      read_query(run, drv);
      for (int i = 1; i <= nx; ++i) drv.list[static_cast<std::size_t>(i)] = i;
      break;
  }

  if (drv.inp != Mode::query) {
    drv.list.fill(0);
    read_names(drv.a, dnames);
    int i = 1;
    for (; i <= 50; ++i) {
      const std::string& name = dnames[static_cast<std::size_t>(i)];
      if (is_blank_text(name)) break;
      int k = 0;
      for (int j = 1; j <= nx && k == 0; ++j)
        if (vars[static_cast<std::size_t>(j)].name == name) k = j;
      drv.list[static_cast<std::size_t>(i)] = k;
      if (name == "x42001") break;  // the end marker is not a column
      if (k == 0) {
        std::string padded = name;
        padded.resize(16, ' ');
        ListLine(run.out).t("VORPEL: ERROR ").t(padded).t(" is not a vorpel32 input variable.").end();
        throw Stop{901};
      }
    }
    drv.nuse = i - 1;
  }

  // Column count check.
  if (drv.nuse <= 1 || drv.nuse > nx) {
    std::string a40 = drv.a.substr(0, 40);
    a40.resize(40, ' ');
    ListLine l(run.out);
    l.t("error at first line or no first line ").i(drv.nuse).t("a=").t(a40).t("dnames=");
    for (int i = 1; i <= 50; ++i) {
      std::string n = dnames[static_cast<std::size_t>(i)];
      n.resize(16, ' ');
      l.t(n);
    }
    l.end();
    throw Stop{25};
  }
}

}  // namespace vorpel
