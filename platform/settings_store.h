// The per-user settings store: QSettings with the identity and sections of
// platform/settings_names.h. Values are kept as text the
// way the programs have always written them: booleans "True"/"False",
// numbers and colours as decimal text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/settings_names.h"

class QSettings;

namespace vortan::platform {

// A stored colour is red + 256 × green + 65536 × blue; the programs use 0xRRGGBB.
std::uint32_t stored_to_rgb(long long stored);
long long rgb_to_stored(std::uint32_t rgb);

// Where the store keeps its values (a file on this platform).
std::string settings_location();

class SettingsSection {
public:
    explicit SettingsSection(const char* section);
    ~SettingsSection();
    SettingsSection(const SettingsSection&) = delete;
    SettingsSection& operator=(const SettingsSection&) = delete;

    // Each read gives `fallback` when the key is missing or its text cannot be read.
    bool read_bool(const char* key, bool fallback) const;
    long long read_number(const char* key, long long fallback) const;
    std::uint32_t read_colour(const char* key, std::uint32_t fallback_rgb) const;
    std::string read_text(const char* key, const std::string& fallback) const;

    void write_bool(const char* key, bool value);
    void write_number(const char* key, long long value);
    void write_colour(const char* key, std::uint32_t rgb);
    void write_text(const char* key, const std::string& value);

    // Writes what is pending; false when the store could not be written.
    bool sync();

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace vortan::platform
