/*
 * Evaluates an expression by cutting a blank-free copy of its text into tokens. The tokens are
 * kept in a doubly linked list inside Reducer, and windows of up to eight tokens are rewritten by
 * a fixed set of numbered patterns until one token is left. Tokens are never removed from the
 * vector: replace appends the result and links it in place of the matched tokens, so ids stay
 * valid and live_ counts only the linked ones. Division by zero and non-finite values throw
 * Failure, which run turns into kArithmeticFailed; a list that cannot shrink to one number or test
 * gives kBadExpression.
 */
#include "runner/turn/expression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vortan {

namespace {

enum class Kind : u8 { kExpr, kOp, kLp, kRp, kComma, kFunct, kTestOp, kLogic, kTest, kNone };
enum class Fn : u8 { kAbs, kEither, kIf, kMin, kMax, kRand };
enum class TestOp : u8 { kEq, kNe, kLt, kLe, kGt, kGe };
enum class Logic : u8 { kAnd, kOr };

struct Token {
    Kind kind = Kind::kNone;
    u8 sub = 0;          // the operator character, Fn, TestOp or Logic
    double value = 0;    // expr and test tokens
    int prev = -1, next = -1;
};

// Values travel with 15 significant digits between reductions.
double carry(double v) {
    if (!std::isfinite(v)) return v;
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) return v;  // whole numbers below 10^15 fit already
    char buf[40];
    // %.14e keeps one digit before the point and 14 after it, 15 significant digits in all. For
    // example 0.1+0.2, which is 0.30000000000000004 as a double, prints as 3.00000000000000e-01
    // and reads back as 0.3.
    std::snprintf(buf, sizeof buf, "%.14e", v);
    return std::strtod(buf, nullptr);
}

