// The Runner window's mouse: a click on a word of the output pane offers
// what can be done with it, a right click the common commands, a double
// click goes back to the input line; web and mail addresses open through
// the desktop. The OK button enters a line that a mouse action left in the
// input line, and stays while a screen reader is connected. None of it when
// the adventure switches the mouse off.
#include <QAccessible>
#include <QDesktopServices>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <functional>

#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "runner/window/runner_window.h"

namespace vortan::runner {

namespace {

// A caption as a menu entry: an ampersand is no shortcut mark.
QString menu_caption(const std::string& caption) {
    return QString::fromStdString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Shows `choices` as a pop-up menu at `where`; the entry chosen, if any.
const ClickChoice* choose_from_menu(QWidget* parent, const char* name, const std::vector<ClickChoice>& choices,
                                    const QPoint& where) {
    QMenu menu(parent);
    menu.setObjectName(QLatin1String(name));
    menu.setAccessibleName(QLatin1String(name));
    for (size_t i = 0; i < choices.size(); ++i)
        menu.addAction(menu_caption(choices[i].caption))->setData(static_cast<int>(i));
    const QAction* chosen = menu.exec(where);
    if (!chosen) return nullptr;
    return &choices[static_cast<size_t>(chosen->data().toInt())];
}

// Follows whether a screen reader is connected and tells the window when
// that changes; it lives as long as the window it is given.
class ScreenReaderWatch : public QObject, public QAccessible::ActivationObserver {
public:
    ScreenReaderWatch(QObject* window, std::function<void(bool connected)> changed)
        : QObject(window), changed_(std::move(changed)), connected_(QAccessible::isActive()) {
        QAccessible::installActivationObserver(this);
    }
    ~ScreenReaderWatch() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override {
        connected_ = active;
        changed_(active);
    }
    bool connected() const { return connected_; }

private:
    std::function<void(bool connected)> changed_;
    bool connected_;
};

}  // namespace

void RunnerWindow::connect_pane_mouse() {
    // A screen reader cannot be sure a key reaches the window, so it enters
    // the line it typed by pressing OK: while one is connected the button stays.
    auto* screen_reader = new ScreenReaderWatch(this, [this](bool connected) {
        if (connected) ok_button_->show();
        else if (input_->text().isEmpty()) ok_button_->hide();
    });
    ok_button_->setVisible(screen_reader->connected());
    ok_button_->setAccessibleName(QStringLiteral("OK"));
    connect(pane_, &OutputPane::word_clicked, this, &RunnerWindow::word_clicked);
    connect(pane_, &OutputPane::command_menu_requested, this, &RunnerWindow::command_menu_requested);
    connect(pane_, &OutputPane::double_clicked, this, [this] {
        if (input_->isEnabled()) input_->setFocus();
    });
    // The OK button belongs to a line the mouse began; once that line is
    // entered or emptied it goes.
    connect(input_, &QLineEdit::textChanged, this, [this, screen_reader](const QString& text) {
        if (text.isEmpty() && !screen_reader->connected()) ok_button_->hide();
    });
}

// The adventure may switch the mouse off; without one, only addresses open.
bool RunnerWindow::mouse_commands_allowed() const {
    return engine_.game.playing && engine_.adv.no_mouse == 0 && engine_.game.ended == kPlaying && !in_engine_ &&
           input_->isEnabled();
}

void RunnerWindow::word_clicked(const QString& word, const QPoint& global_position) {
    if (engine_.game.playing && engine_.adv.no_mouse != 0) return;
    if (std::optional<std::string> address = link_for_word(word.toStdString())) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(*address)));
        return;
    }
    if (!mouse_commands_allowed()) return;
    // A word typed before the click keeps its own.
    QString line = input_->text();
    if (!line.isEmpty() && !line.endsWith(QLatin1Char(' '))) input_->setText(line + QLatin1Char(' '));

    const WordClick click = word_click(engine_.adv, word.toStdString(), input_->text().toStdString());
    if (click.menu == ClickMenu::kNone) {
        for (const ClickChoice& choice : click.choices) carry_out(choice);
    } else if (const ClickChoice* chosen =
                   choose_from_menu(this, click.menu == ClickMenu::kObject ? "object_menu" : "character_menu",
                                    click.choices, global_position)) {
        carry_out(*chosen);
    }
    pane_->caret_to_end();
    input_->setFocus();
    input_->end(false);
}

void RunnerWindow::command_menu_requested(const QPoint& global_position) {
    if (!mouse_commands_allowed()) return;
    if (const ClickChoice* chosen = choose_from_menu(this, "command_menu", command_menu(), global_position))
        carry_out(*chosen);
    pane_->caret_to_end();
    input_->setFocus();
    input_->end(false);
}

void RunnerWindow::carry_out(const ClickChoice& choice) {
    const QString text = QString::fromStdString(choice.text);
    switch (choice.effect) {
    case ClickEffect::kType:
        input_->setText(text);
        enter_pressed();
        break;
    case ClickEffect::kFill:
        input_->setText(text);
        ok_button_->show();
        break;
    case ClickEffect::kAppend:
        input_->setText(input_->text() + text);
        ok_button_->show();
        break;
    case ClickEffect::kNone: break;
    }
}

}  // namespace vortan::runner
