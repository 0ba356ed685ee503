// What a record editor dialog needs from the main window: the adventure its
// lists are built from, and the window's questions, messages and file
// dialogs (the tests answer them from a script).
#pragma once

#include "generator/file_commands.h"
#include "generator/window/media_buttons.h"

namespace vortan::generator {

struct EditorContext {
    const Adventure& adventure;
    FileCommandUi& ui;

    // The editors' media buttons choose files through the window's dialogs.
    FileChooser file_chooser() const {
        FileCommandUi* asked = &ui;
        return [asked](const FileDialogRequest& request) -> std::optional<std::string> {
            auto choice = asked->choose_open_file(request);
            if (!choice || choice->path.empty()) return std::nullopt;
            return choice->path;
        };
    }
};

}  // namespace vortan::generator
