// The form check of "Change variable ... to expression".
#include <gtest/gtest.h>

#include "generator/action_form.h"
#include "generator/expression_check.h"

namespace vortan::test {
namespace {

// Each name becomes a variable with the value 0.
Adventure with_variables(std::vector<std::string> names) {
    Adventure adv;
    for (std::string& name : names) adv.variables.push_back(Variable{std::move(name), 0});
    return adv;
}

// Every text here names only built-in variables, so it must pass with or without user variables.
TEST(ExpressionCheck, AcceptsWellFormedExpressions) {
    const Adventure none;
    const Adventure some = with_variables({"gold", "item2"});
    for (const char* text : {"1+2", "(%score%*2)", "if(%score%>3,1,2)", "rand(1,6)", "  7 ", "10-2-3", "-3+5",
                             "2*-3", "max(3,7)", "min(%turns%,%maxscore%)", "either(4,9)", "abs(0-5)",
                             "1+2*(3+4)", "if(%number%>=1&%time%<=5,%version%,0)", "if(1<>2 or 3==3,1,0)",
                             "%number%/2"}) {
        EXPECT_EQ(expression_problem(none, text), std::nullopt) << text;
        EXPECT_EQ(expression_problem(some, text), std::nullopt) << text;
    }
    // User variables are accepted only when the adventure defines them.
    EXPECT_EQ(expression_problem(some, "%gold%+%item2%*3"), std::nullopt);
}

TEST(ExpressionCheck, RefusesBadOnesAndSaysWhy) {
    const Adventure adv = with_variables({"gold"});
    const struct {
        const char* text;
        const char* title;
        const char* message;
    } rows[] = {
        {"1+", "Bad Expression", "\"Expr Op \""},
        {"((1)", "Bad Expression:  Missing ')'", "\"(Expr \""},
        {"(1))", "Bad Expression:  Missing '('", "\"Expr ) \""},
        {"%silver%+1", "Bad Expression", "\"[Bad Variable]Op Expr \""},
        {"(1<2)+1", "Bad Expression", "\"(test) Op Expr \""},
        {"abc", "Bad Expression", "\"abc\""},
        {"", "Bad Expression", "\"\""},
    };
    for (const auto& row : rows) {
        const auto problem = expression_problem(adv, row.text);
        ASSERT_TRUE(problem.has_value()) << row.text;
        EXPECT_EQ(problem->icon, Icon::kWarning) << row.text;
        EXPECT_EQ(problem->title, row.title) << row.text;
        EXPECT_EQ(problem->text, row.message) << row.text;
    }
}

TEST(ExpressionCheck, NamesAreCaseSensitive) {
    const Adventure adv = with_variables({"Gold"});
    EXPECT_EQ(expression_problem(adv, "%Gold%"), std::nullopt);
    // Matching is exact, so "%SCORE%" fails even though "%score%" is accepted.
    EXPECT_TRUE(expression_problem(adv, "%gold%").has_value());
    EXPECT_TRUE(expression_problem(adv, "%SCORE%").has_value());
}

TEST(ExpressionCheck, OnlyTheExpressionMethodIsChecked) {
    const Adventure adv = with_variables({"gold"});
    ActionForm form(adv);
    form.choose(ActionList::kKind, 3);
    form.choose(ActionList::kVariableMethod, kToExpression);
    form.set_expression("1+");
    // The check runs when the form is confirmed, and only while the method is "to expression".
    ASSERT_TRUE(form.confirmation_problem().has_value());
    EXPECT_EQ(form.confirmation_problem()->title, "Bad Expression");
    form.set_expression("%gold%+1");
    EXPECT_EQ(form.confirmation_problem(), std::nullopt);
    form.set_expression("1+");
    form.choose(ActionList::kVariableMethod, kToValue);
    EXPECT_EQ(form.confirmation_problem(), std::nullopt);
    // After a switch to "to value", the stored action keeps no expression text.
    EXPECT_EQ(form.stored().expression, "");
}

}  // namespace
}  // namespace vortan::test
