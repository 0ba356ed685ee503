// The installed file types and desktop entry use the names the uninstaller
// removes, and say what they must.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

#include "uninstall/install_names.h"

namespace {

QString read(const std::string& name) {
    QFile file(QDir::cleanPath(QString::fromLatin1(VORTAN_TEST_DATA "/../../platform/desktop/")) + QLatin1Char('/') +
               QString::fromStdString(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

TEST(DesktopFiles, MimePackagesUseTheUninstallersNames) {
    using namespace vortan::uninstall;
    for (const FileKind& kind : {kAdventureKind, kSavedGameKind, kLanguageResourceKind, kModuleKind}) {
        const QString xml = read(kind.package);
        EXPECT_TRUE(xml.contains(QStringLiteral("type=\"%1\"").arg(QLatin1String(kind.mime_type)))) << kind.package;
        EXPECT_TRUE(xml.contains(QStringLiteral("<glob pattern=\"*.%1\"/>").arg(QLatin1String(kind.extension))))
            << kind.package;
    }
}

TEST(DesktopFiles, TheRunnersEntryPlaysAdventures) {
    const QString entry = read(vortan::uninstall::kRunnerDesktopId);
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=taleplay %f\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=%1;\n")
                                   .arg(QLatin1String(vortan::uninstall::kAdventureKind.mime_type))));
}

}  // namespace
