/*
 * Checks evaluate_expression against tables of texts: texts that reduce to a value, texts that
 * fail with a status and value 0 (with a warning only for a bad shape), and texts that map a
 * scripted random number. eval runs a text with the fixed sample variables and game values, and
 * with a ScriptedRandom that repeats one number, so results are repeatable and random calls can be
 * counted. Further tests cover the order of name lookup, overflow in literals and products, deep
 * nesting and long sums built as strings, random input, and how a version is packed into one
 * number.
 */
#include "runner/turn/expression.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace vortan {
namespace {

// A random source that hands out a fixed sequence and counts its calls.
struct ScriptedRandom {
    // Returned in turn, wrapping back to the start after the last; at least one value is needed.
    std::vector<double> values;
    // Counts every call the source has taken, including calls that wrapped.
    size_t calls = 0;
    // The returned function holds this as a pointer, so the ScriptedRandom must live until the
    // evaluation that uses it returns.
    std::function<double()> source() {
        return [this] { return values.at(calls++ % values.size()); };
    }
};

// A name with a space, a negative value and the largest 32-bit value, so references, sign and
// overflow can each be checked.
std::vector<Variable> sample_variables() {
    return {{"gold", 12}, {"gold coins", 40}, {"debt", -7}, {"big", 2147483647}};
}

// Built-in values read by %maxscore%, %number%, %score%, %time%, %turns% and %version% in the
// tables below; score 7 makes %score%*2+1 equal 15.
ExpressionValues sample_values() {
    ExpressionValues v;
    v.max_score = 250;
    v.number = 42;
    v.score = 7;
    v.time = 95;
    v.turns = 11;
    v.version = expression_version_number(3, 9, 0, 20);
    return v;
}

// Every table case goes through here, with r as the only random value.
ExpressionResult eval(const std::string& text, double r = 0.0) {
    ScriptedRandom random{{r}};
    return evaluate_expression(text, sample_variables(), sample_values(), random.source());
}

struct ValueCase {
    const char* text;
    i32 value;
};

// Lets the test framework print a case by its text in test names and failures.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ExpressionValueTest : public ::testing::TestWithParam<ValueCase> {};

// A good expression must have status kOk, the expected value and no warning at all.
TEST_P(ExpressionValueTest, ReducesToValue) {
    const ValueCase& c = GetParam();
    ExpressionResult r = eval(c.text);
    EXPECT_EQ(r.status, ExpressionStatus::kOk) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.warning, "") << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionValueTest,
    ::testing::Values(
        // Numbers and blanks.
        ValueCase{"", 0}, ValueCase{"   ", 0}, ValueCase{"5", 5}, ValueCase{"007", 7},
        ValueCase{" 1 + 2 ", 3}, ValueCase{"1 2", 12},
        ValueCase{"2147483647", 2147483647},
        // Arithmetic and the two passes.
        ValueCase{"2+3*4", 14}, ValueCase{"2*3+4", 10}, ValueCase{"(1+2)*3", 9},
        ValueCase{"1+2*(3+4)", 21},  // the product waits for pass 2, left to right
        ValueCase{"5-2*(1+1)", 6}, ValueCase{"10-2-3", 5}, ValueCase{"-3+5", 2},
        ValueCase{"2*-3", -6}, ValueCase{"-2-3", -5}, ValueCase{"1--2", 3},
        ValueCase{"(1+1)-(1+1)", 0}, ValueCase{"3*(1-2)", -3}, ValueCase{"-(4)", -4},
        ValueCase{"0-2147483647-1", INT32_MIN}, ValueCase{"-2147483648", INT32_MIN},
        // Division and rounding (halves to even).
        ValueCase{"7/2", 4}, ValueCase{"5/2", 2}, ValueCase{"-5/2", -2}, ValueCase{"-7/2", -4},
        ValueCase{"9/4", 2}, ValueCase{"1/3*3", 1}, ValueCase{"2/3", 1},
        // Values beyond 32 bits in between are fine; 15 significant digits.
        ValueCase{"100000*100000/100000", 100000},
        ValueCase{"1000000000000001*10-10000000000000000", 0},
        // Functions.
        ValueCase{"abs(0-5)", 5}, ValueCase{"abs(-5)", 5}, ValueCase{"abs(5)", 5},
        ValueCase{"max(3,7)", 7}, ValueCase{"min(3,7)", 3}, ValueCase{"max(-3,-7)", -3},
        ValueCase{"max(5/2,1)", 2}, ValueCase{"min(7/2,9)", 4},
        ValueCase{"max(1,2)-3", -1}, ValueCase{"1+max(1,2-3)", 2},
        ValueCase{"abs(1-2)-3", -2}, ValueCase{"max(abs(0-9),min(4,8))*2", 18},
        // Comparisons and logic.
        ValueCase{"3>2", 1}, ValueCase{"3<2", 0}, ValueCase{"2=2", 1}, ValueCase{"2==2", 1},
        ValueCase{"2<>3", 1}, ValueCase{"2!=2", 0}, ValueCase{"2<=2", 1}, ValueCase{"2>=3", 0},
        ValueCase{"(1+1)=2", 1},
        ValueCase{"if(1<2,10,20)", 10}, ValueCase{"if(1>2,10,20)", 20},
        ValueCase{"if(1<2and2<3,10,20)", 10}, ValueCase{"if(1<2 and 2>3,10,20)", 20},
        ValueCase{"if(1>2or2<3,10,20)", 10}, ValueCase{"if(1>2 or 2>3,10,20)", 20},
        ValueCase{"if(1<2&&2<3,10,20)", 10}, ValueCase{"if(1<2&2>3,10,20)", 20},
        ValueCase{"if(1>2||2<3,10,20)", 10}, ValueCase{"if(1>2|2>3,10,20)", 20},
        ValueCase{"if(2*3>5,1+1,0)", 2}, ValueCase{"if(1=1,0-4,4)", -4},
        // References.
        ValueCase{"%score%*2+1", 15}, ValueCase{"if(%turns%>10,1,0)", 1},
        ValueCase{"%maxscore%", 250}, ValueCase{"%number%", 42}, ValueCase{"%time%", 95},
        ValueCase{"%version%", 3900020}, ValueCase{"%gold%+1", 13},
        ValueCase{"%debt%*2", -14}, ValueCase{"%gold coins%/4", 10},
        ValueCase{"%big%", 2147483647}, ValueCase{"%big%+1-1", 2147483647}));

