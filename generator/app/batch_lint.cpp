/*
 * Reads the adventure as the Generator opens it, prints each finding of check_adventure after the
 * file's path, and returns 1 when any finding is an error.
 */
#include "generator/app/batch_lint.h"

#include <ostream>

#include "generator/adventure_check.h"
#include "generator/app/batch_exports.h"

namespace vortan::generator {

int run_lint(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
    const std::string& path = operands.at(0);
    const std::optional<Adventure> adv = read_adventure_for_batch(path, err);
    // An unreadable file has already had its message written to err; nothing goes to out.
    if (!adv) return 1;
    const std::vector<Finding> findings = check_adventure(*adv);
    for (const Finding& finding : findings) out << path << ": " << describe(finding) << "\n";
    return has_errors(findings) ? 1 : 0;
}

}  // namespace vortan::generator
