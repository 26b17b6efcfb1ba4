#pragma once

#include <QByteArray>
#include <QString>

// Replacing a file so that it is never left half-written.
namespace AtomicWrite {

// Writes `bytes` to a temporary file in the same folder and renames it over `path`. When any
// byte cannot be written (a read-only folder, a full disk) the old file stays as it was, no
// temporary file is left behind, and the result is false.
bool replaceFile(const QString &path, const QByteArray &bytes);

}  // namespace AtomicWrite
