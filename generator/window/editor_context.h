// What a record editor dialog needs from the main window: the adventure its
// lists are built from, the window's questions, messages and file dialogs
// (the tests answer them from a script), and the spell check of the texts
// of the small dialogs within an editor (a topic, a walk) on their OK.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "generator/file_commands.h"
#include "generator/record_texts.h"
#include "generator/window/media_buttons.h"

namespace vortan::generator {

// Checks `texts` of the record the author knows as `record`, correcting
// them in place, when spell checking is on.
using TextSpellCheck = std::function<void(const std::string& record, const std::vector<RecordText>& texts)>;

struct EditorContext {
    const Adventure& adventure;
    FileCommandUi& ui;
    TextSpellCheck check_spelling = {};  // empty: nothing is checked

    // The editors' media buttons choose files through the window's dialogs.
    FileChooser file_chooser() const {
        FileCommandUi* asked = &ui;
        return [asked](const FileDialogRequest& request) -> std::optional<std::string> {
            auto choice = asked->choose_open_file(request);
            if (!choice || choice->path.empty()) return std::nullopt;
            return choice->path;
        };
    }

    void spell_check(const std::string& record, const std::vector<RecordText>& texts) const {
        if (check_spelling) check_spelling(record, texts);
    }
};

}  // namespace vortan::generator
