#pragma once

#include <QByteArray>
#include <QString>

// Replacing a file so that it is never left half-written.
namespace AtomicWrite {

// Writes `bytes` to a temporary file in the same folder and renames it over `path`. When any
// byte cannot be written (a read-only folder, a full disk) the old file stays as it was, no
// temporary file is left behind, and the result is false.
// A file at `path` that is a symbolic link is written through to the link's target.
bool replaceFile(const QString &path, const QByteArray &bytes);

// As `replaceFile`, but a symbolic link at `path` is replaced by the new file instead of being
// followed: copies the program keeps for itself (backups) never land outside their folder.
bool replaceFileNoFollow(const QString &path, const QByteArray &bytes);

}  // namespace AtomicWrite
