/*
 * Converts file bytes to UTF-16 text and back without a codec library. Byte tests find the UTF-16
 * and UTF-8 marks and well-formed UTF-8. Windows-1252 uses the 32-entry table for 0x80..0x9F and
 * takes every other byte as the code point of the same value. decodeUtf8OrWindows1252 chains these
 * tests, so any input decodes to some text.
 */
#include "base/TextEncoding.h"

#include <array>

namespace TextEncoding {
namespace {

// 0x80..0x9F of Windows-1252; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

bool hasUtf8Bom(const QByteArray &bytes) {
  // The size test also guards the three indexings that follow.
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
         static_cast<unsigned char>(bytes[1]) == 0xBB &&
         static_cast<unsigned char>(bytes[2]) == 0xBF;
}

bool isValidUtf8(const QByteArray &bytes) {
  const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5..FF would pass
    // U+10FFFF, so these ranges reject them before any continuation byte is read.
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // The last continuation byte sits at i + extra, which must be below n: "E2 82" at the end has
    // extra 2 and fails.
    if (i + extra >= n) return false;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char d = p[i + k];
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // "E0 80 80" builds cp 0 and "F4 90 80 80" builds 0x110000; both are refused.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
    // "ED A0 80" builds 0xD800, a surrogate.
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    i += extra + 1;
  }
  return true;
}

QString fromWindows1252(const QByteArray &bytes) {
  QString out;
  out.resize(bytes.size());
  QChar *dst = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    dst[i] = (c >= 0x80 && c <= 0x9F) ? QChar(kHighControls[c - 0x80]) : QChar(c);
  }
  return out;
}

QByteArray toWindows1252(const QString &text) {
  QByteArray out;
  out.reserve(text.size());
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out.append(static_cast<char>(u));
      continue;
    }
    char mapped = '?';
    for (int k = 0; k < 32; ++k) {
      if (kHighControls[k] == u) {
        mapped = static_cast<char>(0x80 + k);
        break;
      }
    }
    out.append(mapped);
  }
  return out;
}

QString decodeUtf8(const QByteArray &bytes) {
  if (hasUtf8Bom(bytes)) return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
  return QString::fromUtf8(bytes);
}

Utf16Bom utf16Bom(const QByteArray &bytes) {
  if (bytes.size() < 2) return Utf16Bom::None;
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  const auto b1 = static_cast<unsigned char>(bytes[1]);
  if (b0 == 0xFF && b1 == 0xFE) return Utf16Bom::LittleEndian;
  if (b0 == 0xFE && b1 == 0xFF) return Utf16Bom::BigEndian;
  return Utf16Bom::None;
}

QString decodeUtf16(const QByteArray &bytes) {
  const Utf16Bom order = utf16Bom(bytes);
  if (order == Utf16Bom::None) return {};
  const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
  // Two bytes per unit after the two-byte mark: with 5 bytes, units is 1.
  const qsizetype units = (bytes.size() - 2) / 2;
  QString out(units, Qt::Uninitialized);
  QChar *dst = out.data();
  for (qsizetype i = 0; i < units; ++i) {
    const unsigned char a = p[2 + 2 * i];
    const unsigned char b = p[3 + 2 * i];
    // Little-endian "FF FE 41 00" gives a = 0x41 and b = 0, so U+0041.
    dst[i] =
        QChar(order == Utf16Bom::LittleEndian ? char16_t(a | (b << 8)) : char16_t((a << 8) | b));
  }
  // An odd last byte is half a character: dropped. Unpaired surrogates are kept as they are;
  // encoding to UTF-8 turns them into U+FFFD.
  return out;
}

QString decodeUtf8OrWindows1252(const QByteArray &bytes) {
  // Tested first because FF and FE are not UTF-8 lead bytes; without this test a UTF-16 file would
  // fall through to Windows-1252.
  if (utf16Bom(bytes) != Utf16Bom::None) return decodeUtf16(bytes);
  // A UTF-8 mark wins even over malformed bytes, which then decode as U+FFFD. Empty input counts
  // as valid UTF-8 and gives an empty string.
  if (hasUtf8Bom(bytes) || isValidUtf8(bytes)) return decodeUtf8(bytes);
  return fromWindows1252(bytes);
}

}  // namespace TextEncoding
