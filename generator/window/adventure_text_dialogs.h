// "Introduction" (the text shown when play starts, the start room and
// whether the first room is shown) and "Winning the adventure" (the text
// shown after a winning task). Each text may hold paragraphs and carries a
// sound and a picture. "OK" stores every value (generator/
// adventure_forms.h); "Cancel" stores nothing.
#pragma once

#include <QDialog>
#include <string>

#include "generator/adventure_forms.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QPlainTextEdit;

namespace vortan::generator {

// The sound and the picture that go with a text. They are shown only while
// the adventure enables sounds, respectively graphics; otherwise they are
// kept as they are.
struct TextMedia {
    std::string sound, picture;
};

class IntroductionDialog : public QDialog {
    Q_OBJECT
public:
    IntroductionDialog(QWidget* parent, Document& doc);
    void accept() override;

private:
    Document& doc_;
    QPlainTextEdit* text_;
    QComboBox* start_room_;
    QCheckBox* show_first_room_;
    QHBoxLayout* media_row_;
    TextMedia media_;
};

class WinningDialog : public QDialog {
    Q_OBJECT
public:
    WinningDialog(QWidget* parent, Document& doc);
    void accept() override;

private:
    Document& doc_;
    QPlainTextEdit* text_;
    QHBoxLayout* media_row_;
    TextMedia media_;
};

}  // namespace vortan::generator
