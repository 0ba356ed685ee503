// The mouse in the output pane, clicked as a player clicks: at the place a
// word stands in the pane (found through the document, never by pixels).
// Objects and characters offer pop-up menus, directions go at once, other
// words join the input line, addresses open through the desktop, and an
// adventure that switches the mouse off gets none of it.
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "window_fixture.h"

namespace vortan::testing {

// Stands in for the desktop: records the addresses it is asked to open.
class AddressCatcher : public QObject {
    Q_OBJECT
public:
    AddressCatcher() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~AddressCatcher() override {
        for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QStringList opened;

public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

namespace {

const char kHall[] =
    "A lamp, a coin, a statue and Bob. The way north goes quietly to www.example.org or mail "
    "author@example.org today.";

Adventure mouse_adventure() {
    AdventureBuilder b;
    b.title("Mice").show_first_room();
    const int hall = b.room("Hall", kHall);
    const int yard = b.room("Yard", "Open sky.");
    b.exit(hall, kNorth, yard);
    b.object("a", "lamp", hall);
    b.object("a", "coin", loc::kHeld);
    b.fixture("a", "statue", {hall});
    b.character("Bob", hall);
    Adventure adv = b.build();
    adv.not_understood = "Eh?";
    return adv;
}

constexpr int kLamp = 0;

// The middle of the first letter of the last `word` in the pane, in the
// coordinates of the pane's viewport.
QPoint word_point(runner::RunnerWindow& window, const QString& word) {
    QTextDocument* document = window.pane()->document();
    const QTextCursor found =
        document->find(word, document->characterCount() - 1,
                       QTextDocument::FindBackward | QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
    EXPECT_FALSE(found.isNull()) << word.toStdString();
    QTextCursor inside(document);
    inside.setPosition(found.selectionStart() + 1);
    return window.pane()->cursorRect(inside).center();
}

void click_word(runner::RunnerWindow& window, const QString& word) {
    QTest::mouseClick(window.pane()->viewport(), Qt::LeftButton, {}, word_point(window, word));
}

// A right click: the button, then the context menu request the window
// system makes of it (test events go to the widget, past the window system).
void right_click(runner::RunnerWindow& window) {
    QWidget* viewport = window.pane()->viewport();
    const QPoint at(viewport->width() / 2, viewport->height() / 2);
    QTest::mousePress(viewport, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &request);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
}

// A double click as the window system delivers it: a click, then the
// second press as a double click, then its release.
void double_click(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Answers each pop-up menu that opens: notes its name and entries, then
// chooses the entry `choose` with the mouse (or closes the menu when it has none).
class PopUpAnswer {
public:
    explicit PopUpAnswer(QString choose = {}) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, choose] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || menu == last_) return;
            last_ = menu;
            ++opened;
            name = menu->objectName();
            entries.clear();
            QAction* wanted = nullptr;
            for (QAction* entry : menu->actions()) {
                entries << entry->text();
                if (entry->text() == choose) wanted = entry;
            }
            if (wanted)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(wanted).center());
            else
                menu->close();
        });
        timer_.start();
    }
    int opened = 0;
    QString name;
    QStringList entries;

private:
    QTimer timer_;
    QPointer<QMenu> last_;
};

class MouseTest : public WindowTest {
protected:
    runner::RunnerWindow& open_mice(int no_mouse = 0) {
        Adventure adv = mouse_adventure();
        adv.no_mouse = static_cast<u8>(no_mouse);
        return open(adv);
    }
    QPushButton* ok_button() { return window_->findChild<QPushButton*>(QStringLiteral("ok_button")); }
    QString input() { return window_->input_line()->text(); }
    QString pane_text() { return window_->pane()->toPlainText(); }
};

