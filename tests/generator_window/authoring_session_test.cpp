// An author's session with the Generator, through its menus, toolbar and
// real dialogs, with key presses and clicks on the actual widgets: the
// adventure is made, saved, and read back. The same test runs offscreen with
// the other window tests and once more on a real X server (xvfb-run).
#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_driver.h"
#include "generator_window_fixture.h"
#include "generator/adventure_forms.h"
#include "model/taf_file.h"

namespace vortan::test {
namespace {

using AuthoringSession = GeneratorWindowTest;

TEST_F(AuthoringSession, TheAdventureWideDialogsMakeTheSavedFile) {
    EXPECT_EQ(QGuiApplication::platformName(), VORTAN_GENERATOR_TEST_PLATFORM);
    ui_.answers = {Answer::kYes};  // "Start a new adventure?"
    click_tool(window_.get(), "New Adventure");
    EXPECT_EQ(ui_.asked_texts(), std::vector<std::string>{"Start a new adventure?"});

    answer_dialog("Options", [](QDialog* dialog) {
        type_into(control<QLineEdit>(dialog, "Adventure title:"), "The Cellar Key");
        type_into(control<QLineEdit>(dialog, "Author:"), "Ann Author");
        set_ticked(control<QCheckBox>(dialog, "Show exits from rooms along with room descriptions"), true);
        press(control<QPushButton>(dialog, "OK"));
    });
    click_menu(window_.get(), "&Adventure", "&Options...");
    EXPECT_EQ(window_->windowTitle(), "VORTAN Generator - The Cellar Key");

    answer_dialog("Introduction", [](QDialog* dialog) {
        type_into(control<QPlainTextEdit>(dialog, "Text to show on startup:"), "The house is quiet.\nToo quiet.");
        set_ticked(control<QCheckBox>(dialog, "Display first room"), true);
        press(control<QPushButton>(dialog, "OK"));
    });
    click_menu(window_.get(), "&Adventure", "&Introduction...");

    answer_dialog("Amend Player", [](QDialog* dialog) {
        type_into(control<QLineEdit>(dialog, "Name:"), "Sam");
        type_into(control<QPlainTextEdit>(dialog, "Description:"), "A curious visitor.");
        type_into(control<QLineEdit>(dialog, "Maximum number of objects the player can hold:"), "3");
        choose(control<QComboBox>(dialog, "Size of objects"), "Large");
        press(control<QPushButton>(dialog, "OK"));
    });
    click_menu(window_.get(), "&Adventure", "&Player...");

    answer_dialog("Advanced", [](QDialog* dialog) {
        QTabWidget* tabs = dialog->findChild<QTabWidget*>();
        click_tab(tabs, "Synonyms");
        answer_dialog("Add new Synonym", [](QDialog* entry) {
            type_into(control<QLineEdit>(entry, "System command:"), "take");
            type_into(control<QLineEdit>(entry, "Alternative command:"), "grab");
            press(control<QPushButton>(entry, "OK"));
        });
        press(control<QPushButton>(page(tabs, "Synonyms"), "Add"));
        click_tab(tabs, "Variables");
        answer_dialog("Add new Variable", [](QDialog* entry) {
            type_into(control<QLineEdit>(entry, "Variable name:"), "keys");
            type_into(control<QLineEdit>(entry, "Initial value:"), "2");
            press(control<QPushButton>(entry, "OK"));
        });
        press(control<QPushButton>(page(tabs, "Variables"), "Add"));
        press(control<QPushButton>(dialog, "OK"));
    });
    click_menu(window_.get(), "&Adventure", "&Advanced...");

    answer_dialog("Winning the adventure", [](QDialog* dialog) {
        type_into(control<QPlainTextEdit>(dialog, QString::fromLatin1(kWinningExplanation)), "The key is yours.");
        press(control<QPushButton>(dialog, "OK"));
    });
    click_menu(window_.get(), "&Adventure", "&Winning...");
    EXPECT_TRUE(window_->session().modified());

    ui_.save_choices.push_back(chosen(path("Cellar Key.taf")));
    click_tool(window_.get(), "Save Adventure");
    ASSERT_EQ(window_->session().current_file(), path("Cellar Key.taf"));
    EXPECT_FALSE(window_->session().modified());
    EXPECT_TRUE(ui_.told.empty()) << ui_.told_texts().front();

    FileSession reader;
    ScriptedUi quiet;
    ASSERT_TRUE(reader.open_path(path("Cellar Key.taf"), quiet));
    const Adventure& adv = reader.adventure();
    EXPECT_EQ(adv.title, "The Cellar Key");
    EXPECT_EQ(adv.author, "Ann Author");
    EXPECT_EQ(adv.show_exits, 1);
    EXPECT_EQ(adv.intro_text, "The house is quiet.\r\nToo quiet.");
    EXPECT_EQ(adv.show_first_room, 1);
    EXPECT_EQ(adv.player.name, "Sam");
    EXPECT_EQ(adv.player.description, "A curious visitor.");
    EXPECT_EQ(adv.player.max_size, 33);
    EXPECT_EQ(adv.synonyms, (std::vector<Synonym>{{"take", "grab"}}));
    EXPECT_EQ(adv.variables, (std::vector<Variable>{{"keys", 2}}));
    EXPECT_EQ(adv.win_text, "The key is yours.");
}

}  // namespace
}  // namespace vortan::test
