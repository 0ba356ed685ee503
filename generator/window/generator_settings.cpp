/*
 * Loads and saves the generator's settings. Window and list geometry, toolbar, spell check,
 * dictionary and backups live in the generator section; location, tutorial, game path and master
 * password live in the shared section. write_generator_settings writes only the generator section,
 * and the check, tutorial and game path settings each have their own writer that syncs at once.
 */
#include "generator/window/generator_settings.h"

#include <algorithm>

#include "generator/spelling_files.h"
#include "platform/settings_store.h"

namespace vortan::generator {

using platform::SettingsSection;

namespace {

// Builds numbered keys; for example, key("Subw", 3) gives "Subw3".
std::string key(const char* family, int n) { return family + std::to_string(n); }

int read_twips(const SettingsSection& s, const std::string& name, int fallback) {
    // The stored number is clamped to ±1,000,000 before narrowing to int, so a value such as
    // 5,000,000,000 reads as 1,000,000 instead of overflowing.
    return static_cast<int>(std::clamp<long long>(s.read_number(name.c_str(), fallback), -1000000, 1000000));
}

}  // namespace

GeneratorSettings read_generator_settings(const std::string& program_folder) {
    GeneratorSettings g;
    SettingsSection s(platform::kGeneratorSection);
    g.check_associations = s.read_bool("Check", true);
    g.window_height = read_twips(s, "Window Height", g.window_height);
    g.window_width = read_twips(s, "Window Width", g.window_width);
    // List window n reads the keys ending in n, for n from 0 to kListWindowCount - 1, each
    // defaulting to the geometry already in the struct.
    for (int n = 0; n < kListWindowCount; ++n) {
        ListGeometry& l = g.lists[static_cast<size_t>(n)];
        l.top = read_twips(s, key("Suby", n), l.top);
        l.left = read_twips(s, key("Subx", n), l.left);
        l.height = read_twips(s, key("Subh", n), l.height);
        l.width = read_twips(s, key("Subw", n), l.width);
    }
    g.toolbar = s.read_bool("Toolbar", true);
    // Only a stored 1 turns spell checking on, so any other number or a missing key leaves it off;
    // a missing Backups key, by contrast, reads as on.
    g.spellcheck = s.read_number("Spellcheck", 0) == 1;
    g.dictionary = s.read_text("Dictionary", spelling::kDefaultDictionary);
    g.backups = s.read_number("Backups", 1) == 1;

    SettingsSection shared(platform::kSharedSection);
    g.location = shared.read_text(platform::kLocationKey, program_folder);
    g.tutorial = shared.read_text("Tutorial", kDefaultTutorial);
    g.game_path = shared.read_text(platform::kGamePathKey, program_folder);
    g.master_password = shared.read_text(platform::kMasterPasswordKey, "");
    return g;
}

bool write_generator_settings(const GeneratorSettings& g) {
    SettingsSection s(platform::kGeneratorSection);
    s.write_number("Window Height", g.window_height);
    s.write_number("Window Width", g.window_width);
    for (int n = 0; n < kListWindowCount; ++n) {
        const ListGeometry& l = g.lists[static_cast<size_t>(n)];
        s.write_number(key("Suby", n).c_str(), l.top);
        s.write_number(key("Subx", n).c_str(), l.left);
        s.write_number(key("Subh", n).c_str(), l.height);
        s.write_number(key("Subw", n).c_str(), l.width);
    }
    s.write_bool("Toolbar", g.toolbar);
    s.write_number("Spellcheck", g.spellcheck ? 1 : 0);
    s.write_text("Dictionary", g.dictionary);
    s.write_number("Backups", g.backups ? 1 : 0);
    // The result is whatever sync() reports; the shared-section settings are not written here.
    return s.sync();
}

void write_check_setting(bool check) {
    SettingsSection s(platform::kGeneratorSection);
    s.write_bool("Check", check);
    // The single-setting writers ignore the result of sync().
    s.sync();
}

void write_tutorial_setting(const std::string& location) {
    SettingsSection s(platform::kSharedSection);
    s.write_text("Tutorial", location);
    s.sync();
}

void write_game_path_setting(const std::string& path) {
    SettingsSection s(platform::kSharedSection);
    s.write_text(platform::kGamePathKey, path);
    s.sync();
}

}  // namespace vortan::generator
