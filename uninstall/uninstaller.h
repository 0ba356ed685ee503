// The removal logic of the uninstaller, usable without its window: the three
// removal routines (the Generator's, the Runner's and the shared items), each
// of which removes program files, file-type registrations and settings as
// the options ask, and carries on past any failure.
#pragma once

#include "uninstall/tool_runner.h"
#include "uninstall/uninstall_paths.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vortan::uninstall {

enum class Choice { Generator, Runner, Both };

struct Options {
    bool file_associations = true;
    bool program_settings = true;
    bool program_files = true;
};

// The texts of the confirmation question and of the result message.
QString confirmation_text(Choice choice);
QString result_text(Choice choice, bool partial);

class Uninstaller {
public:
    explicit Uninstaller(UninstallPaths paths, ToolRunner tools = ToolRunner::system());

    // Called at once when a file-type registration cannot be removed; gets
    // the registration's path.
    void set_registration_refused_handler(std::function<void(const QString& path)> handler) {
        on_registration_refused_ = std::move(handler);
    }

    // The routines of `choice` in order (Generator, Runner, shared), then the
    // desktop caches are brought up to date.
    void uninstall(Choice choice, const Options& options);

    // Set once anything could not be removed; stays set for the whole run.
    bool partial() const { return partial_; }
    // Set when a removal routine has run; cleared by "Cancel".
    bool removed() const { return removed_; }
    void clear_removed() { removed_ = false; }
    // One line per thing that could not be removed, for the result message.
    const QStringList& failures() const { return failures_; }
    const UninstallPaths& paths() const { return paths_; }

private:
    void remove_generator(const Options& options);
    void remove_runner(const Options& options);
    void remove_shared(const Options& options);
    // Runs the cache refreshers for the registration folders that changed.
    void refresh_desktop_caches();
    // The folder to remove program files from, or an empty string.
    QString find_program_folder();
    void remove_program_files(const char* const* names, std::size_t count);
    void remove_registration(const QString& path, bool* changed);
    void remove_mime_package(const char* package);
    void remove_desktop_entry(const char* desktop_id);
    void remove_settings_group(const char* group);
    void remove_settings_file();
    void fail(const QString& what, const QString& reason);

    UninstallPaths paths_;
    ToolRunner tools_;
    std::function<void(const QString&)> on_registration_refused_;
    bool partial_ = false;
    bool removed_ = false;
    bool mime_changed_ = false;
    bool desktop_changed_ = false;
    QString program_folder_;  // found once per uninstall, before anything goes
    QStringList failures_;
};

}  // namespace vortan::uninstall
