/*
 * Builds the "Options" dialog from the OptionsForm that options_form reads out of the document's
 * adventure, and reads the controls back into a new OptionsForm when the author confirms. The text
 * boxes, perspective buttons, font row and play switches are filled once in the constructor, and
 * only the font row reacts while the dialog is open. accept hands the entered form to
 * confirm_options, which stores it or reports why not, asking its yes/no questions through the
 * FileCommandUi. The dialog closes only when the outcome is a stored form.
 */
#include "generator/window/options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "generator/window/combo_lists.h"
#include "generator/window/form_controls.h"

namespace vortan::generator {

// doc_ and ui_ are held as references, so the document and the UI must outlive the dialog.
OptionsDialog::OptionsDialog(QWidget* parent, Document& doc, FileCommandUi& ui)
    : QDialog(parent),
      doc_(doc),
      ui_(ui),
      title_(new QLineEdit),
      author_(new QLineEdit),
      wait_turns_(new QLineEdit),
      not_understood_(new QLineEdit),
      use_font_(named(new QCheckBox(QStringLiteral("Set font as:")), QStringLiteral("Set font as:"))),
      font_(named(new QLineEdit, QStringLiteral("Font"))),
      choose_font_(named(new QPushButton(QStringLiteral("...")), QStringLiteral("Choose font"))) {
    setWindowTitle(QStringLiteral("Options"));
    setObjectName(QStringLiteral("OptionsDialog"));
    without_close_box(this);
    // Every control below starts from this one snapshot of the adventure, and nothing is written
    // back before accept.
    const OptionsForm form = options_form(doc_.adventure);

    auto* texts = new QFormLayout;
    texts->addRow(caption_for(QStringLiteral("Adventure title:"), title_), title_);
    texts->addRow(caption_for(QStringLiteral("Author:"), author_), author_);
    texts->addRow(caption_for(QStringLiteral("How many turns should go by when the player \"waits\":"), wait_turns_),
                  wait_turns_);
    texts->addRow(caption_for(QStringLiteral("Message when command not understood:"), not_understood_),
                  not_understood_);
    title_->setText(qt_text(form.title));
    author_->setText(qt_text(form.author));
    wait_turns_->setText(QString::number(form.wait_turns));
    // The box takes at most three characters, and form() later reads the count against
    // kFewestWaitTurns and kMostWaitTurns.
    wait_turns_->setMaxLength(3);
    keep_canonical(wait_turns_, wait_turns_text);
    not_understood_->setText(qt_text(form.not_understood));

    auto* perspective = named(new QGroupBox(QStringLiteral("Perspective")), QStringLiteral("Perspective"));
    auto* perspective_layout = new QVBoxLayout(perspective);
    // There is one radio button for each entry of kPerspectiveChoices, named by its caption; the
    // form's perspective indexes this array, so it must lie inside it.
    for (size_t i = 0; i < perspective_.size(); ++i) {
        const QString caption = QString::fromLatin1(kPerspectiveChoices[i]);
        perspective_[i] = named(new QRadioButton(caption), caption);
        perspective_layout->addWidget(perspective_[i]);
    }
    perspective_[static_cast<size_t>(form.perspective)]->setChecked(true);

    auto* font_row = new QHBoxLayout;
    font_row->addWidget(use_font_);
    font_row->addWidget(font_, 1);
    font_row->addWidget(choose_font_);
    font_->setReadOnly(true);
    font_->setText(qt_text(form.font));
    use_font_->setChecked(form.use_font);
    // The font box and its "..." button follow the check box: they are enabled only while "Set
    // font as:" is ticked, both at start and on every toggle.
    auto enable_font = [this](bool on) {
        font_->setEnabled(on);
        choose_font_->setEnabled(on);
    };
    enable_font(form.use_font);
    connect(use_font_, &QCheckBox::toggled, this, enable_font);
    connect(choose_font_, &QPushButton::clicked, this, &OptionsDialog::choose_font);

    auto* switches = new QGridLayout;
    for (size_t i = 0; i < flags_.size(); ++i) {
        const QString caption = QString::fromLatin1(kOptionFlags[i].caption);
        flags_[i] = named(new QCheckBox(caption), caption);
        flags_[i]->setChecked(form.flags[i]);
        // Two columns: what play has, then what the Runner leaves out.
        const bool disables = i >= static_cast<size_t>(option_flag_index(&Adventure::no_debugger));
        // Flags from the no_debugger index onward restart at row 0 in column 1. If that index were
        // 8, flag 3 would sit in row 3 of column 0 and flag 10 in row 2 of column 1, so both
        // columns start at the top.
        const int row = static_cast<int>(disables ? i - static_cast<size_t>(option_flag_index(&Adventure::no_debugger)) : i);
        switches->addWidget(flags_[i], row, disables ? 1 : 0);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(texts);
    layout->addWidget(perspective);
    layout->addLayout(font_row);
    layout->addLayout(switches);
    layout->addWidget(ok_cancel(this));
}

OptionsForm OptionsDialog::form() const {
    OptionsForm form;
    form.title = title_->text().toStdString();
    form.author = author_->text().toStdString();
    // The typed count is read through held_number_value with the fewest and most wait turns as its
    // bounds.
    form.wait_turns = static_cast<int>(held_number_value(wait_turns_->text().toStdString(), kFewestWaitTurns, kMostWaitTurns));
    form.not_understood = not_understood_->text().toStdString();
    // Only the second perspective button yields 1, and any other checked button reads as 0.
    form.perspective = perspective_[1]->isChecked() ? 1 : 0;
    form.use_font = use_font_->isChecked();
    form.font = font_->text().toStdString();
    for (size_t i = 0; i < flags_.size(); ++i) form.flags[i] = flags_[i]->isChecked();
    return form;
}

void OptionsDialog::choose_font() {
    // The font dialog starts from the name and size parsed out of the read-only font box.
    const FontChoice current = font_choice(font_->text().toStdString());
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, QFont(qt_text(current.name), current.size), this);
    // Cancelling the font dialog leaves the box as it was.
    if (!chosen) return;
    // A font sized in pixels has no point size: the size stays as it was.
    const int size = font.pointSize() > 0 ? font.pointSize() : current.size;
    // The choice is written back as text through font_text, and form() reads that text as it
    // stands.
    font_->setText(qt_text(font_text(FontChoice{font.family().toStdString(), size})));
}

void OptionsDialog::accept() {
    OptionsForm entered = form();
    // confirm_options gets its questions through this lambda, which counts only a Yes as
    // agreement.
    const auto ask = [this](const Notice& question) { return ui_.ask(question, Buttons::kYesNo) == Answer::kYes; };
    switch (confirm_options(doc_, entered, ask)) {
    case OptionsOutcome::kStored:
        QDialog::accept();
        return;
    case OptionsOutcome::kTitleMissing:
        // When the title is missing, the warning is shown and focus returns to the title box, and
        // the dialog stays open.
        ui_.tell(title_missing_warning());
        title_->setFocus();
        return;
    case OptionsOutcome::kBattlesKept:
        // When the battle system is kept, the battle switch is reset to the value the entered form
        // holds after confirm_options, and the dialog stays open.
        flags_[static_cast<size_t>(option_flag_index(&Adventure::battles_enabled))]->setChecked(
            entered.flag(&Adventure::battles_enabled));
        return;
    }
}

}  // namespace vortan::generator
