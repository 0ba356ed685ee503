// Playing in the window: typing, the styled pane, the history, the waits
// and the "[More]" pause, and the engine's questions as real dialogs.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/desktop/program_icons.h"
#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

// The pane's whole text as plain characters; the tests below compare slices and searches of it
// rather than the widget's formatting.
QString pane_text(runner::RunnerWindow& window) { return window.pane()->toPlainText(); }

// The character format at the first place `word` appears after `from`.
QTextCharFormat format_of(runner::RunnerWindow& window, const QString& word, int from = 0) {
    // A default find searches forward from `from`, ignores case and also matches inside longer
    // words, so callers pass a `from` that lies past earlier uses of the word.
    QTextCursor found = window.pane()->document()->find(word, from);
    EXPECT_FALSE(found.isNull()) << word.toStdString();
    QTextCursor at(window.pane()->document());
    // The format is read one character into the match, because a cursor's charFormat belongs to
    // the character before its position; at selectionStart it would report the text just before
    // the word.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

// Types key by key into the input line and presses Return, so the line goes through the input
// line's own key handling as a player's line does.
void type(runner::RunnerWindow& window, const QString& line) {
    QTest::keyClicks(window.input_line(), line);
    QTest::keyClick(window.input_line(), Qt::Key_Return);
}

// Looks the action up by object name anywhere below the window; a missing one is reported by its
// name and comes back as null.
QAction* action(runner::RunnerWindow& window, const char* id) {
    QAction* found = window.findChild<QAction*>(QLatin1String(id));
    EXPECT_NE(found, nullptr) << id;
    return found;
}

TEST_F(WindowTest, ATypedCommandAndItsStyledReplyAppearInThePane) {
    runner::WindowSettings settings;
    // The two settings are 0xRRGGBB values: 0xFF3232 is the colour (0xFF, 0x32, 0x32) expected on
    // the echoed command, and 0x00FF00 the green expected on the reply's plain text.
    settings.runner.text1 = 0xFF3232;
    settings.runner.text2 = 0x00FF00;
    runner::RunnerWindow& window = open(styled_cellar(), settings);
    // characterCount includes the document's closing paragraph separator, so before - 1 is where
    // new text starts in toPlainText; with "Hi" shown, before is 3 and mid(2) begins at the
    // newline that opens the echoed line.
    const int before = window.pane()->document()->characterCount();
    type(window, QStringLiteral("look"));

    EXPECT_TRUE(window.input_line()->text().isEmpty());
    const QString shown = pane_text(window).mid(before - 1);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("\nlook\nIt is dark and golden here."))) << shown.toStdString();

    // Searching from before - 1 skips any earlier use of the same words in text shown when the
    // adventure opened.
    QTextCharFormat echo = format_of(window, QStringLiteral("look"), before - 1);
    EXPECT_EQ(echo.foreground().color(), QColor(0xFF, 0x32, 0x32));
    QTextCharFormat dark = format_of(window, QStringLiteral("dark"), before - 1);
    EXPECT_EQ(dark.fontWeight(), QFont::Bold);
    EXPECT_EQ(dark.foreground().color(), QColor(0x00, 0xFF, 0x00));
    // Yellow is neither of the two settings colours, so it comes from the reply's own styling,
    // while "here" falls back to the green of text2.
    QTextCharFormat golden = format_of(window, QStringLiteral("golden"), before - 1);
    EXPECT_NE(golden.fontWeight(), QFont::Bold);
    EXPECT_EQ(golden.foreground().color(), QColor(0xFF, 0xFF, 0x00));
    QTextCharFormat plain = format_of(window, QStringLiteral("here"), before - 1);
    EXPECT_NE(plain.fontWeight(), QFont::Bold);
    EXPECT_EQ(plain.foreground().color(), QColor(0x00, 0xFF, 0x00));

    EXPECT_EQ(window.windowTitle(), QStringLiteral("VORTAN Runner - Styled"));
    // Panel 1 holds the room name after a leading space and panel 2 the score.
    EXPECT_EQ(window.status_panel(1)->text(), QStringLiteral(" Cellar"));
    EXPECT_EQ(window.status_panel(2)->text(), QStringLiteral("Score: 0"));
}