TEST_F(MouseTest, EachPopUpOffersWhatCanBeDoneWithTheWordClicked) {
    runner::RunnerWindow& window = open_mice();
    EXPECT_TRUE(ok_button()->isHidden());
    const struct {
        const char* word;
        const char* menu;
        QStringList entries;
    } rows[] = {
        {"lamp", "object_menu", {"Examine the lamp", "Pick up the lamp", "Type \"lamp\""}},  // here, not held
        {"coin", "object_menu", {"Examine the coin", "Drop the coin", "Type \"coin\""}},     // held
        {"statue", "object_menu", {"Examine the statue", "Type \"statue\""}},                // static
        {"Bob", "character_menu", {"Examine Bob", "Ask Bob about...", "Give Bob...", "Hit Bob"}},
    };
    for (const auto& row : rows) {
        const QString before = pane_text();
        PopUpAnswer answer;
        click_word(window, QLatin1String(row.word));
        EXPECT_EQ(answer.opened, 1) << row.word;
        EXPECT_EQ(answer.name, QLatin1String(row.menu)) << row.word;
        EXPECT_EQ(answer.entries, row.entries) << row.word;
        // Closed without a choice: nothing typed, nothing prepared.
        EXPECT_EQ(pane_text(), before) << row.word;
        EXPECT_TRUE(input().isEmpty()) << row.word;
        EXPECT_TRUE(ok_button()->isHidden()) << row.word;
    }
}

TEST_F(MouseTest, AnEntryChosenIsTypedOrLeftInTheInputLine) {
    runner::RunnerWindow& window = open_mice();
    {
        PopUpAnswer answer(QStringLiteral("Pick up the lamp"));
        click_word(window, QStringLiteral("lamp"));
        EXPECT_EQ(answer.opened, 1);
    }
    EXPECT_TRUE(pane_text().contains(QStringLiteral("\nPick up the lamp\n"))) << pane_text().toStdString();
    EXPECT_EQ(window.engine().adv.objects[kLamp].location, loc::kHeld);
    EXPECT_TRUE(input().isEmpty());
    EXPECT_TRUE(ok_button()->isHidden());

    // The lamp is held now: its menu offers to drop it.
    {
        PopUpAnswer answer;
        click_word(window, QStringLiteral("lamp"));
        EXPECT_TRUE(answer.entries.contains(QStringLiteral("Drop the lamp")));
    }

    // "Type" puts the name into the input line for the rest of a command.
    {
        PopUpAnswer answer(QStringLiteral("Type \"statue\""));
        click_word(window, QStringLiteral("statue"));
    }
    EXPECT_EQ(input(), QStringLiteral("statue"));
    EXPECT_FALSE(ok_button()->isHidden());
    window.input_line()->clear();
    EXPECT_TRUE(ok_button()->isHidden());

    // Asking waits for the subject; nothing is entered yet.
    const QString before = pane_text();
    {
        PopUpAnswer answer(QStringLiteral("Ask Bob about..."));
        click_word(window, QStringLiteral("Bob"));
    }
    EXPECT_EQ(input(), QStringLiteral("Ask Bob about "));
    EXPECT_EQ(pane_text(), before);
    EXPECT_FALSE(ok_button()->isHidden());
    // The window's focus is on the input line (whether or not the window is active).
    EXPECT_EQ(window.focusWidget(), window.input_line());
    EXPECT_EQ(window.input_line()->cursorPosition(), input().size());

    // The OK button enters the line and goes.
    window.input_line()->insert(QStringLiteral("weather"));
    QTest::mouseClick(ok_button(), Qt::LeftButton);
    EXPECT_TRUE(pane_text().contains(QStringLiteral("\nAsk Bob about weather\n")));
    EXPECT_TRUE(input().isEmpty());
    EXPECT_TRUE(ok_button()->isHidden());

    {
        PopUpAnswer answer(QStringLiteral("Give Bob..."));
        click_word(window, QStringLiteral("Bob"));
    }
    EXPECT_EQ(input(), QStringLiteral("Give Bob "));
}

