// The "Spell Check" window: the unknown word, the text it is in with the
// word marked, "Change &To:", the suggested words and the buttons
// "&Replace", "Re&place All", "&Ignore", "Ignore A&ll", "&Add" and
// "&Close". It stays up, modal, while the texts of one confirmation are
// checked, and goes when they are done; it comes back where it was.
#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QPoint>
#include <functional>
#include <optional>

#include "generator/spell_checker.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace vortan::generator {

class SpellCheckWindow : public QDialog, public spelling::SpellCheckUi {
    Q_OBJECT
public:
    // Messages ("That item already exists!") go to `tell`.
    SpellCheckWindow(QWidget* parent, std::function<void(const Notice&)> tell);

    spelling::SpellDecision decide(const spelling::UnknownWord& unknown) override;
    void tell(const Notice& message) override;
    void check_finished() override;

    QLineEdit* unknown_box() const { return unknown_; }
    QLineEdit* change_to_box() const { return change_to_; }
    QListWidget* suggestion_list() const { return suggestions_; }
    QTextEdit* context_box() const { return context_; }
    QLabel* place_label() const { return place_; }
    QPushButton* button(spelling::SpellChoice choice) const;

    void reject() override;  // Esc: as "&Close"

signals:
    // An unknown word is shown and the window waits for the author.
    void word_shown();

protected:
    void closeEvent(QCloseEvent* event) override;  // the close box: as "&Close"

private:
    void show_unknown(const spelling::UnknownWord& unknown);
    void choose(spelling::SpellChoice choice);

    std::function<void(const Notice&)> tell_;
    QLabel* place_;
    QTextEdit* context_;
    QLineEdit* unknown_;
    QLineEdit* change_to_;
    QListWidget* suggestions_;
    QPushButton* replace_;
    QPushButton* replace_all_;
    QPushButton* ignore_;
    QPushButton* ignore_all_;
    QPushButton* add_;
    QPushButton* close_;
    std::optional<spelling::SpellDecision> decision_;
    QEventLoop* waiting_ = nullptr;
    QPoint last_position_;  // where the window was when it last went
};

}  // namespace vortan::generator
