#pragma once

#include <QString>
#include <QStringList>

struct TPlafo;

// What a cell's `Read` text becomes before it is spoken, played or sent on.
namespace TextsLectura {

// Drops the first "{", the first "}" after it, and everything between; nothing changes unless
// a "{" comes before a "}". The braced part is never spoken.
QString TreureClaus(const QString &read);

// The text names a sound file: its last four characters, upper-cased, are ".WAV" / ".MP3".
bool EsWav(const QString &text);
bool EsMp3(const QString &text);

// What is spoken or played for a cell: braces removed, then everything up to the last ">".
QString TextAParlar(const QString &read);

// The key a slot sends to the sentence-expansion program: the whole `Read`, except that when a
// "{" is followed by a "}", the first (p2 - p1 + 1) characters, p1 and p2 being their positions.
QString ClauExpansio(const QString &read);

// The speaking rule's preparation: every line break becomes one blank (CR LF as on Windows, LF
// as our text box gives it; a lone CR stays) and the text is lower-cased.
QString PreparaPerParlar(const QString &text);

// What choosing each visible cell of the board's grid would speak, as the speaking rule
// prepares it: sound files and empty texts left out, each text once.
QStringList LecturesDelPlafo(const TPlafo &plafo);

}  // namespace TextsLectura
