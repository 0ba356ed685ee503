/*
 * Gives the front end interface its default hint list and high-score display, both built from the
 * input and message boxes every front end must supply, plus a default play-time clock.
 */
#include "runner/state/frontend.h"

#include <chrono>
#include <charconv>

namespace vortan::runner {

namespace {

const char kLineBreak[] = "\r\n";

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One row per entry, numbered from 1, as "1.  Name  75%", joined by CR LF with none after the
// last.
std::string table_text(const HiscoreTable& table) {
    std::string text;
    for (size_t row = 0; row < table.size(); ++row) {
        if (row) text += kLineBreak;
        text += std::to_string(row + 1) + ".  " + table[row].name + "  " + std::to_string(table[row].score) + "%";
    }
    return text;
}

}  // namespace

std::optional<int> FrontEnd::choose_hint(const std::vector<std::string>& questions) {
    std::string prompt;
    for (size_t i = 0; i < questions.size(); ++i)
        prompt += std::to_string(i + 1) + ". " + questions[i] + kLineBreak;
    prompt += "Which hint would you like (its number, or nothing for none)?";
    // Asks again until the answer is a whole number within the list; a closed box or a blank
    // answer means no hint. With three questions, " 2 " gives index 1, while "4" or "2x" asks
    // again.
    for (;;) {
        std::optional<std::string> answer = input_box(prompt, "Hints", "");
        if (!answer) return std::nullopt;
        const std::string number = trimmed(*answer);
        if (number.empty()) return std::nullopt;
        int chosen = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), chosen);
        if (error == std::errc() && end == number.data() + number.size() && chosen >= 1 &&
            chosen <= static_cast<int>(questions.size()))
            return chosen - 1;
    }
}

std::optional<std::string> FrontEnd::show_hiscores(const HiscoreView& view) {
    std::optional<std::string> name;
    HiscoreTable shown = view.table;
    // Only a row from 1 to kHiscoreEntries asks for a name; the name goes into a copy, so the
    // caller's table is unchanged, and an empty name leaves the row as it was.
    if (view.name_row >= 1 && view.name_row <= kHiscoreEntries) {
        name = input_box(table_text(view.table) + kLineBreak + "Your result is number " +
                             std::to_string(view.name_row) + ".  Please enter your name:",
                         view.caption, "");
        if (name && !name->empty()) shown[static_cast<size_t>(view.name_row - 1)].name = *name;
    }
    message_box({Icon::kInformation, view.caption, table_text(shown)}, Buttons::kOk);
    return name;
}

std::int64_t FrontEnd::monotonic_seconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace vortan::runner
