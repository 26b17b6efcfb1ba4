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
  NoRecodificat,  // the file could not be rewritten; it is as it was
};

// For a ".pla" file without the mark: copy it to `path` + ".bak" (replacing an older copy),
// then rewrite it as UTF-8 with the mark. Bytes that are valid UTF-8 are taken as UTF-8,
// anything else as Windows-1252; both ways lose nothing. A failed copy is not reported.
Resultat RecodificarSiCal(const QString &path);

}  // namespace BoardRecoding
