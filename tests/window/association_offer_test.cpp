// The start-up offer to register the file types, with a stand-in xdg-mime
// that records what it is asked and answers the query from a file.
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/settings_store.h"
#include "runner/window/association_offer.h"
#include "runner/window/window_settings.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

class AssociationOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_app();
        ASSERT_TRUE(tools.isValid() && data.isValid());
        old_path = qgetenv("PATH");
        old_data = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        // The script reads these variables each time it runs. FAKE_LOG gets one line of arguments
        // per call, and `query` prints FAKE_DEFAULT. A first argument equal to FAKE_FAIL makes the
        // script exit 3, and an empty FAKE_FAIL fails nothing.
        qputenv("FAKE_LOG", tools.filePath(QStringLiteral("log")).toUtf8());
        qputenv("FAKE_DEFAULT", tools.filePath(QStringLiteral("default")).toUtf8());
        qputenv("FAKE_FAIL", "");
        // AnotherProgramAsksAndNoChangesNothing stores false here, so each test writes true first.
        // Otherwise an earlier "don't ask again" would carry over into the next test.
        platform::SettingsSection("Runner").write_bool("Check", true);
    }
    void TearDown() override {
        qputenv("PATH", old_path);
        qputenv("XDG_DATA_HOME", old_data);
    }
    // Puts the stand-in xdg-mime first on the path.
    void install_fake() {
        const QString script = tools.filePath(QStringLiteral("xdg-mime"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Every call is logged first. `query` then prints the default file and succeeds, printing
        // nothing when that file is absent, which reads as "no default handler". Any other call
        // exits 3 only when its first argument equals FAKE_FAIL. For example, with
        // FAKE_FAIL=default the two `install` calls pass and `default` fails.
        file.write("#!/bin/sh\n"
                   "echo \"$@\" >> \"$FAKE_LOG\"\n"
                   "if [ \"$1\" = query ]; then cat \"$FAKE_DEFAULT\" 2>/dev/null; exit 0; fi\n"
                   "if [ -n \"$FAKE_FAIL\" ] && [ \"$1\" = \"$FAKE_FAIL\" ]; then exit 3; fi\n"
                   "exit 0\n");
        file.close();
        // Without the owner execute bit the shell could not run the script, and the offer would
        // behave as if xdg-mime were missing.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", tools.path().toUtf8() + ":" + old_path);
    }
    void set_default(const QByteArray& handler) {
        // Until this is called the file does not exist, and the query reports no handler.
        QFile file(tools.filePath(QStringLiteral("default")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(handler);
    }
    QStringList calls() {
        QFile file(tools.filePath(QStringLiteral("log")));
        // Before the first call the log does not exist, so no calls are reported. SkipEmptyParts
        // drops the empty piece after the final newline, so the list length equals the number of
        // calls.
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Answers the prompt (and any warning after it) while the offer runs.
    void offer(bool yes, bool dont_ask_again) {
        // The offer is called synchronously, so this timer can only fire inside the event loops of
        // the dialogs the offer opens. It polls every 10 ms and stops when it goes out of scope on
        // return.
        QTimer answering;
        answering.setInterval(10);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // The message box is tested first because a QMessageBox is also a QDialog. In the
            // other order a warning would be handled as the prompt.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                warnings.push_back(box->text());
                box->close();
            } else if (auto* prompt = qobject_cast<QDialog*>(modal)) {
                // Every non-empty label is recorded, and the tests expect exactly one entry. The
                // prompt must therefore carry its question in a single texted label.
                for (QLabel* label : prompt->findChildren<QLabel*>())
                    if (!label->text().isEmpty()) questions.push_back(label->text());
                // The checkbox is set before a button is clicked, so the choice is in place when
                // the answer closes the prompt.
                prompt->findChild<QCheckBox*>()->setChecked(dont_ask_again);
                for (QPushButton* button : prompt->findChildren<QPushButton*>())
                    if (button->text() == (yes ? QStringLiteral("&Yes") : QStringLiteral("&No"))) button->click();
            }
        });
        answering.start();
        // No parent window is given. `settings` is the fixture's own copy, which the tests inspect
        // afterwards. The program path given here must appear in the entry's Exec line.
        runner::offer_file_associations(nullptr, settings, "/opt/vortan/taleplay");
    }

    QTemporaryDir tools, data;
    QByteArray old_path, old_data;
    runner::WindowSettings settings;
    std::vector<QString> questions, warnings;
};

TEST_F(AssociationOfferTest, UnregisteredTypesAreRegisteredOnYes) {
    install_fake();
    offer(true, false);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], QStringLiteral("VORTAN Runner has not been fully set up.  Would you like to do this now?"));
    EXPECT_TRUE(warnings.empty());
    const QStringList asked = calls();
    // On failure the calls are printed joined by '|', to show what was actually run.
    ASSERT_EQ(asked.size(), 4) << asked.join(QLatin1Char('|')).toStdString();
    // The expected order is one query, two package installs (adventure, then saved game), then one
    // `default`.
    EXPECT_EQ(asked[0], QStringLiteral("query default application/x-vortan-adventure"));
    EXPECT_TRUE(asked[1].startsWith(QStringLiteral("install --mode user ")));
    EXPECT_TRUE(asked[1].endsWith(QStringLiteral("/vortan-adventure.xml")));
    EXPECT_TRUE(asked[2].endsWith(QStringLiteral("/vortan-saved-game.xml")));
    EXPECT_EQ(asked[3], QStringLiteral("default vortan-taleplay.desktop application/x-vortan-adventure"));
    QFile entry(data.filePath(QStringLiteral("applications/vortan-taleplay.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("Exec=/opt/vortan/taleplay %f\n"));
    // Yes without "don't ask again" leaves checking on.
    EXPECT_TRUE(settings.check_associations);
}

TEST_F(AssociationOfferTest, RegisteredTypesAskNothing) {
    install_fake();
    // A query naming this program's own entry counts as already registered. The only call is then
    // the query, and no prompt opens.
    set_default("vortan-taleplay.desktop\n");
    offer(true, false);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(calls().size(), 1);
}

TEST_F(AssociationOfferTest, AnotherProgramAsksAndNoChangesNothing) {
    install_fake();
    set_default("org.example.Viewer.desktop\n");
    offer(false, true);
    ASSERT_EQ(questions.size(), 1u);
    // A default belonging to another program gives a different question than an unregistered type
    // does.
    EXPECT_EQ(questions[0], QStringLiteral("TAF files are not correctly associated.  Would you like to associate them now?"));
    // After No only the query has run, and no entry is written.
    EXPECT_EQ(calls().size(), 1);
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("applications/vortan-taleplay.desktop"))));
    // "Don't ask me this again." is kept.
    EXPECT_FALSE(settings.check_associations);
    EXPECT_FALSE(platform::SettingsSection("Runner").read_bool("Check", true));
}

TEST_F(AssociationOfferTest, AFailingStepIsReported) {
    install_fake();
    // Only `xdg-mime default` fails, so the installs succeed and the single warning names that
    // step.
    qputenv("FAKE_FAIL", "default");
    offer(true, false);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], QStringLiteral("The file types could not be registered: \"xdg-mime default\" failed."));
}

TEST_F(AssociationOfferTest, WithoutXdgMimeNothingIsAsked) {
    // The fake is never installed, so PATH holds only the empty tools folder. With xdg-mime not
    // found, the offer opens no prompt and no warning.
    qputenv("PATH", tools.path().toUtf8());  // an empty folder
    offer(true, false);
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace vortan::testing
