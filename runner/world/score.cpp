#include "runner/world/score.h"

#include <filesystem>
#include <system_error>

#include "runner/state/engine_state.h"
#include "runner/output/output.h"
#include "runner/text/sentences.h"
#include "runner/game/lifecycle.h"
#include "runner/world/verbs.h"

namespace vortan::runner {

namespace {

Notice with_line_breaks(Notice notice) {
    replace_all(notice.text, "\r\n", "\r");
    replace_all(notice.text, "\r", kNl);
    return notice;
}

void tell(Engine& engine, const std::optional<Notice>& notice) {
    if (notice) engine.front.message_box(with_line_breaks(*notice), Buttons::kOk);
}

// The file's folder is made on the first write.
bool make_folder_of(Engine& engine, const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec) return true;
    tell(engine, Notice{Icon::kWarning, "High scores",
                        "The folder " + folder.string() + " for the high scores cannot be made (" + ec.message() +
                            ").  The high scores were not saved."});
    return false;
}

void store(Engine& engine, const HiscoreTable& table) {
    const std::string& path = engine.paths.hiscore_path;
    if (path.empty() || !make_folder_of(engine, path)) return;
    const HiscoreWrite written = store_hiscore_table(path, engine.adv.title, table);
    for (const Notice& notice : written.notices) tell(engine, notice);
}

HiscoreTable read_table(Engine& engine) {
    const std::string& path = engine.paths.hiscore_path;
    if (path.empty()) return HiscoreTable{};
    const HiscoreFile file = read_hiscore_file(path);
    tell(engine, file.notice);
    return hiscore_table(file, engine.adv.title);
}

}  // namespace

std::string hiscore_caption(const Engine& engine) { return "Hiscore Table - " + strip_tags(engine.adv.title); }

void enter_hiscore(Engine& engine) {
    HiscoreTable table = read_table(engine);
    const int rank = enter_result(table, hiscore_percentage(engine.adv.score, engine.adv.max_score));
    HiscoreView view{hiscore_caption(engine), table, rank <= kHiscoreEntries ? rank : 0};
    const std::optional<std::string> name = engine.front.show_hiscores(view);
    if (rank > kHiscoreEntries) return;  // the table is as it was
    if (name && !name->empty()) table[static_cast<size_t>(rank - 1)].name = *name;
    store(engine, table);
}

void showhiscore(Engine& engine) {
    HiscoreView view{hiscore_caption(engine), read_table(engine), 0};
    engine.front.show_hiscores(view);
}

void clearhiscores(Engine& engine) {
    const Answer answer = engine.front.message_box(
        {Icon::kQuestion, "Clear Hiscores", "Are you sure you want to clear the Hiscores?"}, Buttons::kYesNo);
    if (answer != Answer::kYes) return;
    store(engine, HiscoreTable{});
}

void endgame(Engine& engine) {
    engine.turn.reply_text.clear();
    engine.game.playing = false;
    engine.game.ended = 0;
    engine.front.stop_sounds();
    if (engine.settings.hiscores) enter_hiscore(engine);

    const Answer again = engine.front.message_box(
        {Icon::kQuestion, strip_tags(engine.adv.title), "Would you like to play this adventure again?"},
        Buttons::kYesNo);
    if (again == Answer::kYes) {
        if (!ends_with(engine.game.adventure_file, ".taf"))
            openadven(engine);
        else
            reload(engine);
        return;
    }
    const Answer quit =
        engine.front.message_box({Icon::kQuestion, "", "Would you like to quit VORTAN Runner?"}, Buttons::kYesNo);
    if (quit == Answer::kYes) {
        engine.front.stop_sounds();
        engine.game.program_ending = true;
        return;
    }
    display(engine, std::string("Please open a new adventure.") + kNl, kTextStyle);
    openadven(engine);
}

}  // namespace vortan::runner
