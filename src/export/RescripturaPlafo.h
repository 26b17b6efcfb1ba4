#pragma once

#include <QStringList>

struct TPlafo;

// How each export rewrites a board's text so that the other editions find its files.
namespace RescripturaPlafo {

// Icons, bitmaps and metafiles become ".jpg"; the file names of pictures, links and sound
// files lose their accents.
void PerWeb(QStringList &linies);
// Extensions in lower case (icons and metafiles become ".jpg"), names folded. The pictures
// converted from icons and metafiles are written in lower case, so their names are too.
void PerAndroid(QStringList &linies);
// Only the names folded.
void PerMac(QStringList &linies);
// Accent-free keys and tokens, ".jpg" for every converted picture, legacy "PICTURE" and
// "LINK" values folded and lower-cased.
void PerJava(QStringList &linies);

// The board in the legacy line format (2013 layout), which is what the Java edition reads.
// Values cannot hold double quotes in that format: they become single quotes; a caption's
// line breaks become blanks. A cell's special function is written at the start of its text to
// read, as the legacy reader expects it.
QStringList LiniesFormatVell(const TPlafo &plafo);

}  // namespace RescripturaPlafo
