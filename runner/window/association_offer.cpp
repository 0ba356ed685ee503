/*
 * Offers, at start-up, to make the Runner the handler of its file types for the current user,
 * using the xdg-mime program. `offer_file_associations` finds xdg-mime, asks it which program now
 * opens adventures, lets `association_question` decide whether to ask, shows the Yes/No prompt and
 * saves the "don't ask" choice. On Yes, `register_types` writes the desktop entry, installs each
 * file type and sets the default, stopping at the first failure. Each xdg-mime call goes through
 * `run`, which passes the arguments as a list without a shell.
 */
#include "runner/window/association_offer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <optional>

#include "platform/desktop_files.h"
#include "runner/tools/associations.h"
#include "runner/window/window_settings.h"

namespace vortan::runner {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Runs xdg-mime with `arguments`; its output, or nothing when it failed.
std::optional<QString> run(const QString& program, const QStringList& arguments) {
    // Failure covers any of three cases: no finish within 20 seconds, a crash, or a non-zero exit
    // code. The kill and short wait stop a hung process before the QProcess is destroyed.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool write_whole(const QString& path, const std::string& text) {
    // QSaveFile writes to a temporary file and replaces the target only on commit; a short write
    // skips the commit, so the old file stays as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), static_cast<qint64>(text.size())) ==
                                                  static_cast<qint64>(text.size()) &&
           file.commit();
}

// "&Yes" / "&No" with "Don't ask me this again."; true for Yes.
bool ask(QWidget* parent, const QString& question, bool& dont_ask_again) {
    // The hints ask for a title bar without a close button, so the answer comes from the buttons
    // (Escape still rejects).
    QDialog dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setObjectName(QStringLiteral("association_prompt"));
    dialog.setWindowTitle(QStringLiteral("VORTAN Runner"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(&dialog);
    icon->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    row->addWidget(icon);
    auto* text = new QLabel(question, &dialog);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    layout->addLayout(row);
    auto* again = new QCheckBox(QStringLiteral("Don't ask me this again."), &dialog);
    layout->addWidget(again);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* yes = buttons->addButton(QStringLiteral("&Yes"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&No"), QDialogButtonBox::RejectRole);
    yes->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    const bool answer = dialog.exec() == QDialog::Accepted;
    // The check box is read whatever the answer, so "Don't ask" counts for No as well as Yes.
    dont_ask_again = again->isChecked();
    return answer;
}

// The desktop entry, both file types, and adventures opening with the Runner.
QString register_types(const QString& xdg_mime, const std::string& program_path) {
    const QString data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString applications = data_home + QStringLiteral("/applications");
    // The desktop entry is written first, since the later `xdg-mime default` call names it by its
    // id.
    if (!QDir().mkpath(applications) ||
        !write_whole(applications + QLatin1Char('/') + QLatin1String(platform::kRunnerDesktopId),
                     platform::desktop_entry(platform::runner_program(), program_path)))
        return QStringLiteral("the desktop entry could not be written in ") + applications + QLatin1Char('.');
    // The type packages are only needed while `xdg-mime install` reads them; the folder is removed
    // when `packages` goes out of scope.
    QTemporaryDir packages;
    if (!packages.isValid()) return QStringLiteral("no temporary folder could be made.");
    for (const platform::FileType& type : kRunnerFileTypes) {
        const QString file = packages.filePath(QLatin1String(type.package));
        if (!write_whole(file, platform::mime_package(type))) return QStringLiteral("the file type could not be written.");
        if (!run(xdg_mime, {QStringLiteral("install"), QStringLiteral("--mode"), QStringLiteral("user"), file}))
            return QStringLiteral("\"xdg-mime install\" failed for ") + QLatin1String(type.mime_type) + QLatin1Char('.');
    }
    if (!run(xdg_mime, {QStringLiteral("default"), QLatin1String(platform::kRunnerDesktopId),
                        QLatin1String(platform::kAdventureType.mime_type)}))
        return QStringLiteral("\"xdg-mime default\" failed.");
    // An empty string means every step succeeded; callers test `isEmpty()`.
    return {};
}

}  // namespace

void offer_file_associations(QWidget* parent, WindowSettings& settings, const std::string& program_path) {
    const QString xdg_mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdg_mime.isEmpty()) return;
    std::optional<QString> handler =
        run(xdg_mime, {QStringLiteral("query"), QStringLiteral("default"), QLatin1String(platform::kAdventureType.mime_type)});
    const std::string question = association_question(adventure_association(handler.value_or(QString()).toStdString()));
    if (question.empty()) return;
    bool dont_ask_again = false;
    const bool yes = ask(parent, q(question), dont_ask_again);
    // The choice is stored in `settings` and saved at once, before any registration, so it holds
    // even if registration then fails.
    if (dont_ask_again) {
        settings.check_associations = false;
        save_runner_flag("Check", false);
    }
    if (!yes) return;
    const QString failure = register_types(xdg_mime, program_path);
    if (!failure.isEmpty())
        QMessageBox::warning(parent, QStringLiteral("VORTAN Runner"),
                             QStringLiteral("The file types could not be registered: ") + failure);
}

}  // namespace vortan::runner
