// The installed file types, desktop entries and icons use the names the
// uninstaller removes and the icon theme looks for, and say what they must.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QString>

#include "platform/desktop/program_icons.h"
#include "uninstall/install_names.h"
#include "window_fixture.h"

namespace {

using namespace vortan::uninstall;

QString desktop_folder() { return QDir::cleanPath(QString::fromLatin1(VORTAN_TEST_DATA "/../../platform/desktop")); }

QString read(const QString& name) {
    QFile file(desktop_folder() + QLatin1Char('/') + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}
QString read(const char* name) { return read(QString::fromLatin1(name)); }

// The value of `key` in a desktop entry, empty when it has none.
QString entry_value(const QString& entry, const QString& key) {
    for (const QString& line : entry.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char('='))) return line.mid(key.size() + 1);
    return {};
}

// True when the icon draws something at `size`: not null, not all clear.
bool draws_something(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(size, size).toImage();
    if (image.isNull()) return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

const FileKind kAllKinds[] = {kAdventureKind, kSavedGameKind, kLanguageResourceKind, kModuleKind};

TEST(DesktopFiles, MimePackagesUseTheUninstallersNames) {
    for (const FileKind& kind : kAllKinds) {
        const QString xml = read(kind.package);
        EXPECT_TRUE(xml.contains(QStringLiteral("type=\"%1\"").arg(QLatin1String(kind.mime_type)))) << kind.package;
        EXPECT_TRUE(xml.contains(QStringLiteral("<glob pattern=\"*.%1\"/>").arg(QLatin1String(kind.extension))))
            << kind.package;
    }
}

TEST(DesktopFiles, TheEntriesStartTheProgramsWithTheirIcons) {
    const struct {
        const char* id;
        const char* exec;
        const char* icon;
        std::vector<const char*> mime_types;
    } entries[] = {
        {kRunnerDesktopId, "taleplay %f", vortan::platform::kRunnerIconName, {kAdventureKind.mime_type}},
        {kGeneratorDesktopId, "taleforge %f", vortan::platform::kGeneratorIconName,
         {kAdventureKind.mime_type, kLanguageResourceKind.mime_type, kModuleKind.mime_type}},
    };
    for (const auto& expected : entries) {
        const QString entry = read(expected.id);
        EXPECT_EQ(entry_value(entry, QStringLiteral("Exec")), QLatin1String(expected.exec)) << expected.id;
        EXPECT_EQ(entry_value(entry, QStringLiteral("Icon")), QLatin1String(expected.icon)) << expected.id;
        const QStringList types = entry_value(entry, QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QStringList wanted;
        for (const char* type : expected.mime_types) wanted << QLatin1String(type);
        EXPECT_EQ(types, wanted) << expected.id;
        // The icon the entry names is installed under that name.
        EXPECT_TRUE(QFile::exists(desktop_folder() + QStringLiteral("/icons/%1.svg").arg(QLatin1String(expected.icon))))
            << expected.icon;
    }
}

TEST(DesktopFiles, EveryProgramAndFileTypeHasAnIconThatDraws) {
    vortan::testing::test_app();
    QStringList names = {QLatin1String(vortan::platform::kRunnerIconName),
                         QLatin1String(vortan::platform::kGeneratorIconName)};
    for (const FileKind& kind : kAllKinds) names << QLatin1String(kind.mime_type);
    for (const QString& name : names) {
        const QIcon icon = vortan::platform::desktop_icon(name);
        EXPECT_TRUE(draws_something(icon, 16)) << name.toStdString();
        EXPECT_TRUE(draws_something(icon, 128)) << name.toStdString();
        // The theme looks a file type's icon up by its MIME type, a dash for the slash.
        QString file = name;
        file.replace(QLatin1Char('/'), QLatin1Char('-'));
        EXPECT_TRUE(QFile::exists(desktop_folder() + QStringLiteral("/icons/%1.svg").arg(file))) << file.toStdString();
    }
    EXPECT_TRUE(vortan::platform::desktop_icon(QStringLiteral("text/plain")).isNull());
}

}  // namespace
