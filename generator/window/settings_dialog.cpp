#include "generator/window/settings_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortan::generator {

SettingsDialog::SettingsDialog(QWidget* parent, bool spellcheck, const QString& dictionary, bool backups)
    : QDialog(parent),
      spellcheck_(new QCheckBox(QStringLiteral("Automatically spell check all text"), this)),
      dictionary_(new QLineEdit(dictionary, this)),
      backups_(new QCheckBox(QStringLiteral("Automatically create backup copies of TAF files"), this)) {
    setWindowTitle(QStringLiteral("Settings"));
    spellcheck_->setChecked(spellcheck);
    backups_->setChecked(backups);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    connect(browse, &QPushButton::clicked, this, &SettingsDialog::browse);
    auto* row = new QHBoxLayout;
    row->addWidget(dictionary_, 1);
    row->addWidget(browse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(spellcheck_);
    layout->addWidget(new QLabel(QStringLiteral("Dictionary location:"), this));
    layout->addLayout(row);
    layout->addWidget(backups_);
    layout->addWidget(buttons);
}

bool SettingsDialog::spellcheck() const { return spellcheck_->isChecked(); }
QString SettingsDialog::dictionary() const { return dictionary_->text(); }
bool SettingsDialog::backups() const { return backups_->isChecked(); }

void SettingsDialog::browse() {
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), dictionary_->text(),
                                                        QStringLiteral("Text files (*.txt);;All files (*)"));
    if (!chosen.isEmpty()) dictionary_->setText(chosen);
}

}  // namespace vortan::generator
