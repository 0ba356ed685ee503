// Adventure → "Check Adventure" as an author uses it: the findings listed,
// a row opened into its record's editor, the fault mended there, and the
// list following the adventure.
#include "generator_window_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "editor_dialog_helpers.h"
#include "generator/window/check_window.h"

namespace vortan::test {
namespace {

const QString kLongDescription =
    QStringLiteral("Long room description:  (This is always displayed, except when [3] is true)");

// A hall with a bold text never closed, an attic nothing leads to, a coin
// that starts hidden, and a maximum score the one task cannot give.
Adventure faulty_adventure() {
    Adventure adv;
    adv.title = "Faults";
    adv.rooms.resize(2);
    adv.room(1).short_desc = "Hall";
    adv.room(1).long_desc = "A hall. <b>Bold";
    adv.room(2).short_desc = "Dusty Attic";
    adv.room(2).long_desc = "Dust.";
    Object coin;
    coin.prefix = "a";
    coin.name = "coin";
    coin.location = 0;
    adv.objects.push_back(coin);
    Task ring;
    ring.commands[0] = "ring bell";
    ring.completion_msg = "Ding!";
    ring.rooms = {1, 1};
    ring.actions = {Action{4, 1, 0, 0, 0, ""}, Action{5, 0, 0, 0, 0, ""}};
    adv.tasks.push_back(ring);
    adv.max_score = 4;
    return adv;
}

class CheckWindowTest : public GeneratorWindowTest {
protected:
    void SetUp() override {
        GeneratorWindowTest::SetUp();
        window_->session().adventure() = faulty_adventure();
        window_->refresh();
    }

    generator::CheckWindow* check() const { return window_->check_window(); }

    QStringList row(int index) const {
        QStringList columns;
        const QTreeWidgetItem* item = check()->list()->topLevelItem(index);
        if (!item) return columns;
        for (int c = 0; c < 4; ++c) columns << item->text(c);
        return columns;
    }

    // Opens row `index` with the Enter key; `answer` works the dialog that opens.
    bool open_row_with_enter(int index, const std::function<void(QDialog*)>& answer) {
        bool opened = false;
        when_dialog_opens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            if (!dialog) return;
            opened = true;
            answer(dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        QTreeWidget* list = check()->list();
        list->setCurrentItem(list->topLevelItem(index));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        return opened;
    }

    static void confirm(QDialog* dialog, const QString& caption) {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == caption) return b->click();
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
};

TEST_F(CheckWindowTest, TheAdventureMenuListsTheFindings) {
    QAction* item = action("&Check Adventure");
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_NE(check(), nullptr);
    EXPECT_TRUE(check()->isVisible());
    EXPECT_EQ(check()->windowTitle(), "Check Adventure");
    EXPECT_EQ(check()->list()->accessibleName(), "Findings");
    EXPECT_EQ(check()->summary()->text(), "3 errors and 1 warning. Open a finding to edit its record.");
    ASSERT_EQ(check()->list()->topLevelItemCount(), 4);
    EXPECT_EQ(row(0), (QStringList{"Warning", "adventure", "maximum score",
                                   "the maximum score is 4, but the tasks' change-score actions give 1 in all"}));
    EXPECT_EQ(row(1), (QStringList{"Error", "room 1 \"Hall\"", "long description",
                                   "\"<b>\" is never closed with \"</b>\", so whatever the Runner shows after this "
                                   "text is bold too"}));
    EXPECT_EQ(row(2), (QStringList{"Error", "room 2 \"Dusty Attic\"", "", "no exit, task or event leads here"}));
    EXPECT_EQ(row(3), (QStringList{"Error", "object 1 \"a coin\"", "location",
                                   "it starts hidden and no task or event ever moves it, so the player can never "
                                   "find it"}));
    EXPECT_TRUE(ui_.told.empty());
}

TEST_F(CheckWindowTest, ARowOpensItsRecordsEditorAndTheMendedFaultLeavesTheList) {
    action("&Check Adventure")->trigger();
    ASSERT_EQ(check()->list()->topLevelItemCount(), 4);

    // The hall's row opens the room editor on the hall; the author closes the tag.
    const bool opened = open_row_with_enter(1, [](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "RoomDialog");
        QPlainTextEdit* text = control<QPlainTextEdit>(dialog, kLongDescription);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->toPlainText(), "A hall. <b>Bold");
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, "</b>");
        confirm(dialog, "Update room");
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(window_->session().adventure().room(1).long_desc, "A hall. <b>Bold</b>");
    EXPECT_TRUE(window_->session().document().modified);
    ASSERT_EQ(check()->list()->topLevelItemCount(), 3) << "the check follows the edit";
    EXPECT_EQ(row(1).at(1), "room 2 \"Dusty Attic\"");
    EXPECT_EQ(list(RecordKind::kRoom)->list()->currentRow(), 0);

