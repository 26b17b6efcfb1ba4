#include "board/FitxerIniPla.h"

#include <QFileInfo>

#include "base/AtomicWrite.h"
#include "base/RegularFile.h"
#include "base/TextEncoding.h"

bool FitxerIniPla::ObrirFitxerPla(const QString &path) {
  if (!ObrirFitxerPlaBuit(path)) return false;
  // A board that could not be re-encoded (read-only media, no room for its copy) is still read
  // as it is: by its byte-order mark, else as UTF-8 when valid, else as Windows-1252.
  const RegularFile::Lectura in = RegularFile::read(path);
  if (in.ok()) {
    const QString text = TextEncoding::decodeUtf8OrWindows1252(in.bytes);
    doc_ = IniDocument::parse(text);
    // Text without a single section is not an INI file (a legacy board is lines of its own):
    // a key written into it would replace the whole file with that key.
    noEsIni_ = doc_.sections().empty() && !text.trimmed().isEmpty();
  } else if (in.estat != RegularFile::Estat::Missing || QFileInfo(path).isSymLink())
    readError_ = true;
  return true;
}

bool FitxerIniPla::ObrirFitxerPlaBuit(const QString &path) {
  if (path.isEmpty() || open_) return false;
  path_ = path;
  open_ = true;
  readError_ = false;
  noEsIni_ = false;
  lastWriteOk_ = true;
  doc_.clear();
  return true;
}

void FitxerIniPla::TancarFitxerPla() {
  open_ = false;
  batchDepth_ = 0;
  dirty_ = false;
  doc_.clear();
  path_.clear();
}

QString FitxerIniPla::LlegirText(const QString &section, const QString &key,
                                 const QString &fallback) const {
  QString value = doc_.value(section, key, fallback);
  if (value.startsWith(u'"')) value.remove(0, 1);
  if (value.endsWith(u'"')) value.chop(1);
  return value;
}

bool FitxerIniPla::parseInteger(const QString &text, int *value) {
  QStringView s(text);
  bool negative = false;
  if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
    negative = s.front() == u'-';
    s = s.mid(1);
  }
  if (s.size() > 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X')) {
    // Hexadecimal is a 32-bit pattern: 0xFF000008 is the system colour -16777208.
    const QStringView digits = s.mid(2);
    if (digits.size() > 8) return false;
    bool ok = false;
    const quint32 bits = digits.toUInt(&ok, 16);
    if (!ok) return false;
    // Negated as a bit pattern too: "-0x80000000" must not overflow a signed negation.
    *value = static_cast<qint32>(negative ? 0u - bits : bits);
    return true;
  }
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  bool ok = false;
  const qint64 magnitude = s.toLongLong(&ok);
  if (!ok) return false;
  const qint64 result = negative ? -magnitude : magnitude;
  if (result < INT32_MIN || result > INT32_MAX) return false;
  *value = static_cast<int>(result);
  return true;
}

int FitxerIniPla::LlegirEnter(const QString &section, const QString &key, int fallback) const {
  const QString *text = doc_.find(section, key);
  int value = 0;
  if (text && parseInteger(*text, &value)) return value;
  return fallback;
}

bool FitxerIniPla::LlegirBoolea(const QString &section, const QString &key, bool fallback) const {
  const QString *text = doc_.find(section, key);
  int value = 0;
  if (text && parseInteger(*text, &value)) return value != 0;
  return fallback;
}

bool FitxerIniPla::EscriureText(const QString &section, const QString &key, const QString &value) {
  if (!open_) return false;
  doc_.set(section, key, valorEnUnaLinia(value));
  dirty_ = true;
  if (batchDepth_ > 0) return true;
  return write();
}

QString FitxerIniPla::valorEnUnaLinia(const QString &value) {
  if (!value.contains(u'\r') && !value.contains(u'\n')) return value;
  QString clean = value;
  clean.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  clean.replace(u'\r', u' ').replace(u'\n', u' ');
  return clean;
}

bool FitxerIniPla::EscriureEnter(const QString &section, const QString &key, int value) {
  return EscriureText(section, key, QString::number(value));
}

bool FitxerIniPla::EscriureBoolea(const QString &section, const QString &key, bool value) {
  return EscriureText(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool FitxerIniPla::write() {
  dirty_ = false;
  // What could not be read, or is not an INI text, is never replaced by the few keys written.
  if (readError_ || noEsIni_) return lastWriteOk_ = false;
  QByteArray bytes("\xEF\xBB\xBF");
  bytes += doc_.toText().toUtf8();
  return lastWriteOk_ = AtomicWrite::replaceFile(path_, bytes);
}

bool FitxerIniPla::endBatch() {
  if (batchDepth_ <= 0) return lastWriteOk_;
  if (--batchDepth_ > 0) return true;
  if (dirty_ && open_) return write();
  return lastWriteOk_;
}
