/*
 * Draws each button-bar picture as one character centred on a transparent square, so no image file
 * is needed. glyphOf pairs every Kind with a colour-emoji character and a plain one. icon uses the
 * emoji character in the "Noto Color Emoji" family when that family is installed, and otherwise
 * the plain character in the default font. placeholder draws a white square with a dashed border
 * and both diagonals.
 */
#include "mainwindow/ButtonPictures.h"

#include <QFontDatabase>
#include <QPainter>

namespace ButtonPictures {
namespace {

struct Glyph {
  const char16_t *emoji;
  const char16_t *fallback;
};

// Each of the twelve Kind values has its own case; the closing return only serves a value outside
// the enumeration and gives "?" in both styles.
Glyph glyphOf(Kind kind) {
  switch (kind) {
    case Kind::Home: return {u"\U0001F3E0", u"\u2302"};
    case Kind::Back: return {u"\u2B05\uFE0F", u"\u2190"};
    case Kind::ReadLast: return {u"\U0001F5E3\uFE0F", u"\u00BB"};
    case Kind::Read: return {u"\U0001F50A", u"\u266A"};
    case Kind::EraseLast: return {u"\u232B", u"\u232B"};
    case Kind::EraseWord: return {u"\u2702\uFE0F", u"\u2702"};
    case Kind::EraseAll: return {u"\U0001F5D1\uFE0F", u"\u2716"};
    case Kind::Mute: return {u"\U0001F507", u"\u2205"};
    case Kind::Speak: return {u"\U0001F508", u"\u266B"};
    case Kind::Print: return {u"\U0001F5A8\uFE0F", u"\u2399"};
    case Kind::Gaze: return {u"\U0001F441\uFE0F", u"\u25C9"};
    case Kind::BlackBackground: return {u"\u2B1B", u"\u25A0"};
  }
  return {u"?", u"?"};
}

// The font list is searched once, on the first call, and the static keeps that answer for the rest
// of the run, so a font installed later is not seen.
bool haveEmojiFont() {
  static const bool present =
      QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji"));
  return present;
}

// The font's pixel size is three quarters of the square, e.g. size 64 gives 48, which leaves a
// margin around the centred character.
QPixmap render(const QString &text, const QString &family, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font(family);
  font.setPixelSize(size * 3 / 4);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
  return pixmap;
}

}  // namespace

QIcon icon(Kind kind) {
  const Glyph glyph = glyphOf(kind);
  if (haveEmojiFont())
    return QIcon(render(QString::fromUtf16(glyph.emoji), QStringLiteral("Noto Color Emoji"), 64));
  return QIcon(render(QString::fromUtf16(glyph.fallback), QString(), 64));
}

// The border and diagonals end at size - 1 because that is the last pixel index; drawing to size
// would fall one pixel outside the pixmap.
QPixmap placeholder(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
  painter.drawRect(0, 0, size - 1, size - 1);
  painter.drawLine(0, 0, size - 1, size - 1);
  painter.drawLine(0, size - 1, size - 1, 0);
  return pixmap;
}

}  // namespace ButtonPictures
