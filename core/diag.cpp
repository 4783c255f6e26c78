/*
 * Opens a diagnostic file on its first request and keeps its Out in the run, so later requests for
 * the unit write to the same file.
 */
#include "core/diag.h"

#include <fcntl.h>

#include <string>

namespace vorpel {

Out* diag_file(Run& run, int unit) {
  if (run.web_mode || unit < 0 || unit >= static_cast<int>(run.diag_files.size())) return nullptr;
  auto& f = run.diag_files[static_cast<std::size_t>(unit)];
  if (!f) {
    const std::string name = "vorpel-diag-" + std::to_string(unit) + ".txt";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // On failure the slot stays empty, so a later call for this unit tries to open the file again.
    if (fd < 0) return nullptr;
    f = std::make_unique<Out>(fd, true);
  }
  return f.get();
}

}  // namespace vorpel
