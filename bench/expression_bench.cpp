// Cost of the change-variable expressions and of rewording built-in texts,
// both of which run inside a turn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/language_resources.h"
#include "runner/turn/expression.h"

namespace {

using namespace vortan;

// Times evaluate_expression on a typical change-variable expression and on deeper and deeper
// nesting, and times apply_language_resources on a fixed text with 0, 50 or 500 sorted resources.
// The typical case mixes if, max, rand and abs with variable references, a turn count of 11, and a
// random source that always returns 0.5. The nested case writes depth copies of "1+(", then "1",
// then depth closing brackets, so depth 2 gives 1+(1+(1)); complexity is fitted over depths 10 to
// 100,000. The text names resources 7 and 42, which exist at 50 and 500.
void BM_TypicalExpression(benchmark::State& state) {
    std::vector<Variable> vars{{"gold", 12}, {"health", 80}, {"keys", 2}};
    ExpressionValues values;
    values.turns = 11;
    std::function<double()> random = [] { return 0.5; };
    for (auto _ : state) {
        auto r = evaluate_expression("if(%turns%>10,max(%gold%*2,%health%),rand(1,6))+abs(0-%keys%)",
                                     vars, values, random);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_TypicalExpression);

void BM_NestedExpression(benchmark::State& state) {
    const auto depth = static_cast<size_t>(state.range(0));
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += "1+(";
    text += "1" + std::string(depth, ')');
    for (auto _ : state) benchmark::DoNotOptimize(evaluate_expression(text, {}, {}, {}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NestedExpression)->RangeMultiplier(10)->Range(10, 100000)->Complexity();

void BM_RewordText(benchmark::State& state) {
    std::vector<LanguageResource> list;
    for (int i = 0; i < state.range(0); ++i)
        list.push_back({"built-in phrase number " + std::to_string(i), "reworded " + std::to_string(i)});
    sort_language_resources(list);
    const std::string text =
        "You can't go in that direction.  There is nothing of interest here.  "
        "built-in phrase number 7 and built-in phrase number 42 are also here.";
    for (auto _ : state) benchmark::DoNotOptimize(apply_language_resources(text, list));
}
BENCHMARK(BM_RewordText)->Arg(0)->Arg(50)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
