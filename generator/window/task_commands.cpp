/*
 * Runs the task dialog for the main window and writes the result into the open document: a
 * negative index adds, a valid one edits, an out-of-range one does nothing. After a confirmed
 * change the session, the window and the Tasks list's selection are brought up to date.
 */
#include "generator/window/task_commands.h"

#include "generator/editing.h"
#include "generator/window/generator_window.h"
#include "generator/window/list_window.h"
#include "generator/window/task_dialog.h"

namespace vortan::generator {

void open_task_editor(GeneratorWindow& window, int index) {
    Document& doc = window.session().document();
    const bool adding = index < 0;
    if (!adding && static_cast<size_t>(index) >= doc.adventure.tasks.size()) return;
    TaskDialog dialog(EditorContext{doc.adventure, window.ui()},
                      adding ? nullptr : &doc.adventure.tasks[static_cast<size_t>(index)], &window);
    if (dialog.exec() != QDialog::Accepted) return;
    if (adding) {
        index = add_task(doc, dialog.task());
        if (index < 0) return;  // the table is full
    } else {
        edit_task(doc, index, dialog.task());
    }
    // A cancelled dialog returned earlier, so only confirmed changes reach here.
    window.session().tasks_changed();
    window.refresh();
    window.list_window(RecordKind::kTask)->select(index);
}

}  // namespace vortan::generator
