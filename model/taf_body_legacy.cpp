// Placeholder for the readers of versions before 3.90: every older version
// is refused until they land.
#include "model/taf_body.h"

namespace vortan {

void read_body_legacy(LineReader&, Adventure&, const std::string& version) {
    throw UnsupportedVersion("version " + version + " files cannot be opened yet");
}

}  // namespace vortan