// A screen reader enters what it typed with OK, so the button stays while
// one is connected, and goes again (with an empty line) when it leaves.
TEST_F(MouseTest, TheOkButtonStaysWhileAScreenReaderIsConnected) {
    runner::RunnerWindow& window = open_mice();
    ASSERT_TRUE(ok_button()->isHidden());
    QAccessible::setActive(true);
    EXPECT_FALSE(ok_button()->isHidden());
    window.input_line()->setText(QStringLiteral("look"));
    QTest::mouseClick(ok_button(), Qt::LeftButton);
    EXPECT_TRUE(input().isEmpty());
    EXPECT_FALSE(ok_button()->isHidden());
    QAccessible::setActive(false);
    EXPECT_TRUE(ok_button()->isHidden());
}

TEST_F(MouseTest, DirectionsGoAtOnceAndOtherWordsJoinTheInputLine) {
    runner::RunnerWindow& window = open_mice();
    PopUpAnswer no_menu;

    click_word(window, QStringLiteral("quietly"));
    EXPECT_EQ(input(), QStringLiteral("quietly "));
    EXPECT_FALSE(ok_button()->isHidden());
    click_word(window, QStringLiteral("today"));  // the full stop after it is not part of it
    EXPECT_EQ(input(), QStringLiteral("quietly today "));

    // A word typed before the click is kept apart from the clicked one.
    window.input_line()->setText(QStringLiteral("x"));
    click_word(window, QStringLiteral("quietly"));
    EXPECT_EQ(input(), QStringLiteral("x quietly "));

    // With something in the input line a character's name is just a word.
    window.input_line()->setText(QStringLiteral("give lamp to"));
    click_word(window, QStringLiteral("Bob"));
    EXPECT_EQ(input(), QStringLiteral("give lamp to Bob "));
    EXPECT_EQ(no_menu.opened, 0);

    window.input_line()->clear();
    click_word(window, QStringLiteral("north"));
    EXPECT_EQ(window.engine().adv.player.room, 2);
    EXPECT_TRUE(pane_text().contains(QStringLiteral("\nnorth\n")));
    EXPECT_TRUE(input().isEmpty());
    EXPECT_EQ(window.status_panel(1)->text(), QStringLiteral(" Yard"));
    EXPECT_EQ(no_menu.opened, 0);
}

TEST_F(MouseTest, TheRightClickMenuOffersTheCommonCommands) {
    runner::RunnerWindow& window = open_mice();
    {
        PopUpAnswer answer;
        right_click(window);
        EXPECT_EQ(answer.opened, 1);
        EXPECT_EQ(answer.name, QStringLiteral("command_menu"));
        EXPECT_EQ(answer.entries, (QStringList{"Look", "Inventory", "Open...", "Close...", "Push...", "Pull...",
                                               "Cancel"}));
    }
    {
        PopUpAnswer answer(QStringLiteral("Open..."));
        right_click(window);
    }
    EXPECT_EQ(input(), QStringLiteral("Open "));
    EXPECT_FALSE(ok_button()->isHidden());
    // After "Open " an object's name is what to open: no menu.
    {
        PopUpAnswer no_menu;
        click_word(window, QStringLiteral("lamp"));
        EXPECT_EQ(no_menu.opened, 0);
    }
    EXPECT_EQ(input(), QStringLiteral("Open lamp "));
    QTest::mouseClick(ok_button(), Qt::LeftButton);
    EXPECT_TRUE(pane_text().contains(QStringLiteral("\nOpen lamp \n")));  // entered as it stood
    EXPECT_TRUE(ok_button()->isHidden());

    window.input_line()->setText(QStringLiteral("half typed"));
    {
        PopUpAnswer answer(QStringLiteral("Cancel"));
        right_click(window);
    }
    EXPECT_EQ(input(), QStringLiteral("half typed"));

    window.input_line()->clear();
    {
        PopUpAnswer answer(QStringLiteral("Inventory"));
        right_click(window);
    }
    EXPECT_TRUE(pane_text().contains(QStringLiteral("\nInventory\n")));
    EXPECT_TRUE(pane_text().contains(QStringLiteral("coin")));
}

