#pragma once
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_line.h"
#include "core/run.h"
#include "driver/input.h"
#include "driver/input_record.h"
#include "driver/listread.h"
#include "driver/raised_item.h"
#include "driver/state_loop.h"

namespace vorpel {

// Input mode, chosen once from the invocation name.
enum class Mode {
  plain,   // a data file on standard input
  upload,  // a file uploaded through a web form (multipart request body)
  query,   // one record as a web query string (or form-encoded request body)
  stream,  // the numbers of the records as one continuous stream
};

// The stop code of a bad argument of the keyword "plan".
inline constexpr int kStopBadPlan = 991;
// Stop codes of the header reader: the input (or a request body) cannot be
// read, or ends, before its header line; a framing line of an upload cannot
// be read, or the upload's framing is broken (a framing line missing, the
// input ending inside the framing).
inline constexpr int kStopHeaderUnreadable = 998;
inline constexpr int kStopNoHeader = 999;
inline constexpr int kStopFramingUnreadable = 994;
inline constexpr int kStopBrokenFraming = 995;

// Echoes of an input line are padded with blanks to 1024 characters, the
// length of the line buffer of the input format; a longer line is shown whole.
inline constexpr std::string_view kBlanks1024 =
    "                                                                                                    "
    "                                                                                                    "
    "                                                                                                    "
    "                                                                                                    "
    "                                                                                                    "
    "                                                                                                    "
    "                                                                                                    "
    "                                                                                                    "
    "                                                                                                    "
    "                                                                                                    "
    "                        ";
static_assert(kBlanks1024.size() == 1024);
inline void pad_to_1024(ListLine& l, std::size_t used) {
  if (used < kBlanks1024.size()) l.t(kBlanks1024.substr(0, kBlanks1024.size() - used));
}

// Where the warnings of a run go (an input that is probably not what was
// meant, read all the same): standard error, and in the web modes, whose
// standard error is the server's log, the response.
inline Out& warnings(Run& run) { return run.web_mode ? run.out : run.err; }

// Standard output could not be written (closed pipe, full disk): main reports
// the error on standard error and ends the run with a nonzero status.
struct OutputError {
  int err;  // errno
};

// What a web server passes a gateway program besides standard input: the
// request method ("GET", "POST", ...), the query string of the address and
// the Content-Type of the request body; empty when not set.
struct WebRequest {
  std::string_view method;
  std::string_view query_string;
  std::string_view content_type;
  std::string_view max_response = {};  // the value of kMaxResponseVariable (empty: not set)
};

// The warnings that are given once a run: the first case is told, the later
// ones are counted, and at the end of the run a line for each kind given says
// how many lines of the input had it, and the first and the last.
enum class Notice : int {
  empty_cells,     // a record line with an empty item
  stray_items,     // a record line with items after its last column
  slash_items,     // a record line with items after a "/"
  stream_wrap,     // a record of the stream mode that ends on another line than it began
  identifier,      // an identifier that is no whole number
  negative_id,     // a negative identifier (diagnostics)
  level_mixed,     // an output level other than the first record's
  state_law,       // a state law year for which no state law is coded
};
inline constexpr int kNotices = 8;
struct NoticeCount {
  long lines = 0;        // lines counted
  long first = 0, last = 0;  // the first and the last of them
};
using Notices = std::array<NoticeCount, kNotices>;
// Counts line n (of the input) for notice k; true for the first, which the
// caller tells.
inline bool first_notice(Notices& notices, Notice k, long n) {
  NoticeCount& c = notices[static_cast<std::size_t>(k)];
  const bool first = c.lines == 0;
  if (first) c.first = n;
  c.last = n;
  ++c.lines;
  return first;
}

// State of the record driver that no calculator sees. Run-wide records (data,
// comnew, psubr, nrec, mtr, idtl, ...) live in Run.
struct Driver {
  explicit Driver(Input& input, const WebRequest& request = {}) : in(input), web(request) {}

