#pragma once

#include <QByteArray>
#include <QString>

// Text files reach us from Windows in two encodings: UTF-8 (usually with a byte-order mark)
// and the ANSI code page, which for the boards we read is Windows-1252.
namespace TextEncoding {

// True when the bytes begin with EF BB BF.
bool hasUtf8Bom(const QByteArray &bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(const QByteArray &bytes);

// Windows-1252 to UTF-16. The five bytes the code page leaves undefined map to the C1
// control of the same value, as Windows does.
QString fromWindows1252(const QByteArray &bytes);

// UTF-16 to Windows-1252; characters the code page lacks become '?'.
QByteArray toWindows1252(const QString &text);

// Files saved by Windows' Notepad as "Unicode" begin with a UTF-16 byte-order mark.
enum class Utf16Bom { None, LittleEndian, BigEndian };
Utf16Bom utf16Bom(const QByteArray &bytes);
// UTF-16 in the order its mark says, the mark dropped; empty without a mark.
QString decodeUtf16(const QByteArray &bytes);

// A file's text, decided by its byte-order mark when it has one (UTF-16 in either order, or
// UTF-8); without a mark UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252.
QString decodeUtf8OrWindows1252(const QByteArray &bytes);

// UTF-8, the mark dropped when present; malformed sequences become U+FFFD.
QString decodeUtf8(const QByteArray &bytes);

}  // namespace TextEncoding
