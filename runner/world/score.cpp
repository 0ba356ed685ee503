/*
 * Writes the end-of-game text and handles the high-score table. `closing_text` adds a score tally
 * with a rounded-down percentage to the ending. `enter_hiscore` reads this adventure's table,
 * ranks the result, shows the table through the front end and stores any name given. Reading and
 * writing problems come back as notices that are shown in OK message boxes. An empty high-score
 * path means no table is read or written.
 */
#include "runner/world/score.h"

#include <filesystem>
#include <system_error>

#include "runner/state/engine_state.h"
#include "runner/text/sentences.h"

namespace vortan::runner {

namespace {

Notice with_line_breaks(Notice notice) {
    // CR LF is replaced first so that the pair becomes one break, not two.
    replace_all(notice.text, "\r\n", "\r");
    replace_all(notice.text, "\r", kNl);
    return notice;
}

void tell(EngineState& engine, const std::optional<Notice>& notice) {
    if (notice) engine.front.message_box(with_line_breaks(*notice), Buttons::kOk);
}

// The file's folder is made on the first write.
bool make_folder_of(EngineState& engine, const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no folder to make.
    if (folder.empty()) return true;
    std::error_code ec;
    // The `error_code` overload reports failure instead of throwing, and a folder that already
    // exists is not an error.
    std::filesystem::create_directories(folder, ec);
    if (!ec) return true;
    tell(engine, Notice{Icon::kWarning, "High scores",
                        "The folder " + folder.string() + " for the high scores cannot be made (" + ec.message() +
                            ").  The high scores were not saved."});
    return false;
}

void store(EngineState& engine, const HiscoreTable& table) {
    const std::string& path = engine.paths.hiscore_path;
    // A failure to make the folder stops the write after its warning; the store's own notices are
    // shown one by one.
    if (path.empty() || !make_folder_of(engine, path)) return;
    const HiscoreWrite written = store_hiscore_table(path, engine.adv.title, table);
    for (const Notice& notice : written.notices) tell(engine, notice);
}

HiscoreTable read_table(EngineState& engine) {
    const std::string& path = engine.paths.hiscore_path;
    if (path.empty()) return HiscoreTable{};
    const HiscoreFile file = read_hiscore_file(path);
    // Any notice is shown, and the table for this title is still returned.
    tell(engine, file.notice);
    return hiscore_table(file, engine.adv.title);
}

// Non-negative numbers get a leading space; a negative number relies on its own minus sign.
std::string spaced(long long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

}  // namespace

std::string closing_text(const Adventure& adv, int end_state) {
    const long long score = adv.score;
    const long long max_score = adv.max_score;
    // A maximum of 0 reports 100%.
    long long percent = 100;
    if (max_score != 0) {
        // The whole part of the percentage, rounded down as for negative scores.
        const long long scaled = score * 100;
        percent = scaled / max_score;
        // Division truncates toward zero, so a mixed-sign inexact result is stepped down. Example:
        // score -1, maximum 3 gives -100/3 = -33, which becomes -34; score 2, maximum 3 gives 66.
        if ((scaled % max_score != 0) && ((scaled < 0) != (max_score < 0))) --percent;
    }
    const std::string tally = "You scored" + spaced(score) + " out of the maximum" + spaced(max_score) +
                              "!" + kNl + "That is" + spaced(percent) + "% of the game!";
    std::string text;
    switch (end_state) {
    case kWon:
        text = adv.win_text + kNl + tally + kNl;
        // For example, a score of 7 out of 10 ends with "3 points short".
        text += score == max_score ? std::string("Well done - you scored maximum points!")
                                   : "You finished " + std::to_string(max_score - score) + " points short.";
        text += std::string(kNl) + kNl + kPressAnyKeyToEnd;
        return text;
    case kEndedWithoutWin:
        text = std::string(kNl) + kNl + "Better luck next time." + kNl;
        break;
    case kKilled:
        // Uses entries 5 and 4 of the adventure's pronouns.
        text = std::string(kNl) + kNl + "I'm afraid " + adv.pronouns[5] + " " + adv.pronouns[4] + " dead!" + kNl;
        break;
    default:
        // Any other state gives an empty text.
        return {};
    }
    return text + tally + kNl + kNl + kPressAnyKeyToEnd;
}

std::string hiscore_caption(const EngineState& engine) { return "Hiscore Table - " + strip_tags(engine.adv.title); }

void enter_hiscore(EngineState& engine) {
    HiscoreTable table = read_table(engine);
    const int rank = enter_result(table, hiscore_percentage(engine.adv.score, engine.adv.max_score));
    // A rank past the table's size is not highlighted (0), but the table is still shown.
    HiscoreView view{hiscore_caption(engine), table, rank <= kHiscoreEntries ? rank : 0};
    const std::optional<std::string> name = engine.front.show_hiscores(view);
    if (rank > kHiscoreEntries) return;  // the table is as it was
    // An absent or empty name leaves the entry as `enter_result` made it.
    if (name && !name->empty()) table[static_cast<size_t>(rank - 1)].name = *name;
    store(engine, table);
}

void show_hiscore_table(EngineState& engine) {
    HiscoreView view{hiscore_caption(engine), read_table(engine), 0};
    engine.front.show_hiscores(view);
}

void clear_hiscore_table(EngineState& engine) {
    const Answer answer = engine.front.message_box(
        {Icon::kQuestion, "Clear Hiscores", "Are you sure you want to clear the Hiscores?"}, Buttons::kYesNo);
    // Only an explicit Yes empties the table; any other answer keeps it.
    if (answer != Answer::kYes) return;
    store(engine, HiscoreTable{});
}

}  // namespace vortan::runner