struct BadCase {
    const char* text;
    ExpressionStatus status;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ExpressionFailureTest : public ::testing::TestWithParam<BadCase> {};

// Every failure yields value 0; only kBadExpression carries the warning text, and an arithmetic
// failure leaves it empty.
TEST_P(ExpressionFailureTest, GivesZeroAndItsWarning) {
    const BadCase& c = GetParam();
    ExpressionResult r = eval(c.text);
    EXPECT_EQ(r.status, c.status) << c.text;
    EXPECT_EQ(r.value, 0) << c.text;
    EXPECT_EQ(r.warning, c.status == ExpressionStatus::kBadExpression ? "Bad Expression." : "")
        << c.text;
}

// Short names keep the failure table compact.
constexpr auto kBad = ExpressionStatus::kBadExpression;
constexpr auto kArith = ExpressionStatus::kArithmeticFailed;

// 4294967296/2 is 2147483648, one past the largest 32-bit value, so it fails even though the
// division is exact; %big%*2 fails the same way.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionFailureTest,
    ::testing::Values(
        // A test cannot take part in arithmetic; if needs a comparison.
        BadCase{"(1<2)+1", kBad}, BadCase{"if(1,2,3)", kBad}, BadCase{"(1<2)", kBad},
        BadCase{"1+1=2", kBad},  // the comparison is made before the sum
        // Logic words are lower case only.
        BadCase{"if(1<2AND2<3,1,0)", kBad}, BadCase{"if(1<2 And 2<3,1,0)", kBad},
        // Shapes that are not reducible.
        BadCase{"1+", kBad}, BadCase{"+2", kBad}, BadCase{"*2", kBad}, BadCase{"/2", kBad},
        BadCase{"()", kBad}, BadCase{"(", kBad}, BadCase{")", kBad}, BadCase{"(1", kBad},
        BadCase{"1)", kBad}, BadCase{",", kBad}, BadCase{"1,2", kBad}, BadCase{"-", kBad},
        BadCase{"abs(1,2)", kBad}, BadCase{"max(3)", kBad}, BadCase{"rand(1)", kBad},
        BadCase{"if(1<2,3)", kBad}, BadCase{"if(1<2,3,4,5)", kBad}, BadCase{"max", kBad},
        BadCase{"1<2<3", kBad}, BadCase{"1 and 2", kBad},
        // Stray characters.
        BadCase{"2.5", kBad}, BadCase{"x", kBad}, BadCase{"X+1", kBad}, BadCase{"!", kBad},
        BadCase{"1!2", kBad}, BadCase{"3+@", kBad}, BadCase{"1\t+2", kBad},
        BadCase{"\xC3\xA9", kBad}, BadCase{"%", kBad}, BadCase{"%nosuch%+1", kBad},
        BadCase{"%gold", kBad}, BadCase{"%SCORE%", kBad},
        BadCase{"%gold%%gold%", kBad},  // two values side by side
        // Arithmetic that has no 32-bit value.
        BadCase{"1/0", kArith}, BadCase{"0/0", kArith}, BadCase{"5/(2-2)", kArith},
        BadCase{"2147483647+1", kArith}, BadCase{"0-2147483647-2", kArith},
        BadCase{"4294967296/2", kArith}, BadCase{"%big%*2", kArith},
        BadCase{"max(2147483648,1)", kArith},
        BadCase{"1/0+(", kArith}));  // the division fails before the shape is judged

