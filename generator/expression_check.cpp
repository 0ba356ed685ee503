/*
 * Checks the form of an expression by rewriting it toward the single token "expr". Each pass of
 * rewrite_once turns operators into "op", known "%...%" references and digits into "expr", and
 * folds brackets, operator pairs, comparisons, logic and known functions back into "expr" or
 * "test". expression_problem strips blanks, repeats passes until the text is "expr" or a pass
 * changes nothing, and makes a warning from whatever form is left. The step order inside a pass
 * matters, because later steps match tokens that earlier steps produce.
 */
#include "generator/expression_check.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

namespace vortan {

namespace {

// Every non-overlapping occurrence, left to right, in one sweep.
bool replace_all(std::string& text, std::string_view from, std::string_view to) {
    // The result is built in a separate string, so text that a replacement inserts is never
    // searched again in the same sweep: "a+b+c" with "+" to "op" gives "aopbopc".
    std::string out;
    bool changed = false;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
        changed = true;
    }
    // When nothing matched, the text is left untouched, and false lets replace_until_gone stop.
    if (!changed) return false;
    out.append(text, start, std::string::npos);
    text = std::move(out);
    return true;
}

// Sweeps again and again until `from` is gone.
void replace_until_gone(std::string& text, std::string_view from, std::string_view to) {
    // A single sweep can leave a match behind: "expr-expr-expr" becomes "expropexpr-expr", and
    // only the second sweep gives "expropexpropexpr".
    while (replace_all(text, from, to)) {
    }
}

// Built-in names must match exactly, case included; only then are the adventure's variables
// searched by name.
bool known_reference(const Adventure& adv, std::string_view name) {
    for (const char* builtin : {"number", "version", "score", "maxscore", "turns", "time"})
        if (name == builtin) return true;
    return std::any_of(adv.variables.begin(), adv.variables.end(),
                       [name](const Variable& v) { return v.name == name; });
}

// Every stretch from a "%" to the next "%" becomes "var" when it names a
// variable or a built-in reference, "[Bad Variable]" otherwise.
void replace_references(const Adventure& adv, std::string& text) {
    std::string out;
    size_t start = 0;
    for (size_t open = text.find('%'); open != std::string::npos; open = text.find('%', start)) {
        const size_t close = text.find('%', open + 1);
        // A "%" with no partner ends the loop, and the text from that "%" on is copied unchanged.
        if (close == std::string::npos) break;
        out.append(text, start, open - start);
        out += known_reference(adv, std::string_view(text).substr(open + 1, close - open - 1)) ? "var"
                                                                                               : "[Bad Variable]";
        start = close + 1;
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

void replace_digits(std::string& text) {
    std::string out;
    for (char c : text) {
        // Each digit becomes its own "value", so "12" gives "valuevalue", which rewrite_once folds
        // into one "value". The unsigned char cast keeps isdigit defined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(c))) out += "value";
        else out += c;
    }
    text = std::move(out);
}

// One pass of the rewriting, in its fixed order.
void rewrite_once(const Adventure& adv, std::string& text) {
    // "-" is left out here because it may be unary. Binary minus is taken first, as "expr-expr",
    // and only a "-expr" that is left counts as unary.
    replace_all(text, "+", "op");
    replace_all(text, "*", "op");
    replace_all(text, "/", "op");
    replace_until_gone(text, "expr-expr", "expropexpr");
    replace_all(text, "-expr", "unopexpr");
    replace_all(text, "(expr)", "expr");
    replace_all(text, "expropexpr", "expr");
    replace_all(text, "unopexpr", "expr");
    for (const char* comparison : {"expr==expr", "expr=expr", "expr!=expr", "expr<>expr", "expr>expr",
                                   "expr>=expr", "expr<expr", "expr<=expr"})
        replace_all(text, comparison, "test");
    for (const char* logic : {"test&&test", "test&test", "testandtest", "test||test", "test|test", "testortest"})
        replace_all(text, logic, "test");
    // References are resolved after the operator steps. In "%a%+%b%", the first pass gives
    // "varopvar" and then "expropexpr", and the second pass folds that into "expr". Because the
    // references are gone before digits are replaced, a digit inside a variable's name is never
    // read as a number.
    replace_references(adv, text);
    replace_all(text, "var", "expr");
    replace_digits(text);
    replace_until_gone(text, "valuevalue", "value");
    replace_all(text, "value", "expr");
    // A function only matches once its arguments have been folded. For "abs(-3)", pass one gives
    // "abs(-expr)". Pass two turns "-expr" into "unopexpr", then "expr", and then "abs(expr)"
    // becomes "function" and finally "expr".
    for (const char* function : {"min(expr,expr)", "max(expr,expr)", "if(test,expr,expr)", "either(expr,expr)",
                                 "rand(expr,expr)", "abs(expr)"})
        replace_all(text, function, "function");
    replace_all(text, "function", "expr");
}

}  // namespace

std::optional<Notice> expression_problem(const Adventure& adv, std::string_view expression) {
    std::string text;
    // Only space characters are dropped. They must go before the passes, because a pattern such as
    // "expropexpr" cannot match across blanks.
    for (char c : expression)
        if (c != ' ') text += c;
    // Every rewrite either consumes a character of the original text or
    // shortens the rewritten form, so the passes come to an end.
    while (text != "expr") {
        const std::string before = text;
        rewrite_once(adv, text);
        // A pass that changes nothing ends the loop, and the form left over is reported.
        if (text == before) break;
    }
    if (text == "expr") return std::nullopt;

    // Bracket counts taken on the leftover form choose the title; equal counts leave plain "Bad
    // Expression".
    const auto opening = std::count(text.begin(), text.end(), '(');
    const auto closing = std::count(text.begin(), text.end(), ')');
    std::string title = "Bad Expression";
    if (opening > closing) title += ":  Missing ')'";
    if (closing > opening) title += ":  Missing '('";
    // Tokens are spaced for display. "1+" is left as "exprop" and is shown as "Expr Op ".
    replace_all(text, "expr", "Expr ");
    replace_all(text, "op", "Op ");
    replace_all(text, ")", ") ");
    return Notice{Icon::kWarning, title, "\"" + text + "\""};
}

}  // namespace vortan
