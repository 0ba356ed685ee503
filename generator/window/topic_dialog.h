// The character editor's topic dialog ("Add Conversation with " / "Edit
// Conversation with " + the character's name): the subjects, the reply and
// the alternative reply with its task (generator/character_form.h has the
// rules). Every control has an accessible name matching its caption.
#pragma once

#include <QDialog>
#include <string>

#include "generator/character_form.h"
#include "generator/window/editor_context.h"

class QComboBox;
class QLineEdit;

namespace vortan::generator {

class ParagraphEdit;

class TopicDialog : public QDialog {
    Q_OBJECT
public:
    // `existing` is the topic being edited, or nullptr to add one.
    TopicDialog(const EditorContext& context, const std::string& character_name, const Topic* existing,
                QWidget* parent = nullptr);

    // The texts as the author typed them (the spell check reads these).
    TopicForm form() const;
    // The topic to store: subjects in lower case, replies as one paragraph.
    Topic topic() const { return topic_from_form(form()); }

private:
    QLineEdit* subjects_ = nullptr;
    ParagraphEdit* reply_ = nullptr;
    QComboBox* task_ = nullptr;
    ParagraphEdit* alt_reply_ = nullptr;
};

}  // namespace vortan::generator
