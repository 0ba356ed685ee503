// The form check of a "Change variable ... to expression" action before it
// is stored. It judges only the form (the Runner evaluates the value): the
// text is rewritten pass after pass, numbers and references into "expr",
// operators into "op", comparisons into "test", known functions into
// "expr", until it is a single "expr" or nothing changes any more.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/adventure.h"
#include "model/notice.h"

namespace vortan {

// Nothing for a good expression; otherwise the warning to show: titled
// "Bad Expression" (with ":  Missing ')'" or ":  Missing '('" when the
// brackets do not pair up), its text the rewritten form in double quotes.
// References are "%" + a variable's name + "%" and the built-in
// "%number%", "%version%", "%score%", "%maxscore%", "%turns%" and "%time%".
std::optional<Notice> expression_problem(const Adventure& adv, std::string_view text);

}  // namespace vortan
