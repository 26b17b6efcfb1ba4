#pragma once

#include <QString>

// File names written in boards made on Windows: "\" separates folders as well as "/", and a
// name may differ from the file on disk in letter case.
namespace FileNames {

// The name with every "\" turned into "/".
QString normalSeparators(const QString &name);

// Whether the name carries a folder ("dir/x.png", "C:\x.png", "/x.png").
bool hasFolder(const QString &name);

// The existing file a board's name refers to: relative names are taken in `folder`; a name
// that does not exist as written is looked up folder by folder ignoring letter case. A name
// with a Windows drive ("C:\...") is looked up by its part after the drive's last folder,
// that is by its bare file name in `folder`. Returns the path as written (joined with
// `folder`) when nothing matches, so callers can report the name they were given.
QString resolve(const QString &name, const QString &folder);

}  // namespace FileNames
