/*
 * Measures each word of a caption once at construction, then greedily lays the words into lines
 * for a width and wrap setting, and draws exactly those lines. Height and painting walk the same
 * line list with the same line step, so they agree for the same width and flag. disposar caches on
 * that pair.
 */
#include "display/TextCaption.h"

#include <algorithm>
#include <cmath>

#include "display/FontCasella.h"

namespace {

qreal amplada(const QFontMetricsF &metrics, const QRawFont *raw, const QString &word) {
  if (!raw || word.isEmpty()) return metrics.horizontalAdvance(word);
  // Latin letters, digits and signs take no shaping beyond kerning; anything else (combining
  // marks, other scripts, a character the font lacks and another font draws) is shaped, and
  // so is a word with an "f", which fonts join with the next letter ("fi", "ffi").
  for (QChar c : word)
    if (c.unicode() < 0x20 || c.unicode() >= 0x250 || c == u'f')
      return metrics.horizontalAdvance(word);
  const QList<quint32> glyphs = raw->glyphIndexesForString(word);
  // Falls back to full shaping unless every character maps to its own glyph: a count mismatch
  // means characters did not map one to one, and glyph index 0 means the font lacks the character.
  if (glyphs.size() != word.size() || glyphs.contains(0u)) return metrics.horizontalAdvance(word);
  qreal w = 0;
  for (const QPointF &advance : raw->advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances))
    w += advance.x();
  return w;
}

}  // namespace

TextCaption::TextCaption(const QString &text, const QFont &font, const QRawFont *raw)
    : font_(font), metrics_(font) {
  espai_ = metrics_.horizontalAdvance(u' ');
  if (text.isEmpty()) return;
  for (const QString &paragraph : FontCasella::textPerMostrar(text).split(u'\n')) {
    std::vector<Paraula> words;
    for (const QString &word : paragraph.split(u' '))
      words.push_back({word, amplada(metrics_, raw, word)});
    paragrafs_.push_back(std::move(words));
  }
}

void TextCaption::disposar(int width, bool wordWrap) {
  // width_ starts at -1, so the first call always lays out.
  if (width == width_ && wordWrap == wordWrap_) return;
  width_ = width;
  wordWrap_ = wordWrap;
  linies_.clear();
  for (const std::vector<Paraula> &words : paragrafs_) {
    // A line always starts with a word, even one wider than the width; painting then cuts it at
    // the rect.
    Linia line{words.front().text, words.front().amplada};
    for (size_t i = 1; i < words.size(); ++i) {
      const qreal together = line.amplada + espai_ + words[i].amplada;
      if (wordWrap && together > width) {
        linies_.push_back(line);
        line = {words[i].text, words[i].amplada};
      } else {
        line.text += u' ' + words[i].text;
        line.amplada = together;
      }
    }
    linies_.push_back(line);
  }
  const qreal n = qreal(linies_.size());
  // For example, three lines of height 15.5 with leading 1 give 46.5 + 2 = 48.5, rounded up to 49.
  alcada_ =
      linies_.empty() ? 0 : int(std::ceil(n * metrics_.height() + (n - 1) * metrics_.leading()));
}

int TextCaption::alcada(int width, bool wordWrap) {
  disposar(width, wordWrap);
  return alcada_;
}

void TextCaption::pintar(QPainter &p, const QRect &rect, bool centrat, bool wordWrap,
                         const QColor &color) {
  disposar(rect.width(), wordWrap);
  p.save();
  p.setClipRect(rect, Qt::IntersectClip);
  p.setFont(font_);
  p.setPen(color);
  qreal top = rect.top();
  for (const Linia &line : linies_) {
    // A line wider than the rect gets a negative offset and is cut on both sides.
    const qreal x = centrat ? std::floor((rect.width() - line.amplada) / 2) : 0;
    p.drawText(QPointF(rect.left() + x, top + metrics_.ascent()), line.text);
    top += metrics_.height() + metrics_.leading();
  }
  p.restore();
}
