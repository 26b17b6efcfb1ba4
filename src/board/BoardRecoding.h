#pragma once

#include <QString>

// Boards written on Windows in the ANSI code page (Windows-1252), or in UTF-8 without the
// byte-order mark, are brought to UTF-8 with the mark before they are read; their old bytes
// stay beside them in a copy named after the board with ".bak" appended.
namespace BoardRecoding {

enum class Resultat {
  NoEsPla,        // not a ".pla" file: never copied or rewritten
  JaTeMarca,      // begins with the mark already (or cannot be read): left as it is
  Recodificat,    // ".bak" written, the file rewritten as UTF-8 with the mark
  NoRecodificat,  // no ".bak" could be made, or the file could not be rewritten (read-only
                  // media, a link): it is as it was, and readers decode it in memory
};

// For a ".pla" file without the mark: copy it to `path` + ".bak" (replacing an older copy, or
// a link of that name, never writing through it), then rewrite it as UTF-8 with the mark.
// A UTF-16 file (either byte order) is taken by its mark; otherwise bytes that are valid UTF-8
// are taken as UTF-8, anything else as Windows-1252; every way loses nothing. When the copy
// cannot be made the file is not rewritten.
Resultat RecodificarSiCal(const QString &path);

}  // namespace BoardRecoding
