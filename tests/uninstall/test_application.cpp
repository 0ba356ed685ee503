/*
 * Gives the test process one QApplication, made on the first call to application(). A global gtest
 * environment points HOME and the XDG config, data and runtime folders at a fresh temporary folder
 * and selects the offscreen platform before any test runs. At the end of the run it destroys the
 * application first and the temporary folder second.
 */
#include "test_application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace vortan::uninstall::testing {
namespace {

// Made on first use and ended with the test run, before the process exits
// (Qt's own globals are gone by the time static objects are destroyed).
std::unique_ptr<QApplication> the_application;

class TemporaryHome : public ::testing::Environment {
public:
    void SetUp() override {
        home_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home_->isValid());
        qputenv("HOME", home_->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_->filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", home_->filePath(QStringLiteral("data")).toLocal8Bit());
        const QString runtime = home_->filePath(QStringLiteral("runtime"));
        ASSERT_TRUE(QDir().mkpath(runtime));
        // The runtime folder is made owner-only, the mode Qt expects of XDG_RUNTIME_DIR.
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        // Must be set before application() builds the QApplication, which picks its platform at
        // construction.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    void TearDown() override {
        the_application.reset();
        home_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> home_;
};

// Registered during static initialisation, so the environment's SetUp runs before the first test.
[[maybe_unused]] ::testing::Environment* const kTemporaryHome =
    ::testing::AddGlobalTestEnvironment(new TemporaryHome);

}  // namespace

QApplication& application() {
    // Kept static because QApplication holds on to argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "uninstall_tests";
    static char* argv[] = {name, nullptr};
    if (!the_application) the_application = std::make_unique<QApplication>(argc, argv);
    return *the_application;
}

}  // namespace vortan::uninstall::testing
