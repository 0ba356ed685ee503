// taleforge --lint: the adventure check without a window, for authors'
// scripts and release builds. One finding a line on standard output,
// "FILE: error: room 5 "Dusty Attic": no exit, task or event leads here";
// the exit status is 1 when there is an error (or the file cannot be read),
// 0 otherwise, warnings alone included.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vortan::generator {

// --lint FILE.taf
int run_lint(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

}  // namespace vortan::generator