// Four hundred nines overflow as a literal, so multiplying by zero does not rescue the result.
TEST(Expression, HugeLiteralOverflows) {
    std::string digits(400, '9');
    EXPECT_EQ(eval(digits).status, ExpressionStatus::kArithmeticFailed);
    EXPECT_EQ(eval("0*" + digits).status, ExpressionStatus::kArithmeticFailed);
}

// 10^300 times itself is 10^600, beyond what a double holds, while the quotient of the same pair
// is 1.
TEST(Expression, ProductOverflowingDoubleFails) {
    std::string big = "1" + std::string(300, '0');
    EXPECT_EQ(eval(big + "*" + big).status, ExpressionStatus::kArithmeticFailed);
    EXPECT_EQ(eval(big + "/" + big).value, 1);
}

// A variable is found by its name between percent signs; only the first in the list can hide a
// built-in name.
TEST(Expression, VariableOrderAgainstBuiltInNames) {
    ExpressionValues values = sample_values();  // score 7
    // The first variable is tried before the built-in names...
    std::vector<Variable> first{{"score", 100}, {"other", 1}};
    EXPECT_EQ(evaluate_expression("%score%", first, values, {}).value, 100);
    // ...every other one after them.
    std::vector<Variable> second{{"other", 1}, {"score", 100}};
    EXPECT_EQ(evaluate_expression("%score%", second, values, {}).value, 7);
    // Without variables the built-in names still work.
    EXPECT_EQ(evaluate_expression("%turns%+%score%", {}, values, {}).value, 18);
    // Among variables the first match wins.
    std::vector<Variable> twins{{"a", 1}, {"a", 2}};
    EXPECT_EQ(evaluate_expression("%a%", twins, values, {}).value, 1);
}

// The comparison is strict: 10 turns gives 0 and 11 gives 1.
TEST(Expression, TimeAndTurnsFollowTheGame) {
    ExpressionValues values;
    values.turns = 10;
    EXPECT_EQ(evaluate_expression("if(%turns%>10,1,0)", {}, values, {}).value, 0);
    values.turns = 11;
    EXPECT_EQ(evaluate_expression("if(%turns%>10,1,0)", {}, values, {}).value, 1);
}

// A text, the single random number fed to it, and the value it must give.
struct RandomCase {
    const char* text;
    double r;
    i32 value;
};

void PrintTo(const RandomCase& c, std::ostream* os) { *os << '"' << c.text << "\" r=" << c.r; }

class ExpressionRandomTest : public ::testing::TestWithParam<RandomCase> {};

// Each case must succeed, give its value and draw exactly one random number.
TEST_P(ExpressionRandomTest, MapsTheRandomNumber) {
    const RandomCase& c = GetParam();
    ScriptedRandom random{{c.r}};
    ExpressionResult r = evaluate_expression(c.text, {}, {}, random.source());
    EXPECT_TRUE(r.ok()) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text << " r=" << c.r;
    EXPECT_EQ(random.calls, 1u) << c.text;
}

// rand(a,b) gives a + floor(r × (b - a + 1)): r = 0.5 on rand(1,6) gives 1 + 3 = 4, and 0.99 gives
// 1 + 5 = 6. Negative r gives the lowest value. either(a,b) gives a from r = 0.5 upward and b
// below it. The last case still draws once even though the product is zeroed, and %score% is 0
// with default values.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionRandomTest,
    ::testing::Values(
        RandomCase{"rand(1,6)", 0.0, 1}, RandomCase{"rand(1,6)", 0.5, 4},
        RandomCase{"rand(1,6)", 0.99, 6},
        RandomCase{"rand(1,6)", 0.99999999999, 6},  // single precision must stay below 1
        RandomCase{"rand(1,6)", 1.0, 6},            // a faulty source is held below 1
        RandomCase{"rand(1,6)", -0.5, 1},
        RandomCase{"rand(10,10)", 0.7, 10}, RandomCase{"rand(0-5,5)", 0.0, -5},
        RandomCase{"either(4,9)", 0.5, 4}, RandomCase{"either(4,9)", 0.49, 9},
        RandomCase{"either(4,9)", 0.0, 9}, RandomCase{"either(4,9)", 0.999999999, 4},
        RandomCase{"rand(1,6)*0+%score%", 0.3, 0}));

