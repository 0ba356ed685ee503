// A message for the user, as the file routines and the engine report it.
// Front ends turn it into a message box, a printed line or a test assertion.
#pragma once

#include <string>

namespace vortan {

enum class Icon { kNone, kInformation, kWarning, kError, kQuestion };

struct Notice {
    Icon icon = Icon::kNone;
    std::string title;
    std::string text;

    bool operator==(const Notice&) const = default;
};

}  // namespace vortan
