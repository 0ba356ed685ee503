// The exports run from the command line, for authors' scripts: the
// adventure is read as the Generator opens it and the export is written
// whole or not at all. Messages go to `err` as "taleforge: ..." lines.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vortan::generator {

// --export-text FILE.taf OUT.txt
int run_export_text(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);
// --export-tads FILE.taf OUT.t
int run_export_tads(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace vortan::generator
