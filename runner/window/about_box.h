// "&About Runner...": the program's title, version and release, what it
// is for, the notice, a link to the page that tells whether a newer version
// is out, "&System Info..." and "OK". Modal: the main window waits while it
// is open.
#pragma once

#include <QDialog>
#include <string>

#include "runner/state/paths.h"

class QLabel;
class QPushButton;

namespace vortan::runner {

// The version-check page's address with the query naming this program,
// version and release ("R" + "390" + "0020").
std::string version_check_address();

// What the platform can tell about itself (the toolkit's version, the
// operating system, the display) and where the Runner keeps its files.
QString system_information(const RunnerPaths& paths);

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const RunnerPaths& paths, QWidget* parent);

    QPushButton* system_info_button() const { return system_info_; }

private:
    // "&System Info...": the platform's facts in a box of their own.
    void show_system_information();
    void link_pressed();

    RunnerPaths paths_;
    QLabel* link_ = nullptr;
    QPushButton* system_info_ = nullptr;
};

}  // namespace vortan::runner