// Nearest integer, halves to the even neighbour, whatever the FPU mode.
double round_half_even(double v) {
    double lower = std::floor(v);
    double diff = v - lower;
    if (diff > 0.5) return lower + 1;
    if (diff < 0.5) return lower;
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3,
    // which is odd, so it gives -2.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

// The random number in single precision, kept below 1 (a double just under
// 1 would round up to 1.0f).
double single_precision_random(const std::function<double()>& random) {
    double r = random ? random() : 0.0;
    if (!(r >= 0.0)) r = 0.0;  // also catches NaN
    float f = static_cast<float>(r);
    if (f >= 1.0f) f = std::nextafter(1.0f, 0.0f);
    return static_cast<double>(f);
}

struct Failure {};  // arithmetic that has no value

class Reducer {
public:
    explicit Reducer(const std::function<double()>& random) : random_(random) {}

    // New tokens are linked after the current last one. The first append also sets first_.
    void append(Token t) {
        t.prev = last_;
        t.next = -1;
        int id = static_cast<int>(tokens_.size());
        tokens_.push_back(t);
        if (last_ >= 0) tokens_[static_cast<size_t>(last_)].next = id;
        else first_ = id;
        last_ = id;
        ++live_;
    }

    ExpressionResult run();

private:
    Token& at(int id) { return tokens_[static_cast<size_t>(id)]; }
    // Tokens of the window starting at `cur`, up to 8 (the longest pattern).
    int window(int cur, std::array<int, 8>& w);
    bool try_patterns(int cur, int pass, int& replacement);
    int replace(const std::array<int, 8>& w, int n, Token result);

    std::vector<Token> tokens_;
    // first_ and last_ are the ends of the linked list, -1 while it is empty. live_ counts the
    // linked tokens, not the size of tokens_.
    int first_ = -1, last_ = -1, live_ = 0;
    const std::function<double()>& random_;
};

int Reducer::window(int cur, std::array<int, 8>& w) {
    int n = 0;
    for (int id = cur; id >= 0 && n < 8; id = at(id).next) w[static_cast<size_t>(n++)] = id;
    return n;
}

// Links `result` in place of the first n tokens of the window.
int Reducer::replace(const std::array<int, 8>& w, int n, Token result) {
    // The matched tokens stay in tokens_ but are no longer linked. Splicing the result between
    // their outer neighbours takes n tokens out of the list and adds one, hence live_ drops by n -
    // 1.
    int before = at(w[0]).prev;
    int after = at(w[static_cast<size_t>(n - 1)]).next;
    result.prev = before;
    result.next = after;
    int id = static_cast<int>(tokens_.size());
    tokens_.push_back(result);
    if (before >= 0) at(before).next = id; else first_ = id;
    if (after >= 0) at(after).prev = id; else last_ = id;
    live_ -= n - 1;
    return id;
}

Token value_token(Kind kind, double v) {
    // Every value a pattern produces passes through here, so an infinity or NaN from any operation
    // aborts the whole evaluation as an arithmetic failure.
    if (!std::isfinite(v)) throw Failure{};
    Token t;
    t.kind = kind;
    t.value = carry(v);
    return t;
}

bool Reducer::try_patterns(int cur, int pass, int& replacement) {
    std::array<int, 8> w{};
    int n = window(cur, w);
    // Positions past the end of the window read as kNone, so a pattern near the end of the list
    // simply fails to match.
    auto kind = [&](int i) { return i < n ? at(w[static_cast<size_t>(i)]).kind : Kind::kNone; };
    auto tok = [&](int i) -> Token& { return at(w[static_cast<size_t>(i)]); };
    auto done = [&](int count, Token result) {
        replacement = replace(w, count, result);
        return true;
    };

    // 1. abs ( expr )
    if (kind(0) == Kind::kFunct && tok(0).sub == static_cast<u8>(Fn::kAbs) &&
        kind(1) == Kind::kLp && kind(2) == Kind::kExpr && kind(3) == Kind::kRp)
        return done(4, value_token(Kind::kExpr, std::fabs(tok(2).value)));

    // 2. if ( test , expr , expr )
    if (kind(0) == Kind::kFunct && tok(0).sub == static_cast<u8>(Fn::kIf) &&
        kind(1) == Kind::kLp && kind(2) == Kind::kTest && kind(3) == Kind::kComma &&
        kind(4) == Kind::kExpr && kind(5) == Kind::kComma && kind(6) == Kind::kExpr &&
        kind(7) == Kind::kRp)
        return done(8, value_token(Kind::kExpr, tok(2).value > 0 ? tok(4).value : tok(6).value));

    // 3. max, min, rand, either ( expr , expr )
    if (kind(0) == Kind::kFunct && kind(1) == Kind::kLp && kind(2) == Kind::kExpr &&
        kind(3) == Kind::kComma && kind(4) == Kind::kExpr && kind(5) == Kind::kRp) {
        // rand and either use the operands as they are; only max and min round them first.
        double a = tok(2).value, b = tok(4).value;
        switch (static_cast<Fn>(tok(0).sub)) {
        case Fn::kMax:
            // max(2.5, 3.5) compares 2 with 4 after rounding and gives 4.
            return done(6, value_token(Kind::kExpr, std::max(round_half_even(a), round_half_even(b))));
        case Fn::kMin:
            return done(6, value_token(Kind::kExpr, std::min(round_half_even(a), round_half_even(b))));
        case Fn::kRand: {
            double r = single_precision_random(random_);
            // rand(1,6) with r = 0.5 gives 1 + floor(0.5 * 6) = 4. Because r stays below 1, the
            // largest result is b, never b + 1.
            return done(6, value_token(Kind::kExpr, a + std::floor(r * (b - a + 1))));
        }
        case Fn::kEither: {
            double r = single_precision_random(random_);
            // The first operand is chosen when r is at least 0.5, the second otherwise.
            return done(6, value_token(Kind::kExpr, std::floor(r * 2) == 1 ? a : b));
        }
        case Fn::kAbs:
        case Fn::kIf:
            break;  // other shapes of these are not reducible
        }
    }

    // 4. expr op expr; + and - only in the second pass
    if (kind(0) == Kind::kExpr && kind(1) == Kind::kOp && kind(2) == Kind::kExpr) {
        double a = tok(0).value, b = tok(2).value;
        // In pass 1, + and - do not match, so * and / between plain values are reduced first. In
        // pass 2 everything left reduces from left to right: in 1+2*3, pass 1 turns 2*3 into 6 and
        // pass 2 turns 1+6 into 7.
        switch (tok(1).sub) {
        case '*': return done(3, value_token(Kind::kExpr, a * b));
        case '/':
            // Division by zero has no value, so the whole evaluation fails rather than producing
            // an infinity.
            if (b == 0) throw Failure{};
            return done(3, value_token(Kind::kExpr, a / b));
        case '+': if (pass == 2) return done(3, value_token(Kind::kExpr, a + b)); break;
        case '-': if (pass == 2) return done(3, value_token(Kind::kExpr, a - b)); break;
        default: break;
        }
    }

    // 5. test LOGIC test
    if (kind(0) == Kind::kTest && kind(1) == Kind::kLogic && kind(2) == Kind::kTest) {
        // A test counts as true when its value is above zero, which matches the 1 and 0 that
        // patterns 5 and 6 produce.
        bool a = tok(0).value > 0, b = tok(2).value > 0;
        bool r = static_cast<Logic>(tok(1).sub) == Logic::kAnd ? (a && b) : (a || b);
        return done(3, value_token(Kind::kTest, r ? 1 : 0));
    }

    // 6. expr TESTOP expr
    if (kind(0) == Kind::kExpr && kind(1) == Kind::kTestOp && kind(2) == Kind::kExpr) {
        double a = tok(0).value, b = tok(2).value;
        bool r = false;
        switch (static_cast<TestOp>(tok(1).sub)) {
        case TestOp::kEq: r = a == b; break;
        case TestOp::kNe: r = a != b; break;
        case TestOp::kLt: r = a < b; break;
        case TestOp::kLe: r = a <= b; break;
        case TestOp::kGt: r = a > b; break;
        case TestOp::kGe: r = a >= b; break;
        }
        // Comparisons produce test tokens, which only patterns 2 and 5 and the end of run accept;
        // "3>2" on its own evaluates to 1.
        return done(3, value_token(Kind::kTest, r ? 1 : 0));
    }

    // 7. ( expr )
    if (kind(0) == Kind::kLp && kind(1) == Kind::kExpr && kind(2) == Kind::kRp)
        return done(3, value_token(Kind::kExpr, tok(1).value));

    // 8. unary minus, second pass only
    if (pass == 2 && kind(0) == Kind::kOp && tok(0).sub == '-' && kind(1) == Kind::kExpr)
        return done(2, value_token(Kind::kExpr, -tok(1).value));

    // No pattern starts at this token, so run moves the cursor to the next one.
    return false;
}

ExpressionResult bad() {
    return {0, ExpressionStatus::kBadExpression, kBadExpression};
}

ExpressionResult failed() {
    return {0, ExpressionStatus::kArithmeticFailed, {}};
}

ExpressionResult Reducer::run() {
    // An empty text, or one made only of blanks, gives value 0 with status kOk.
    if (live_ == 0) return {};
    try {
        int pass = 1;
        int cur = first_;
        while (live_ > 1) {
            int replacement = -1;
            if (try_patterns(cur, pass, replacement)) {
                // The reduction restarts the scan at the first token. Every
                // token whose window (at most 8 tokens) ends before the new
                // token failed just before and still fails, so resuming 7
                // tokens back gives the same reductions in linear time.
                cur = replacement;
                for (int back = 0; back < 7 && at(cur).prev >= 0; ++back) cur = at(cur).prev;
                continue;
            }
            // When the scan runs off the end in pass 1, it starts again from the first token in
            // pass 2. Once in pass 2 it never goes back, and running off the end of pass 2 means
            // the list cannot shrink any further.
            cur = at(cur).next;
            if (cur < 0) {
                if (pass == 2) return bad();
                pass = 2;
                cur = first_;
            }
        }
    } catch (const Failure&) {
        return failed();
    }
    // The loop ends only when live_ is 1, so first_ is then the single remaining token.
    const Token& last = tokens_[static_cast<size_t>(first_)];
    if (last.kind != Kind::kExpr && last.kind != Kind::kTest) return bad();
    double v = round_half_even(last.value);
    // The range is checked after rounding, so 2147483647.4 is accepted and 2147483648 fails.
    if (v < std::numeric_limits<i32>::min() || v > std::numeric_limits<i32>::max()) return failed();
    return {static_cast<i32>(v), ExpressionStatus::kOk, {}};
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

Token simple(Kind kind, u8 sub = 0) {
    Token t;
    t.kind = kind;
    t.sub = sub;
    return t;
}

// The name as it can appear in the text once the blanks are gone.
std::string without_spaces(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

bool reference_at(std::string_view text, size_t pos, std::string_view name, size_t& length) {
    // The caller has already checked that text[pos] is '%'. The name must follow it directly and
    // be closed by another '%'. The length includes both signs, so "%score%" at pos 0 gives 7.
    if (text.size() - pos < name.size() + 2) return false;
    if (text.compare(pos + 1, name.size(), name) != 0 || text[pos + 1 + name.size()] != '%')
        return false;
    length = name.size() + 2;
    return true;
}

// Reads a "%name%" reference at `pos`: the first variable, then the
// built-in names, then the other variables.
bool read_reference(std::string_view text, size_t pos, const std::vector<std::string>& names,
                    const std::vector<Variable>& variables, const ExpressionValues& values,
                    double& value, size_t& length) {
    const std::pair<std::string_view, i32> builtins[] = {
        {"maxscore", values.max_score}, {"number", values.number}, {"score", values.score},
        {"time", values.time},          {"turns", values.turns},   {"version", values.version}};
    // The built-in names are checked at i == 1, after variable 0 has been tried, or at i == 0 when
    // there are no variables. With duplicate variable names the lower index wins.
    for (size_t i = 0; i <= names.size(); ++i) {
        if (i == 1 || (i == 0 && names.empty())) {
            for (const auto& [name, v] : builtins) {
                if (reference_at(text, pos, name, length)) {
                    value = v;
                    return true;
                }
            }
        }
        if (i < names.size() && reference_at(text, pos, names[i], length)) {
            value = variables[i].value;
            return true;
        }
    }
    return false;
}

}  // namespace

ExpressionResult evaluate_expression(std::string_view source,
                                     const std::vector<Variable>& variables,
                                     const ExpressionValues& values,
                                     const std::function<double()>& random) {
    // Blanks are removed from both the text and the variable names, so a variable named "my var"
    // is found as "%myvar%" or "%my var%".
    const std::string text = without_spaces(source);
    std::vector<std::string> names;
    names.reserve(variables.size());
    for (const Variable& v : variables) names.push_back(without_spaces(v.name));

    static const std::pair<std::string_view, Token> kWords[] = {
        {"and", simple(Kind::kLogic, static_cast<u8>(Logic::kAnd))},
        {"or", simple(Kind::kLogic, static_cast<u8>(Logic::kOr))},
        {"abs", simple(Kind::kFunct, static_cast<u8>(Fn::kAbs))},
        {"either", simple(Kind::kFunct, static_cast<u8>(Fn::kEither))},
        {"if", simple(Kind::kFunct, static_cast<u8>(Fn::kIf))},
        {"min", simple(Kind::kFunct, static_cast<u8>(Fn::kMin))},
        {"max", simple(Kind::kFunct, static_cast<u8>(Fn::kMax))},
        {"rand", simple(Kind::kFunct, static_cast<u8>(Fn::kRand))},
    };
    // The two-character forms must be tried first: otherwise "<=" would be read as "<" followed by
    // "=", and "<>" as two comparisons.
    static const std::pair<std::string_view, Token> kSymbols[] = {
        // Two-character forms first.
        {"||", simple(Kind::kLogic, static_cast<u8>(Logic::kOr))},
        {"&&", simple(Kind::kLogic, static_cast<u8>(Logic::kAnd))},
        {"==", simple(Kind::kTestOp, static_cast<u8>(TestOp::kEq))},
        {"<>", simple(Kind::kTestOp, static_cast<u8>(TestOp::kNe))},
        {"<=", simple(Kind::kTestOp, static_cast<u8>(TestOp::kLe))},
        {">=", simple(Kind::kTestOp, static_cast<u8>(TestOp::kGe))},
        {"!=", simple(Kind::kTestOp, static_cast<u8>(TestOp::kNe))},
        {"|", simple(Kind::kLogic, static_cast<u8>(Logic::kOr))},
        {"&", simple(Kind::kLogic, static_cast<u8>(Logic::kAnd))},
        {"=", simple(Kind::kTestOp, static_cast<u8>(TestOp::kEq))},
        {"<", simple(Kind::kTestOp, static_cast<u8>(TestOp::kLt))},
        {">", simple(Kind::kTestOp, static_cast<u8>(TestOp::kGt))},
        {"*", simple(Kind::kOp, '*')},
        {"/", simple(Kind::kOp, '/')},
        {"+", simple(Kind::kOp, '+')},
        {"-", simple(Kind::kOp, '-')},
        {"(", simple(Kind::kLp)},
        {")", simple(Kind::kRp)},
        {",", simple(Kind::kComma)},
    };

    Reducer reducer(random);
    const std::string_view all = text;
    // Token numbers are ints; no real expression comes near this.
    if (all.size() > static_cast<size_t>(std::numeric_limits<int>::max() / 4)) return bad();
    size_t pos = 0;
    while (pos < all.size()) {
        const std::string_view rest = all.substr(pos);
        // Numbers are runs of digits only. A "." becomes a token of no kind, so "1.5" is not
        // reducible.
        if (is_digit(rest[0])) {
            size_t end = 1;
            while (end < rest.size() && is_digit(rest[end])) ++end;
            // A digit string too long for a double becomes an infinity and fails at once as
            // arithmetic.
            double v = std::strtod(std::string(rest.substr(0, end)).c_str(), nullptr);
            if (!std::isfinite(v)) return failed();
            Token t = simple(Kind::kExpr);
            t.value = carry(v);
            reducer.append(t);
            pos += end;
            continue;
        }
        if (rest[0] == '%') {
            double v = 0;
            size_t length = 0;
            if (read_reference(all, pos, names, variables, values, v, length)) {
                Token t = simple(Kind::kExpr);
                t.value = v;
                reducer.append(t);
                pos += length;
            } else {
                reducer.append(simple(Kind::kNone));  // an unknown reference is not reducible
                ++pos;
            }
            continue;
        }
        bool matched = false;
        for (const auto& [spelling, token] : kSymbols) {
            if (rest.starts_with(spelling)) {
                reducer.append(token);
                pos += spelling.size();
                matched = true;
                break;
            }
        }
        // Words are tried only after the symbols, only from a lowercase letter, and by prefix:
        // "ifx" reads as "if" followed by a token of no kind for "x".
        if (!matched && rest[0] >= 'a' && rest[0] <= 'z') {
            for (const auto& [word, token] : kWords) {
                if (rest.starts_with(word)) {
                    reducer.append(token);
                    pos += word.size();
                    matched = true;
                    break;
                }
            }
        }
        if (!matched) {
            // Any other character ("!", "." or a capital) is a token of no
            // kind, which makes the expression not reducible.
            reducer.append(simple(Kind::kNone));
            ++pos;
        }
    }
    return reducer.run();
}

i32 expression_version_number(int major, int minor, int revision, int release) {
    char buf[64];
    // The four parts are written one after another, so a part with more than one digit pushes the
    // rest along: 10, 0, 0, 1 gives 10000001.
    std::snprintf(buf, sizeof buf, "%d%d%d%04d", major, minor, revision, release);
    long long v = std::strtoll(buf, nullptr, 10);
    // A negative result, or one too big for 32 bits (strtoll gives LLONG_MAX when it overflows),
    // gives 0.
    if (v < 0 || v > std::numeric_limits<i32>::max()) return 0;
    return static_cast<i32>(v);
}

}  // namespace vortan
