/*
 * Removes single files and edits mimeapps.list handler lists, judging each path by lstat, so a
 * symbolic link is seen as itself and never followed. Both removers return a RemoveResult whose
 * outcome separates nothing there, the wrong kind of entry, write protection and a refusal by the
 * system. Write protection comes from the permission bits alone. The mimeapps edit is written
 * through QSaveFile and then given the old file's mode again.
 */
#include "uninstall/file_removal.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vortan::uninstall {
namespace {

bool lstat_path(const QString& path, struct stat& info) {
    const QByteArray native = QFile::encodeName(path);
    return ::lstat(native.constData(), &info) == 0;
}

QString system_error(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// A plain file counts as write-protected only when all three write bits are off: mode 0444 is
// protected, 0644 is not.
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

}  // namespace

bool entry_exists(const QString& path) {
    struct stat info {};
    // An empty path is absent without a system call; lstat succeeds on a dangling link, so such a
    // link counts as existing.
    return !path.isEmpty() && lstat_path(path, info);
}

bool is_write_protected(const QString& path) {
    struct stat info {};
    return lstat_path(path, info) && S_ISREG(info.st_mode) && (info.st_mode & kAnyWrite) == 0;
}

RemoveResult remove_file_entry(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || !lstat_path(path, info)) return {RemoveOutcome::Absent, {}};
    // Folders, devices, sockets and pipes are reported and left alone.
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
        return {RemoveOutcome::NotAFile, QStringLiteral("not a file")};
    // Only plain files are checked for protection; a link is removed whatever its own mode bits
    // say.
    if (S_ISREG(info.st_mode) && (info.st_mode & kAnyWrite) == 0)
        return {RemoveOutcome::WriteProtected, QStringLiteral("read-only")};
    const QByteArray native = QFile::encodeName(path);
    // unlink removes the entry itself, so for a link the target stays; the errno text becomes the
    // reason shown to the user.
    if (::unlink(native.constData()) != 0) return {RemoveOutcome::Failed, system_error(errno)};
    return {RemoveOutcome::Removed, {}};
}

RemoveResult remove_handlers_from_mimeapps(const QString& path, const QStringList& desktop_ids) {
    struct stat info {};
    if (!lstat_path(path, info)) return {RemoveOutcome::Absent, {}};
    // Because lstat does not follow links, a linked mimeapps.list lands here as NotAFile.
    if (!S_ISREG(info.st_mode)) return {RemoveOutcome::NotAFile, QStringLiteral("not a plain file")};

    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return {RemoveOutcome::Failed, in.errorString()};
    const QByteArray original = in.readAll();
    in.close();

    QList<QByteArray> ids;
    for (const QString& id : desktop_ids) ids.append(id.toUtf8());

    QByteArray result;
    bool changed = false;
    // A file ending in a newline splits into one more, empty piece. `last` marks it so no newline
    // is added after it: "a\nb\n" gives "a", "b", "" and is rebuilt as "a\nb\n".
    const QList<QByteArray> lines = original.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray& line = lines[n];
        const bool last = n + 1 == lines.size();
        // The carriage return is taken off before parsing so the last id does not end in '\r'; it
        // is put back on rewritten lines.
        const QByteArray body = line.endsWith('\r') ? line.chopped(1) : line;
        const qsizetype eq = body.indexOf('=');
        const QByteArray trimmed = body.trimmed();
        bool keep_line = true;
        QByteArray new_line = line;
        // Only lines with a non-empty key before '=' are looked at; comments, section headers and
        // lines starting with '=' pass through unchanged.
        if (eq > 0 && !trimmed.startsWith('#') && !trimmed.startsWith('[')) {
            QList<QByteArray> kept;
            bool dropped_any = false;
            // Example: with b.desktop among the ids, "k=a.desktop; b.desktop;;" becomes
            // "k=a.desktop;". Empty entries and spaces are dropped only on lines that lose an id;
            // other lines keep their bytes.
            for (const QByteArray& entry : body.mid(eq + 1).split(';')) {
                const QByteArray name = entry.trimmed();
                if (name.isEmpty()) continue;
                if (ids.contains(name)) {
                    dropped_any = true;
                    continue;
                }
                kept.append(name);
            }
            if (dropped_any) {
                changed = true;
                if (kept.isEmpty()) {
                    // A key left with no handlers is dropped together with its newline.
                    keep_line = false;
                } else {
                    new_line = body.left(eq + 1) + kept.join(';') + ';';
                    if (line.endsWith('\r')) new_line += '\r';
                }
            }
        }
        if (keep_line) {
            result += new_line;
            if (!last) result += '\n';
        }
    }
    // Protection is checked only after the scan, so a read-only file that needs no change still
    // reports Absent.
    if (!changed) return {RemoveOutcome::Absent, {}};
    if ((info.st_mode & kAnyWrite) == 0) return {RemoveOutcome::WriteProtected, QStringLiteral("read-only")};

    // QSaveFile writes a temporary file and renames it on commit, so a failed write leaves the old
    // file in place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return {RemoveOutcome::Failed, out.errorString()};
    out.write(result);
    if (!out.commit()) return {RemoveOutcome::Failed, out.errorString()};
    // The replacement is a new file: give it the permissions of the old one.
    ::chmod(QFile::encodeName(path).constData(), info.st_mode & 07777);
    return {RemoveOutcome::Removed, {}};
}

}  // namespace vortan::uninstall