  Input& in;
  WebRequest web;               // the request of the query mode
  Mode inp = Mode::plain;
  InputRecord x;                // input record of the current record
  std::array<int, 51> list{};  // column map: list[i] is the vars index of column i (1..50)
  int nuse = nx;                // number of columns
  bool last = false;            // a record asked to be the last one
  bool isfirst = true;          // no record processed yet
  int lawyr = 0;                // federal law year of the record
  double state_code = 0;        // the record's state code (0 in the business-income mode)
  std::string a;                // the last line read by the header reader
  std::string delimiter;        // the upload's boundary line ("--" and its boundary)
  long file_start = 0;          // lines of the upload before the first line of its file
  bool in_file = false;         // the lines read are the uploaded file's (not its framing)
  NumberScanner scan;           // items of the record lines
  int threads = 1;              // threads that calculate records (1: this one)
  Notices notices;              // the warnings given once a run, with their counts
  int first_level = 0;          // the output level of the first record
  long record_line = 0;         // the input line of the record (in the stream mode, of its first item)
  bool told_silent_level = false;  // a record with an output level that writes nothing was told
  // The calculators of every record, on this thread and on the workers (the
  // real ones; a test gives others).
  const Calculators* calculators = &Calculators::real();
};

// The input mode selected by the invocation name: the last of the fragments
// "qvd", "vorpel32.exe", "vorpel32", "vorpel", "qimbal" (plain), "page"
// (query), "webfile" (upload), "stream" (stream) that it contains; none when
// it contains none (the run reads the plain mode, and messages go to
// standard error).
std::optional<Mode> named_mode(std::string_view name);

// The web modes hold the body of their response (this much in memory, the
// rest in a temporary file) until the end of the run, which puts the header
// before it: a status line when the run failed, and the length of the body.
// The status line of a run that ended with a stop code (0: none, success),
// and that of an internal fault.
inline constexpr std::size_t kMaxHeldResponse = std::size_t{4} << 20;
std::string_view web_status_line(int stop_code);
inline constexpr std::string_view kWebStatusFault = "Status: 500 Internal Server Error\n";
// The type line of a web response's header, and the empty line that begins
// its body.
inline constexpr std::string_view kWebType = "Content-type: text/plain\n";
inline constexpr std::string_view kWebBodyStart = "\n";
// The header of a web response whose body is body_length characters: the
// status line (empty: success), the type, the length, and the empty line that
// ends the header.
std::string web_header(std::string_view status, std::uint64_t body_length);
// The environment variable that bounds what one request of the web modes
// may make the server hold (its response), and the bound when it is not set.
inline constexpr std::string_view kMaxResponseVariable = "VORPEL_MAX_RESPONSE";
inline constexpr std::uint64_t kDefaultMaxResponse = std::uint64_t{256} << 20;
// The bound a value of kMaxResponseVariable sets (empty: not set, the
// default): a whole number of characters, or of KiB, MiB, GiB with the suffix
// K, M, G; 0 for none. Another value stops the run with stop code 991.
std::uint64_t max_response(Run& run, std::string_view text);
// A number of characters as messages give it: "268435456 characters (256 MiB)".
std::string characters_text(std::uint64_t n);
// The kind of stop of a stop code, for a server's log ("no header line"):
// the reason of a Stop that gives none.
std::string_view stop_kind(int stop_code);
// The mode as the lines of a server's log name it ("query mode").
std::string_view log_name(Mode mode);

// The whole run: start-up, header, command-line keywords, records. args[0] is
// the invocation name; threads is the number of threads that calculate the
// records (1: the reading thread calculates each record itself); web is the
// request of the query mode (a GET request is read from its query string).
// Returns at the normal end; throws Stop (a stop code), NormalEnd (the version
// query), Fault or OutputError. The output is the same for every number of
// threads.
void run_vorpel(Run& run, Input& in, std::span<const std::string_view> args, int threads = 1,
                const WebRequest& web = {});

// The steps of the run, in order (run_vorpel calls them).
void start_up(Run& run, Driver& drv, std::span<const std::string_view> args);
void firstline(Run& run, Driver& drv);
void read_keywords(Run& run, std::span<const std::string_view> args);
// The positions of the arguments that no keyword reads: among arguments 1 to
// 5 those that are no keyword (the two numbers after "plan" are its), and
// every argument after them but the numbers of a "plan" among them.
std::vector<std::size_t> ignored_arguments(std::span<const std::string_view> args);
void record_loop(Run& run, Driver& drv);
// The line of each kind of warning given once in the run (drv.notices): how
// many lines had it, the first and the last. None in the query mode (its one
// record is told by the warning itself).
void write_notice_totals(Run& run, const Driver& drv);

// The steps of one record, in order (record_loop calls them). Reading and
// settling are sequential: they hold everything that carries from one record
// to the next. The calculation depends only on what they settled, so it may
// run on a worker thread with a Run of its own.
// Step 1: the next record into drv.x; false at the end of input.
bool read_record(Run& run, Driver& drv);
// The record count, the earned-income switch, the mapping into run.data, the
// output level (and the last-record flag, the column header), the
// marginal-rate code in force, the household income and the validation;
// rec gets the input values, the law year and the state code.
void settle_record(Run& run, Driver& drv, RecordRun& rec);
// The payroll tax, the states, the marginal rates and the output records of
// the settled record in run.data (with run.mtr, run.idtl and the policy
// switches); sets rec.fica and rec.ficar. It depends on nothing an earlier
// record left in the Run: of run.data it reads the slots the mapping writes,
// slots nothing writes, and slots it sets itself before reading them (the
// deduction switch, the state tax fed back, the state code; the raised slot
// is put back); of the working values it reads xndx and almsp only after the
// federal calculation has set them; its kept first passes and itemizing run
// are what it would compute again. So any Run that has calculated any records
// gives the same output.
void calculate_record(Run& run, const Calculators& calc, RecordRun& rec);

// The next input line (ok, eof or error); a line longer than Input::kMaxLine
// ends the run with a message and stop code 992.
Input::Status get_line(Run& run, Driver& drv, std::string_view& line);
// The message of a line of the input that cannot be read (the line after the
// last read), with why: "VORPEL: cannot read line 1 of the input: Is a
// directory".
std::string cannot_read(const Driver& drv);

// The multipart framing of the upload mode. The boundary is the one the
// request's Content-Type names; where it names none, the first line of the
// body, which must contain "-----". The file is the first part whose
// Content-Disposition line has a filename; the parts before it (other fields
// of a form) are passed over.
// The boundary parameter of a Content-Type (unquoted); empty when it has none.
std::string_view boundary_parameter(std::string_view content_type);
// Reads the framing from the boundary line in drv.a up to the blank line
// that ends the header lines of the file's part, sets drv.delimiter and
// drv.file_start, and reads the header line of the file into drv.a. A
// framing line missing or the input ending ends the run with its message
// (stop codes 994, 995), and so does an empty file (999) or an empty first
// line (25).
void read_upload_framing(Run& run, Driver& drv);
// Whether the line is a boundary line of the upload, which ends its file.
// After the closing boundary line nothing more is read; after another, the
// parts that follow are passed over up to the closing one (a second file, or
// the input ending first, ends the run with stop code 995).
bool ends_uploaded_file(Run& run, Driver& drv, std::string_view line);
// Whether line (the last read) is a closing boundary line cut short or
// garbled: the boundary and a "-" not followed by the closing "-" alone
// ("--XYZ-", "--XYZ--garbage"), or the last line of the input, without its
// line end, that is the start of a boundary line ("-", "--", "--X", "--XYZ").
bool cut_boundary(const Driver& drv, std::string_view line);
// An upload that ends without its closing boundary line was cut short on its
// way: after record run.nrec, or inside the next record (whose line has no
// line end), which is not read. Stop code 995.
[[noreturn]] void no_closing_boundary(Run& run, bool inside_record);
// Line n of the input as a line of the uploaded file (1: its header line).
inline long file_line(const Driver& drv, long n) { return n - drv.file_start; }
// Line n of the input as messages name it: "line 3 of the input", in an
// upload "line 3 of the uploaded file" (a line of its framing: "line 7 of the
// upload").
std::string line_name(const Driver& drv, long n);
// Where item var of the record last read is, as messages name it: "line 2 of
// the input, column 14" (the column the header gives it), in the query mode
// "the query".
std::string item_place(const Driver& drv, X var);
// Item var of the record last read, its value as read and where it is, as
// messages name it: "dep13 3 (line 2 of the input, column 8)"; an item that
// the header does not name: "year 0 (line 2 of the input: the header has no
// year column)"; in the query mode "dep13 3 (the query)". item_value is the
// same without the name: "3 (line 2 of the input, column 8)".
std::string item_named(const Driver& drv, X var);
std::string item_value(const Driver& drv, X var);
// The column of the header line that holds item var (0: none).
int column_of(const Driver& drv, X var);
// The codes of the filing status (mstat), as messages give them.
inline constexpr std::string_view kFilingCodes =
    "the codes are 1 (single), 2 (joint), 6 or 66 (separate), 8 (dependent filer), 33 (single, also with "
    "dependents) and 0 (no return)";
// Whether v is a whole number.
inline bool whole(double v) { return v == std::trunc(v); }

// Mapping of the input record x into the tax-unit record (clears nothing).
void map_record(Run& run, Driver& drv);
// After the validation of the mapped record, what the calculations read
// besides the input: from 2005 a dependent filer's counts of dependents and
// children are 0 (section 152(b)(1)), and the household income.
void finish_tax_unit(TaxUnit& data);

// The largest magnitude of an input amount: one trillion dollars, far beyond
// the income of any real tax unit. Every calculation of every law year and
// state stays finite and inside its tables there (their last brackets reach
// to 1e20 and beyond), and all 24 amount columns at the bound add up to 2.4e13,
// where doubles are still spaced less than half a cent apart.
inline constexpr double kMaxAmount = 1e12;

// Validation of the mapped record: returns when it is valid; otherwise writes
// the messages and the record summary and throws Stop{1}.
void check(Run& run, const Driver& drv);

}  // namespace vorpel
