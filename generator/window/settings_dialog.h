// "Settings": spell checking, the dictionary's location and backups. The
// location can be typed, browsed for, or picked among the system's word
// lists (/usr/share/dict: American English, British English and any other
// installed).
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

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
    QComboBox* dictionary_;
    QCheckBox* backups_;
};

}  // namespace vortan::generator
