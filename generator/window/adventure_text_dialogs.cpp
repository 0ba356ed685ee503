#include "generator/window/adventure_text_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "generator/window/form_controls.h"

namespace vortan::generator {

// ---- Introduction ---------------------------------------------------------------------

IntroductionDialog::IntroductionDialog(QWidget* parent, Document& doc)
    : QDialog(parent),
      doc_(doc),
      text_(new QPlainTextEdit),
      start_room_(new QComboBox),
      show_first_room_(named(new QCheckBox(QStringLiteral("Display first room")), QStringLiteral("Display first room"))),
      media_row_(new QHBoxLayout) {
    setWindowTitle(QStringLiteral("Introduction"));
    setObjectName(QStringLiteral("IntroductionDialog"));
    without_close_box(this);
    const IntroductionForm form = introduction_form(doc_.adventure);
    text_->setPlainText(to_qt(form.text));
    fill(start_room_, start_room_lines(doc_.adventure));
    start_room_->setCurrentIndex(form.start_room_line);
    show_first_room_->setChecked(form.show_first_room);
    media_ = TextMedia{form.sound, form.picture};

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_label(QStringLiteral("Text to show on startup:"), text_));
    layout->addWidget(text_, 1);
    auto* room_row = new QHBoxLayout;
    room_row->addWidget(caption_label(QStringLiteral("Start the adventure in room:"), start_room_));
    room_row->addWidget(start_room_, 1);
    layout->addLayout(room_row);
    layout->addWidget(show_first_room_);
    layout->addLayout(media_row_);
    layout->addWidget(ok_cancel(this));
}

void IntroductionDialog::accept() {
    IntroductionForm form;
    form.text = from_qt(text_->toPlainText());
    form.start_room_line = start_room_->currentIndex();
    form.show_first_room = show_first_room_->isChecked();
    form.sound = media_.sound;
    form.picture = media_.picture;
    store_introduction(doc_, form);
    QDialog::accept();
}

// ---- Winning ---------------------------------------------------------------------------

WinningDialog::WinningDialog(QWidget* parent, Document& doc)
    : QDialog(parent), doc_(doc), text_(new QPlainTextEdit), media_row_(new QHBoxLayout) {
    setWindowTitle(QStringLiteral("Winning the adventure"));
    setObjectName(QStringLiteral("WinningDialog"));
    without_close_box(this);
    const WinningForm form = winning_form(doc_.adventure);
    text_->setPlainText(to_qt(form.text));
    media_ = TextMedia{form.sound, form.picture};

    auto* explanation = caption_label(QString::fromLatin1(kWinningExplanation), text_);
    explanation->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(text_, 1);
    layout->addLayout(media_row_);
    layout->addWidget(ok_cancel(this));
}

void WinningDialog::accept() {
    store_winning(doc_, WinningForm{from_qt(text_->toPlainText()), media_.sound, media_.picture});
    QDialog::accept();
}

}  // namespace vortan::generator
