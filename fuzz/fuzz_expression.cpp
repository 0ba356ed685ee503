// Feeds arbitrary texts to the expression evaluator, with the showcase's
// variables and a few more, and checks what it promises about its result.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_common.h"
#include "runner/turn/expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The values include the largest and smallest 32-bit integers, so sums like %big%+1 reach the
    // overflow paths; the list is static and built once.
    static const std::vector<vortan::Variable> variables = {
        {"fuel", 12}, {"big", 2147483647}, {"small", -2147483647 - 1}, {"zero", 0}, {"a", 7}};
    vortan::ExpressionValues values;
    values.max_score = 5;
    values.number = -3;
    values.score = 2;
    values.time = 3600;
    values.turns = 40;
    values.version = vortan::expression_version_number(3, 9, 0, 20);
    double next = 0.0;
    // The random source is fixed: it steps by 0.37 and wraps below 1 (0.37, 0.74, 0.11, ...), so a
    // failing input fails the same way each run.
    const auto random = [&next] {
        next += 0.37;
        if (next >= 1.0) next -= 1.0;
        return next;
    };
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vortan::ExpressionResult result = vortan::evaluate_expression(text, variables, values, random);
    // A failed evaluation has to give the value 0, and a bad expression has to carry a warning.
    if (!result.ok() && result.value != 0) vortan::fuzz::broken("a failed expression gave a value");
    if (result.status == vortan::ExpressionStatus::kBadExpression && result.warning.empty())
        vortan::fuzz::broken("a bad expression gave no warning");
    return 0;
}
