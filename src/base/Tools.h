#pragma once

#include <QString>

// Shared text and file operations with exact contracts that several subsystems rely on.
// Letter case here means ASCII letter case unless a function says otherwise.
namespace Tools {

QString MajusculesAscii(const QString &text);
// A special-function token is found in a cell when it occurs in it, ASCII case ignored.
bool ConteToken(const QString &token, const QString &text);
// The text after the last "." (empty when there is none).
QString ExtensioDe(const QString &path);
bool EsFitxerPla(const QString &path);
// Replaces until no occurrence is left, searching again from the start after each
// replacement. An empty `what`, or a `with` that contains `what`, would never end, so both
// return the text after a single pass instead.
QString SubstituirTot(const QString &text, const QString &what, const QString &with);
QString TreureEspais(const QString &text);
// Each CR LF pair becomes one blank; a lone CR stays.
QString SaltsAEspais(const QString &text);
// Drops everything up to and including the last ">".
QString TreureFinsA(const QString &text);
// From the first "<" to the first ">" inclusive when the "<" comes first, else empty.
QString TokenDe(const QString &text);
bool EsVocal(QChar letter);
// The vowel with the dead-key accent applied; any other accent leaves it unchanged.
QChar ComposarAccent(QChar accent, QChar vowel);
QString TreureAccents(const QString &text);
// Folded, lower-cased, and reduced to a..z, 0..9 and "." : a safe export file name.
QString NomSimple(const QString &text);

// Returns after `ms` milliseconds; timers, painting and input keep being processed.
void EsperarMs(int ms);

// The file's first three bytes are EF BB BF.
bool TeMarcaUtf8(const QString &path);
// Rewrites the file as UTF-8 with the mark: text with a byte-order mark is taken by its mark
// (UTF-8, or UTF-16 in either order), text that is valid UTF-8 as UTF-8, anything else as
// Windows-1252. The file is replaced atomically. False, changing nothing, when the file could
// not be read or written, is not a regular file of at most 64 MB, or is a symbolic link.
bool RecodificarAUtf8(const QString &path);

}  // namespace Tools
