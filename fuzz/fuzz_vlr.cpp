// Feeds arbitrary bytes to the language resource reader. Whatever it
// accepts and can write back must read back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_common.h"
#include "model/vlr_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const vortan::VlrParse parsed = vortan::parse_vlr(bytes);
    if (!parsed.ok()) {
        if (!parsed.entries.empty()) vortan::fuzz::broken("a failed parse kept entries");
        return 0;
    }
    if (vortan::first_unwritable_entry(parsed.entries) != -1) return 0;
    const vortan::VlrParse again = vortan::parse_vlr(vortan::format_vlr(parsed.entries));
    if (!again.ok() || !(again.entries == parsed.entries)) vortan::fuzz::broken("written entries read back differently");
    return 0;
}