// Six thousand draws from a seeded generator: each face is expected about 1000 times and must
// appear more than 800, and no value may leave 1 to 6. counts has seven slots so faces index it
// directly, with slot 0 unused.
TEST(Expression, RandStaysInItsRange) {
    std::mt19937 gen(1234);
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    std::function<double()> source = [&] { return dist(gen); };
    std::vector<int> counts(7, 0);
    for (int i = 0; i < 6000; ++i) {
        ExpressionResult r = evaluate_expression("rand(1,6)", {}, {}, source);
        ASSERT_TRUE(r.ok());
        ASSERT_GE(r.value, 1);
        ASSERT_LE(r.value, 6);
        ++counts[static_cast<size_t>(r.value)];
    }
    for (int face = 1; face <= 6; ++face) EXPECT_GT(counts[static_cast<size_t>(face)], 800);
}

// Only rand and either draw from the source: max and abs draw nothing, and the pair draws twice,
// giving 1 + 2 = 3 at r = 0.5. With r = 0, rand(3,9) gives its lower bound 3.
TEST(Expression, RandomSourceOnlyCalledByRandomFunctions) {
    ScriptedRandom random{{0.5}};
    EXPECT_EQ(evaluate_expression("max(1,2)+abs(0-3)", {}, {}, random.source()).value, 5);
    EXPECT_EQ(random.calls, 0u);
    EXPECT_EQ(evaluate_expression("rand(1,2)+either(1,2)", {}, {}, random.source()).value, 3);
    EXPECT_EQ(random.calls, 2u);
    // No source at all counts as 0.
    EXPECT_EQ(evaluate_expression("rand(3,9)", {}, {}, {}).value, 3);
}

// 200000 nested brackets would exhaust the stack if reduced by recursion; the same opening
// brackets without closers are a bad shape, and 200000 minus signs, an even count, leave 1.
TEST(Expression, DeepNestingIsReducedWithoutRecursion) {
    const int depth = 200000;
    std::string nested = std::string(depth, '(') + "1" + std::string(depth, ')');
    ExpressionResult r = eval(nested);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.value, 1);

    std::string sums;
    // Builds 1+(1+(...1)...) with 1000 levels, which sums to 1001.
    for (int i = 0; i < 1000; ++i) sums += "1+(";
    sums += "1" + std::string(1000, ')');
    EXPECT_EQ(eval(sums).value, 1001);

    EXPECT_EQ(eval(std::string(depth, '(') + "1").status, ExpressionStatus::kBadExpression);
    EXPECT_EQ(eval(std::string(depth, '-') + "1").value, 1);  // an even count of minus signs
}

// A sum of 100001 ones must be reduced in time that grows with its length; one trailing plus turns
// the whole text into a bad shape.
TEST(Expression, LongSumsStayLinear) {
    std::string sum = "1";
    for (int i = 0; i < 100000; ++i) sum += "+1";
    EXPECT_EQ(eval(sum).value, 100001);
    std::string bad = sum + "+";
    EXPECT_EQ(eval(bad).status, ExpressionStatus::kBadExpression);
}

// Twenty thousand random texts of up to 40 characters from a fixed alphabet, with seed 99: a
// failure must give 0, and a warning must appear exactly when the status is kBadExpression.
TEST(Expression, ArbitraryBytesNeverCrash) {
    std::mt19937 gen(99);
    const std::string alphabet = "0123456789+-*/(),%<>=!&|andorifmaxabseitherrandmin AND.x\xff";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    std::function<double()> source = [] { return 0.25; };
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(gen); n > 0; --n) text += alphabet[pick(gen)];
        ExpressionResult r = evaluate_expression(text, sample_variables(), sample_values(), source);
        if (!r.ok()) {
            EXPECT_EQ(r.value, 0) << text;
        }
        EXPECT_EQ(r.warning.empty(), r.status != ExpressionStatus::kBadExpression) << text;
    }
}

// The parts are packed as major × 1000000 + minor × 100000 + revision × 10000 + build: 3, 9, 0, 20
// gives 3000000 + 900000 + 0 + 20 = 3900020.
TEST(Expression, VersionNumber) {
    EXPECT_EQ(expression_version_number(3, 9, 0, 20), 3900020);
    EXPECT_EQ(expression_version_number(3, 9, 1, 0), 3910000);
    EXPECT_EQ(expression_version_number(3, 9, 0, 1234), 3901234);
}

}  // namespace
}  // namespace vortan
