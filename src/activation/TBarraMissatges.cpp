/*
 * Keeps the message bar's two contents side by side: symbol slots 1..n in row 0 of the board, each
 * with the board cell it came from, and a text with a cursor and an anchor. Every text change goes
 * through canviarText, which places the cursor and emits textCanviat; slot changes emit their own
 * signals. Whether a command is available depends on perContingut_, set when there is content, and
 * on the user's desactivat_ flags. A dead accent is held until the next text, so it can compose
 * with a vowel.
 */
#include "activation/TBarraMissatges.h"

#include <algorithm>

#include "base/Tools.h"

namespace {

// These are the dead-key characters: acute, grave, diaeresis and circumflex.
bool esAccent(const QString &text) {
  return text == u"\u00B4" || text == u"`" || text == u"\u00A8" || text == u"^";
}

bool esBlanc(QChar ch) {
  return ch.isSpace();
}

}  // namespace

TBarraMissatges::TBarraMissatges(TPlafo &plafo, QObject *parent) : QObject(parent), plafo_(plafo) {}

bool TBarraMissatges::AfegirFitxa(const TCasella &cell, int column, int row) {
  if (Plena()) return false;
  // Slots are 1-based. numMarcs_ keeps the highest slot used since the last full erase, so it does
  // not shrink when slots are erased one by one.
  const int n = ++numFitxes_;
  numMarcs_ = std::max(numMarcs_, n);
  TCasella &slot = plafo_.casella(n, 0);
  // Only Read, the frame colour and the caption are copied; the slot's Picture and Link are not
  // touched here.
  slot.Read = cell.Read;
  slot.FrameCellColor = cell.FrameCellColor;
  slot.Caption = cell.Caption;
  origen_[n] = QPoint(column, row);
  emit fitxaAfegida(n, column, row);
  return true;
}

bool TBarraMissatges::EsborrarUltimaFitxa() {
  if (numFitxes_ <= 0) return false;
  const int n = numFitxes_--;
  TCasella &slot = plafo_.casella(n, 0);
  // Only the caption is cleared; Read, Picture and Link stay until the full erase.
  slot.Caption.clear();
  origen_[n] = QPoint();
  emit fitxaEsborrada(n);
  return true;
}

void TBarraMissatges::EsborrarBarraMissatges() {
  numFitxes_ = 0;
  numMarcs_ = 0;
  // Clears every slot up to maxFitxes_, not just the used ones, and afterwards empties the text as
  // well.
  for (int n = 1; n <= maxFitxes_; ++n) {
    TCasella &slot = plafo_.casella(n, 0);
    slot.Picture.clear();
    slot.Caption.clear();
    slot.Read.clear();
    slot.Link.clear();
    origen_[n] = QPoint();
  }
  emit barraBuidada();
  canviarText(QString(), 0);
}

QString TBarraMissatges::CanviarMaxFitxes(const QString &text) {
  bool ok = false;
  // For example, " 7 " sets 7 when it lies within 1..kFitxes; invalid text leaves the limit
  // unchanged, and the returned string always shows the value in force.
  const int n = text.trimmed().toInt(&ok);
  if (ok && n >= 1 && n <= kFitxes) setMaxFitxes(n);
  return QString::number(maxFitxes_);
}

void TBarraMissatges::setMaxFitxes(int n) {
  if (n < 1 || n > kFitxes || n == maxFitxes_) return;
  maxFitxes_ = n;
  emit maxFitxesCanviat(n);
}

void TBarraMissatges::setText(const QString &text, int cursor, int ancora) {
  text_ = text;
  setPosicioCursor(cursor, ancora);
}

void TBarraMissatges::setPosicioCursor(int cursor, int ancora) {
  cursor_ = qBound(0, cursor, int(text_.size()));
  // A negative anchor means no selection, so the anchor equals the cursor.
  ancora_ = ancora < 0 ? cursor_ : qBound(0, ancora, int(text_.size()));
}

void TBarraMissatges::setTextISeleccio(const QString &text, int cursor, int ancora) {
  setText(text, cursor, ancora);
  emit textCanviat();
}

void TBarraMissatges::canviarText(const QString &text, int cursor) {
  text_ = text;
  cursor_ = ancora_ = qBound(0, cursor, int(text_.size()));
  emit textCanviat();
}

