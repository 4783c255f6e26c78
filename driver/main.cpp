// Process entry of vorpel32: floating-point traps, the run, and the way each
// kind of end reaches standard error and the exit status.
#include <execinfo.h>
#include <fenv.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/run.h"
#include "core/stop.h"
#include "driver/driver.h"
#include "driver/pipeline.h"

namespace {

// Exit status of a failure of the program itself (an index or divisor out of
// range, an invalid floating-point operation) and of standard output or
// standard error that cannot be written.
constexpr int kExitFault = 70;
constexpr int kExitOutput = 74;

// The run whose output the trap handler delivers before it ends the process.
// A signal handler receives no argument of ours, so this one pointer, set once
// before the run starts, is the only way to reach it.
vorpel::Run* trapped_run = nullptr;

// The start of a line of standard error that is no message of the input
// (the report of a fault, a failure to write): "VORPEL: ", and in the web
// modes, whose standard error is the server's log, where each line names the
// mode, "VORPEL query mode: ". Set once before the run starts (the trap
// handler reads it).
char log_prefix[32] = "VORPEL: ";
bool log_names_mode = false;  // in the web modes: every line begins with log_prefix

void put(int fd, std::string_view s) {
  while (!s.empty()) {
    const ssize_t n = ::write(fd, s.data(), s.size());
    if (n <= 0) return;
    s.remove_prefix(static_cast<std::size_t>(n));
  }
}

// An invalid operation or a division by zero: deliver the complete lines
// already written, name the operation and the place, and exit. Only
// async-signal-safe calls from here on.
void on_trap(int, siginfo_t* info, void*) {
  // A worker's calculation (or the reader's settling) is reported from the
  // reading thread, in input order: it calculates that record again.
  vorpel::leave_guarded_trap();
  const bool web = trapped_run != nullptr && trapped_run->out.held();
  if (trapped_run != nullptr) {
    // The status and the type; no length, for the message of the fault
    // follows the held body.
    if (web) {
      put(1, vorpel::kWebStatusFault);
      put(1, vorpel::kWebType);
      put(1, "\n");
    }
    // The held response: the part in its temporary file first. None once
    // it was lost (past its bound, or its file failed): what the buffer holds
    // then is a piece from the middle of it.
    const bool lost = web && trapped_run->out.held_lost();
    if (const int held = trapped_run->out.held_file(); web && held >= 0 && lseek(held, 0, SEEK_SET) == 0) {
      char part[4096];
      ssize_t k;
      while ((k = read(held, part, sizeof part)) > 0) put(1, std::string_view(part, static_cast<std::size_t>(k)));
    }
    const std::string& out = trapped_run->out.text();
    const void* nl = out.empty() || lost ? nullptr : memrchr(out.data(), '\n', out.size());
    if (lost) put(1, vorpel::kWebBodyStart);
    if (nl != nullptr) put(1, std::string_view(out.data(), static_cast<std::size_t>(static_cast<const char*>(nl) - out.data()) + 1));
    put(2, trapped_run->err.text());
  }
  const char* what = "arithmetic fault";
  switch (info->si_code) {
    case FPE_FLTINV: what = "invalid floating-point operation"; break;
    case FPE_FLTDIV: what = "floating-point division by zero"; break;
    case FPE_INTDIV: what = "integer division by zero"; break;
    case FPE_INTOVF: what = "integer overflow"; break;
    default: break;
  }
  if (web) {
    put(1, " VORPEL: internal fault: ");
    put(1, what);
    put(1, "\n");
  }
  // In the web modes every line names the mode, the frames' lines too.
  const bool each = log_names_mode;
  put(2, log_prefix);
  put(2, what);
  put(2, " at\n");
  void* place = info->si_addr;
  if (each) put(2, log_prefix);
  backtrace_symbols_fd(&place, 1, 2);
  if (each) put(2, log_prefix);
  put(2, "called from\n");
  void* frames[64];
  const int n = backtrace(frames, 64);
  // Frames 0 and 1 are this handler and the signal trampoline.
  for (int i = 2; i < n; ++i) {
    if (each) put(2, log_prefix);
    backtrace_symbols_fd(frames + i, 1, 2);
  }
  _exit(kExitFault);
}

void install_traps(vorpel::Run& run) {
  trapped_run = &run;
  void* warm[1];
  backtrace(warm, 1);  // loads the unwinder now, not inside the handler
  struct sigaction sa {};
  sa.sa_sigaction = on_trap;
  sa.sa_flags = SA_SIGINFO;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGFPE, &sa, nullptr);
  // A closed pipe shows as a write error, reported below, not as a silent death.
  signal(SIGPIPE, SIG_IGN);
  feenableexcept(FE_INVALID | FE_DIVBYZERO);
}

// The message of a failure to write standard error, written to standard
// output (as the other messages of the run).
std::string cannot_write_error(int err) {
  return std::string(" VORPEL: cannot write standard error: ") + std::strerror(err) + "\n";
}

