#pragma once
// std::source_location for clang before 15 with libstdc++, whose
// <source_location> is empty without the compiler builtin it relies on. A
// clang build includes this ahead of every file; with a compiler that has the
// builtin it is the standard header and nothing else. The stand-in has the
// standard interface, built on the location builtins, which a default
// argument evaluates at the place of the call, as current() requires.
#include <source_location>

#if !defined(__cpp_lib_source_location) && !__has_builtin(__builtin_source_location)
namespace std {
struct source_location {
  static constexpr source_location current(const char* file = __builtin_FILE(),
                                           const char* function = __builtin_FUNCTION(),
                                           unsigned line = __builtin_LINE(),
                                           unsigned column = __builtin_COLUMN()) noexcept {
    source_location s;
    s.file_ = file;
    s.function_ = function;
    s.line_ = line;
    s.column_ = column;
    return s;
  }
  constexpr source_location() noexcept = default;
  constexpr unsigned line() const noexcept { return line_; }
  constexpr unsigned column() const noexcept { return column_; }
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr const char* function_name() const noexcept { return function_; }

 private:
  const char* file_ = "";
  const char* function_ = "";
  unsigned line_ = 0;
  unsigned column_ = 0;
};
}  // namespace std
#endif
