// The main window's record editors: the dialog opens modally over the
// window, and on confirmation the record is added or stored through the
// editing rules (generator/editing.h), which keep every reference up to
// date and ask the return-exit questions. With spell checking on, the
// record's texts are checked first; the record is stored however the check
// ended.
#include <QListWidget>

#include "generator/window/character_dialog.h"
#include "generator/window/event_dialog.h"
#include "generator/window/generator_window.h"
#include "generator/window/list_window.h"
#include "generator/window/object_dialog.h"
#include "generator/window/room_dialog.h"
#include "generator/window/spell_checking.h"
#include "generator/window/task_dialog.h"
#include "map/view/map_window.h"

namespace vortan::generator {

// Builds the context each record dialog receives: the adventure, the file-command UI, and a
// callback that hands a record's named texts to spelling_->check_texts, so a dialog can check
// texts of its own while it is still open.
EditorContext GeneratorWindow::editor_context() {
    return EditorContext{session_.document().adventure, *ui_,
                         [this](const std::string& record, const std::vector<RecordText>& texts) {
                             spelling_->check_texts(record, texts);
                         }};
}

void GeneratorWindow::open_room_editor(int room) {
    Document& doc = session_.document();
    // A room number the adventure does not accept as valid means adding a new room, and the dialog
    // then gets nullptr instead of a record.
    const bool editing = doc.adventure.valid_room(room);
    RoomDialog dialog(editor_context(), editing ? &doc.adventure.room(room) : nullptr, this);
    // Cancelling returns here before anything is stored, so the adventure is left untouched.
    if (dialog.exec() != QDialog::Accepted) return;
    Room checked = dialog.room();
    // The check works on the copy from the dialog, and the store below goes ahead however the
    // check ended.
    spelling_->check_record(checked);
    // The editing rules put their return-exit questions through this callback; only a Yes answer
    // counts as agreement.
    const YesNoQuestion ask = [this](const Notice& question) {
        return ui_->ask(question, Buttons::kYesNo) == Answer::kYes;
    };
    // Rooms are numbered from 1, so 0 marks failure. A successful edit keeps the number, adding
    // returns the new room's number, and a full adventure gives 0; for example, editing room 4
    // successfully yields 4.
    const int stored = editing ? (edit_room(doc, room, checked, ask) ? room : 0) : add_room(doc, checked, ask);
    if (stored == 0) {
        ui_->tell(Notice{Icon::kWarning, "", "The adventure cannot hold more rooms."});
        return;
    }
    refresh();
    // Room numbers start at 1 and list rows at 0, so room 4 selects row 3.
    list_window(RecordKind::kRoom)->select(stored - 1);
    // Exits may have changed: the map is laid out again.
    if (map_ && map_->isVisible()) map_->turn_done(stored);
}

void GeneratorWindow::open_object_editor(int index) {
    Document& doc = session_.document();
    // Object indexes are 0-based, so any index outside the list, negative ones included, means
    // adding. On the store line -1 marks failure, because 0 is a real index.
    const bool editing = index >= 0 && static_cast<std::size_t>(index) < doc.adventure.objects.size();
    ObjectDialog dialog(editor_context(),
                        editing ? &doc.adventure.objects[static_cast<std::size_t>(index)] : nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;
    Object checked = dialog.object();
    spelling_->check_record(checked);
    // A successful edit keeps the index, and adding returns the new object's index, or -1 when the
    // adventure is full.
    const int stored = editing ? (edit_object(doc, index, checked) ? index : -1) : add_object(doc, checked);
    if (stored < 0) {
        ui_->tell(Notice{Icon::kWarning, "", "The adventure cannot hold more objects."});
        return;
    }
    refresh();
    list_window(RecordKind::kObject)->select(stored);
}

void GeneratorWindow::open_task_editor(int index) {
    Document& doc = session_.document();
    const bool editing = index >= 0 && static_cast<std::size_t>(index) < doc.adventure.tasks.size();
    TaskDialog dialog(editor_context(), editing ? &doc.adventure.tasks[static_cast<std::size_t>(index)] : nullptr,
                      this);
    if (dialog.exec() != QDialog::Accepted) return;
    Task checked = dialog.task();
    spelling_->check_record(checked);
    // Same pattern as objects: the index on success, -1 when the task cannot be stored.
    const int stored = editing ? (edit_task(doc, index, checked) ? index : -1) : add_task(doc, checked);
    if (stored < 0) {
        ui_->tell(Notice{Icon::kWarning, "", "The adventure cannot hold more tasks."});
        return;
    }
    session_.tasks_changed();  // the maximum score follows the tasks' scores
    refresh();
    list_window(RecordKind::kTask)->select(stored);
}

void GeneratorWindow::open_event_editor(int index) {
    Document& doc = session_.document();
    const bool editing = index >= 0 && static_cast<std::size_t>(index) < doc.adventure.events.size();
    EventDialog dialog(editor_context(),
                       editing ? &doc.adventure.events[static_cast<std::size_t>(index)] : nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;
    Event checked = dialog.event();
    spelling_->check_record(checked);
    // The index on success, or -1 when the event cannot be stored.
    const int stored = editing ? (edit_event(doc, index, checked) ? index : -1) : add_event(doc, checked);
    if (stored < 0) {
        ui_->tell(Notice{Icon::kWarning, "", "The adventure cannot hold more events."});
        return;
    }
    refresh();
    list_window(RecordKind::kEvent)->select(stored);
}

void GeneratorWindow::open_character_editor(int index) {
    Document& doc = session_.document();
    const bool editing = index >= 0 && static_cast<std::size_t>(index) < doc.adventure.characters.size();
    CharacterDialog dialog(editor_context(),
                           editing ? &doc.adventure.characters[static_cast<std::size_t>(index)] : nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The topics and walks were checked on their own OK.
    Character checked = dialog.character();
    spelling_->check_record(checked);
    // The index on success, or -1 when the character cannot be stored.
    const int stored = editing ? (edit_character(doc, index, checked) ? index : -1) : add_character(doc, checked);
    if (stored < 0) {
        ui_->tell(Notice{Icon::kWarning, "", "The adventure cannot hold more characters."});
        return;
    }
    refresh();
    list_window(RecordKind::kCharacter)->select(stored);
}

}  // namespace vortan::generator