// Delivers what is buffered (a held web response after its header), and
// then the last lines of standard error (err_end: the "STOP" line, the report
// of a fault); a failure to write standard output or standard error ends the
// run with a message where it can still go (standard error, standard output)
// and kExitOutput. why: the message of the stop that ended the run (none:
// empty).
int finish(vorpel::Run& run, int status, std::string_view web_status = {}, std::string_view err_end = {},
           std::string_view why = {}) {
  // Standard error was dropped in the web modes (the server's log takes no
  // record's lines), but for its last lines.
  run.err.keep_writes();
  bool reported = false;
  std::string no_hold;
  if (run.out.held() && run.out.held_lost()) {
    // The response grew beyond its bound, or beyond memory and what its
    // temporary file could take: nothing of it can be sent but that, and the
    // message of the stop that ended the run, with its status, where it has
    // one (a bad record is told as such).
    const int err = run.out.hold_error();
    const std::string limit = vorpel::characters_text(run.out.hold_max());
    std::string what, log_what;
    if (err == 0) {
      what = "the response is longer than " + limit + ", the most this server holds for one request (" +
             std::string(vorpel::kMaxResponseVariable) +
             " sets it): send fewer records, or records that ask for less output";
      log_what = "the response is longer than the limit " + std::string(vorpel::kMaxResponseVariable) + " sets, " +
                 limit;
    } else {
      what = "the response is too long to hold in memory, and no temporary file can hold it (in the directory "
             "TMPDIR names, else /tmp): " +
             std::string(std::strerror(err));
      log_what = std::string("cannot hold the response in a temporary file: ") + std::strerror(err);
    }
    run.out.discard_held();
    run.out.write(vorpel::kWebBodyStart);
    run.out.write(" VORPEL: " + what + "\n");
    no_hold = std::string(log_prefix) + log_what + "\n" + std::string(err_end);
    err_end = no_hold;
    if (why.empty()) {
      web_status = vorpel::kWebStatusFault;
      status = kExitOutput;
    } else {
      run.out.write(why);
    }
  }
  if (run.out.held()) {
    // Standard error is the server's log, apart from the response: what it
    // failed to take is known before the response's status line.
    run.err.write(err_end);
    err_end = {};
    run.err.flush();
    if (run.err.error() != 0) {
      run.out.write(cannot_write_error(run.err.error()));
      web_status = vorpel::kWebStatusFault;
      reported = true;
    }
  }
  if (run.out.held()) run.out.release(vorpel::web_header(web_status, run.out.held_size()));
  run.out.flush();
  const int out_error = run.out.error();
  if (out_error != 0)
    run.err.write(std::string(log_prefix) + "cannot write standard output: " + std::strerror(out_error) + "\n");
  run.err.write(err_end);
  run.err.flush();
  if (run.err.error() != 0) {
    // Standard output takes the message, unless it failed too.
    if (!reported && out_error == 0) put(1, cannot_write_error(run.err.error()));
    return kExitOutput;
  }
  return out_error != 0 ? kExitOutput : status;
}

}  // namespace

int main(int argc, char** argv) {
  vorpel::Run run(1, 2);
  install_traps(run);
  std::vector<std::string_view> args(argv, argv + argc);
  // The web modes' standard error is the server's log, which holds the lines
  // of every request: each of our lines there names the mode.
  const std::optional<vorpel::Mode> mode = vorpel::named_mode(argc > 0 ? args[0] : std::string_view{});
  const bool web_log = mode == vorpel::Mode::query || mode == vorpel::Mode::upload;
  if (web_log) {
    const std::string prefix = "VORPEL " + std::string(vorpel::log_name(*mode)) + ": ";
    std::snprintf(log_prefix, sizeof log_prefix, "%s", prefix.c_str());
    log_names_mode = true;
  }
  // Made before the run: no memory may be left at the end of it.
  const std::string out_of_memory = std::string(log_prefix) + "out of memory\n";
  vorpel::Input in(0);
  // The request of a web server's gateway interface (read by the query mode).
  const char* method = std::getenv("REQUEST_METHOD");
  const char* query = std::getenv("QUERY_STRING");
  const char* content_type = std::getenv("CONTENT_TYPE");
  const char* max_response = std::getenv(std::string(vorpel::kMaxResponseVariable).c_str());
  const vorpel::WebRequest web{method ? method : "", query ? query : "", content_type ? content_type : "",
                               max_response ? max_response : ""};
  try {
    vorpel::run_vorpel(run, in, args, vorpel::thread_count_from_environment(), web);
    return finish(run, 0);
  } catch (const vorpel::NormalEnd&) {
    return finish(run, 0);
  } catch (const vorpel::Stop& s) {
    // The message that stops the run went to standard output with the
    // results: a run from a terminal shows it on standard error too (without
    // the blanks that pad its end), before the STOP line. In the web modes the
    // response ends with it, and the server's log gets only the STOP line,
    // with the mode and the kind of stop (never a text of the request).
    std::string err_end;
    if (&run.msg() == &run.out && !run.web_mode && !s.why.empty()) {
      err_end = s.why.substr(0, s.why.find_last_not_of(" \n") + 1);
      err_end += '\n';
    }
    err_end += "STOP " + std::to_string(s.code);
    if (web_log)
      err_end += " (" + std::string(vorpel::log_name(*mode)) + ": " +
                 (s.reason.empty() ? std::string(vorpel::stop_kind(s.code)) : s.reason) + ")";
    err_end += "\n";
    return finish(run, s.code, vorpel::web_status_line(s.code), err_end, s.why);
  } catch (const vorpel::OutputError&) {
    return finish(run, kExitOutput);
  } catch (const vorpel::Fault& f) {
    // The fault is reported with its status, whatever else fails.
    if (run.out.held()) run.out.write(std::string(" VORPEL: internal fault: ") + f.what() + "\n");
    finish(run, kExitFault, vorpel::kWebStatusFault, std::string(log_prefix) + f.what() + "\n");
    return kExitFault;
  } catch (const std::bad_alloc&) {
    if (run.out.held()) run.out.write(" VORPEL: out of memory\n");
    finish(run, kExitFault, vorpel::kWebStatusFault, out_of_memory);
    return kExitFault;
  }
}