TEST_F(WindowTest, TheWindowShowsTheRunnersIcon) {
    runner::RunnerWindow& window = open(styled_cellar());
    const QImage shown = window.windowIcon().pixmap(32, 32).toImage();
    // The icon is compared pixel by pixel at 32 by 32 with the Runner's desktop icon.
    ASSERT_FALSE(shown.isNull()) << "the toolkit's default icon";
    EXPECT_EQ(shown, platform::desktop_icon(QLatin1String(platform::kRunnerIconName)).pixmap(32, 32).toImage());
    // The generator's icon must differ, or the equality above would prove nothing about which icon
    // was chosen.
    EXPECT_NE(shown, platform::desktop_icon(QLatin1String(platform::kGeneratorIconName)).pixmap(32, 32).toImage());
}

TEST_F(WindowTest, TheOkButtonEntersTheLineAndTheHistoryBrowsesBack) {
    runner::RunnerWindow& window = open(styled_cellar());
    type(window, QStringLiteral("frobnicate"));
    QTest::keyClicks(window.input_line(), QStringLiteral("Look"));
    window.findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
    // The unknown word gets the adventure's "Eh?", and the line entered with OK is echoed and
    // answered like a typed one; an empty line separates one reply from the next echoed command.
    EXPECT_TRUE(pane_text(window).endsWith(QStringLiteral("\nfrobnicate\nEh?\n\nLook\nIt is dark and golden here.\n")))
        << pane_text(window).toStdString();

    // The unfinished "half" is kept while browsing: Up reaches "Look", then "frobnicate", and a
    // further Up stays on the oldest; Down walks back and, past the newest, restores "half", where
    // a further Down stays.
    QTest::keyClicks(window.input_line(), QStringLiteral("half"));
    const struct {
        Qt::Key key;
        const char* shown;
    } steps[] = {{Qt::Key_Up, "Look"}, {Qt::Key_Up, "frobnicate"}, {Qt::Key_Up, "frobnicate"},
                 {Qt::Key_Down, "Look"}, {Qt::Key_Down, "half"}, {Qt::Key_Down, "half"}};
    for (const auto& step : steps) {
        QTest::keyClick(window.input_line(), step.key);
        EXPECT_EQ(window.input_line()->text().toStdString(), step.shown);
    }
}

TEST_F(WindowTest, LinesTypedWithoutAnAdventureStayInTheInputLine) {
    test_app();
    runner::RunnerWindow window(runner::WindowSettings{}, runner::WindowOptions{});
    window.show();
    // An empty path starts no adventure, so the typed line is neither echoed into the pane nor
    // cleared from the input line.
    window.start("");
    type(window, QStringLiteral("look"));
    EXPECT_EQ(window.input_line()->text(), QStringLiteral("look"));
    EXPECT_FALSE(pane_text(window).contains(QStringLiteral("\nlook\n")));
}

TEST_F(WindowTest, ATimedWaitDisablesTheAdventureMenuAndTheInputLineButKeepsTheWindowAlive) {
    Adventure adv = styled_cellar();
    adv.intro_text = "Before<wait 0.3>After";
    // With no first room shown, the introduction is the only text, so "After" can only come from
    // the end of the wait.
    adv.show_first_room = 0;
    bool checked = false;
    // The check reads window_ when it runs, during open below, by which time the fixture holds the
    // new window.
    WhenWaiting during(window_, [&] {
        checked = true;
        EXPECT_TRUE(window_->waiting());
        EXPECT_FALSE(window_->findChild<QMenu*>(QStringLiteral("adventure_menu"))->isEnabled());
        EXPECT_FALSE(action(*window_, "restart_game")->isEnabled());
        EXPECT_FALSE(window_->input_line()->isEnabled());
        EXPECT_TRUE(pane_text(*window_).contains(QStringLiteral("Before")));
        EXPECT_FALSE(pane_text(*window_).contains(QStringLiteral("After")));
        // A key during the timed wait does not end it.
        QTest::keyClick(window_->input_line(), Qt::Key_Return);
    });
    runner::RunnerWindow& window = open(adv);
    // The flag proves the check ran; without it a wait that never happened would let every
    // expectation inside pass unchecked.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(window.waiting());
    // "BeforeAfter" shows the wait itself adds no text to the pane.
    EXPECT_TRUE(pane_text(window).contains(QStringLiteral("BeforeAfter")));
    EXPECT_TRUE(window.input_line()->isEnabled());
    EXPECT_TRUE(window.findChild<QMenu*>(QStringLiteral("adventure_menu"))->isEnabled());
    EXPECT_TRUE(action(window, "restart_game")->isEnabled());
}

