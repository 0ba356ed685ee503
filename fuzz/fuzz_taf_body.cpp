// Feeds arbitrary plain bodies to both adventure readers. The input is
// scrambled first, so the fuzzer mutates the text the readers parse rather
// than the scrambled bytes. Start from fuzz/corpus.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/scrambler.h"
#include "model/taf_file.h"
#include "model/taf_reader.h"

namespace {

class NoAnswers : public vortan::OpenPrompts {
public:
    std::optional<std::string> password() override { return std::string("guess"); }
    std::optional<std::string> input_version(const std::string&) override { return std::nullopt; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string plain(reinterpret_cast<const char*>(data), size);
    const std::string bytes = vortan::scrambled(plain);

    vortan::Adventure adv;
    vortan::load_for_play_from_bytes("fuzz.taf", bytes, adv, [] { return 0.5; });

    NoAnswers prompts;
    vortan::open_for_editing_from_bytes("fuzz.taf", bytes, prompts, "");
    vortan::open_for_editing_from_bytes("fuzz.taf", plain, prompts, "");
    return 0;
}
