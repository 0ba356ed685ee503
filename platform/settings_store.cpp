/*
 * Reads and writes the programs' settings as text through QSettings. Each SettingsSection owns its
 * own QSettings, opened on the shared organisation and application names and entered into its
 * section's group, so every key it reads or writes is relative to that section. Colours pass
 * through rgb_to_stored and stored_to_rgb, which swap the red and blue bytes, and are kept as
 * decimal numbers.
 */
#include "platform/settings_store.h"

#include <QSettings>
#include <QString>

namespace vortan::platform {

// Keeps the low 24 bits and swaps the outer bytes: stored 255 (red alone) gives 0xFF0000, and
// 0x123456 gives 0x563412.
std::uint32_t stored_to_rgb(long long stored) {
    auto value = static_cast<std::uint32_t>(stored & 0xFFFFFF);
    return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
}

// The inverse of stored_to_rgb for 24-bit values; bits of rgb above the lowest 24 are dropped.
long long rgb_to_stored(std::uint32_t rgb) {
    return static_cast<long long>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

std::string settings_location() {
    const QSettings store(QString::fromLatin1(kSettingsOrganisation), QString::fromLatin1(kSettingsApplication));
    return store.fileName().toStdString();
}

SettingsSection::SettingsSection(const char* section)
    : settings_(std::make_unique<QSettings>(QString::fromLatin1(kSettingsOrganisation),
                                            QString::fromLatin1(kSettingsApplication))) {
    settings_->beginGroup(QString::fromLatin1(section));
}

SettingsSection::~SettingsSection() = default;

bool SettingsSection::read_bool(const char* key, bool fallback) const {
    QVariant value = settings_->value(QString::fromUtf8(key));
    if (!value.isValid()) return fallback;
    QString text = value.toString().trimmed();
    // Accepts "True" and "False" in any case, and "1", "-1" and "0", after trimming; anything
    // else, such as "yes", gives the fallback.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1") ||
        text == QLatin1String("-1"))
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
        return false;
    return fallback;
}

long long SettingsSection::read_number(const char* key, long long fallback) const {
    QVariant value = settings_->value(QString::fromUtf8(key));
    if (!value.isValid()) return fallback;
    bool ok = false;
    // The whole trimmed text must be a number: " 42 " gives 42, while "42px" gives the fallback.
    long long number = value.toString().trimmed().toLongLong(&ok);
    return ok ? number : fallback;
}

std::uint32_t SettingsSection::read_colour(const char* key, std::uint32_t fallback_rgb) const {
    // -1 marks a missing or unreadable number, since a stored colour is never negative; values
    // above 0xFFFFFF also give the fallback.
    long long stored = read_number(key, -1);
    if (stored < 0 || stored > 0xFFFFFF) return fallback_rgb;
    return stored_to_rgb(stored);
}

std::string SettingsSection::read_text(const char* key, const std::string& fallback) const {
    QVariant value = settings_->value(QString::fromUtf8(key));
    return value.isValid() ? value.toString().toStdString() : fallback;
}

void SettingsSection::write_bool(const char* key, bool value) {
    settings_->setValue(QString::fromUtf8(key), QLatin1String(value ? "True" : "False"));
}

void SettingsSection::write_number(const char* key, long long value) {
    settings_->setValue(QString::fromUtf8(key), QString::number(value));
}

void SettingsSection::write_colour(const char* key, std::uint32_t rgb) {
    write_number(key, rgb_to_stored(rgb));
}

void SettingsSection::write_text(const char* key, const std::string& value) {
    settings_->setValue(QString::fromUtf8(key), QString::fromStdString(value));
}

bool SettingsSection::sync() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace vortan::platform
