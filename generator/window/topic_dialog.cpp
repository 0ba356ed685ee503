/*
 * Builds the modal dialog that adds or edits one topic of a character and reads the typed texts
 * back. The constructor fills the four controls from a TopicForm, and form() reads the same
 * controls back, so the controls are the only state the dialog keeps.
 */
#include "generator/window/topic_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "generator/window/combo_lists.h"
#include "generator/window/form_controls.h"
#include "generator/window/paragraph_edit.h"

namespace vortan::generator {

TopicDialog::TopicDialog(const EditorContext& context, const std::string& character_name, const Topic* existing,
                         QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TopicDialog"));
    setWindowTitle(qt_text(topic_dialog_caption(character_name, existing == nullptr)));
    setModal(true);
    // Adding starts from a default-constructed TopicForm rather than from a topic of the
    // adventure.
    const TopicForm shown = existing ? topic_form_of(context.adventure, *existing) : TopicForm{};

    subjects_ = new QLineEdit(qt_text(shown.subjects));
    reply_ = new ParagraphEdit(QStringLiteral("Reply to the above:"));
    reply_->set_text(shown.reply);
    task_ = choice_box(QStringLiteral("but if task"), topic_task_lines(context.adventure));
    task_->setCurrentIndex(shown.task);
    alt_reply_ = new ParagraphEdit(QStringLiteral("is complete, then show:"));
    alt_reply_->set_text(shown.alt_reply);

    auto* layout = new QVBoxLayout(this);
    auto* subjects_row = new QHBoxLayout;
    subjects_row->addWidget(caption_for(QStringLiteral("Subject(s):"), subjects_));
    subjects_row->addWidget(subjects_, 1);
    layout->addLayout(subjects_row);
    layout->addWidget(caption_for(QStringLiteral("Reply to the above:"), reply_));
    layout->addWidget(reply_, 1);
    auto* task_row = new QHBoxLayout;
    task_row->addWidget(caption_for(QStringLiteral("but if task"), task_));
    task_row->addWidget(task_, 1);
    // The alternative reply's caption sits at the end of the task row, so the row reads as one
    // sentence above the box it names.
    task_row->addWidget(caption_for(QStringLiteral("is complete, then show:"), alt_reply_));
    layout->addLayout(task_row);
    layout->addWidget(alt_reply_, 1);
    layout->addWidget(ok_cancel(this));
    subjects_->setFocus();
}

TopicForm TopicDialog::form() const {
    // The texts are read as typed, without lower-casing or other changes, and the task index is
    // taken as it currently stands.
    return TopicForm{subjects_->text().toStdString(), reply_->text(), task_->currentIndex(), alt_reply_->text()};
}

}  // namespace vortan::generator
