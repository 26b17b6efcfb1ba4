/*
 * Paints four square start-up pictures, each a rounded tile in its own background colour. On each
 * tile goes either a colour emoji drawn as text or, when that font is absent, a speech balloon
 * drawn from paths. The font check is made once and remembered for the rest of the run.
 */
#include "display/ImatgesInici.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

namespace ImatgesInici {
namespace {

struct Logo {
  const char16_t *emoji;
  QRgb fons;
};

// Talk, greet, feel, choose: what the program is for.
constexpr std::array<Logo, 4> kLogos = {{
    {u"\U0001F5E3\uFE0F", 0xFFDDEBFF},  // speaking head
    {u"\U0001F44B", 0xFFFFF0C8},        // waving hand
    {u"\U0001F60A", 0xFFFFDDE4},        // smiling face
    {u"\U0001F4AC", 0xFFD8F5DC},        // speech balloon
}};

bool tenimEmoji() {
  // Static, so the font database is queried only on the first call.
  static const bool have = QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji"));
  return have;
}

// `index` (0 to 3) picks the balloon's colour and draws index + 1 white dots.
void dibuixarSenseEmoji(QPainter &p, int index, int size) {
  // A speech balloon in four colours, with one, two, three or four dots.
  static const QColor kColors[4] = {QColor(0x2D, 0x6C, 0xDF), QColor(0xE8, 0x9A, 0x10),
                                    QColor(0xD6, 0x3A, 0x5C), QColor(0x2E, 0x9E, 0x4F)};
  QPainterPath balloon;
  const QRectF body(size * 0.14, size * 0.18, size * 0.72, size * 0.5);
  balloon.addRoundedRect(body, size * 0.12, size * 0.12);
  QPainterPath tail;
  tail.moveTo(size * 0.32, size * 0.64);
  tail.lineTo(size * 0.26, size * 0.84);
  tail.lineTo(size * 0.48, size * 0.66);
  tail.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kColors[index]);
  p.drawPath(balloon.united(tail));
  p.setBrush(Qt::white);
  const double r = size * 0.05;
  for (int i = 0; i <= index; ++i) {
    // The dots are centred on the balloon and spaced 3r apart: index 2 gives offsets -1, 0 and 1
    // times 3r, and index 1 gives -0.5 and 0.5.
    const double x = body.center().x() + (i - index / 2.0) * r * 3;
    p.drawEllipse(QPointF(x, body.center().y()), r, r);
  }
}

}  // namespace

std::array<QImage, 4> crear(int size) {
  std::array<QImage, 4> out;
  for (int i = 0; i < 4; ++i) {
    // The image starts fully transparent, so the corners outside the rounded tile stay clear.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kLogos[i].fons));
    p.drawRoundedRect(QRectF(size * 0.04, size * 0.04, size * 0.92, size * 0.92), size * 0.16,
                      size * 0.16);
    if (tenimEmoji()) {
      QFont font(QStringLiteral("Noto Color Emoji"));
      // The emoji fills three fifths of the side: a size of 256 gives 768 / 5 = 153 pixels after
      // integer division.
      font.setPixelSize(size * 3 / 5);
      p.setFont(font);
      p.setPen(Qt::black);
      p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::fromUtf16(kLogos[i].emoji));
    } else {
      dibuixarSenseEmoji(p, i, size);
    }
    p.end();
    out[i] = image;
  }
  return out;
}

}  // namespace ImatgesInici
