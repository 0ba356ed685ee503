// Careful removal of single files: only the entry itself (a symbolic link is
// removed as a link, its target is never touched), only plain files and
// links (never a folder), and never a file that its owner write-protected.
#pragma once

#include <QString>
#include <QStringList>

namespace vortan::uninstall {

enum class RemoveOutcome {
    Absent,          // nothing of that name: not an error
    Removed,
    NotAFile,        // a folder or special file of that name: left alone
    WriteProtected,  // left in place on purpose
    Failed,          // the system refused
};

struct RemoveResult {
    RemoveOutcome outcome = RemoveOutcome::Absent;
    QString reason;  // why it was not removed, for the failure list
    bool failed() const {
        return outcome == RemoveOutcome::WriteProtected || outcome == RemoveOutcome::Failed;
    }
};

// Removes the file or symbolic link `path` (which must be absolute).
RemoveResult remove_file_entry(const QString& path);

// True when `path` is a plain file with no write permission for anyone.
// Decided by the permission bits, so the answer is the same for every user.
bool is_write_protected(const QString& path);

// True when something (even a dangling link) exists at `path`.
bool entry_exists(const QString& path);

// Removes every id in `desktop_ids` from the handler lists of a
// mimeapps.list file, dropping keys whose list becomes empty. Other lines
// are kept byte for byte; the file is replaced atomically and only when it
// changes. A linked mimeapps.list is left alone.
RemoveResult remove_handlers_from_mimeapps(const QString& path, const QStringList& desktop_ids);

}  // namespace vortan::uninstall
