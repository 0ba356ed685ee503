/*
 * Builds the settings dialog around three values passed in and read back through its getters: the
 * spell-check switch, the dictionary path and the backup switch. The editable dictionary box lists
 * the plain word-list files in the system's word-list folder. Its browse button opens a file
 * dialog that starts at the current text. The dialog stores nothing itself.
 */
#include "generator/window/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/spelling_files.h"

namespace vortan::generator {

namespace {

// The word lists installed in the system's folder of them (the packages
// wamerican, wbritish and the like): plain files, not the README or the
// "words" link to one of them.
QStringList system_word_lists() {
    QStringList lists;
    const QDir folder(QString::fromLatin1(spelling::kWordListFolder));
    // Only readable regular files are taken, sorted by name.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Readable, QDir::Name)) {
        // Symbolic links, names starting with README and any name with a dot are skipped.
        if (file.isSymLink() || file.fileName().startsWith(QStringLiteral("README")) ||
            file.fileName().contains(QLatin1Char('.')))
            continue;
        lists << file.absoluteFilePath();
    }
    return lists;
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent, bool spellcheck, const QString& dictionary, bool backups)
    : QDialog(parent),
      spellcheck_(new QCheckBox(QStringLiteral("Automatically spell check all text"), this)),
      dictionary_(new QComboBox(this)),
      backups_(new QCheckBox(QStringLiteral("Automatically create backup copies of TAF files"), this)) {
    setWindowTitle(QStringLiteral("Settings"));
    spellcheck_->setChecked(spellcheck);
    spellcheck_->setAccessibleName(QStringLiteral("Automatically spell check all text"));
    dictionary_->setEditable(true);
    // NoInsert keeps a typed path out of the item list, while currentText() still returns it.
    dictionary_->setInsertPolicy(QComboBox::NoInsert);
    dictionary_->addItems(system_word_lists());
    // Set after addItems, so the given dictionary shows even when it is not one of the listed
    // files.
    dictionary_->setEditText(dictionary);
    dictionary_->setAccessibleName(QStringLiteral("Dictionary location:"));
    dictionary_->setMinimumContentsLength(32);
    backups_->setAccessibleName(QStringLiteral("Automatically create backup copies of TAF files"));
    backups_->setChecked(backups);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setAccessibleName(QStringLiteral("Browse for the dictionary"));
    connect(browse, &QPushButton::clicked, this, &SettingsDialog::browse);
    auto* row = new QHBoxLayout;
    row->addWidget(dictionary_, 1);
    row->addWidget(browse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(spellcheck_);
    auto* location = new QLabel(QStringLiteral("Dictionary location:"), this);
    // The buddy lets the label's shortcut and caption lead to the dictionary box.
    location->setBuddy(dictionary_);
    layout->addWidget(location);
    layout->addLayout(row);
    layout->addWidget(backups_);
    layout->addWidget(buttons);
}

bool SettingsDialog::spellcheck() const { return spellcheck_->isChecked(); }
QString SettingsDialog::dictionary() const { return dictionary_->currentText(); }
bool SettingsDialog::backups() const { return backups_->isChecked(); }

void SettingsDialog::browse() {
    // The system's lists have no extension: "All files" is offered first there.
    const QString current = dictionary_->currentText();
    // A plain prefix test on the word-list folder's path decides which filter comes first.
    const bool system_list = current.startsWith(QString::fromLatin1(spelling::kWordListFolder));
    const QString filter = system_list ? QStringLiteral("All files (*);;Text files (*.txt)")
                                       : QStringLiteral("Text files (*.txt);;All files (*)");
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), current, filter);
    // A cancelled dialog returns an empty string, which leaves the current text as it was.
    if (!chosen.isEmpty()) dictionary_->setEditText(chosen);
}

}  // namespace vortan::generator
