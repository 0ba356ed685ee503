// The main window's "&Check Adventure": the check window, kept up to date
// with the adventure, and what its rows open. A record's row opens the
// record's editor, as a line of its list window would; a row about the
// adventure as a whole opens the "&Adventure" menu's dialog for that field.
#include <optional>

#include "generator/window/check_window.h"
#include "generator/window/generator_window.h"
#include "generator/window/list_window.h"

namespace vortan::generator {

namespace {

std::optional<RecordKind> record_kind(CheckedRecord record) {
    switch (record) {
    case CheckedRecord::kRoom: return RecordKind::kRoom;
    case CheckedRecord::kObject: return RecordKind::kObject;
    case CheckedRecord::kTask: return RecordKind::kTask;
    case CheckedRecord::kEvent: return RecordKind::kEvent;
    case CheckedRecord::kCharacter: return RecordKind::kCharacter;
    case CheckedRecord::kAdventure:
    case CheckedRecord::kPlayer:
    case CheckedRecord::kVariable: break;
    }
    return std::nullopt;
}

// The "&Adventure" menu's dialog that edits a field of the adventure or the
// player, or the variables; none where no dialog does.
using AdventureDialog = void (GeneratorWindow::*)();
AdventureDialog adventure_dialog(const Finding& finding) {
    if (finding.record == CheckedRecord::kPlayer) return &GeneratorWindow::player_dialog;
    if (finding.record == CheckedRecord::kVariable) return &GeneratorWindow::advanced_dialog;
    if (finding.field == checked_field::kIntroduction || finding.field == checked_field::kStartRoom)
        return &GeneratorWindow::introduction_dialog;
    if (finding.field == checked_field::kWinningText) return &GeneratorWindow::winning_dialog;
    if (finding.field == checked_field::kNotUnderstood) return &GeneratorWindow::options_dialog;
    return nullptr;
}

}  // namespace

void GeneratorWindow::show_check() {
    if (!check_) {
        check_ = new CheckWindow(this);
        check_->on_check_again = [this] { recheck(); };
        check_->on_open_finding = [this](const Finding& finding) { open_finding(finding); };
    }
    recheck();
    check_->show();
    check_->raise();
    check_->activateWindow();
}

void GeneratorWindow::recheck() {
    if (check_) check_->show_findings(vortan::check_adventure(session_.adventure()));
}

void GeneratorWindow::open_finding(const Finding& finding) {
    if (const std::optional<RecordKind> kind = record_kind(finding.record)) {
        const int row = finding.number - 1;
        show_list(*kind);
        list_window(*kind)->select(row);
        edit_record(*kind, row);
        return;
    }
    if (finding.record == CheckedRecord::kAdventure && finding.field == checked_field::kMaxScore)
        return override_maximum_score();
    // No task wins: the tasks are where that is mended.
    if (finding.record == CheckedRecord::kAdventure && finding.field == checked_field::kWinning)
        return show_list(RecordKind::kTask);
    if (const AdventureDialog dialog = adventure_dialog(finding)) (this->*dialog)();
}

}  // namespace vortan::generator
