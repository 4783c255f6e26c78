// The record loop: reading each record through the column map, the mapping of
// the input variables into the tax-unit record, the household income, the
// validation (the reader's part, in input order), then the payroll tax and the
// hand-over to the state loop (the calculating part, on a worker thread when
// there are workers).
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

#include "core/list_line.h"
#include "driver/driver.h"
#include "driver/calc.h"
#include "driver/format.h"
#include "driver/output.h"
#include "driver/pipeline.h"
#include "driver/state_loop.h"
#include "federal/payroll.h"
#include "state/statax.h"

namespace vorpel {

namespace {

// The input-error messages of a record that cannot be read (a short line, an
// unreadable item in the stream mode, a partial record at the end of a
// stream); for the first record without the last good read, since there was
// none. note, when given, is a line that says what is wrong with the input
// line; why is the message that says why the run stops when it was written
// before (an item that is not a number), else note, else the conversion
// error; reason is the kind of error, for a server's log. Ends the run with
// stop code 992.
[[noreturn]] void input_error(Run& run, Driver& drv, bool items_line, std::string_view reason,
                              std::string_view note = {}, std::string why = {}) {
  Out& m = run.msg();
  ListLine(m).t("VORPEL:").end();
  std::string conversion;
  ListLine(m, &conversion).t("VORPEL: I/O conversion error on input for record ").i(run.nrec + 1).end();
  if (items_line)
    ListLine(m)
        .t("VORPEL: ")
        .i(drv.nuse)
        .t(" items expected ")
        .t("but fewer were found. At or near record ")
        .d(drv.x[X::vorpelid])
        .end();
  if (!note.empty()) ListLine(m, why.empty() ? &why : nullptr).t(note).end();
  if (why.empty()) why = conversion;
  if (run.nrec != 0)
    ListLine(m)
        .t("VORPEL:Last good read was record ")
        .d(run.data[U::vorpelid])
        .t(" state ")
        .d(run.data[U::state])
        .t(" for year ")
        .d(run.data[U::year])
        .end();
  ListLine l(m);
  l.t("VORPEL: the items as read:");
  for (int i = 1; i <= drv.nuse; ++i) l.d(drv.x.at(i));
  l.end();
  throw Stop{992, why, std::string(reason)};
}

// A record line (line n of the input) with fewer items than the header has
// names, as the message names it: which line, and how short.
std::string short_line_note(const Driver& drv, long n, std::string_view line, int items) {
  const std::string where = "VORPEL: " + line_name(drv, n);
  if (line.empty()) return where + " is empty: remove it (every line after the header is a record)";
  return where + " has " + std::to_string(items) + " items, but the header names " + std::to_string(drv.nuse) +
         " columns";
}

// An item of record nrec + 1 that is not a number, in column i; returns the
// message. In the stream mode, where a record may span lines, it names the
// line of the item.
std::string not_a_number(Run& run, const Driver& drv, int i) {
  std::string why;
  ListLine(run.msg(), &why)
      .t("VORPEL: Record " + std::to_string(run.nrec + 1) + ", column " + std::to_string(i) + " (")
      .t(vars[static_cast<std::size_t>(drv.list[static_cast<std::size_t>(i)])].name)
      .t(drv.inp == Mode::stream ? "), on " + line_name(drv, drv.in.lines()) + ": " : std::string("): "))
      .t(quoted_excerpt(drv.scan.bad_text()))
      .t(" is not a number")
      .end();
  return why;
}

// The warning of the first record line with an empty item (column i): the
// item keeps the previous record's value, which a file from a spreadsheet
// does not mean.
void warn_empty(Run& run, Driver& drv, int i) {
  const int var = drv.list[static_cast<std::size_t>(i)];
  ListLine(warnings(run))
      .t("VORPEL: warning: record " + std::to_string(run.nrec + 1) + " has empty cells (the first: column " +
         std::to_string(i) + ", ")
      .t(vars[static_cast<std::size_t>(var)].name)
      .t("): an empty cell keeps the value of the record before (" +
         (run.nrec == 0 ? std::string("none: 0") : shortest_text(drv.x.at(var))) +
         "), it is not 0; write 0 in every empty cell (see Rules of the input in README.md)")
      .end();
}

// The warning of the first record line (line n of the input) with items
// after its last column, which are ignored: a thousands separator splits a
// number in two, and the items after it move one column on.
void warn_stray_items(Run& run, const Driver& drv, long n, const NumberScanner::Rest& rest) {
  const std::string columns = std::to_string(drv.nuse);
  ListLine(warnings(run))
      .t("VORPEL: warning: " + line_name(drv, n) + " has " + std::to_string(rest.items + drv.nuse) +
         " items, but the header names " + columns + " columns: the items after column " + columns +
         " are ignored (a thousands separator splits a number in two: write 50000, not 50,000)")
      .end();
}

// A "/" that ends record line n at column i (after its last column: i is
// nuse + 1): the items after it on the line are not read, and the columns
// from i on keep the previous record's values. Counted when any item follows
// it (an empty one is no number lost); the first such line is told.
void slash_with_items(Run& run, Driver& drv, long n, int i) {
  unsigned long long filled = 0;
  do filled += drv.scan.skip_rest().filled;
  while (!drv.scan.used_up());
  if (filled == 0 || !first_notice(drv.notices, Notice::slash_items, n)) return;
  std::string kept;
  if (i <= drv.nuse)
    kept = ", and column" + (i < drv.nuse ? "s " + std::to_string(i) + " to " + std::to_string(drv.nuse)
                                           : " " + std::to_string(i)) +
           " keep" + (i < drv.nuse ? "" : "s") + " the value" + (i < drv.nuse ? "s" : "") + " of the record before";
  ListLine(warnings(run))
      .t("VORPEL: warning: " + line_name(drv, n) + " has " + std::to_string(filled) + " item" +
         (filled == 1 ? "" : "s") + " after a \"/\": a \"/\" ends the record, so " +
         (filled == 1 ? "it is" : "they are") + " not read" + kept)
      .end();
}

// The warning of the first record of the stream mode that does not end on
// the line where it began (line n): its items are taken across line ends.
void warn_stream_wrap(Run& run, const Driver& drv, long n) {
  ListLine(warnings(run))
      .t("VORPEL: warning: record " + std::to_string(run.nrec + 1) + " begins on " +
         line_name(drv, drv.record_line) + " and ends on line " + std::to_string(n) +
         ": the stream mode takes the " + std::to_string(drv.nuse) +
         " numbers of a record across line ends (a comma that ends a line is only a separator: the record goes on "
         "with the numbers of the next line)")
      .end();
}

// The warning of a last line without its line end, which a file cut short
// on its way ends with: its last record may have lost items, or digits of
// its last item. It is read all the same, as many files end so.
void warn_unended_line(Run& run, const Driver& drv) {
  ListLine(warnings(run))
      .t("VORPEL: warning: " + line_name(drv, drv.in.lines()) +
         ", the last, has no line end: if the file was cut short, its last record may be incomplete (it is "
         "computed as it stands)")
      .end();
}

// The warning of a line that ends the input (it begins with "--" or "eod").
void warn_end_of_input(Run& run, const Driver& drv, std::string_view line) {
  ListLine(warnings(run))
      .t("VORPEL: warning: " + line_name(drv, drv.in.lines()) + " begins with \"" +
         std::string(line.substr(0, line.starts_with("--") ? 2 : 3)) +
         "\": it ends the input, and the lines after it are not read")
      .end();
}

// The record just settled (record run.nrec), as the warnings about it name
// it: "record 3 (line 4 of the input)", in the query mode "the query".
std::string record_place(const Run& run, const Driver& drv) {
  if (drv.inp == Mode::query) return "the query";
  return "record " + std::to_string(run.nrec) + " (" + line_name(drv, drv.record_line) + ")";
}

// What a record that has been settled and validated does that its output
// does not show, for warn_settled to tell.
enum Tell : unsigned {
  kTellIdentifier = 1,  // an identifier that is no whole number (the first of the run)
  kTellLevel = 2,       // an output level other than the first record's (the first)
  kTellLast = 4,        // an output level of 10 or more: the last record
  kTellTransfers = 8,   // transfers of exactly 1, which switches the earned-income rule on
  kTellStateLaw = 16,   // a state law year without a state law (the first)
  kTellSilent = 32,     // an output level that writes nothing (the first)
};

// Whether output level idtl (less 10 for 10 and more) writes nothing, on
// standard output or in a diagnostic file.
bool writes_nothing(int idtl) {
  switch (idtl) {
    case 0: case 2: case 3: case 5: case 9: case 11:
      return false;
    default:
      return true;
  }
}

// The warnings of the record: tell is a set of Tell.
void warn_settled(Run& run, Driver& drv, unsigned tell) {
  const InputRecord& x = drv.x;
  Out& w = warnings(run);
  if (tell & kTellIdentifier) {
    char buf[32];
    ListLine(w)
        .t("VORPEL: warning: the identifier " + item_value(drv, X::vorpelid) +
           " is no whole number: it is written back rounded, as " + std::string(id_text(x[X::vorpelid], buf)))
        .end();
  }
  if (tell & kTellLevel)
    ListLine(w)
        .t("VORPEL: warning: " + record_place(run, drv) + " has the output level " + std::to_string(run.idtl) +
           " (idtl " + shortest_text(x[X::idtl]) + "), the first record " + std::to_string(drv.first_level) +
           ": its output does not match the first record's, which chose the column header (give every record "
           "the same level)")
        .end();
  if (tell & kTellLast)
    ListLine(w)
        .t("VORPEL: warning: " + record_place(run, drv) + " has idtl " + shortest_text(x[X::idtl]) +
           ": an output level of 10 or more makes it the last record, and the input after it is not read")
        .end();
  if (tell & kTellTransfers)
    ListLine(w)
        .t("VORPEL: warning: " + record_place(run, drv) +
           " has transfers of exactly 1: from it on, for every record of the run, the earned income credit is "
           "denied when investment income exceeds its limit (else it is reduced by the excess)")
        .end();
  if (tell & kTellSilent)
    ListLine(w)
        .t("VORPEL: warning: " + record_place(run, drv) + " has idtl " + shortest_text(x[X::idtl]) +
           ", an output level that writes nothing: the levels that write are 0, 2, 3, 5, 9 (and these plus 10), "
           "and 21 (see Output level in README.md)")
        .end();
  if (tell & kTellStateLaw) {
    const int stlawoff = static_cast<int>(run.psubr.extnd[ext::stlawoff]);
    ListLine(w)
        .t("VORPEL: State Tax Calculator available for years 1977+: " + record_place(run, drv) +
           " has the state law year " + std::to_string(drv.lawyr + stlawoff) + " (its year " +
           std::to_string(drv.lawyr) + ", plan 79 " + std::to_string(stlawoff) +
           "), for which no state law is coded (1977 to 2023): its state tax is 0")
        .end();
  }
}

// One record line of the plain and upload modes. False at the end of input,
// at a line that begins with "--" or "eod" and, in an upload, at its boundary
// line.
bool read_line_record(Run& run, Driver& drv) {
  const bool upload = drv.inp == Mode::upload;
  std::string_view line;
  switch (get_line(run, drv, line)) {
    case Input::Status::ok:
      break;
    case Input::Status::eof:
      if (upload) no_closing_boundary(run, false);
      return false;
    default: {
      std::string why;
      ListLine(run.msg(), &why)
          .t("VORPEL: cannot read record " + std::to_string(run.nrec + 1) + " of the input: " +
             std::strerror(drv.in.read_error()))
          .end();
      throw Stop{992, why, "a record line that cannot be read"};
    }
  }
  if (upload && ends_uploaded_file(run, drv, line)) return false;
  if (upload && cut_boundary(drv, line)) no_closing_boundary(run, false);
  // In an upload every line of the file is followed by a boundary line.
  if (upload && !drv.in.line_ended()) no_closing_boundary(run, true);
  if (line.starts_with("--") || line.starts_with("eod")) {
    warn_end_of_input(run, drv, line);
    return false;
  }
  const long line_no = drv.in.lines();
  drv.record_line = line_no;
  if (!drv.in.line_ended()) warn_unended_line(run, drv);
  // In an upload the line end before the boundary line belongs to the
  // boundary, so a file that ends with a line end leaves an empty line there:
  // it is no record. Any other empty line is an error, as in a plain file.
  if (line.empty() && upload) {
    std::string_view after;
    switch (get_line(run, drv, after)) {
      case Input::Status::ok:
        if (ends_uploaded_file(run, drv, after)) return false;
        if (cut_boundary(drv, after)) no_closing_boundary(run, false);
        break;
      case Input::Status::eof:
        no_closing_boundary(run, false);
      default:
        break;  // the empty line is the error
    }
    line = {};
  }
  if (run.data[U::vorpelid] == -4) {
    ListLine l(run.out);
    l.t("line=").t(line);
    pad_to_1024(l, line.size());
    l.end();
  }
  NumberScanner& scan = drv.scan;
  scan.start_line(line);
  bool empty_cells = false;
  for (int i = 1; i <= drv.nuse; ++i) {
    double v = 0;
    switch (scan.next(v)) {
      case NumberScanner::Item::value:
        drv.x.at(drv.list[static_cast<std::size_t>(i)]) = v;
        break;
      case NumberScanner::Item::empty:
        // The variable keeps its value; the line is counted once.
        if (!empty_cells) {
          empty_cells = true;
          if (first_notice(drv.notices, Notice::empty_cells, line_no)) warn_empty(run, drv, i);
        }
        break;
      case NumberScanner::Item::slash:
        slash_with_items(run, drv, line_no, i);
        return true;  // the remaining variables keep their values
      case NumberScanner::Item::end:
        input_error(run, drv, true, line.empty() ? "an empty record line" : "a record line with too few items",
                    short_line_note(drv, line_no, line, i - 1));
      case NumberScanner::Item::bad:
        throw Stop{993, not_a_number(run, drv, i)};
    }
  }
  // Items after the last column (up to a "/"), and after a "/" there.
  if (scan.used_up()) return true;
  const NumberScanner::Rest rest = scan.skip_rest();
  if (rest.filled > 0 && first_notice(drv.notices, Notice::stray_items, line_no))
    warn_stray_items(run, drv, line_no, rest);
  if (!scan.used_up()) slash_with_items(run, drv, line_no, drv.nuse + 1);
  return true;
}

// The items of one record of the stream mode: nuse numbers read across line
// ends, x cleared first. False at the end of input between two records.
bool read_stream_items(Run& run, Driver& drv) {
  drv.x.clear();
  NumberScanner& scan = drv.scan;
  for (int i = 1; i <= drv.nuse; ++i) {
    double v = 0;
    NumberScanner::Item item;
    while ((item = scan.next(v)) == NumberScanner::Item::end) {
      std::string_view line;
      switch (get_line(run, drv, line)) {
        case Input::Status::ok:
          scan.feed(line);
          continue;
        case Input::Status::eof:
          if (i == 1) {
            // The last line held the end of a record.
            if (!drv.in.line_ended() && drv.record_line > 0) warn_unended_line(run, drv);
            return false;
          }
          input_error(run, drv, true, "a partial record at the end of the input");
        default:
          input_error(run, drv, i < drv.nuse, "a record line that cannot be read");
      }
    }
    if (i == 1) drv.record_line = drv.in.lines();
    switch (item) {
      case NumberScanner::Item::value:
        drv.x.at(drv.list[static_cast<std::size_t>(i)]) = v;
        break;
      case NumberScanner::Item::empty:
        break;
      case NumberScanner::Item::slash:
        return true;
      default:
        input_error(run, drv, i < drv.nuse, stop_kind(993), {}, not_a_number(run, drv, i));
    }
  }
  return true;
}

// One record of the stream mode. One that ends on another line than it
// began is counted (the line where it ends), and the first is told: a file
// with wrapped lines relies on it, but a line that is a record short of an
// item takes the first item of the next.
bool read_stream_record(Run& run, Driver& drv) {
  if (!read_stream_items(run, drv)) return false;
  const long n = drv.in.lines();
  if (n != drv.record_line && first_notice(drv.notices, Notice::stream_wrap, n)) warn_stream_wrap(run, drv, n);
  return true;
}

// A list-style line of the 38 input values, each truncated to an integer.
void write_x_as_integers(Out& out, const InputRecord& x) {
  ListLine l(out);
  for (int i = 1; i <= nx; ++i) l.i(trunc_int(x.at(i)));
  l.end();
}

}  // namespace

double household_income(const TaxUnit& data) {
  double hy = data[U::wages] + data[U::dividends] + data[U::pensions] + data[U::ui] + data[U::gssi] +
              data[U::transfers] + data[U::intrec] + data[U::pbusinc] + data[U::pprofinc] +
              data[U::scorp] + data[U::sbusinc] + data[U::sprofinc] + data[U::otherprop];
  hy = hy + std::max(0.0, data[U::stcg] + data[U::ltcg]);
  return hy;
}

void map_record(Run& run, Driver& drv) {
  TaxUnit& data = run.data;
  const InputRecord& x = drv.x;
  const bool qbimode = run.psubr.extnd[ext::qbimode] > 0;
  drv.state_code = qbimode ? 0.0 : x[X::state];

  data[U::vorpelid] = x[X::vorpelid];
  data[U::year] = x[X::year];
  data[U::datayr] = x[X::year];
  drv.lawyr = trunc_int(x[X::year]);

  data[U::txp] = 1;
  data[U::depx] = x[X::depx];
  data[U::depfiler] = 0;

  // Filing status.
  const double ms = x[X::mstat];
  if (ms == 1) {
    data[U::mstat] = x[X::depx] == 0 ? 1 : 4;
  } else if (ms == 2) {
    data[U::mstat] = 2;
    data[U::txp] = 2;
  } else if (ms == 33) {
    data[U::mstat] = 1;  // single, also with dependents
  } else if (ms == 6 || ms == 66) {
    data[U::mstat] = 6;
  } else if (ms == 8) {
    data[U::mstat] = 1;  // dependent filer
    data[U::txp] = 0;
    data[U::depfiler] = 1;
  } else if (ms == 0) {
    data[U::mstat] = 0;  // no return: nothing is calculated
  } else if (ms == 5 || ms < 0 || !whole(ms)) {
    data[U::mstat] = ms;  // rejected by the validation: 5, a negative code, a code that is no whole number
  } else {
    ListLine l(run.msg());
    l.t("VORPEL: Bad mstat").d(ms).t("x=");
    for (int i = 1; i <= nx; ++i) l.d(x.at(i));
    l.end();
    std::string why;
    ListLine(run.msg(), &why)
        .t("VORPEL: " + item_named(drv, X::mstat) + " is no filing status: " + std::string(kFilingCodes))
        .end();
    throw Stop{4, why};
  }

  // Aged persons.
  data[U::nold] = 0;
  if (x[X::page] >= 65) data[U::nold] = data[U::nold] + 1;
  if (x[X::sage] >= 65) data[U::nold] = data[U::nold] + 1;
  data[U::agemax] = std::max(x[X::page], x[X::sage]);
  data[U::agemin] = std::min(x[X::page], x[X::sage]);
  data[U::page] = x[X::page];
  data[U::sage] = x[X::sage];

  // A negative wage input is a business (Schedule C) loss, never a negative
  // wage; the spouse's part of it is kept apart for his self-employment
  // earnings.
  data[U::schedc] = 0;
  data[U::sschedc] = 0;
  if (x[X::pwages] >= 0) {
    data[U::pwages] = x[X::pwages];
  } else {
    data[U::schedc] = x[X::pwages];
    data[U::pwages] = 0;
  }
  if (x[X::swages] >= 0) {
    data[U::swages] = x[X::swages];
  } else {
    data[U::schedc] = data[U::schedc] + x[X::swages];
    data[U::sschedc] = x[X::swages];
    data[U::swages] = 0;
  }
  data[U::wages] = data[U::pwages] + data[U::swages];

  data[U::othinc] = 0;
  data[U::dividends] = x[X::dividends] + 0.001;
  data[U::qualdiv] = data[U::dividends];

  data[U::intrec] = x[X::intrec];
  data[U::stcg] = x[X::stcg];
  data[U::ltcg] = x[X::ltcg];
  data[U::otherprop] = x[X::otherprop];
  data[U::othadj] = -x[X::nonprop];
  data[U::pensions] = x[X::pensions];
  data[U::gssi] = x[X::gssi];
  data[U::sui] = x[X::sui];

  data[U::ui] = std::max(x[X::ui], x[X::pui] + x[X::sui]);

  if (x[X::vorpelid] < 0) {
    ListLine l(run.out);
    for (int i = 1; i <= nx; ++i) l.d(x.at(i));
    l.t("x").d(data[U::ui]).d(data[U::sui]);
    l.end();
  }

  data[U::transfers] = x[X::transfers];
  data[U::rentpaid] = x[X::rentpaid];
  data[U::proptax] = x[X::proptax];
  data[U::otheritem] = x[X::otheritem];
  data[U::childcare] = x[X::childcare];
  data[U::mortgage] = x[X::mortgage];

  data[U::dep13] = x[X::dep13];
  data[U::dep17] = x[X::dep17];
  data[U::dep18] = x[X::dep18];
  data[U::adultdep] = data[U::depx] - data[U::dep18];
  data[U::dep6] = x[X::dep6];

  data[U::scorp] = x[X::scorp];
  data[U::pbusinc] = x[X::pbusinc];
  data[U::pprofinc] = x[X::pprofinc];
  data[U::sbusinc] = x[X::sbusinc];
  data[U::sprofinc] = x[X::sprofinc];

  // Business-income mode: the state column carries business income, the rent
  // column specified-service income; each counts once, as business income.
  if (qbimode) {
    data[U::state] = 0;
    data[U::pbusinc] = x[X::state];
    data[U::pprofinc] = x[X::rentpaid];
    data[U::rentpaid] = 0;
  }
}

void finish_tax_unit(TaxUnit& data) {
  // Section 152(b)(1), from 2005: a dependent of another taxpayer is treated
  // as having no dependents. The counts the input gives are checked as
  // given; the calculations, federal and state, see none: no exemption, child
  // tax credit, child care credit or earned income credit for them.
  if (data[U::depfiler] > 0 && data[U::year] >= 2005) {
    for (const U count : {U::depx, U::dep13, U::dep17, U::dep18, U::dep6, U::adultdep}) data[count] = 0;
  }
  // After the validation, which keeps the sum of the amounts finite.
  data[U::hy] = household_income(data);
}

bool read_record(Run& run, Driver& drv) {
  if (drv.inp == Mode::stream) return read_stream_record(run, drv);
  if (drv.inp != Mode::query) return read_line_record(run, drv);
  return true;  // the one record of the query came with the header
}

void settle_record(Run& run, Driver& drv, RecordRun& rec) {
  const InputRecord& x = drv.x;

  ++run.nrec;
  if (x[X::vorpelid] < 0) {
    if (first_notice(drv.notices, Notice::negative_id, drv.record_line))
      ListLine(warnings(run))
          .t("VORPEL: warning: the identifier " + item_value(drv, X::vorpelid) +
             " is negative: a negative identifier writes diagnostics (see vorpelid in README.md); use "
             "identifiers of 0 or more")
          .end();
    write_x_as_integers(run.msg(), x);
  }
  const double eicliff = run.psubr.extnd[ext::eicliff];
  if (x[X::transfers] == 1) run.psubr.extnd[ext::eicliff] = 1;  // for the rest of the run

  map_record(run, drv);

  // Output level of the record; 10 or more also makes it the last record.
  run.idtl = trunc_int(x[X::idtl]);
  if (run.idtl >= 10) {
    drv.last = true;
    run.idtl -= 10;
  }
  const bool first = drv.isfirst;
  if (first) {
    write_column_header(run, run.idtl);
    drv.isfirst = false;
  }
  // Marginal-rate code: a record with 0 keeps the code in force.
  if (x[X::mtr] != 0) run.mtr = trunc_int(x[X::mtr]);
  if (x[X::vorpelid] == -1) ListLine(run.out).t("x34 ").d(x[X::mtr]).i(run.mtr).end();

  check(run, drv);
  finish_tax_unit(run.data);
  // What the output does not show: the kinds given once a run counted, the
  // first of each told.
  if (first) drv.first_level = run.idtl;
  const long n = drv.record_line;
  unsigned tell = 0;
  if (!whole(x[X::vorpelid]) && first_notice(drv.notices, Notice::identifier, n)) tell |= kTellIdentifier;
  if (run.idtl != drv.first_level && first_notice(drv.notices, Notice::level_mixed, n)) tell |= kTellLevel;
  if (writes_nothing(run.idtl) && !drv.told_silent_level) {
    drv.told_silent_level = true;
    tell |= kTellSilent;
  }
  // The query mode has one record: nothing after it to tell of.
  if (drv.inp != Mode::query) {
    if (drv.last) tell |= kTellLast;
    if (x[X::transfers] == 1 && eicliff == 0) tell |= kTellTransfers;
  }
  // The states of a return calculated under a law year without a state law.
  if (drv.state_code != 0 && run.data[U::mstat] != 0 &&
      state_law_year(drv.lawyr + static_cast<int>(run.psubr.extnd[ext::stlawoff]), run.psubr) == 0 &&
      first_notice(drv.notices, Notice::state_law, n))
    tell |= kTellStateLaw;
  if (tell != 0) warn_settled(run, drv, tell);

  rec.x = x.values();
  rec.lawyr = drv.lawyr;
  rec.state = drv.state_code;
}

void calculate_record(Run& run, const Calculators& calc, RecordRun& rec) {
  // Nothing carries over from the previous record's calculation.
  run.comnew.clear();
  run.calc = StateBlock{};

  // Payroll tax of the record, and the payroll marginal rate for the code.
  calc.sstax(run, run.data, rec.lawyr);
  double fica = run.comnew[F::fica];
  if (run.data[U::mstat] == 0) fica = 0;
  double ficar = 0;
  if (run.mtr == static_cast<int>(U::pwages)) {
    ficar = 100 * run.comnew[F::hope];  // slot 148: the taxpayer's payroll marginal rate
  } else if (run.mtr == static_cast<int>(U::swages)) {
    ficar = 100 * run.comnew[F::life];  // slot 149: the spouse's
  } else if (run.mtr == static_cast<int>(U::wages)) {
    ficar = 100 * run.comnew[F::ficarw];
  }
  rec.fica = fica;
  rec.ficar = ficar;
  state_loop(run, calc, rec);
}

void write_notice_totals(Run& run, const Driver& drv) {
  if (drv.inp == Mode::query) return;
  static constexpr std::string_view kWhat[kNotices] = {
      "empty cells",
      "items after the last column",
      "items after a \"/\"",
      "records that end on another line than they begin",
      "identifiers that are no whole number",
      "negative identifiers",
      "an output level other than the first record's",
      "a state law year outside 1977 to 2023",
  };
  // Lines of an upload are named by their lines in the uploaded file.
  const auto line = [&drv](long n) { return std::to_string(drv.inp == Mode::upload ? file_line(drv, n) : n); };
  const std::string_view of = drv.inp == Mode::upload ? " of the uploaded file" : " of the input";
  Out& w = warnings(run);
  for (int k = 0; k < kNotices; ++k) {
    const NoticeCount& c = drv.notices[static_cast<std::size_t>(k)];
    if (c.lines == 0) continue;
    ListLine(w)
        .t("VORPEL: warning: ")
        .t(kWhat[k])
        .t(": " + std::to_string(c.lines) + (c.lines == 1 ? " line" : " lines") + std::string(of) +
           (c.lines == 1 ? ", line " + line(c.first) : ", from line " + line(c.first) + " to line " + line(c.last)))
        .end();
  }
}

void record_loop(Run& run, Driver& drv) {
  // Standard error of the web modes is the server's log: no record of a
  // request writes into it (the diagnostics of a negative identifier, ...).
  if (run.web_mode) run.err.drop_writes();
  // Worker threads calculate the records of a plain data file; the web modes,
  // the stream mode and the dump switch keep to this thread.
  std::unique_ptr<Pipeline> pipe;
  if (drv.threads > 1 && drv.inp == Mode::plain && run.psubr.extnd[ext::dumpid] == 0)
    pipe = std::make_unique<Pipeline>(run, drv, drv.threads);
  RecordRun rec;
  // One path for every record settled or calculated on this thread, with or
  // without workers: a trap names the same places either way.
  try {
    for (;;) {
      const Pipeline::Next next = next_record(run, drv, pipe.get(), rec);
      if (next == Pipeline::Next::end) break;
      if (next == Pipeline::Next::settle) settle_record(run, drv, rec);
      calculate_record(run, *drv.calculators, rec);
      if (run.out.error() != 0) throw OutputError{run.out.error()};
      // A web response past its bound: nothing more is held, the run stops.
      if (run.out.past_limit()) throw OutputError{EFBIG};
    }
  } catch (const Stop&) {
    // The warnings counted are those of the records up to the one that
    // stops the run, not of the records the reader has read beyond it.
    if (pipe) drv.notices = pipe->notices();
    throw;
  }
  if (run.nrec == 0) {
    ListLine(run.msg()).t("VORPEL: No records read. Communication problem?").end();
    ListLine(warnings(run)).t("VORPEL: warning: the input has a header and no record: nothing was computed").end();
  }
}

}  // namespace vorpel
