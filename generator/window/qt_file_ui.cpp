/*
 * Answers the file commands' requests with Qt dialogs: message boxes for notices and questions, a
 * file dialog for open and save, an input box for text, the password dialog, and a detached
 * process to start a program. Each dialog is parented to parent_. Apart from start_program and the
 * two choose_ wrappers, each call holds a platform::OrdinaryPointer for as long as its dialog is
 * open.
 */
#include "generator/window/qt_file_ui.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>

#include "generator/window/password_dialog.h"
#include "platform/busy_pointer.h"
#include "platform/file_filters.h"
#include "platform/message_icons.h"

namespace vortan::generator {

namespace {

constexpr char kCaption[] = "VORTAN Generator";

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A notice without a title shows the program's caption.
QString title_of(const Notice& n) { return n.title.empty() ? QString::fromLatin1(kCaption) : qs(n.title); }

}  // namespace

Answer QtFileUi::ask(const Notice& question, Buttons buttons) {
    const platform::OrdinaryPointer pointer;
    QMessageBox box(platform::message_box_icon(question.icon), title_of(question), qs(question.text),
                    QMessageBox::NoButton, parent_);
    switch (buttons) {
    case Buttons::kYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    case Buttons::kYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Buttons::kOkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
    case QMessageBox::Ok: return Answer::kYes;
    case QMessageBox::No: return Answer::kNo;
    // Any other result, such as closing the box or pressing Cancel, counts as No for a yes/no
    // question and as Cancel otherwise.
    default: return buttons == Buttons::kYesNo ? Answer::kNo : Answer::kCancel;
    }
}

void QtFileUi::tell(const Notice& message) {
    const platform::OrdinaryPointer pointer;
    QMessageBox box(platform::message_box_icon(message.icon), title_of(message), qs(message.text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

std::optional<FileChoice> QtFileUi::choose_file(const FileDialogRequest& request, bool save) {
    const platform::OrdinaryPointer pointer;
    QFileDialog dialog(parent_, qs(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The commands ask their own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The platform's filter string separates its filters with ";;", and each piece becomes one
    // entry in the dialog's filter list.
    const QStringList filters = qs(platform::dialog_name_filters(request.filter)).split(QLatin1String(";;"));
    dialog.setNameFilters(filters);
    // filter_index counts from 1, and a value outside the list leaves the dialog's own default
    // filter.
    if (request.filter_index >= 1 && request.filter_index <= filters.size())
        dialog.selectNameFilter(filters[request.filter_index - 1]);
    if (!request.initial_name.empty()) {
        const QFileInfo initial(qs(request.initial_name));
        // Only an absolute initial name moves the dialog to its folder; a relative one just
        // preselects the file name.
        if (initial.isAbsolute()) dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }
    // Cancelling, or accepting with no file selected, gives no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The chosen filter is reported counting from 1; if it is not in the list, indexOf gives -1,
    // index becomes 0, and 1 is returned.
    const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return FileChoice{QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString(),
                      index > 0 ? index : 1};
}

std::optional<FileChoice> QtFileUi::choose_open_file(const FileDialogRequest& request) {
    return choose_file(request, false);
}

std::optional<FileChoice> QtFileUi::choose_save_file(const FileDialogRequest& request) {
    return choose_file(request, true);
}

std::optional<std::string> QtFileUi::input_text(const std::string& prompt, const std::string& title,
                                                const std::string& suggested) {
    const platform::OrdinaryPointer pointer;
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, qs(title), qs(prompt), QLineEdit::Normal, qs(suggested), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::string QtFileUi::enter_password(const std::string& prompt) {
    const platform::OrdinaryPointer pointer;
    return ask_password(parent_, qs(prompt)).toStdString();
}

bool QtFileUi::start_program(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const std::string& a : arguments) args << qs(a);
    // The program starts detached with its own folder as the working folder, and the result tells
    // only whether it started.
    const QString folder = QFileInfo(qs(program)).absolutePath();
    return QProcess::startDetached(qs(program), args, folder);
}

std::optional<std::string> QtFileUi::password() {
    const platform::OrdinaryPointer pointer;
    const QString typed = ask_password(parent_, QStringLiteral("Please enter password"));
    // A null string gives no password, and any other text, including an empty one, is returned.
    if (typed.isNull()) return std::nullopt;
    return typed.toStdString();
}

std::optional<std::string> QtFileUi::input_version(const std::string& suggested) {
    // The prompt and title are fixed, and `suggested` is the starting text.
    return input_text("Please enter the version of this input file", "Unknown version", suggested);
}

}  // namespace vortan::generator
