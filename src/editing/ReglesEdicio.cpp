/*
 * Implements the editor's naming rules on plain strings. Extensio and SenseExtensio work on fixed
 * character counts rather than on parsed paths. NomFitxerSegur reduces any text to a bare file
 * name fit for the board's folder. SoAparellat pairs a picture with a sound of the same stem in
 * the same folder.
 */
#include "editing/ReglesEdicio.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "base/Tools.h"
#include "board/FileNames.h"

namespace ReglesEdicio {

QString Extensio(const QString &text) {
  // Example: "foto.jpeg" gives "PEG", and "a.jpg" gives "JPG".
  return Tools::MajusculesAscii(text.right(3));
}

QString NomNu(const QString &path) {
  // lastIndexOf gives -1 when there is no separator, so the whole text is kept.
  const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return path.mid(slash + 1);
}

bool EsSo(const QString &text) {
  const QString ext = Extensio(text);
  return ext == u"WAV" || ext == u"MP3";
}

bool EsExtensioImatge(const QString &extensio) {
  static const QString kImatges[] = {QStringLiteral("BMP"), QStringLiteral("WMF"),
                                     QStringLiteral("JPG"), QStringLiteral("ICO"),
                                     QStringLiteral("PNG"), QStringLiteral("GIF")};
  for (const QString &e : kImatges)
    if (extensio == e) return true;
  return false;
}

QString AmbExtensioPla(const QString &link) {
  // Example: "menu" becomes "menu.pla", while "MENU.PLA" is kept as written.
  if (link.isEmpty() || Tools::MajusculesAscii(link.right(4)) == u".PLA") return link;
  return link + QStringLiteral(".pla");
}

bool EsVinculat(const QString &name) {
  return FileNames::hasFolder(name);
}

QString NomFitxerSegur(const QString &name) {
  QString out;
  out.reserve(name.size());
  for (QChar c : name) {
    if (c == u'/' || c == u'\\' || c == u':')
      out += u'_';
    else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
             c == QChar::ParagraphSeparator)
      continue;
    else
      out += c;
  }
  // ".." anywhere could climb out once joined with a folder on some other reader.
  while (out.contains(QStringLiteral(".."))) out.replace(QStringLiteral(".."), QStringLiteral("."));
  // Leading dots and blanks are dropped after the ".." pass. Example: "a/../b" becomes "a_.._b",
  // then "a_._b".
  qsizetype start = 0;
  while (start < out.size() && (out[start] == u'.' || out[start].isSpace())) ++start;
  out = out.mid(start).trimmed();
  // Windows keeps these names for devices, whatever the extension: a board carried there
  // could not hold the file.
  const qsizetype dot = out.indexOf(u'.');
  const QString stem = Tools::MajusculesAscii(out.left(dot < 0 ? out.size() : dot).trimmed());
  static const QRegularExpression kDispositiu(
      QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"));
  // Example: "con.txt" becomes "con_.txt", and "nul" becomes "nul_".
  if (kDispositiu.match(stem).hasMatch()) out.insert(dot < 0 ? out.size() : dot, u'_');
  // Cut on a character boundary so the name stays valid UTF-8.
  while (out.toUtf8().size() > kMaxBytes) {
    out.chop(1);
    // When chopping leaves a high surrogate at the end, that surrogate goes too, so no half of a
    // pair remains.
    if (!out.isEmpty() && out.back().isHighSurrogate()) out.chop(1);
  }
  // Chopping may expose a trailing blank, so the result is trimmed again.
  return out.trimmed();
}

QString SenseExtensio(const QString &name) {
  // Names of four characters or fewer give an empty string. Example: "gos.png" gives "gos".
  return name.left(std::max<qsizetype>(0, name.size() - 4));
}

QString SoAparellat(const QString &picturePath) {
  const QString base = SenseExtensio(picturePath);
  const QString folder = QFileInfo(picturePath).absolutePath();
  // ".wav" is tried before ".mp3". A resolved candidate must also be an existing regular file.
  for (const char *ext : {".wav", ".mp3"}) {
    const QString candidate = base + QLatin1String(ext);
    const QString found = FileNames::resolve(candidate, folder);
    if (!found.isEmpty() && QFileInfo(found).isFile()) return found;
  }
  return {};
}

}  // namespace ReglesEdicio
