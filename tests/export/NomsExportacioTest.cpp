// File, page and sound names of the exports, and the escaping of board texts.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "export/NomsExportacio.h"

using namespace NomsExportacio;

namespace {

// One table row: an input name and the exact name the function under test must return, both as
// UTF-16 literals so accented letters reach QString unchanged.
struct Cas {
  const char16_t *in;
  const char16_t *out;
};

// The expected names show NomCopiat keeping letter case and extension, mapping accented letters to
// plain ones (Ç to S, Ñ to N) and dropping ¡ ! and ?, while â in "pâte" passes through as it is.
TEST(NomsExportacio, CopiesKeepCaseAndLoseAccentsAndMarks) {
  const Cas casos[] = {
      {u"Música.pla", u"Musica.pla"},   {u"Cançó.wav", u"Canso.wav"}, {u"¡Hola!.png", u"Hola.png"},
      {u"ÀÉÏÓÚÑÇ.jpg", u"AEIOUNS.jpg"}, {u"pâte.png", u"pâte.png"},   {u"Què?.mp3", u"Que.mp3"},
  };
  for (const Cas &c : casos)
    EXPECT_EQ(NomCopiat(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}

// NomImatgeConvertida replaces the extension, in any case, with .jpg after the same folding
// (Cançó.BMP gives Canso.jpg). NomJava instead lower-cases the whole name and folds accents but
// keeps spaces and punctuation, so ÇÀ! becomes sa!.
TEST(NomsExportacio, ConvertedPicturesAndJavaFolding) {
  EXPECT_EQ(NomImatgeConvertida(QStringLiteral("Cançó.BMP")), QStringLiteral("Canso.jpg"));
  EXPECT_EQ(NomImatgeConvertida(QStringLiteral("Casa.ico")), QStringLiteral("Casa.jpg"));
  const Cas java[] = {
      {u"Foto Nen.BMP", u"foto nen.bmp"},
      {u"¿Què?.wav", u"¿que?.wav"},  // the Java edition keeps the marks
      {u"Música.PLA", u"musica.pla"},
      {u"ÇÀ!", u"sa!"},
  };
  for (const Cas &c : java) EXPECT_EQ(NomJava(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}

// NomPagina only lower-cases and swaps the extension for .htm. NomSoWeb folds, lower-cases and
// strips spaces, line breaks, apostrophes, question marks and angle brackets; only the whole name
// "con", in any case, turns into "kon", while "Conill" is just lower-cased.
TEST(NomsExportacio, PagesAndSounds) {
  EXPECT_EQ(NomPagina(QStringLiteral("Menjar.PLA")), QStringLiteral("menjar.htm"));
  EXPECT_EQ(NomPagina(QStringLiteral("index.pla")), QStringLiteral("index.htm"));
  EXPECT_EQ(NomPagina(QStringLiteral("Música.pla")), QStringLiteral("música.htm"));  // no folding
  const Cas sons[] = {
      {u"Què?", u"que"},
      {u"Con", u"kon"},
      {u"CON", u"kon"},
      {u"Bon\r\nDia", u"bondia"},
      {u"Bon Dia.wav", u"bondia.wav"},
      {u"l'aigua", u"laigua"},
      {u"<script>", u"script"},
      {u"Conill", u"conill"},
  };
  for (const Cas &c : sons)
    EXPECT_EQ(NomSoWeb(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}

// The suffix is appended to the last folder name, and a trailing slash is ignored; the root gives
// the bare suffix and an empty path gives an empty result.
TEST(NomsExportacio, TargetFolders) {
  EXPECT_EQ(CarpetaDesti(QStringLiteral("/plafons/Casa"), QStringLiteral(" to WEB")),
            QStringLiteral("Casa to WEB"));
  EXPECT_EQ(CarpetaDesti(QStringLiteral("/plafons/Casa/"), QStringLiteral(" to Android")),
            QStringLiteral("Casa to Android"));
  EXPECT_EQ(CarpetaDesti(QStringLiteral("/"), QStringLiteral(" to JAVA")),
            QStringLiteral(" to JAVA"));
  EXPECT_EQ(CarpetaDesti(QString(), QStringLiteral(" to Mac")), QString());
}

// Only the last component is kept, whether it is split by / or by \, and a last component of ".."
// yields an empty name, so no board name leads outside the export folder.
TEST(NomsExportacio, NamesFromBoardsStayInsideTheExport) {
  const Cas casos[] = {
      {u"../../etc/x.pla", u"x.pla"},
      {u"..\\..\\x.pla", u"x.pla"},
      {u"C:\\Plafons\\Casa\\menjar.pla", u"menjar.pla"},
      {u"/etc/passwd", u"passwd"},
      {u"..", u""},
      {u"sub/..", u""},
  };
  for (const Cas &c : casos)
    EXPECT_EQ(NomDinsCarpeta(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
        << QString::fromUtf16(c.in);

  // No scheme, no absolute path, no parent folder can come out of a relative URL.
  for (const char *hostil : {"javascript:alert(1).htm", "//evil.example/x.htm", "../x.htm",
                             "data:text/html,<b>.htm", "a b\".htm"}) {
    // Whatever UrlRelativa does with these inputs, its result must hold no colon, double quote or
    // '<' and must not begin with a slash; the plain case afterwards shows a space written as %20.
    const QString url = UrlRelativa(QString::fromLatin1(hostil));
    EXPECT_FALSE(url.contains(u':')) << hostil;
    EXPECT_FALSE(url.startsWith(u'/')) << hostil;
    EXPECT_FALSE(url.contains(u'"')) << hostil;
    EXPECT_FALSE(url.contains(u'<')) << hostil;
  }
  EXPECT_EQ(UrlRelativa(QStringLiteral("mi casa.htm")), QStringLiteral("mi%20casa.htm"));
}

// EscaparHtml turns < > " and & into entities and a carriage return into <BR>; in
// EscaparJsEnAtribut each single quote becomes a backslash followed by &#39;.
TEST(NomsExportacio, HtmlEscaping) {
  EXPECT_EQ(EscaparHtml(QStringLiteral("<script>alert(1)</script>")),
            QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;"));
  EXPECT_EQ(EscaparHtml(QStringLiteral("\"><img src=x onerror=alert(1)>")),
            QStringLiteral("&quot;&gt;&lt;img src=x onerror=alert(1)&gt;"));
  EXPECT_EQ(EscaparHtml(QStringLiteral("Pa & formatge")), QStringLiteral("Pa &amp; formatge"));
  EXPECT_EQ(EscaparHtml(QStringLiteral("Com em\rsento")), QStringLiteral("Com em<BR>sento"));
  EXPECT_EQ(EscaparJsEnAtribut(QStringLiteral("x');alert('1")),
            QStringLiteral("x\\&#39;);alert(\\&#39;1"));
}

}  // namespace
