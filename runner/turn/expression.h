// Arithmetic expressions of the "Change variable ... to expression" action.
//
// The text is cut into tokens which are then reduced by a fixed set of
// rewriting patterns in two passes: the first pass leaves addition,
// subtraction and unary minus alone, the second applies everything. The
// order of the passes is part of the language that adventures are written
// in (1+2*(3+4) gives 21), so it is kept exactly.
//
// Plain C++: the engine hands over the variables, the values of the
// built-in references and its random source.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/adventure.h"

namespace vortan {

// Warning box shown when a text cannot be reduced to one value.
inline constexpr char kBadExpression[] = "Bad Expression.";
// Line the variable action shows when its computation fails (division by
// zero, a result outside 32 bits); the variable then keeps its value.
inline constexpr char kVariableLimitError[] = "** ERROR - Variable exceeded limits! **";

// Values of the built-in references "%maxscore%", "%number%", "%score%",
// "%time%", "%turns%" and "%version%".
struct ExpressionValues {
    i32 max_score = 0;
    i32 number = 0;   // the referenced number of the current command
    i32 score = 0;
    i32 time = 0;     // whole seconds since the adventure started
    i32 turns = 0;
    i32 version = 0;  // see expression_version_number
};

enum class ExpressionStatus {
    kOk,
    kBadExpression,     // not reducible: the warning kBadExpression, value 0
    kArithmeticFailed,  // division by zero or out of range: value 0, the
                        // caller shows kVariableLimitError
};

struct ExpressionResult {
    i32 value = 0;
    ExpressionStatus status = ExpressionStatus::kOk;
    std::string warning;  // message box text to show; empty when none

    bool ok() const { return status == ExpressionStatus::kOk; }
    bool operator==(const ExpressionResult&) const = default;
};

// Evaluates `text`. `random` yields uniform numbers in [0,1) and is called
// only by rand() and either(); an empty function counts as always 0.
// Evaluation is iterative and linear in the length of the text, so any
// depth of nesting and any length is safe.
ExpressionResult evaluate_expression(std::string_view text,
                                     const std::vector<Variable>& variables,
                                     const ExpressionValues& values,
                                     const std::function<double()>& random);

// The "%version%" value: major, minor and revision as one digit each, then
// the release as four digits (3, 9, 0, 20 give 3900020).
i32 expression_version_number(int major, int minor, int revision, int release);

}  // namespace vortan
