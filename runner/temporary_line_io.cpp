// Stand-in for the file-edge conversion until the model's line_io lands.
#include "model/line_io.h"

namespace vortan {

std::string utf8_to_cp1252(std::string_view utf8) { return std::string(utf8); }

}  // namespace vortan
