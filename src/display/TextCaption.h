#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <vector>

// One caption's text with its font: the words are measured once, so breaking the text into
// lines for a new width costs no text shaping, and the lines measured are the lines drawn, so
// a caption is always exactly as high as the layout was told. Lines break at carriage returns
// and, with word wrap, between words; a word longer than the width is cut at the edge.
class TextCaption {
 public:
  // `raw`, when given, is `font`'s own glyphs: words of plain Latin text that it holds are then
  // measured from their kerned advances, which is what shaping gives them, without shaping.
  TextCaption(const QString &text, const QFont &font, const QRawFont *raw = nullptr);

  int alcada(int width, bool wordWrap);
  // Draws the lines in `rect` (cut at its edges), left-aligned or centred.
  void pintar(QPainter &p, const QRect &rect, bool centrat, bool wordWrap, const QColor &color);

 private:
  struct Paraula {
    QString text;
    qreal amplada = 0;
  };
  struct Linia {
    QString text;
    qreal amplada = 0;
  };
  void disposar(int width, bool wordWrap);

  QFont font_;
  QFontMetricsF metrics_;
  qreal espai_ = 0;
  std::vector<std::vector<Paraula>> paragrafs_;
  std::vector<Linia> linies_;
  int width_ = -1;
  bool wordWrap_ = false;
  int alcada_ = 0;
};
