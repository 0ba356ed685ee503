// "Settings": spell checking, the dictionary's location and backups.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace vortan::generator {

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(QWidget* parent, bool spellcheck, const QString& dictionary, bool backups);
    bool spellcheck() const;
    QString dictionary() const;
    bool backups() const;

private:
    void browse();
    QCheckBox* spellcheck_;
    QLineEdit* dictionary_;
    QCheckBox* backups_;
};

}  // namespace vortan::generator
