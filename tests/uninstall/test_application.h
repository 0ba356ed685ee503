// The process-wide set-up of the uninstaller's tests: a temporary HOME and
// XDG folders (so no test can reach the real ones), the offscreen platform,
// and one QApplication.
#pragma once

class QApplication;

namespace vortan::uninstall::testing {

QApplication& application();

}  // namespace vortan::uninstall::testing
