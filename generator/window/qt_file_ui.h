// The file commands' questions and dialogs as real message boxes, file
// dialogs and input boxes over the Generator's main window, and the Runner
// started as a detached process (no shell: the adventure path is one
// argument, blanks and all). A dialog that comes up in the middle of a read
// or write shows the ordinary pointer, not the busy one.
#pragma once

#include <QString>
#include <QWidget>

#include "generator/file_commands.h"

namespace vortan::generator {

class QtFileUi : public FileCommandUi {
public:
    explicit QtFileUi(QWidget* parent) : parent_(parent) {}

    Answer ask(const Notice& question, Buttons buttons) override;
    void tell(const Notice& message) override;
    std::optional<FileChoice> choose_open_file(const FileDialogRequest& request) override;
    std::optional<FileChoice> choose_save_file(const FileDialogRequest& request) override;
    std::optional<std::string> input_text(const std::string& prompt, const std::string& title,
                                          const std::string& suggested) override;
    std::string enter_password(const std::string& prompt) override;
    bool start_program(const std::string& program, const std::vector<std::string>& arguments) override;
    std::optional<std::string> password() override;
    std::optional<std::string> input_version(const std::string& suggested) override;

private:
    std::optional<FileChoice> choose_file(const FileDialogRequest& request, bool save);
    QWidget* parent_;
};

}  // namespace vortan::generator
