// The multipart framing of the upload mode: the boundary, the header lines of
// each part, the part that holds the file, the parts after it and the closing
// boundary line.
#include <string>

#include "core/list_line.h"
#include "driver/driver.h"
#include "driver/format.h"

namespace vorpel {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// Calls f(name, value) for each parameter of a header value such as
// 'form-data; name="file"; filename="a.csv"': the name as written, the value
// without its quotes (a quoted value may hold ";"; a backslash in it keeps the
// character after it inside the quotes).
template <class F>
void for_each_parameter(std::string_view v, F&& f) {
  std::size_t i = v.find(';');
  while (i < v.size()) {
    ++i;  // the ';'
    const std::size_t n0 = i;
    while (i < v.size() && v[i] != '=' && v[i] != ';') ++i;
    const std::string_view name = trimmed(v.substr(n0, i - n0));
    std::string_view value;
    if (i < v.size() && v[i] == '=') {
      ++i;
      while (i < v.size() && is_space(v[i])) ++i;
      if (i < v.size() && v[i] == '"') {
        const std::size_t v0 = ++i;
        while (i < v.size() && v[i] != '"') i += v[i] == '\\' ? 2 : 1;
        if (i > v.size()) i = v.size();
        value = v.substr(v0, i - v0);
        i = v.find(';', i);
      } else {
        const std::size_t v0 = i;
        i = v.find(';', i);
        value = trimmed(v.substr(v0, i == std::string_view::npos ? i : i - v0));
      }
    }
    f(name, value);
  }
}

// A line without the blanks after its text: the transport padding that may
// follow a boundary line.
std::string_view unpadded(std::string_view line) {
  while (!line.empty() && is_space(line.back())) line.remove_suffix(1);
  return line;
}

// The boundary line that separates the parts of the upload (not the closing one).
bool is_delimiter(const Driver& drv, std::string_view line) { return unpadded(line) == drv.delimiter; }

bool is_closing(const Driver& drv, std::string_view line) {
  line = unpadded(line);
  return line.size() == drv.delimiter.size() + 2 && line.starts_with(drv.delimiter) && line.ends_with("--");
}

// A boundary line of the upload, the closing one or another.
bool is_boundary(const Driver& drv, std::string_view line) { return is_delimiter(drv, line) || is_closing(drv, line); }

[[noreturn]] void framing_error(Run& run, const std::string& message, std::string_view reason = {}) {
  std::string why;
  ListLine(run.msg(), &why).t("VORPEL: " + message).end();
  throw Stop{kStopBrokenFraming, why, std::string(reason)};
}

// A framing line that is not as expected (the last line read).
[[noreturn]] void missing(Run& run, const Driver& drv, std::string_view line, std::string_view what) {
  framing_error(run, "the upload has no " + std::string(what) + ": line " + std::to_string(drv.in.lines()) +
                         " is " + quoted_excerpt(line));
}

// Where the framing is read: before the file (the input ending there is a
// broken framing) or after it (an upload cut short after its last record).
enum class Where { before_file, after_file };

// The next framing line; a read error ends the run with stop code 994, the
// end of input with 995.
std::string_view framing_line(Run& run, Driver& drv, Where where) {
  std::string_view line;
  switch (get_line(run, drv, line)) {
    case Input::Status::ok:
      return line;
    case Input::Status::eof:
      if (where == Where::after_file) no_closing_boundary(run, false);
      framing_error(run, "end of input at line " + std::to_string(drv.in.lines() + 1) + " of the upload");
    default:
      std::string why;
      ListLine(run.msg(), &why).t(cannot_read(drv)).end();
      throw Stop{kStopFramingUnreadable, why};
  }
}

// The header lines of a part ("Name: value"), up to the blank line that ends
// them. Of them only the Content-Disposition line counts, which every part
// has: whether it names a file (a filename parameter, here or empty: a form
// sends an empty one for a file box left empty).
struct Part {
  bool file = false;
  bool named_file = false;
};
Part read_part_header(Run& run, Driver& drv, Where where) {
  const long first = drv.in.lines() + 1;
  bool disposition = false;
  Part p;
  for (;;) {
    const std::string_view line = framing_line(run, drv, where);
    if (trimmed(line).empty()) break;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) missing(run, drv, line, "blank line after the header lines of its part");
    if (!same_name(trimmed(line.substr(0, colon)), "content-disposition")) continue;
    disposition = true;
    for_each_parameter(line.substr(colon + 1), [&](std::string_view name, std::string_view value) {
      if (same_name(name, "filename") || same_name(name, "filename*")) {
        p.file = true;
        p.named_file = p.named_file || !value.empty();
      }
    });
  }
  if (!disposition)
    framing_error(run, "the upload has no Content-Disposition line in its part at line " + std::to_string(first),
                  "a part without its Content-Disposition line");
  return p;
}

}  // namespace

