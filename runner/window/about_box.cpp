/*
 * Builds the "About" dialog and the two texts it can show: the version-check address and a
 * plain-text report on the platform and the Runner's file locations. The constructor lays out the
 * labels, the link and the buttons and wires the link to `link_pressed` and "&System Info..." to
 * `show_system_information`; both read only the constants and the copy of `RunnerPaths` taken at
 * construction. `version_check_address` builds the address that the link's markup shows and that
 * the pressed link opens.
 */
#include "runner/window/about_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtGlobal>

#include "platform/settings_store.h"
#include "runner/state/engine_state.h"

namespace vortan::runner {

namespace {

constexpr char kProgramTitle[] = "VORTAN Runner";
constexpr char kVersionCheckPage[] = "https://vortan.example.org/version";
constexpr char kLinkText[] = "Is there a newer version?";

QString q(const std::string& text) { return QString::fromStdString(text); }

// "3.90" → "390": the major, minor and revision digits.
std::string version_digits() {
    std::string digits;
    for (char ch : std::string(kProgramVersion))
        if (ch != '.') digits += ch;
    return digits;
}

// The address is HTML-escaped before it goes into the href, so any '&' or quote in the query
// cannot end the attribute early; `colour` goes in unescaped, so callers pass only plain colour
// names.
QString link_markup(const char* colour) {
    return QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
        .arg(q(version_check_address()).toHtmlEscaped(), QLatin1String(colour), QLatin1String(kLinkText));
}

// Empty paths are shown as "(none)" rather than a blank after the colon, so the report still says
// that the item has no path.
QString or_none(const std::string& text) { return text.empty() ? QStringLiteral("(none)") : q(text); }

}  // namespace

std::string version_check_address() {
    // Left-pads the release with zeros to four characters: "7" becomes "0007" and "20" becomes
    // "0020"; a release of four or more characters is used unchanged.
    std::string release = kReleaseNumber;
    while (release.size() < 4) release.insert(0, "0");
    return std::string(kVersionCheckPage) + "?R" + version_digits() + release;
}

// Lines are gathered and joined with '\n'; the empty entries give blank lines between the program,
// platform and file sections.
QString system_information(const RunnerPaths& paths) {
    QStringList lines;
    lines << QStringLiteral("%1 %2  Release %3")
                 .arg(QLatin1String(kProgramTitle), QLatin1String(kProgramVersion), QLatin1String(kReleaseNumber));
    lines << QString();
    lines << QStringLiteral("Qt version: %1 (built with %2)").arg(QLatin1String(qVersion()), QLatin1String(QT_VERSION_STR));
    lines << QStringLiteral("Operating system: %1").arg(QSysInfo::prettyProductName());
    lines << QStringLiteral("Kernel: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion());
    lines << QStringLiteral("Processor: %1").arg(QSysInfo::currentCpuArchitecture());
    lines << QStringLiteral("Display: %1").arg(QGuiApplication::platformName());
    // The screen line is left out when there is no primary screen, for example with no display
    // attached.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        lines << QStringLiteral("Screen: %1 x %2 pixels").arg(screen->size().width()).arg(screen->size().height());
    lines << QString();
    lines << QStringLiteral("Program folder: %1").arg(or_none(paths.program_folder));
    lines << QStringLiteral("Settings: %1").arg(q(platform::settings_location()));
    lines << QStringLiteral("High scores: %1").arg(or_none(paths.hiscore_path));
    lines << QStringLiteral("Safe mode marker: %1").arg(or_none(paths.safe_marker));
    return lines.join(QLatin1Char('\n'));
}

AboutBox::AboutBox(const RunnerPaths& paths, QWidget* parent) : QDialog(parent), paths_(paths) {
    setObjectName(QStringLiteral("about_box"));
    setWindowTitle(QStringLiteral("About ") + QLatin1String(kProgramTitle));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(QLatin1String(kProgramTitle)), this);
    title->setObjectName(QStringLiteral("about_title"));
    layout->addWidget(title);
    auto* version = new QLabel(QStringLiteral("Version %1  Release %2")
                                   .arg(QLatin1String(kProgramVersion), QLatin1String(kReleaseNumber)),
                               this);
    version->setObjectName(QStringLiteral("about_version"));
    layout->addWidget(version);
    auto* description = new QLabel(QStringLiteral("Plays text adventures written with the VORTAN Generator: "
                                                   "rooms, objects, characters and the author's own commands."),
                                   this);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addWidget(new QLabel(QStringLiteral("Free software, without any warranty."), this));
    link_ = new QLabel(link_markup("blue"), this);
    link_->setObjectName(QStringLiteral("about_version_check"));
    link_->setAccessibleName(QLatin1String(kLinkText));
    link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link_, &QLabel::linkActivated, this, &AboutBox::link_pressed);
    layout->addWidget(link_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setDefault(true);
    // An ActionRole button does not close the dialog, so only OK (wired to accepted) ends it.
    system_info_ = buttons->addButton(QStringLiteral("&System Info..."), QDialogButtonBox::ActionRole);
    system_info_->setObjectName(QStringLiteral("system_info"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(system_info_, &QPushButton::clicked, this, &AboutBox::show_system_information);
    layout->addWidget(buttons);
}

void AboutBox::show_system_information() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("System Information"), system_information(paths_),
                    QMessageBox::Ok, this);
    // Plain text keeps characters such as '<' or '&' in paths from being read as markup;
    // selectable text lets the user copy the report.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

// The link shows that it was pressed for a moment, then the page opens.
void AboutBox::link_pressed() {
    link_->setText(link_markup("red"));
    // `link_` is the timer's context object, so the colour is not restored if the label is
    // destroyed within the 100 ms.
    QTimer::singleShot(100, link_, [label = link_] { label->setText(link_markup("blue")); });
    QDesktopServices::openUrl(QUrl(q(version_check_address())));
}

}  // namespace vortan::runner
