/*
 * Works out a picture's or sound's content type, extension and, for pictures, header size from its
 * first bytes, with an extension table as the fallback. imatge() and so() test signatures in a
 * fixed order and return an empty Tipus when none matches. The byte readers do no bounds checking,
 * so every caller checks the buffer length first.
 */
#include "obf/MediaSniff.h"

#include <QFileInfo>

namespace MediaSniff {
namespace {

// Big- or little-endian integers at a byte offset; the caller guarantees the bytes exist.
quint32 be16(const QByteArray &b, qsizetype at) {
  return (quint32(quint8(b[at])) << 8) | quint8(b[at + 1]);
}
quint32 le16(const QByteArray &b, qsizetype at) {
  return quint8(b[at]) | (quint32(quint8(b[at + 1])) << 8);
}
quint32 be32(const QByteArray &b, qsizetype at) {
  return (be16(b, at) << 16) | be16(b, at + 2);
}
// Signed, so that a BMP's negative height (rows stored top-down) can be turned positive with
// std::abs.
qint32 le32(const QByteArray &b, qsizetype at) {
  return qint32(le16(b, at) | (le16(b, at + 2) << 16));
}

// The size in a JPEG's first start-of-frame marker.
void jpegSize(const QByteArray &b, Tipus &t) {
  // Walks the segments after the start marker. Each segment is 0xFF, a marker byte and a
  // big-endian length that counts itself but not the marker, so the next one starts 2 + length
  // further on.
  qsizetype at = 2;
  // at + 9 keeps the frame header's size fields, which end at at + 8, inside the buffer; a
  // truncated head leaves the size at 0.
  while (at + 9 < b.size()) {
    if (quint8(b[at]) != 0xFF) return;
    const quint8 marker = quint8(b[at + 1]);
    // Fill bytes before a marker are skipped one at a time.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    // Start-of-frame markers are C0 to CF, except C4, C8 and CC, which are other segment kinds.
    const bool sof =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      // In the frame header the height comes before the width, at offsets 5 and 7 from the 0xFF.
      t.height = int(be16(b, at + 5));
      t.width = int(be16(b, at + 7));
      return;
    }
    at += 2 + be16(b, at + 2);
  }
}

bool startsWith(const QByteArray &b, const char *magic, qsizetype at = 0) {
  return b.mid(at, qsizetype(qstrlen(magic))) == magic;
}

}  // namespace

Tipus imatge(const QByteArray &b) {
  Tipus t;
  // The PNG header's width and height are the big-endian words at bytes 16 and 20, hence the
  // 24-byte minimum.
  if (b.size() >= 24 && startsWith(b, "\x89PNG\r\n\x1a\n")) {
    t = {QStringLiteral("image/png"), QStringLiteral(".png"), int(be32(b, 16)), int(be32(b, 20))};
  } else if (b.size() >= 4 && startsWith(b, "\xFF\xD8\xFF")) {
    t = {QStringLiteral("image/jpeg"), QStringLiteral(".jpg")};
    jpegSize(b, t);
  } else if (b.size() >= 10 && (startsWith(b, "GIF87a") || startsWith(b, "GIF89a"))) {
    t = {QStringLiteral("image/gif"), QStringLiteral(".gif"), int(le16(b, 6)), int(le16(b, 8))};
  } else if (b.size() >= 26 && startsWith(b, "BM")) {
    t = {QStringLiteral("image/bmp"), QStringLiteral(".bmp"), std::abs(le32(b, 18)),
         std::abs(le32(b, 22))};
  } else if (b.size() >= 22 && b.mid(0, 4) == QByteArray("\0\0\1\0", 4)) {
    // An icon's first directory entry keeps each dimension in one byte, with 0 meaning 256.
    const int w = quint8(b[6]), h = quint8(b[7]);
    t = {QStringLiteral("image/x-icon"), QStringLiteral(".ico"), w ? w : 256, h ? h : 256};
  } else if (b.size() >= 4 && (b.mid(0, 4) == QByteArray("\xD7\xCD\xC6\x9A") ||
                               b.mid(0, 4) == QByteArray("\x01\x00\x09\x00", 4) ||
                               b.mid(0, 4) == QByteArray("\x02\x00\x09\x00", 4))) {
    t = {QStringLiteral("image/wmf"), QStringLiteral(".wmf")};
  } else {
    // SVG is text: an XML declaration, comments or a doctype may come before the element.
    QByteArray head = b.left(4096);
    // A UTF-8 byte order mark is dropped before the tests.
    if (head.startsWith("\xEF\xBB\xBF")) head = head.mid(3);
    const QByteArray trimmed = head.trimmed();
    // Only the first 4096 bytes are searched, so an <svg element after a longer prologue is not
    // found.
    if (trimmed.startsWith('<') && head.contains("<svg"))
      t = {QStringLiteral("image/svg+xml"), QStringLiteral(".svg")};
  }
  // A PNG word above INT_MAX turns negative when cast; then both sizes are set to 0.
  if (t.width < 0 || t.height < 0) t.width = t.height = 0;
  return t;
}

Tipus so(const QByteArray &b) {
  if (b.size() >= 12 && startsWith(b, "RIFF") && startsWith(b, "WAVE", 8))
    return {QStringLiteral("audio/wav"), QStringLiteral(".wav")};
  if (b.size() >= 3 && startsWith(b, "ID3"))
    return {QStringLiteral("audio/mpeg"), QStringLiteral(".mp3")};
  // An MPEG audio frame: eleven sync bits, then a layer that is not "reserved".
  if (b.size() >= 2 && quint8(b[0]) == 0xFF && (quint8(b[1]) & 0xE0) == 0xE0 &&
      (quint8(b[1]) & 0x06) != 0)
    return {QStringLiteral("audio/mpeg"), QStringLiteral(".mp3")};
  return {};
}

QString tipusPerNom(const QString &name) {
  // Only the suffix counts, compared in lower case: "Photo.JPEG" gives image/jpeg.
  const QString ext = QFileInfo(name).suffix().toLower();
  static const std::pair<const char *, const char *> kTipus[] = {
      {"png", "image/png"}, {"jpg", "image/jpeg"},   {"jpeg", "image/jpeg"},   {"gif", "image/gif"},
      {"bmp", "image/bmp"}, {"ico", "image/x-icon"}, {"svg", "image/svg+xml"}, {"wmf", "image/wmf"},
      {"emf", "image/emf"}, {"wav", "audio/wav"},    {"mp3", "audio/mpeg"},
  };
  for (const auto &[e, t] : kTipus)
    if (ext == QLatin1String(e)) return QString::fromLatin1(t);
  return {};
}

}  // namespace MediaSniff