TEST_F(WindowTest, AKeyWaitDisablesTheAdventureMenuUntilAKeyArrives) {
    Adventure adv = styled_cellar();
    adv.intro_text = "Press a key<waitkey>Thank you";
    adv.show_first_room = 0;
    int checks = 0;
    WhenWaiting during(window_, [&] {
        ++checks;
        EXPECT_TRUE(window_->waiting());
        EXPECT_FALSE(window_->findChild<QMenu*>(QStringLiteral("adventure_menu"))->isEnabled());
        // Unlike the timed wait, the input line stays enabled so that the key ending the wait can
        // reach it.
        EXPECT_TRUE(window_->input_line()->isEnabled());
        // Shift alone is not a key that ends the wait.
        QTest::keyClick(window_->input_line(), Qt::Key_Shift);
        // Thirty milliseconds later the window must still be waiting, which shows the Shift press
        // did not end it; the X press then does.
        QTimer::singleShot(30, [&] {
            ++checks;
            EXPECT_TRUE(window_->waiting());
            EXPECT_FALSE(pane_text(*window_).contains(QStringLiteral("Thank you")));
            QTest::keyClick(window_->input_line(), Qt::Key_X);
        });
    });
    runner::RunnerWindow& window = open(adv);
    // Two checks prove both the first callback and the delayed one ran before open returned.
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(window.waiting());
    EXPECT_TRUE(pane_text(window).contains(QStringLiteral("Press a keyThank you")));
    // The key that ended the wait is not left in the input line.
    EXPECT_TRUE(window.input_line()->text().isEmpty());
    EXPECT_TRUE(window.findChild<QMenu*>(QStringLiteral("adventure_menu"))->isEnabled());
}

// ---- The automatic "[More]" pause -------------------------------------------
// A page is what the pane's viewport shows; the tests measure it on the pane
// itself, so that they hold for any font and any window size.

// An adventure whose introduction is the lines "Line 1" to "Line `count`".
Adventure numbered_lines(int count) {
    Adventure adv = styled_cellar();
    adv.show_first_room = 0;
    std::string text;
    for (int n = 1; n <= count; ++n) text += (n > 1 ? "<br>Line " : "Line ") + std::to_string(n);
    adv.intro_text = text;
    return adv;
}

QString numbered(int n) { return QStringLiteral("Line %1").arg(n); }

// The last paragraph that reads `text`.
QTextBlock block_of(runner::RunnerWindow& window, const QString& text) {
    // Searching from the last paragraph backwards returns the latest match; an invalid block means
    // no paragraph reads `text`.
    for (QTextBlock block = window.pane()->document()->lastBlock(); block.isValid(); block = block.previous())
        if (block.text() == text) return block;
    return {};
}

// The paragraph's place in the viewport (pane coordinates).
QRectF shown_at(runner::RunnerWindow& window, const QTextBlock& block) {
    QTextEdit* pane = window.pane();
    // blockBoundingRect is in document coordinates; subtracting the scroll position gives viewport
    // coordinates, so a paragraph at 400 with the pane scrolled to 300 shows at 100.
    return pane->document()->documentLayout()->blockBoundingRect(block).translated(
        0, -pane->verticalScrollBar()->value());
}

