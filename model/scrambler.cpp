#include "model/scrambler.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vortan {

void scramble_in_place(std::string& bytes) {
    KeyStream keys;
    for (char& c : bytes) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ keys.next());
}

std::string scrambled(std::string_view bytes) {
    std::string copy(bytes);
    scramble_in_place(copy);
    return copy;
}

std::string dencode_file(const std::string& filename, std::optional<Notice>* notice) {
    namespace fs = std::filesystem;
    auto fail = [&](Notice n) {
        if (notice) *notice = std::move(n);
        return std::string();
    };
    std::string target = filename + ".txt";
    std::error_code ec;
    while (fs::exists(target, ec) && target.size() < 256) target += ".txt";
    if (target.size() >= 256)
        return fail({Icon::kWarning, "", std::string("Dencode name error.  Please contact ") +
                                             kSupportAddress +
                                             " with details of what you were doing."});

    std::ifstream in(filename, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        return fail({Icon::kWarning, "", "Cannot read " + filename + "."});
    if (!in.is_open()) return fail({Icon::kWarning, "", "Cannot read " + filename + "."});
    scramble_in_place(bytes);

    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        fs::remove(target, ec);
        return fail({Icon::kWarning, "", "Cannot write " + target + "."});
    }
    return target;
}

}  // namespace vortan
