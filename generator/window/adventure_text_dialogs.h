// "Introduction" (the text shown when play starts, the start room and
// whether the first room is shown) and "Winning the adventure" (the text
// shown after a winning task). Each text may hold paragraphs and carries a
// sound and a picture (the editors' media buttons, shown while the adventure
// enables sounds, respectively graphics). "OK" stores every value
// (generator/adventure_forms.h); "Cancel" stores nothing.
#pragma once

#include <QDialog>

#include "generator/adventure_forms.h"
#include "generator/file_commands.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace vortan::generator {

class MediaButtons;

class IntroductionDialog : public QDialog {
    Q_OBJECT
public:
    // `ui` answers the media buttons' file dialogs.
    IntroductionDialog(QWidget* parent, Document& doc, FileCommandUi& ui);
    void accept() override;

private:
    Document& doc_;
    QPlainTextEdit* text_;
    QComboBox* start_room_;
    QCheckBox* show_first_room_;
    MediaButtons* media_;
};

class WinningDialog : public QDialog {
    Q_OBJECT
public:
    WinningDialog(QWidget* parent, Document& doc, FileCommandUi& ui);
    void accept() override;

private:
    Document& doc_;
    QPlainTextEdit* text_;
    MediaButtons* media_;
};

}  // namespace vortan::generator