// True when the whole paragraph is in view (less than a pixel may be lost to
// rounding the scroll position).
bool in_view(runner::RunnerWindow& window, const QString& text) {
    const QTextBlock block = block_of(window, text);
    if (!block.isValid()) return false;
    const QRectF at = shown_at(window, block);
    return at.top() > -1 && at.bottom() < window.pane()->viewport()->height() + 1;
}

QString last_line_shown(runner::RunnerWindow& window) {
    // Blank paragraphs are skipped, so a trailing empty line does not hide the last real one.
    for (QTextBlock block = window.pane()->document()->lastBlock(); block.isValid(); block = block.previous())
        if (!block.text().trimmed().isEmpty()) return block.text();
    return {};
}

// Answers every pause with a key, as a player would, after `look` has seen it.
class PausePlayer {
public:
    // The timer polls every 10 ms and holds the fixture's pointer by reference, so it sees the
    // window that open creates later; until then, or while nothing waits, it does nothing.
    PausePlayer(const std::unique_ptr<runner::RunnerWindow>& window, std::function<void()> look) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, &window, look] {
            if (!window || !window->waiting()) return;
            ++pauses;
            look();
            // Space is the key that answers each pause; `look` runs first, while the pause is
            // still on screen.
            QTest::keyClick(window->input_line(), Qt::Key_Space);
        });
        timer_.start();
    }
    int pauses = 0;

private:
    QTimer timer_;
};

class MorePauseTest : public WindowTest {
protected:
    // The number of introduction lines that fill the first page exactly.
    int page_lines() {
        runner::WindowSettings no_pauses;
        no_pauses.autopause = false;
        // Pauses are off here, so all 200 lines reach the pane and can be measured.
        runner::RunnerWindow& measured = open(numbered_lines(200), no_pauses);
        QTextDocument* document = measured.pane()->document();
        QAbstractTextDocumentLayout* layout = document->documentLayout();
        const double page_top = layout->blockBoundingRect(document->firstBlock()).top();
        const int page = measured.pane()->viewport()->height();
        int fits = 0;
        while (fits < 200 && layout->blockBoundingRect(block_of(measured, numbered(fits + 1))).bottom() - page_top <= page)
            ++fits;
        // The measuring window is dropped so that the test's own open starts a fresh window.
        window_.reset();
        return fits;
    }

    // Every line of the introduction, once and in order, with `markers`
    // "[More]" lines among them.
    void expect_whole_text(int count, int markers) {
        const QString text = pane_text(*window_);
        const QStringList shown = text.split(QLatin1Char('\n'));
        qsizetype from = 0;
        for (int n = 1; n <= count; ++n) {
            // Each line is searched for after the previous one's place; indexOf returns -1 when
            // missing, which fails the check as surely as a line out of order.
            const qsizetype at = shown.indexOf(numbered(n), from);
            ASSERT_GE(at, from) << "Line " << n << " missing or out of order";
            from = at + 1;
        }
        EXPECT_EQ(text.count(QStringLiteral("[More]")), markers);
    }
};

TEST_F(MorePauseTest, TextThatFillsThePageExactlyIsNotFollowedByAPause) {
    const int lines = page_lines();
    // With fewer than three lines on a page the page tests could not tell one page from the next.
    ASSERT_GE(lines, 3) << "the test window shows too few lines";
    PausePlayer player(window_, [] {});
    runner::RunnerWindow& window = open(numbered_lines(lines));
    EXPECT_EQ(player.pauses, 0);
    expect_whole_text(lines, 0);
    // The whole page is in view: its first line and its last.
    EXPECT_TRUE(in_view(window, window.pane()->document()->firstBlock().text()));
    EXPECT_TRUE(in_view(window, numbered(lines)));
}

