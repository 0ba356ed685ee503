// Helpers shared by the adventure file tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/adventure.h"
#include "model/line_io.h"
#include "model/scrambler.h"
#include "model/taf_body.h"
#include "model/taf_file.h"

namespace vortan::testing {

// The plain body of `adv`, as the writer produces it.
inline std::string plain_body(const Adventure& adv) {
    LineWriter out;
    write_body(out, adv);
    return out.bytes();
}

// The file as it lies on disk.
inline std::string file_bytes(const Adventure& adv) { return scrambled(plain_body(adv)); }

// Answers the open questions from scripted lists and counts them.
class ScriptedPrompts : public OpenPrompts {
public:
    std::vector<std::optional<std::string>> passwords;
    std::vector<std::optional<std::string>> versions;
    int password_questions = 0;
    int version_questions = 0;

    std::optional<std::string> password() override {
        return next(passwords, password_questions);
    }
    std::optional<std::string> input_version(const std::string&) override {
        return next(versions, version_questions);
    }

private:
    static std::optional<std::string> next(const std::vector<std::optional<std::string>>& list,
                                           int& asked) {
        const size_t i = static_cast<size_t>(asked++);
        return i < list.size() ? list[i] : std::nullopt;
    }
};

inline double fixed_random() { return 0.5; }

}  // namespace vortan::testing
