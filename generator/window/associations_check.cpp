/*
 * Runs the start-up file-type check in its Qt setting. check_file_associations stops early when
 * the program folder holds safe.txt or the settings turn the check off. Otherwise it builds the
 * freedesktop data folders and hands them, with a question callback, to check_associations. It
 * then acts on the outcome: it saves the "don't ask" choice, shows each warning, and rebuilds the
 * MIME and desktop caches for whatever was written. The callback is ask_association_question on
 * the main window unless the caller gives one.
 */
#include "generator/window/associations_check.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include "generator/window/generator_settings.h"

namespace vortan::generator {

namespace {

}  // namespace

// Escape answers No. The checkbox is read after exec() whatever the answer, so "don't ask again"
// can come with Yes or with No.
AssociationReply ask_association_question(QWidget& parent, const std::string& text, AssociationIcon) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("VORTAN Generator"), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, &parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    // setCheckBox gives the box ownership of the checkbox, so it is freed with the stack-held box
    // after isChecked() has been read.
    auto* dont_ask = new QCheckBox(QStringLiteral("Don't ask me this again."));
    box.setCheckBox(dont_ask);
    const bool yes = box.exec() == QMessageBox::Yes;
    return AssociationReply{yes, dont_ask->isChecked()};
}

namespace {

// Runs `tool` on `folder` and waits for it, but only if the tool is found on PATH. Its exit code
// is ignored, so a missing or failing tool just leaves that cache as it was.
void refresh_cache(const char* tool, const QString& folder) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (!program.isEmpty()) QProcess::execute(program, {folder});
}

}  // namespace

// With XDG_DATA_HOME unset and home /home/a, data_home becomes /home/a/.local/share. An
// XDG_DATA_DIRS of "x::y" gives x and y, because empty parts are skipped. program_path is
// "taleforge" inside program_folder.
AssociationEnvironment association_environment(const std::string& program_folder) {
    AssociationEnvironment env;
    QString data_home = qEnvironmentVariable("XDG_DATA_HOME");
    if (data_home.isEmpty()) data_home = QDir::homePath() + QStringLiteral("/.local/share");
    env.data_home = data_home.toStdString();
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& d : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) env.data_dirs.push_back(d.toStdString());
    env.program_path = QDir(QString::fromStdString(program_folder)).filePath(QStringLiteral("taleforge")).toStdString();
    return env;
}

bool check_file_associations(QWidget& main_window, const std::string& program_folder,
                             const AssociationQuestion& ask) {
    const QDir folder(QString::fromStdString(program_folder));
    // false tells the caller that the check did not run.
    if (QFileInfo(folder.filePath(QStringLiteral("safe.txt"))).exists()) return false;
    if (!read_generator_settings(program_folder).check_associations) return false;
    const AssociationEnvironment env = association_environment(program_folder);
    AssociationQuestion question = ask;
    // The lambda holds main_window by reference. That is sound because the lambda is only called
    // within check_associations, inside this function.
    if (!question)
        question = [&main_window](const std::string& text, AssociationIcon icon) { return ask_association_question(main_window, text, icon); };
    const AssociationOutcome outcome = check_associations(env, question);
    // Turns the check setting off so that later start-ups skip this check.
    if (outcome.dont_ask_again) write_check_setting(false);
    for (const Notice& n : outcome.warnings)
        QMessageBox::warning(&main_window, QStringLiteral("VORTAN Generator"), QString::fromStdString(n.text));
    const QString data_home = QString::fromStdString(env.data_home);
    // The caches are rebuilt only after every warning box has been dismissed, and only for the
    // kinds of file the outcome reports as written.
    if (outcome.mime_written) refresh_cache("update-mime-database", data_home + QStringLiteral("/mime"));
    if (outcome.desktop_written)
        refresh_cache("update-desktop-database", data_home + QStringLiteral("/applications"));
    return true;
}

}  // namespace vortan::generator
