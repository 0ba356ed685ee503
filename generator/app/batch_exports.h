// The exports run from the command line, for authors' scripts: the
// adventure is read as the Generator opens it and the export is written
// whole or not at all. Messages go to `err` as "taleforge: ..." lines.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan::generator {

// The adventure at `path` as the Generator holds it after opening it (a
// password is read from standard input); nothing, after a message, when it
// cannot be read.
std::optional<Adventure> read_adventure_for_batch(const std::string& path, std::ostream& err);

// --export-text FILE.taf OUT.txt
int run_export_text(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);
// --export-tads FILE.taf OUT.t
int run_export_tads(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);
// --export-web FILE.taf OUTDIR
int run_export_web(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace vortan::generator