    // The attic's row opens the attic; the coin's row opens the object editor.
    EXPECT_TRUE(open_row_with_enter(1, [](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "RoomDialog");
        EXPECT_EQ(control<QLineEdit>(dialog, "Short room description:")->text(), "Dusty Attic");
    }));
    EXPECT_TRUE(open_row_with_enter(2, [](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "ObjectDialog");
        EXPECT_EQ(control<QLineEdit>(dialog, "Object Name:")->text(), "coin");
    }));
    EXPECT_EQ(check()->list()->topLevelItemCount(), 3) << "nothing was changed";

    // The maximum score's row asks for the maximum, as its status panel does.
    ui_.inputs.push_back("1");
    check()->open_row(0);
    EXPECT_EQ(window_->session().adventure().max_score, 1);
    ASSERT_EQ(check()->list()->topLevelItemCount(), 2);
    EXPECT_EQ(check()->summary()->text(), "2 errors. Open a finding to edit its record.");
}

TEST_F(CheckWindowTest, CheckAgainAndANewAdventureKeepTheListTrue) {
    action("&Check Adventure")->trigger();
    ASSERT_EQ(check()->list()->topLevelItemCount(), 4);

    // A change made elsewhere shows after "Check Again".
    window_->session().adventure().room(2).long_desc = "%nothing%";
    QPushButton* again = nullptr;
    for (QPushButton* b : check()->findChildren<QPushButton*>())
        if (b->text() == "Check &Again") again = b;
    ASSERT_NE(again, nullptr);
    again->click();
    EXPECT_EQ(check()->list()->topLevelItemCount(), 5);

    // A new adventure leaves nothing of the old one in the list.
    window_->session().start_empty();
    window_->refresh();
    ASSERT_EQ(check()->list()->topLevelItemCount(), 1);
    EXPECT_EQ(row(0).at(3), "no task or event can ever end the game with a win");
}

// Every kind of record a finding can be about opens where the author mends
// it: events and characters their editors, the player, the variables and
// the adventure's texts the "&Adventure" menu's dialogs.
TEST_F(CheckWindowTest, EachKindOfFindingOpensWhereItIsMended) {
    struct Case {
        const char* what;
        std::function<void(Adventure&)> plant;
        QString record;  // the row's record column
        QString field;
        QString dialog;    // the object name of what opens
        QString name_box;  // where it shows the record's name; empty for none
        QString name;
    };
    const Case cases[] = {
        {"an event that never starts",
         [](Adventure& a) {
             Event& storm = a.events.emplace_back();
             storm.name = "Storm";
             storm.start_type = 3;
             storm.length_min = storm.length_max = 3;
             storm.rooms.assign(2, 1);
         },
         "event 1 \"Storm\"", "start", "EventDialog", "Short name for this event:", "Storm"},
        {"a character's unknown tag",
         [](Adventure& a) {
             Character& fox = a.characters.emplace_back();
             fox.name = "Fox";
             fox.location = 1;
             fox.description = "A <blink>red</blink> fox.";
         },
         "character 1 \"Fox\"", "description", "CharacterDialog", "Name of character:", "Fox"},
        {"the player's misspelt reference", [](Adventure& a) { a.player.description = "You, %playr%."; }, "player",
         "description", "PlayerDialog", "", ""},
        {"two variables of one name",
         [](Adventure& a) {
             a.variables.push_back(Variable{"gold", 0});
             a.variables.push_back(Variable{"gold", 1});
         },
         "variable 2 \"gold\"", "", "AdvancedDialog", "", ""},
        {"the introduction's open tag", [](Adventure& a) { a.intro_text = "<i>Once upon a time."; }, "adventure",
         "introduction", "IntroductionDialog", "", ""},
        {"the winning text's misspelt reference", [](Adventure& a) { a.win_text = "Well done, %playr%."; },
         "adventure", "winning text", "WinningDialog", "", ""},
        {"the reply when not understood", [](Adventure& a) { a.not_understood = "Eh? <b>"; }, "adventure",
         "reply when not understood", "OptionsDialog", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Adventure adv = faulty_adventure();
        c.plant(adv);
        window_->session().adventure() = adv;
        window_->refresh();
        action("&Check Adventure")->trigger();
        int index = -1;
        for (int i = 0; i < check()->list()->topLevelItemCount(); ++i)
            if (row(i).at(1) == c.record && row(i).at(2) == c.field) index = i;
        ASSERT_GE(index, 0) << "no row for " << c.record.toStdString();
        QString opened, name;
        EXPECT_TRUE(open_row_with_enter(index, [&](QDialog* dialog) {
            opened = dialog->objectName();
            if (c.name_box.isEmpty()) return;
            const QLineEdit* box = control<QLineEdit>(dialog, c.name_box);
            ASSERT_NE(box, nullptr);
            name = box->text();
        }));
        EXPECT_EQ(opened, c.dialog);
        EXPECT_EQ(name, c.name);
        EXPECT_TRUE(ui_.told.empty());
    }
}

}  // namespace
}  // namespace vortan::test