TEST_F(MorePauseTest, OneLineMoreThanThePageHoldsPausesOnce) {
    const int lines = page_lines() + 1;
    QString first_line;
    PausePlayer player(window_, [&] {
        runner::RunnerWindow& window = *window_;
        first_line = window.pane()->document()->firstBlock().text();
        EXPECT_EQ(last_line_shown(window), QStringLiteral("[More]"));
        // What waits is not in the pane yet; what was shown is all in view.
        EXPECT_FALSE(pane_text(window).split(QLatin1Char('\n')).contains(numbered(lines)));
        EXPECT_TRUE(in_view(window, first_line)) << first_line.toStdString();
        EXPECT_TRUE(in_view(window, QStringLiteral("[More]")));
    });
    runner::RunnerWindow& window = open(numbered_lines(lines));
    EXPECT_EQ(player.pauses, 1);
    expect_whole_text(lines, 1);
    EXPECT_TRUE(in_view(window, numbered(lines)));
}

TEST_F(MorePauseTest, ALongTextIsShownPageByPageWithoutLosingALine) {
    const int lines = 3 * page_lines();
    // The first line after each marker must be in view at the next pause.
    QString page_start;
    std::vector<int> last_shown;
    PausePlayer player(window_, [&] {
        runner::RunnerWindow& window = *window_;
        EXPECT_EQ(last_line_shown(window), QStringLiteral("[More]"));
        // At the first pause a page starts with the pane's first paragraph; later it starts with
        // the line after the previous marker.
        if (page_start.isEmpty()) page_start = window.pane()->document()->firstBlock().text();
        EXPECT_TRUE(in_view(window, page_start)) << page_start.toStdString();
        EXPECT_TRUE(in_view(window, QStringLiteral("[More]")));
        const QTextBlock before_marker = block_of(window, QStringLiteral("[More]")).previous();
        last_shown.push_back(before_marker.text().mid(5).toInt());
        page_start = numbered(last_shown.back() + 1);
        EXPECT_FALSE(pane_text(window).split(QLatin1Char('\n')).contains(page_start));
    });
    runner::RunnerWindow& window = open(numbered_lines(lines));
    EXPECT_GE(player.pauses, 2);
    // Each pause must show later lines than the one before, so the text advances page by page.
    for (std::size_t n = 1; n < last_shown.size(); ++n) EXPECT_GT(last_shown[n], last_shown[n - 1]);
    // Each pause leaves exactly one marker in the pane.
    expect_whole_text(lines, player.pauses);
    EXPECT_TRUE(in_view(window, page_start));
    EXPECT_TRUE(in_view(window, numbered(lines)));
}

TEST_F(MorePauseTest, NoPauseWhenItIsSwitchedOff) {
    // Two pages of text would pause at least once if pauses were on.
    const int lines = 2 * page_lines();
    runner::WindowSettings settings;
    settings.autopause = false;
    PausePlayer player(window_, [] {});
    runner::RunnerWindow& window = open(numbered_lines(lines), settings);
    EXPECT_EQ(player.pauses, 0);
    expect_whole_text(lines, 0);
    // The end of the text is in view.
    EXPECT_TRUE(in_view(window, numbered(lines)));
}

TEST_F(WindowTest, TheRestartQuestionIsARealMessageBox) {
    runner::RunnerWindow& window = open(styled_cellar());
    QString asked;
    when_dialog_opens([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        asked = box->text();
        // Answering No leaves the game running and gives the engine's reply to a refused restart.
        box->button(QMessageBox::No)->click();
    });
    type(window, QStringLiteral("restart"));
    EXPECT_EQ(asked, QStringLiteral("Are you sure you want to restart this adventure?"));
    EXPECT_TRUE(pane_text(window).endsWith(QStringLiteral("Quite right - you're doing too well.\n")));
}

TEST_F(WindowTest, TheNameQuestionIsARealInputBox) {
    Adventure adv = styled_cellar();
    // Asking the name makes the engine open the input box while the adventure opens, so the answer
    // must be set up before open.
    adv.player.prompt_name = 1;
    when_dialog_opens([](QWidget* dialog) {
        auto* box = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->labelText(), QStringLiteral("Please enter your name:"));
        box->setTextValue(QStringLiteral("Ann"));
        box->accept();
    });
    runner::RunnerWindow& window = open(adv);
    EXPECT_EQ(window.engine().adv.player.name, "Ann");
    EXPECT_TRUE(pane_text(window).contains(QStringLiteral("You wake up.")));
}

}  // namespace
}  // namespace vortan::testing
