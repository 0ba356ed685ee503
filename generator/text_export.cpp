/*
 * Builds the export as UTF-8 text in a TextLines buffer, section by section: rooms, objects,
 * tasks, events, characters. Each record gets an empty line, its list name with a colon, and then
 * its texts. The whole buffer is converted to Windows-1252 once, at the end. write_text_data_file
 * passes those bytes to replace_file, and export_text_data_file runs the save dialog and the
 * overwrite question before calling it.
 */
#include "generator/text_export.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "model/line_io.h"
#include "model/taf_file.h"

namespace vortan {

namespace {

// Collects the output as UTF-8 with CR LF line ends; nothing is converted until text_data_file
// takes the finished buffer.
class TextLines {
public:
    // A text as stored; a line break inside it becomes CR LF like every other.
    void line(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r') {
                // A CR LF pair counts as one break, and so does a lone CR or LF: "a\r\nb\rc" gives
                // "a", "b" and "c" on three lines.
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out_ += "\r\n";
            } else if (text[i] == '\n') {
                out_ += "\r\n";
            } else {
                out_ += text[i];
            }
        }
        // Every call ends its line, so line("") writes an empty line and a text ending in a break
        // leaves an empty line after it.
        out_ += "\r\n";
    }
    void unless_empty(const std::string& text) {
        if (!text.empty()) line(text);
    }
    // A kind's heading; those after the first stand two empty lines below the last record.
    void heading(std::string_view title) {
        // An empty buffer means no heading has been written yet, so the first heading starts the
        // file with no blank lines above it.
        if (!out_.empty()) {
            line("");
            line("");
        }
        line(title);
        line(std::string(title.size(), '='));
    }
    const std::string& utf8() const { return out_; }

private:
    std::string out_;
};

}  // namespace

std::string text_data_file(const Adventure& adv) {
    TextLines out;
    out.heading("ROOMS");
    for (const Room& room : adv.rooms) {
        out.line("");
        out.line(room.short_desc + ":");
        out.unless_empty(room.long_desc);
        out.unless_empty(room.extra_desc);
        out.unless_empty(room.alt_desc[0]);
        out.unless_empty(room.alt_desc[1]);
        out.unless_empty(room.cond_desc);
    }
    out.heading("OBJECTS");
    for (const Object& ob : adv.objects) {
        out.line("");
        out.line(ob.prefix + " " + ob.name + ":");
        out.unless_empty(ob.description);
        out.unless_empty(ob.alt_desc);
    }
    out.heading("TASKS");
    for (const Task& task : adv.tasks) {
        out.line("");
        // A task is listed under its first command.
        out.line(task.commands[0] + ":");
        out.unless_empty(task.completion_msg);
        out.unless_empty(task.reverse_msg);
        out.unless_empty(task.extra_msg);
    }
    out.heading("EVENTS");
    for (const Event& event : adv.events) {
        out.line("");
        out.line(event.name + ":");
        out.unless_empty(event.start_text);
        out.unless_empty(event.looking_text);
        out.unless_empty(event.finish_text);
    }
    out.heading("CHARACTERS");
    for (const Character& character : adv.characters) {
        out.line("");
        out.line(character.name + ":");
        out.unless_empty(character.description);
        out.unless_empty(character.alt_desc);
        for (const Topic& topic : character.topics) {
            // Subjects and reply are written even when empty, so each topic takes at least two
            // lines.
            out.line(topic.subjects);
            out.line(topic.reply);
            out.unless_empty(topic.alt_reply);
        }
    }
    return utf8_to_cp1252(out.utf8());
}

std::optional<std::string> write_text_data_file(const std::string& path, const Adventure& adv) {
    return replace_file(path, text_data_file(adv));
}

bool export_text_data_file(FileCommandUi& ui, const Adventure& adv) {
    const FileDialogRequest request{"Export Text data file", "Text files (*.txt)|*.txt|All files (*.*)|*.*", "txt",
                                    "", 1};
    auto choice = ui.choose_save_file(request);
    if (!choice || choice->path.empty()) return false;
    std::string path = choice->path;
    // A name without an extension gets ".txt" ("notes" becomes "notes.txt"); "notes.md" is kept as
    // chosen.
    if (!std::filesystem::path(path).has_extension()) path += ".txt";
    // The error-code form of exists does not throw; a path it cannot check counts as not existing,
    // and the write goes ahead without the question.
    std::error_code ec;
    if (std::filesystem::exists(path, ec) &&
        ui.ask(Notice{Icon::kQuestion, "", "Is it OK to overwrite this file?"}, Buttons::kOkCancel) != Answer::kYes)
        return false;
    if (auto error = write_text_data_file(path, adv)) {
        ui.tell(Notice{Icon::kWarning, "", "Error exporting text data file - " + *error});
        return false;
    }
    return true;
}

}  // namespace vortan
