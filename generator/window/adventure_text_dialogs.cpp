/*
 * Builds the "Introduction" and "Winning the adventure" dialogs. Each constructor reads the stored
 * values through introduction_form or winning_form, fills its controls from that form and lays
 * them out above OK and Cancel. accept() gathers the controls back into a form, writes it with
 * store_introduction or store_winning, and only then closes. The local media_buttons helper gives
 * both dialogs their sound and picture buttons, filled from the form and shown according to the
 * adventure's switches. Nothing reaches the document before accept() runs.
 */
#include "generator/window/adventure_text_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "generator/choice_lists.h"
#include "generator/window/combo_lists.h"
#include "generator/window/editor_context.h"
#include "generator/window/form_controls.h"

namespace vortan::generator {

namespace {

// Builds the media buttons for `subject`, using the file chooser of an EditorContext made from the
// adventure and `ui`, and fills them with the stored sound and picture. The sound button shows
// only while sound_enabled is nonzero, and the picture button only while graphics_enabled is
// nonzero.
MediaButtons* media_buttons(const QString& subject, const Adventure& adv, FileCommandUi& ui,
                            const std::string& sound, const std::string& picture) {
    auto* media = new MediaButtons(subject, EditorContext{adv, ui}.file_chooser());
    media->set_values(sound, picture);
    media->show_buttons(adv.sound_enabled != 0, adv.graphics_enabled != 0);
    return media;
}

}  // namespace

// ---- Introduction ---------------------------------------------------------------------

IntroductionDialog::IntroductionDialog(QWidget* parent, Document& doc, FileCommandUi& ui)
    : QDialog(parent),
      doc_(doc),
      text_(new QPlainTextEdit),
      start_room_(choice_box(QStringLiteral("Start the adventure in room:"), room_lines(doc.adventure))),
      show_first_room_(named(new QCheckBox(QStringLiteral("Display first room")), QStringLiteral("Display first room"))) {
    setWindowTitle(QStringLiteral("Introduction"));
    setObjectName(QStringLiteral("IntroductionDialog"));
    without_close_box(this);
    const IntroductionForm form = introduction_form(doc_.adventure);
    text_->setPlainText(qt_text(form.text));
    // start_room_line indexes the list from room_lines that the box was built from, so the form
    // and the box must come from the same adventure.
    start_room_->setCurrentIndex(form.start_room_line);
    show_first_room_->setChecked(form.show_first_room);
    media_ = media_buttons(QStringLiteral("Introduction"), doc_.adventure, ui, form.sound, form.picture);

    auto* layout = new QVBoxLayout(this);
    auto* text_row = new QHBoxLayout;
    text_row->addWidget(caption_for(QStringLiteral("Text to show on startup:"), text_));
    text_row->addStretch(1);
    text_row->addWidget(media_);
    layout->addLayout(text_row);
    layout->addWidget(text_, 1);
    auto* room_row = new QHBoxLayout;
    room_row->addWidget(caption_for(QStringLiteral("Start the adventure in room:"), start_room_));
    room_row->addWidget(start_room_, 1);
    layout->addLayout(room_row);
    layout->addWidget(show_first_room_);
    layout->addWidget(ok_cancel(this));
}

void IntroductionDialog::accept() {
    IntroductionForm form;
    form.text = text_->toPlainText().toStdString();
    // currentIndex() is -1 when the box holds no rooms, and that value goes into the form as it
    // is.
    form.start_room_line = start_room_->currentIndex();
    form.show_first_room = show_first_room_->isChecked();
    form.sound = media_->sound();
    form.picture = media_->picture();
    // The document is written before QDialog::accept closes the dialog. Cancel goes through
    // reject() instead, so it never reaches this point.
    store_introduction(doc_, form);
    QDialog::accept();
}

// ---- Winning ---------------------------------------------------------------------------

WinningDialog::WinningDialog(QWidget* parent, Document& doc, FileCommandUi& ui)
    : QDialog(parent), doc_(doc), text_(new QPlainTextEdit) {
    setWindowTitle(QStringLiteral("Winning the adventure"));
    setObjectName(QStringLiteral("WinningDialog"));
    without_close_box(this);
    const WinningForm form = winning_form(doc_.adventure);
    text_->setPlainText(qt_text(form.text));
    media_ = media_buttons(QStringLiteral("Winning"), doc_.adventure, ui, form.sound, form.picture);

    // The explanation is read as Latin-1. Word wrap keeps its long text within the width of the
    // dialog.
    auto* explanation = caption_for(QString::fromLatin1(kWinningExplanation), text_);
    explanation->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    auto* text_row = new QHBoxLayout;
    text_row->addWidget(text_, 1);
    // Stretch 0 and AlignTop keep the media buttons at the top of the row while the text box takes
    // the extra room.
    text_row->addWidget(media_, 0, Qt::AlignTop);
    layout->addLayout(text_row, 1);
    layout->addWidget(ok_cancel(this));
}

void WinningDialog::accept() {
    store_winning(doc_, WinningForm{text_->toPlainText().toStdString(), media_->sound(), media_->picture()});
    QDialog::accept();
}

}  // namespace vortan::generator
