// The main window's task commands that open the task dialog: "&Create" →
// "&Task...", the toolbar's "Add Task", the Tasks window's add item, and
// its edit item, double-click and Enter.
#pragma once

namespace vortan::generator {

class GeneratorWindow;

// Opens the task dialog for a new task (`index` < 0) or for the task at
// `index`; on confirmation the task is appended or overwritten, the maximum
// score follows, and its line is selected in the Tasks window.
void open_task_editor(GeneratorWindow& window, int index);

}  // namespace vortan::generator
