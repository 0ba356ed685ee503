// File dialogs' filters: the programs write them as pairs of description
// and pattern ("Text Adventure Files (*.taf)|*.taf|All files (*.*)|*.*");
// Qt's file dialogs read name filters ("Text Adventure Files
// (*.taf);;All files (*)"). Plain text, so the programs' rules can hold the
// filters without Qt.
#pragma once

#include <string>

namespace vortan::platform {

// The name filters of `filter`: each description without its own
// parentheses, followed by its patterns in them ("*.*" becomes "*", and
// several patterns are separated by blanks).
std::string dialog_name_filters(const std::string& filter);

}  // namespace vortan::platform
