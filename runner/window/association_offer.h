// The start-up offer to register the Runner's file types for the user: it
// asks when adventures do not open with the Runner, and registers them
// through xdg-mime (run directly, never through a shell).
#pragma once

#include <string>

class QWidget;

namespace vortan::runner {

struct WindowSettings;

// Checks, asks and registers. Nothing happens when xdg-mime cannot be found
// (there is nothing to check with). With "Don't ask me this again." ticked,
// "Check" is saved as False. Any failing step is reported with what failed.
void offer_file_associations(QWidget* parent, WindowSettings& settings, const std::string& program_path);

}  // namespace vortan::runner