void TBarraMissatges::AfegirText(const QString &text) {
  if (esAccent(text)) {
    accentPendent_ = text;
    return;
  }
  QString afegit = text;
  if (!accentPendent_.isEmpty()) {
    // For example, a pending acute then "a" becomes one character through Tools::ComposarAccent,
    // while a pending acute then "b" or "ab" appends the accent and the text as typed.
    if (text.size() == 1 && Tools::EsVocal(text.front()))
      afegit = QString(Tools::ComposarAccent(accentPendent_.front(), text.front()));
    else
      afegit = accentPendent_ + text;
    accentPendent_.clear();
  }
  const QString nou = text_ + afegit;
  canviarText(nou, int(nou.size()));
}

void TBarraMissatges::BuidarText() {
  canviarText(QString(), 0);
}

bool TBarraMissatges::EsborrarUltimaLletra() {
  if (text_.isEmpty()) return false;
  qsizetype cut = text_.size() - 1;
  // Removes a whole surrogate pair, so a character outside the basic plane is never split.
  if (cut > 0 && text_.at(cut).isLowSurrogate() && text_.at(cut - 1).isHighSurrogate()) --cut;
  const QString nou = text_.left(cut);
  canviarText(nou, int(nou.size()));
  return true;
}

// Skips trailing blanks, then the word; for example, "hola bon dia  " gives 9, so the last word is
// "dia  " with its blanks.
int TBarraMissatges::iniciUltimaParaula() const {
  int at = int(text_.size());
  while (at > 0 && esBlanc(text_.at(at - 1))) --at;
  while (at > 0 && !esBlanc(text_.at(at - 1))) --at;
  return at;
}

QString TBarraMissatges::UltimaParaula() const {
  return text_.mid(iniciUltimaParaula());
}

bool TBarraMissatges::EsborrarUltimaParaula() {
  if (text_.isEmpty()) return false;
  // The blank before the word stays, so "hola bon dia  " becomes "hola bon ".
  const QString nou = text_.left(iniciUltimaParaula());
  canviarText(nou, int(nou.size()));
  return true;
}

// Counts the LFs before `index`, so a CR LF break counts as one line.
int TBarraMissatges::LiniaDeIndex(int index) const {
  const int fins = qBound(0, index, int(text_.size()));
  int line = 0;
  for (int i = 0; i < fins; ++i)
    if (text_.at(i) == u'\n') ++line;
  return line;
}

QString TBarraMissatges::Linia(int line) const {
  const QStringList lines = text_.split(u'\n');
  if (line < 0 || line >= lines.size()) return {};
  QString out = lines.at(line);
  // Drops the CR of a CR LF break.
  if (out.endsWith(u'\r')) out.chop(1);
  return out;
}

QString TBarraMissatges::LiniaDelCursor() const {
  return Linia(LiniaDeIndex(cursor_));
}

void TBarraMissatges::SubstituirLinia(int line, const QString &text) {
  QStringList lines = text_.split(u'\n');
  if (line < 0 || line >= lines.size()) return;
  // Keeps the line's CR so that CR LF breaks survive; the cursor ends at the end of the new text,
  // before that CR.
  const bool cr = lines.at(line).endsWith(u'\r');
  lines[line] = cr ? text + u'\r' : text;
  int end = 0;
  for (int i = 0; i <= line; ++i) end += int(lines.at(i).size()) + (i < line ? 1 : 0);
  if (cr) --end;
  canviarText(lines.join(u'\n'), end);
}

void TBarraMissatges::setModeText(bool modeText, bool hiHaSo) {
  if (modeText != modeText_) {
    modeText_ = modeText;
    emit modeTextCanviat(modeText);
  }
  // Commands are enabled only when the content being shown is not empty.
  const bool buit = modeText ? text_.isEmpty() : numFitxes_ == 0;
  if (!buit) HabilitarComandes(hiHaSo);
}

void TBarraMissatges::HabilitarComandes(bool hiHaSo) {
  auto &c = perContingut_;
  c[int(Boto::EsborraUltim)] = true;
  c[int(Boto::Esborrar)] = true;
  c[int(Boto::MenuEsborrarMissatge)] = true;
  c[int(Boto::Imprimir)] = true;
  // The reading commands need sound as well as content.
  if (hiHaSo) {
    c[int(Boto::Llegir)] = true;
    c[int(Boto::LlegirUltimaParaula)] = true;
    c[int(Boto::MenuLlegirMissatge)] = true;
  }
  emit botonsCanviats();
}

void TBarraMissatges::setDesactivat(Boto boto, bool desactivat) {
  desactivat_[int(boto)] = desactivat;
  emit botonsCanviats();
}

bool TBarraMissatges::Habilitat(Boto boto) const {
  // A command is usable only when the content allows it and the user has not switched it off.
  return perContingut_[int(boto)] && !desactivat_[int(boto)];
}
