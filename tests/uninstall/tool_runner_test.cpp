// The package manager's answer about real files of this machine.
#include "uninstall/tool_runner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace vortan::uninstall {
namespace {

TEST(PackageOwnership, TheSystemsOwnFilesArePackagedAndAFreshFileIsNot) {
    const QString query = QStandardPaths::findExecutable("dpkg-query");
    if (query.isEmpty()) GTEST_SKIP() << "no dpkg-query on this machine";
    const ToolRunner tools = ToolRunner::system();
    EXPECT_TRUE(tools.owned_by_package(query)) << query.toStdString();
    // Recorded under /bin by its package, found under /usr/bin where /bin is a link.
    if (QFile::exists("/usr/bin/ls") && QFile::exists("/bin/ls")) {
        EXPECT_TRUE(tools.owned_by_package("/usr/bin/ls"));
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString mine = folder.filePath("taleplay");
    QFile file(mine);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(tools.owned_by_package(mine));
}

}  // namespace
}  // namespace vortan::uninstall
