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

}  // namespace
}  // namespace vortan::test
