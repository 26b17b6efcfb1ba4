#pragma once

#include <QString>
#include <QStringList>

// File and page names of the exports, and the escaping of board texts written into pages.
namespace NomsExportacio {

// The folder an export writes into, inside `carpetaOrigen`: its own name followed by
// `sufix` (" to WEB", " to Android", " to JAVA", " to Mac"). A root folder has no own name,
// so the result is the suffix alone, leading blank included; empty when `carpetaOrigen` is.
QString CarpetaDesti(const QString &carpetaOrigen, const QString &sufix);

// A copied file keeps its name with accents folded.
QString NomCopiat(const QString &nom);
// A converted picture: folded, its last four characters replaced by ".jpg".
QString NomImatgeConvertida(const QString &nom);
// The Java edition's folding: the accent table of TreureAccents, keeping ¡ ! ? ¿, then
// lower case.
QString NomJava(const QString &nom);
// A board's page: the name in lower case, without its last four characters when it contains
// ".pla", followed by ".htm".
QString NomPagina(const QString &nomPla);
// The base name of a synthesized sound for a cell's text.
QString NomSoWeb(const QString &text);

// The last component of a board's file name, whichever separator it uses: boards name files
// in their own folder, and a name that climbs out of it ("..\..\x.pla") is cut to its last
// part, so that nothing the export writes or links to lies outside its folder.
QString NomDinsCarpeta(const QString &nom);

// A relative URL for a file of the export: its last component, percent-encoded, so that no
// board text can become a scheme ("javascript:"), an absolute path or a parent folder.
QString UrlRelativa(const QString &nom);

// Text for HTML element content: & < > escaped (quotes too, so it is also safe in
// attributes); a caption's carriage return becomes <BR>.
QString EscaparHtml(const QString &text);
// Text inside a single-quoted JavaScript string inside a double-quoted attribute.
QString EscaparJsEnAtribut(const QString &text);

}  // namespace NomsExportacio