TEST_F(MouseTest, WebAndMailAddressesOpenThroughTheDesktop) {
    runner::RunnerWindow& window = open_mice();
    AddressCatcher desktop;
    PopUpAnswer no_menu;
    click_word(window, QStringLiteral("www.example.org"));
    click_word(window, QStringLiteral("author@example.org"));
    EXPECT_EQ(desktop.opened,
              (QStringList{"http://www.example.org", "mailto:author@example.org"}));
    EXPECT_EQ(no_menu.opened, 0);
    EXPECT_TRUE(input().isEmpty());
    EXPECT_TRUE(ok_button()->isHidden());
}

TEST_F(MouseTest, NothingHappensWhenTheAdventureSwitchesTheMouseOff) {
    runner::RunnerWindow& window = open_mice(1);
    AddressCatcher desktop;
    PopUpAnswer no_menu;
    const QString before = pane_text();
    for (const char* word : {"lamp", "coin", "statue", "Bob", "north", "quietly", "www.example.org",
                             "author@example.org"})
        click_word(window, QLatin1String(word));
    right_click(window);
    EXPECT_EQ(no_menu.opened, 0);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(input().isEmpty());
    EXPECT_TRUE(ok_button()->isHidden());
    EXPECT_EQ(window.engine().adv.player.room, 1);
    EXPECT_EQ(pane_text(), before);
}

TEST_F(MouseTest, ADoubleClickGoesBackToTheInputLine) {
    runner::RunnerWindow& window = open_mice();
    window.input_line()->setText(QStringLiteral("look"));
    runner::OutputPane* pane = window.pane();
    pane->setFocus();
    ASSERT_EQ(window.focusWidget(), pane);
    QTextCursor some(pane->document());
    some.setPosition(2);
    some.setPosition(6, QTextCursor::KeepAnchor);
    pane->setTextCursor(some);

    // Below the last line of text: no word is clicked.
    double_click(pane->viewport(), QPoint(pane->viewport()->width() / 2, pane->viewport()->height() - 4));
    EXPECT_EQ(window.focusWidget(), window.input_line());
    EXPECT_FALSE(pane->textCursor().hasSelection());
    EXPECT_EQ(pane->textCursor().position(), pane->document()->characterCount() - 1);
    EXPECT_EQ(input(), QStringLiteral("look"));

    // A drag that selects text is no click on a word.
    const QPoint from = word_point(window, QStringLiteral("quietly"));
    const QPoint to = word_point(window, QStringLiteral("today"));
    QTest::mousePress(pane->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(pane->viewport(), to);
    QTest::mouseRelease(pane->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(input(), QStringLiteral("look"));
}

TEST(PaneWords, AClickSelectsTheWordAsTheRunnerReadsIt) {
    const struct {
        const char* paragraph;
        int position;
        const char* word;
    } rows[] = {
        {"Take the lamp, then go.", 10, "lamp"},
        {"Take the lamp, then go.", 21, "go"},
        {"(the brass key) is here", 3, "the"},
        {"(the brass key) is here", 12, "key"},
        {"Visit www.example.org/a.html today", 10, "www.example.org/a.html"},
        {"Write to me@example.org.", 12, "me@example.org"},
        {"Really? Yes!", 2, "Really"},
        {"\"Hello,\" said Bob.", 3, "Hello"},
        {"Bob's hat", 1, "Bob's"},
        {"two  spaces", 4, ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(runner::word_at(QString::fromLatin1(row.paragraph), row.position), QLatin1String(row.word))
            << row.paragraph << " @" << row.position;
}

}  // namespace
}  // namespace vortan::testing

#include "window_mouse_test.moc"
