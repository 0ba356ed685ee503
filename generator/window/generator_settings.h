// The Generator's settings: the "Generator" section and what it reads from
// "Shared". Read once at start-up, written at quit ("Check", "Tutorial" and
// "Game Path" are written as soon as they change). Lengths are in twips,
// 15 to a pixel.
#pragma once

#include <array>
#include <string>

#include "platform/settings_names.h"

namespace vortan::generator {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kListWindowCount = 5;  // 0 Characters, 1 Rooms, 2 Objects, 3 Tasks, 4 Events

struct ListGeometry {
    int top = 0, left = 0, height = 4000, width = 2500;  // twips
};

struct GeneratorSettings {
    bool check_associations = true;  // "Check"
    int window_height = 7500;        // twips
    int window_width = 8700;
    std::array<ListGeometry, kListWindowCount> lists = default_lists();
    bool toolbar = true;
    bool spellcheck = false;
    std::string dictionary;  // the system's American English word list
    bool backups = true;

    std::string location;  // "Shared"/"Location": the Runner's folder
    std::string tutorial;
    std::string game_path;
    std::string master_password;

    static std::array<ListGeometry, kListWindowCount> default_lists() {
        std::array<ListGeometry, kListWindowCount> lists{};
        for (int n = 0; n < kListWindowCount; ++n) {
            const int k = n == 0 ? 5 : n;
            lists[static_cast<size_t>(n)] = ListGeometry{k * 300, k * 1000, 4000, 2500};
        }
        return lists;
    }
};

using platform::kDefaultTutorial;

GeneratorSettings read_generator_settings(const std::string& program_folder);
// Writes what the quit sequence writes; false when the store could not be written.
bool write_generator_settings(const GeneratorSettings& settings);
// The settings written as soon as they change.
void write_check_setting(bool check);
void write_tutorial_setting(const std::string& location);
void write_game_path_setting(const std::string& path);

}  // namespace vortan::generator
