/*
 * Text and file helpers. ASCII-only upper-casing underlies the token and extension tests.
 * SubstituirTot's repeat-until-gone replacement underlies accent folding, which NomSimple reduces
 * further to an export name. The file helpers first pass the path through RegularFile::check or
 * RegularFile::read, and RecodificarAUtf8 decodes with TextEncoding and writes through
 * AtomicWrite::replaceFile.
 */
#include "base/Tools.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "base/AtomicWrite.h"
#include "base/RegularFile.h"
#include "base/TextEncoding.h"

namespace Tools {

QString MajusculesAscii(const QString &text) {
  QString out = text;
  for (QChar &ch : out) {
    const char16_t u = ch.unicode();
    // Only a..z move, by 32, to A..Z; "é" stays as it is, so comparisons built on this ignore
    // ASCII case only.
    if (u >= u'a' && u <= u'z') ch = QChar(u - 32);
  }
  return out;
}

bool ConteToken(const QString &token, const QString &text) {
  return MajusculesAscii(text).contains(MajusculesAscii(token));
}

QString ExtensioDe(const QString &path) {
  // The last dot anywhere counts: "a.b.pla" gives "pla", and "noext" gives an empty string.
  const qsizetype dot = path.lastIndexOf(u'.');
  return dot < 0 ? QString() : path.mid(dot + 1);
}

bool EsFitxerPla(const QString &path) {
  return MajusculesAscii(ExtensioDe(path)) == u"PLA";
}

QString SubstituirTot(const QString &text, const QString &what, const QString &with) {
  if (what.isEmpty()) return text;
  QString out = text;
  // Repeating would never end here, so QString::replace makes one left-to-right pass over
  // non-overlapping matches.
  if (with.contains(what)) return out.replace(what, with);
  // Searching from the start after every replacement: a replacement can join two halves
  // into a new occurrence ("aab" with "ab" -> "b" gives "b", not "ab").
  qsizetype at = out.indexOf(what);
  while (at >= 0) {
    out.replace(at, what.size(), with);
    // The search restarts at the earliest place where a match overlapping the inserted text could
    // begin. With "aab", "ab" and "b", the match at 1 gives "ab". The search then restarts at
    // max(0, 1 - 2 + 1) = 0, finds "ab" again and leaves "b".
    at = out.indexOf(what, qMax<qsizetype>(0, at - what.size() + 1));
  }
  return out;
}

QString TreureEspais(const QString &text) {
  QString out = text;
  out.remove(u' ');
  return out;
}

QString SaltsAEspais(const QString &text) {
  QString out = text;
  return out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

QString TreureFinsA(const QString &text) {
  const qsizetype gt = text.lastIndexOf(u'>');
  return gt < 0 ? text : text.mid(gt + 1);
}

QString TokenDe(const QString &text) {
  const qsizetype lt = text.indexOf(u'<');
  const qsizetype gt = text.indexOf(u'>');
  if (lt < 0 || gt < 0 || lt > gt) return {};
  return text.mid(lt, gt - lt + 1);
}

bool EsVocal(QChar letter) {
  static const QString vowels = QStringLiteral("aeiouAEIOU");
  return vowels.contains(letter);
}

QChar ComposarAccent(QChar accent, QChar vowel) {
  static const QString plain = QStringLiteral("aeiouAEIOU");
  struct Row {
    char16_t accent;
    const char16_t *letters;
  };
  static const Row rows[] = {
      {u'\u00B4', u"áéíóúÁÉÍÓÚ"},
      {u'`', u"àèìòùÀÈÌÒÙ"},
      {u'\u00A8', u"äëïöüÄËÏÖÜ"},
      {u'^', u"âêîôûÂÊÎÔÛ"},
  };
  // The position in "aeiouAEIOU" indexes each row's letters, which keep the same order: '^' with
  // 'E' (index 5) gives 'Ê'.
  const qsizetype at = plain.indexOf(vowel);
  if (at < 0) return vowel;
  for (const Row &row : rows) {
    if (row.accent == accent.unicode()) return QChar(row.letters[at]);
  }
  return vowel;
}

QString TreureAccents(const QString &text) {
  static const std::pair<const char16_t *, const char16_t *> folds[] = {
      {u"à", u"a"}, {u"á", u"a"}, {u"è", u"e"}, {u"é", u"e"}, {u"ì", u"i"}, {u"í", u"i"},
      {u"ï", u"i"}, {u"ò", u"o"}, {u"ó", u"o"}, {u"ù", u"u"}, {u"ú", u"u"}, {u"ü", u"u"},
      {u"ç", u"s"}, {u"ñ", u"n"}, {u"À", u"A"}, {u"Á", u"A"}, {u"È", u"E"}, {u"É", u"E"},
      {u"Ì", u"I"}, {u"Í", u"I"}, {u"Ï", u"I"}, {u"Ò", u"O"}, {u"Ó", u"O"}, {u"Ù", u"U"},
      {u"Ú", u"U"}, {u"Ü", u"U"}, {u"Ç", u"S"}, {u"Ñ", u"N"}, {u"¡", u""},  {u"!", u""},
      {u"?", u""},  {u"¿", u""},
  };
  QString out = text;
  // Each pair goes through SubstituirTot in table order. An empty target deletes, so "¡Hola!"
  // becomes "Hola".
  for (const auto &[from, to] : folds)
    out = SubstituirTot(out, QString::fromUtf16(from), QString::fromUtf16(to));
  return out;
}

QString NomSimple(const QString &text) {
  const QString folded = TreureAccents(text);
  QString out;
  out.reserve(folded.size());
  for (QChar ch : folded) {
    char16_t u = ch.unicode();
    if (u >= u'A' && u <= u'Z') u += 32;
    // "Ça va!" folds to "Sa va", lower-cases to "sa va" and loses the blank, giving "sava".
    if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'.') out.append(QChar(u));
  }
  return out;
}

void EsperarMs(int ms) {
  if (ms <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  // The nested loop dispatches other events, so slots and timers elsewhere can run before this
  // returns.
  loop.exec();
}

bool TeMarcaUtf8(const QString &path) {
  // The check comes first, so a FIFO or device is never opened. A file shorter than three bytes
  // reads short and has no mark.
  if (RegularFile::check(path) != RegularFile::Estat::Ok) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  return TextEncoding::hasUtf8Bom(file.read(3));
}

bool RecodificarAUtf8(const QString &path) {
  // A link is not rewritten: the file it points to may lie outside the board's folder.
  if (QFileInfo(path).isSymLink()) return false;
  const RegularFile::Lectura in = RegularFile::read(path);
  if (!in.ok()) return false;
  // decodeUtf8 drops an existing mark, so the written file carries exactly one.
  const QString text = TextEncoding::decodeUtf8OrWindows1252(in.bytes);
  return AtomicWrite::replaceFile(path, QByteArray("\xEF\xBB\xBF") + text.toUtf8());
}

}  // namespace Tools
