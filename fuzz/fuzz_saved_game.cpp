// Feeds arbitrary saved games to the restore routine on the showcase
// adventure. The input is the plain text of a saved game (scrambled here, as
// files are), so the fuzzer mutates what the reader parses; the raw bytes are
// tried too. A refused file must leave the game exactly as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_common.h"
#include "model/saved_game.h"
#include "model/scrambler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vortan::Adventure& original = vortan::fuzz::showcase_in_play();
    const std::string plain(reinterpret_cast<const char*>(data), size);
    for (const std::string& bytes : {vortan::scrambled(plain), plain}) {
        vortan::Adventure adv = original;
        const vortan::RestoreResult result = vortan::restore_game_from_bytes("fuzz.tas", bytes, adv);
        if (!result.ok() && !(adv == original)) vortan::fuzz::broken("a refused saved game changed the game");
        if (result.ok()) {
            // What was restored can be saved again.
            try {
                (void)vortan::saved_game_text(adv, result.seconds_played);
            } catch (const std::exception&) {
                vortan::fuzz::broken("a restored game cannot be saved again");
            }
        }
    }
    return 0;
}