std::string_view boundary_parameter(std::string_view content_type) {
  std::string_view b;
  for_each_parameter(content_type, [&](std::string_view name, std::string_view value) {
    if (b.empty() && same_name(name, "boundary")) b = value;
  });
  return b;
}

[[noreturn]] void no_closing_boundary(Run& run, bool inside_record) {
  std::string why;
  ListLine(run.msg(), &why)
      .t("VORPEL: the upload ends without its closing boundary line, " +
         (inside_record ? "inside record " + std::to_string(run.nrec + 1) + " (not read)"
                        : "after record " + std::to_string(run.nrec)) +
         ": it may have been cut short")
      .end();
  throw Stop{kStopBrokenFraming, why, "no closing boundary line"};
}

void read_upload_framing(Run& run, Driver& drv) {
  const std::string_view named = boundary_parameter(drv.web.content_type);
  if (!named.empty()) {
    drv.delimiter.assign("--").append(named);
    drv.delimiter.resize(unpadded(drv.delimiter).size());
    if (!is_delimiter(drv, drv.a))
      missing(run, drv, drv.a,
              "boundary line " + quoted_excerpt(drv.delimiter) + " (the boundary its Content-Type names)");
  } else {
    // A body sent without a Content-Type naming its boundary (or read from a
    // file): its first line is the boundary line of a form.
    if (drv.a.find("-----") == std::string::npos)
      missing(run, drv, drv.a,
              drv.web.content_type.empty()
                  ? std::string("boundary line")
                  : "boundary line, and its Content-Type " + quoted_excerpt(drv.web.content_type) +
                        " names no boundary");
    drv.delimiter = unpadded(drv.a);
  }
  // The fields of a form before its file are passed over.
  while (!read_part_header(run, drv, Where::before_file).file) {
    for (;;) {
      const std::string_view line = framing_line(run, drv, Where::before_file);
      if (is_delimiter(drv, line)) break;
      if (is_closing(drv, line))
        framing_error(run,
                      "the upload has no file: no part of it has a filename in its Content-Disposition line "
                      "(send the file as a file of a form, as curl -F file=@data.csv does)",
                      "no file in the upload");
    }
  }
  drv.file_start = drv.in.lines();
  drv.in_file = true;

  // The header line of the file. The line end before a boundary line belongs
  // to the boundary, so an empty file is either no line before it or one
  // empty line.
  std::string_view line;
  switch (get_line(run, drv, line)) {
    case Input::Status::ok:
      break;
    case Input::Status::eof:
      ListLine(run.msg()).t("VORPEL: end of input before the header line of the upload").end();
      throw Stop{kStopNoHeader};
    default:
      std::string why;
      ListLine(run.msg(), &why).t(cannot_read(drv)).end();
      throw Stop{kStopHeaderUnreadable, why};
  }
  bool empty = is_boundary(drv, line);
  if (!empty && line.empty()) {
    empty = is_boundary(drv, framing_line(run, drv, Where::before_file));
    if (!empty) {
      ListLine(run.msg()).t("VORPEL: line 1 of the uploaded file is empty: it must be the header line").end();
      throw Stop{25, {}, "an empty first line of the uploaded file"};
    }
  }
  if (empty) {
    ListLine(run.msg()).t("VORPEL: the uploaded file is empty").end();
    throw Stop{kStopNoHeader, {}, "an empty uploaded file"};
  }
  drv.a.assign(line);
}

bool cut_boundary(const Driver& drv, std::string_view line) {
  const std::string_view text = unpadded(line);
  if (text.starts_with(drv.delimiter) && text.size() > drv.delimiter.size())
    return text[drv.delimiter.size()] == '-' && !is_closing(drv, line);
  return !drv.in.line_ended() && !text.empty() && std::string_view(drv.delimiter).starts_with(text);
}

bool ends_uploaded_file(Run& run, Driver& drv, std::string_view line) {
  if (is_closing(drv, line)) {
    drv.in_file = false;
    return true;
  }
  if (!is_delimiter(drv, line)) return false;
  drv.in_file = false;
  // Parts after the file (other fields of a form) are passed over; a second
  // file would not be read.
  for (;;) {
    const long first = drv.in.lines() + 1;
    if (read_part_header(run, drv, Where::after_file).named_file)
      framing_error(run, "the upload holds a second file, in its part at line " + std::to_string(first) +
                             ": one file is read per request",
                    "a second file in the upload");
    for (;;) {
      const std::string_view next = framing_line(run, drv, Where::after_file);
      if (is_delimiter(drv, next)) break;
      if (is_closing(drv, next)) return true;
    }
  }
}

}  // namespace vorpel
