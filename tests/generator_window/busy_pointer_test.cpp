// The busy pointer while the Generator reads or writes a file: on for the
// whole read or write, ordinary again afterwards whether the work succeeded
// or failed, and ordinary over a dialog that comes up in the middle of it.
#include <QCursor>
#include <QGuiApplication>

#include "generator_window_fixture.h"

namespace vortan::test {
namespace {

// The pointer the whole program shows now; nothing when it is the ordinary one.
std::optional<Qt::CursorShape> pointer_now() {
    const QCursor* pointer = QGuiApplication::overrideCursor();
    if (!pointer) return std::nullopt;
    return pointer->shape();
}

// Notes the pointer whenever the session tells the author something or asks
// for a password while opening.
class PointerWatchingUi : public ScriptedUi {
public:
    std::vector<std::optional<Qt::CursorShape>> when_told;
    std::vector<std::optional<Qt::CursorShape>> when_password_asked;

    void tell(const Notice& message) override {
        when_told.push_back(pointer_now());
        ScriptedUi::tell(message);
    }
    std::optional<std::string> password() override {
        when_password_asked.push_back(pointer_now());
        return ScriptedUi::password();
    }
};

class GeneratorBusyPointer : public GeneratorWindowTest {
protected:
    void SetUp() override {
        GeneratorWindowTest::SetUp();
        window_->set_ui(&watching_);
    }
    void TearDown() override {
        // However a test ended, no pointer may be left behind for the next.
        while (QGuiApplication::overrideCursor()) {
            ADD_FAILURE() << "a busy pointer was left on";
            QGuiApplication::restoreOverrideCursor();
        }
        GeneratorWindowTest::TearDown();
    }
    PointerWatchingUi watching_;
};

TEST_F(GeneratorBusyPointer, OnWhileTadsSourceIsWrittenAndOffAfterwardsEvenWhenItFails) {
    const struct {
        const char* name;
        std::optional<std::string> error;
    } rows[] = {{"written", std::nullopt}, {"failing", std::string("the disk is full")}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        window_->session().adventure() = rich_adventure();
        std::optional<Qt::CursorShape> during;
        window_->session().set_tads_exporter([&](const std::string&, const Adventure&) {
            during = pointer_now();
            return row.error;
        });
        watching_ = PointerWatchingUi{};
        watching_.save_choices.push_back(chosen(path(std::string(row.name) + ".t"), 2));
        window_->save_adventure_as();
        EXPECT_EQ(during, Qt::WaitCursor);
        EXPECT_EQ(pointer_now(), std::nullopt);
        if (row.error) {
            EXPECT_EQ(watching_.told_texts(), std::vector<std::string>{"Error saving adventure - the disk is full"});
        } else {
            EXPECT_TRUE(watching_.told.empty());
        }
    }
}

TEST_F(GeneratorBusyPointer, AnAdventureThatCannotBeWrittenGivesThePointerBack) {
    window_->session().adventure() = rich_adventure();
    window_->session().set_modified();
    watching_.save_choices.push_back(chosen(path("no such folder/tale.taf")));
    window_->save_adventure();
    EXPECT_TRUE(window_->session().modified());
    // The failure was told while the write was still under way, then the pointer came back.
    ASSERT_EQ(watching_.when_told.size(), 1u) << testing::PrintToString(watching_.told_texts());
    EXPECT_EQ(watching_.when_told[0], Qt::WaitCursor);
    EXPECT_EQ(pointer_now(), std::nullopt);

    // A save that works leaves the ordinary pointer too.
    watching_ = PointerWatchingUi{};
    watching_.save_choices.push_back(chosen(path("tale.taf")));
    window_->save_adventure();
    EXPECT_FALSE(window_->session().modified());
    EXPECT_EQ(pointer_now(), std::nullopt);
}

TEST_F(GeneratorBusyPointer, OnWhileAProtectedAdventureIsReadAndOffAfterAWrongPassword) {
    FileSession writer;
    writer.adventure() = rich_adventure();
    ScriptedUi locking;
    locking.passwords = {"secret", "secret"};
    writer.password_command(locking);
    locking.save_choices.push_back(chosen(path("locked.taf")));
    ASSERT_TRUE(writer.save(locking));

    for (const char* typed : {"guess", "secret"}) {
        SCOPED_TRACE(typed);
        watching_ = PointerWatchingUi{};
        watching_.open_choices.push_back(chosen(path("locked.taf")));
        watching_.open_passwords.push_back(typed);
        window_->open_adventure();
        ASSERT_EQ(watching_.when_password_asked.size(), 1u);
        EXPECT_EQ(watching_.when_password_asked[0], Qt::WaitCursor);
        EXPECT_EQ(pointer_now(), std::nullopt);
    }
    EXPECT_EQ(window_->session().current_file(), path("locked.taf"));
}

TEST_F(GeneratorBusyPointer, ALanguageResourceIsReadAndWrittenWithoutLeavingThePointerBusy) {
    window_->session().adventure() = rich_adventure();
    window_->session().adventure().language_resources = {{"You", "Thou"}, {"your", "thy"}};
    watching_.save_choices.push_back(chosen(path("words.vlr")));
    window_->export_language_resource();
    EXPECT_EQ(pointer_now(), std::nullopt);
    watching_.open_choices.push_back(chosen(path("words.vlr")));
    window_->import_language_resource();
    EXPECT_EQ(pointer_now(), std::nullopt);
    EXPECT_EQ(window_->session().adventure().language_resources.size(), 2u);
    EXPECT_TRUE(watching_.told.empty()) << testing::PrintToString(watching_.told_texts());
    // A file that cannot be read is told about once the reading is over.
    watching_ = PointerWatchingUi{};
    watching_.open_choices.push_back(chosen(path("no such words.vlr")));
    window_->import_language_resource();
    EXPECT_EQ(watching_.told_texts(), std::vector<std::string>{"File not found"});
    ASSERT_EQ(watching_.when_told.size(), 1u);
    EXPECT_EQ(watching_.when_told[0], std::nullopt);
    EXPECT_EQ(pointer_now(), std::nullopt);
}

// The real message boxes, with the file to write chosen by the test.
class RealBoxes : public generator::QtFileUi {
public:
    using QtFileUi::QtFileUi;
    std::string save_to;
    std::optional<FileChoice> choose_save_file(const FileDialogRequest&) override { return chosen(save_to); }
};

TEST_F(GeneratorBusyPointer, ARealMessageBoxInTheMiddleShowsTheOrdinaryPointer) {
    RealBoxes boxes(window_.get());
    boxes.save_to = path("no such folder/tale.taf");
    window_->set_ui(&boxes);
    window_->session().adventure() = rich_adventure();
    window_->session().set_modified();
    std::optional<Qt::CursorShape> over_the_box;
    QString told;
    when_dialog_opens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "a message box was expected";
        over_the_box = pointer_now();
        told = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    window_->save_adventure();
    window_->set_ui(&watching_);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Error saving adventure"))) << told.toStdString();
    EXPECT_EQ(over_the_box, Qt::ArrowCursor);
    EXPECT_EQ(pointer_now(), std::nullopt);
}

}  // namespace
}  // namespace vortan::test
