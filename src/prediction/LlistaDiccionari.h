#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The dictionary editor's commands on a list of lines, without a window; the sort is also the
// one "<AFEGIR AL DICCIONARI>" uses.
namespace LlistaDiccionari {

// A text's lines: CR LF, LF and a lone CR all end a line, and a break at the very end makes no
// empty last line.
QStringList Linies(const QString &text);

// A file's text as dictionaries are read: a UTF-8 or UTF-16 byte-order mark decides; without
// one, UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString Decodificar(const QByteArray &bytes);

// Alphabetical, ignoring letter case, by the locale's collation; lines that compare equal keep
// their order.
void Ordenar(QStringList &lines);

// "Treure redundàncies": a line that the next line begins with (exactly) is removed, so exact
// duplicates and beginnings of the following word go. The list is expected sorted.
void TreureRedundancies(QStringList &lines);

// The first line that begins with `root` (exactly), or -1.
int CercarArrel(const QStringList &lines, const QString &root);

void Majuscules(QStringList &lines);
void Minuscules(QStringList &lines);

// The name a dictionary is saved under: ".dic" is added when no "." stands among the last four
// characters.
QString NomAmbExtensio(const QString &path);

// The file's bytes: UTF-8 with a byte-order mark (so the Windows program reads it too), each
// line ended by CR LF. A line break inside a line would split an entry, so it becomes a blank.
QByteArray Bytes(const QStringList &lines);

// One atomic write of `Bytes(lines)`; false, with the old file whole, when it failed.
bool Desar(const QString &path, const QStringList &lines);

}  // namespace LlistaDiccionari
