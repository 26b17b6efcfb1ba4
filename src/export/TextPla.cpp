#include "export/TextPla.h"

#include <QFile>
#include <QRegularExpression>

#include "base/AtomicWrite.h"
#include "base/TextEncoding.h"

bool TextPla::llegir(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return false;
  QString text;
  if (TextEncoding::hasUtf8Bom(bytes)) {
    codificacio = Codificacio::Utf8AmbMarca;
    text = TextEncoding::decodeUtf8(bytes);
  } else if (TextEncoding::isValidUtf8(bytes)) {
    codificacio = Codificacio::Utf8;
    text = TextEncoding::decodeUtf8(bytes);
  } else {
    codificacio = Codificacio::Windows1252;
    text = TextEncoding::fromWindows1252(bytes);
  }
  linies = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  // A final line break does not start another line.
  if (!linies.isEmpty() && linies.last().isEmpty()) linies.removeLast();
  return true;
}

bool TextPla::desar(const QString &path) const {
  const QString text = linies.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  QByteArray bytes;
  switch (codificacio) {
    case Codificacio::Utf8AmbMarca:
      bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
      break;
    case Codificacio::Utf8:
      bytes = text.toUtf8();
      break;
    case Codificacio::Windows1252:
      bytes = TextEncoding::toWindows1252(text);
      break;
  }
  return AtomicWrite::replaceFile(path, bytes);
}
