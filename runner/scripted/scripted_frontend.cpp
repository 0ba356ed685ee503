/*
 * A front end for scripted runs. Text shown to the player collects as plain text until take_shown
 * hands it over. Each question is recorded in `questions` and answered from the queued `answers`,
 * front first. Once the queue runs dry, yes/no boxes answer yes, while text, choice and file
 * requests return nothing.
 */
#include "runner/scripted/scripted_frontend.h"

#include <algorithm>
#include <cctype>

namespace vortan::runner {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

void append_plain(std::string& to, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR LF pair becomes one LF, and a lone CR becomes LF.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        to += text[i] == '\r' ? '\n' : text[i];
    }
}

}  // namespace

ScriptedFrontEnd::ScriptedFrontEnd(std::optional<std::uint64_t> seed) : random_(seed) {}

std::string ScriptedFrontEnd::take_shown() {
    std::string out;
    // The swap leaves shown_ empty for the next stretch of output.
    out.swap(shown_);
    return out;
}

void ScriptedFrontEnd::append_run(const StyledRun& run) {
    // Echoed commands are left out, so the collected text holds only the game's output.
    if (!run.echo) append_plain(shown_, run.text);
}

std::optional<std::string> ScriptedFrontEnd::next_answer() {
    if (answers.empty()) return std::nullopt;
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
}

Answer ScriptedFrontEnd::message_box(const Notice& notice, Buttons buttons) {
    // A box starts on a line of its own and ends with a line break.
    if (!shown_.empty() && shown_.back() != '\n') shown_ += '\n';
    append_plain(shown_, notice.title.empty() ? notice.text : notice.title + ": " + notice.text);
    shown_ += '\n';
    // OK-only boxes take no answer and are not recorded as questions.
    if (buttons == Buttons::kOk) return Answer::kOk;
    questions.push_back(notice.text);
    const std::optional<std::string> answer = next_answer();
    if (!answer) return Answer::kYes;
    const std::string word = lower(*answer);
    // Answers are compared in lower case: "no" or "n" means no, "cancel" counts only when a cancel
    // button exists, and anything else means yes.
    if (word == "no" || word == "n") return Answer::kNo;
    if (word == "cancel" && buttons == Buttons::kYesNoCancel) return Answer::kCancel;
    return Answer::kYes;
}

std::optional<std::string> ScriptedFrontEnd::input_box(const std::string& prompt, const std::string&,
                                                       const std::string&) {
    questions.push_back(prompt);
    return next_answer();
}

std::optional<int> ScriptedFrontEnd::choose(const std::string& caption,
                                            const std::vector<std::string>& options, int) {
    questions.push_back(caption);
    const std::optional<std::string> answer = next_answer();
    if (!answer) return std::nullopt;
    const std::string wanted = lower(*answer);
    for (size_t i = 0; i < options.size(); ++i)
        if (lower(options[i]) == wanted) return static_cast<int>(i);
    // Otherwise an answer of up to five digits picks an option from 1: "2" selects index 1. The
    // length limit keeps stoi within int.
    if (!wanted.empty() && std::all_of(wanted.begin(), wanted.end(), [](unsigned char ch) {
            return std::isdigit(ch) != 0;
        }) && wanted.size() < 6) {
        const int number = std::stoi(wanted);
        if (number >= 1 && number <= static_cast<int>(options.size())) return number - 1;
    }
    return std::nullopt;
}

std::optional<std::string> ScriptedFrontEnd::open_file(const FileDialog& dialog) {
    questions.push_back(dialog.title);
    // File dialogs are answered with the next queued answer as the path, or nothing when the queue
    // is empty.
    return next_answer();
}

std::optional<std::string> ScriptedFrontEnd::save_file(const FileDialog& dialog) {
    questions.push_back(dialog.title);
    return next_answer();
}

}  // namespace vortan::runner
