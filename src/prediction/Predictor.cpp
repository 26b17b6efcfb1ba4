#include "prediction/Predictor.h"

#include "base/Tools.h"
#include "board/TPlafo.h"
#include "prediction/LlistaDiccionari.h"

namespace {

const QString kPosarALaCasella = QStringLiteral("MenuPosarLaParaulaSuggeridaEnLaCasella");
const QString kEscaneigAuditiu = QStringLiteral("MenuEscaneigAuditiu");
const QString kEnviarAFinestraExterna = QStringLiteral("MenuEnviarTeclesAFinestraExterna");

// The text box's operations, as the Windows edit control performs them.

void esborrarSeleccio(CaixaText &c) {
  if (c.ancora == c.cursor) return;
  const int from = qMin(c.ancora, c.cursor);
  c.text.remove(from, qAbs(c.ancora - c.cursor));
  c.cursor = c.ancora = from;
}

void afegirAlFinal(CaixaText &c, const QString &text) {
  c.text += text;
  c.cursor = c.ancora = int(c.text.size());
}

// Where the caret's line ends.
int finalDeLinia(const CaixaText &c) {
  const qsizetype at = c.text.indexOf(u'\n', qBound(0, c.cursor, int(c.text.size())));
  return at < 0 ? int(c.text.size()) : int(at);
}

// Where the word that ends at `end` begins: just after the last separator or line break.
int iniciDeParaula(const QString &text, int end) {
  int at = end;
  while (at > 0 && !Predictor::EsSeparadorDeParaula(text.at(at - 1)) && text.at(at - 1) != u'\n' &&
         text.at(at - 1) != u'\r')
    --at;
  return at;
}

}  // namespace

Predictor::Predictor(HostPredictor &host) : host_(host) {}

bool Predictor::EsCasellaPrediccio(const TCasella &cell) {
  return Tools::ConteToken(QStringLiteral("<ESPAI DE PREDICCIÓ>"), cell.SpecialFunction) ||
         Tools::ConteToken(QStringLiteral("<ESPAI DE PREDICCIO>"), cell.SpecialFunction);
}

bool Predictor::EsCaptionSeparador(const QString &caption) {
  return caption == u" " || caption == u"," || caption == u"." || caption == u";";
}

bool Predictor::EsSeparadorDeParaula(QChar c) {
  return c == u' ' || c == u',' || c == u'.' || c == u';' || c == u'\'' || c == u'"' || c == u'?';
}

bool Predictor::CarregarDiccionari(const QString &path) {
  return diccionari_.Carregar(path);
}

void Predictor::RutaPredictor(int column, int row) {
  const TCasella &cell = host_.plafo().casella(column, row);
  if (EsCasellaPrediccio(cell))
    CasellaPrediccio(cell);
  else if (EsCaptionSeparador(cell.Caption))
    CasellaSeparadora(cell);
  else
    PredirCasella(cell);
}

void Predictor::PredirCasella(const TCasella &cell) {
  const bool caselles = host_.Marcat(kPosarALaCasella);
  // 1. (Shown together with the new proposals, below.)
  bool canviades = caselles && BuidarCasellesPrediccio();
  // 2. The letters already typed of the word, and the chosen cell's.
  CaixaText c = host_.Caixa();
  esborrarSeleccio(c);
  host_.setCaixa(c);
  const int end = finalDeLinia(c);
  paraula_ =
      c.text.mid(iniciDeParaula(c.text, end), end - iniciDeParaula(c.text, end)) + cell.Caption;
  // 3.
  heTrobat_ = false;
  // 4. An empty word would match every entry; it is no word at all.
  const int entry = (paraula_.isEmpty() || enRondes_) ? -1 : diccionari_.Buscar(paraula_);
  // 5.
  if (entry >= 0) {
    if (caselles)
      canviades = OferirEnCaselles(entry) || canviades;
    else if (host_.Marcat(kEscaneigAuditiu))
      RondesAuditives(entry);
    else
      OferirEnLinia(entry, cell.Caption);
  }
  if (canviades) host_.MostrarCaptions();
  // 7.
  if (!heTrobat_) AfegirCaption(cell.Caption);
}

void Predictor::OferirEnLinia(int entry, const QString &caption) {
  CaixaText c = host_.Caixa();
  afegirAlFinal(c, caption);
  const QString rest = diccionari_.Paraula(entry).mid(paraula_.size());
  c.text += rest;
  c.ancora = int(c.text.size());
  c.cursor = c.ancora - int(rest.size());
  host_.setCaixa(c);
  heTrobat_ = true;
}

bool Predictor::OferirEnCaselles(int entry) {
  TPlafo &plafo = host_.plafo();
  int next = entry;
  for (int column = 1; column <= plafo.Columns; ++column) {
    for (int row = 1; row <= plafo.Rows; ++row) {
      TCasella &cell = plafo.casella(column, row);
      if (!EsCasellaPrediccio(cell)) continue;
      if (!diccionari_.Comenca(next, paraula_)) return next > entry;
      cell.Caption = diccionari_.Paraula(next) + u' ';
      ++next;
    }
  }
  return next > entry;
}

void Predictor::RondesAuditives(int entry) {
  enRondes_ = true;
  host_.MostrarPulsador();
  host_.EsperarMs(kEsperaAuditivaMs);
  // A press before any word was spoken takes nothing.
  if (!host_.PulsadorPolsat()) {
    QString spoken;
    int next = entry;
    bool ended = false;
    for (int round = 0; round < kRondesAuditives && !ended; ++round) {
      if (host_.PulsadorPolsat()) break;
      if (!diccionari_.Comenca(next, paraula_)) {
        ended = true;
        break;
      }
      spoken = diccionari_.Paraula(next++);
      host_.Parlar(spoken);
      host_.EsperarMs(kEsperaAuditivaMs);
    }
    // A press during the last word's wait counts as much as one during any other.
    if (!ended && !spoken.isEmpty() && host_.PulsadorPolsat()) {
      CaixaText c = host_.Caixa();
      const int end = finalDeLinia(c);
      const int start = iniciDeParaula(c.text, end);
      c.text.replace(start, end - start, spoken + u' ');
      c.cursor = c.ancora = int(c.text.size());
      host_.setCaixa(c);
      heTrobat_ = true;
    }
  }
  host_.TancarPulsador();
  enRondes_ = false;
}

void Predictor::AfegirCaption(const QString &caption) {
  CaixaText c = host_.Caixa();
  esborrarSeleccio(c);
  afegirAlFinal(c, caption);
  host_.setCaixa(c);
  paraula_.clear();
}

void Predictor::CasellaSeparadora(const TCasella &cell) {
  AfegirCaption(cell.Caption);
  heTrobat_ = true;
}

void Predictor::CasellaPrediccio(const TCasella &cell) {
  const bool extern_ = host_.Marcat(kEnviarAFinestraExterna);
  const bool caselles = host_.Marcat(kPosarALaCasella);
  const bool paraula = caselles && cell.Caption != u" ";
  // 1.
  if (extern_) host_.EnviarTeclaOText(cell, cell.Caption);
  // 2. The letters typed so far give way to the whole word.
  if (paraula) {
    CaixaText c = host_.Caixa();
    const int end = int(c.text.size());
    c.text.truncate(iniciDeParaula(c.text, end));
    c.cursor = c.ancora = int(c.text.size());
    host_.setCaixa(c);
  }
  // 3.
  AfegirCaption(cell.Caption);
  heTrobat_ = true;
  // 4.
  if (paraula) NetejarCasellesPrediccio();
  // 5.
  if (extern_) host_.setCaixa(CaixaText{});
}

void Predictor::NetejarCasellesPrediccio() {
  if (BuidarCasellesPrediccio()) host_.MostrarCaptions();
}

bool Predictor::BuidarCasellesPrediccio() {
  TPlafo &plafo = host_.plafo();
  bool changed = false;
  for (int column = 1; column <= plafo.Columns; ++column) {
    for (int row = 1; row <= plafo.Rows; ++row) {
      TCasella &cell = plafo.casella(column, row);
      if (!EsCasellaPrediccio(cell) || cell.Caption == u" ") continue;
      cell.Caption = QStringLiteral(" ");
      changed = true;
    }
  }
  return changed;
}

void Predictor::ReiniciarParaulaPredictor(bool heTrobat) {
  paraula_.clear();
  heTrobat_ = heTrobat;
}

void Predictor::ReiniciarSegonsCursor() {
  const CaixaText c = host_.Caixa();
  paraula_.clear();
  const int at = qBound(0, c.cursor, int(c.text.size()));
  if (at == 0) {
    heTrobat_ = true;
    return;
  }
  const QChar before = c.text.at(at - 1);
  heTrobat_ = before == u' ' || before == u'.' || before == u',' || before == u';';
}

bool Predictor::AfegirAlDiccionari() {
  if (!diccionari_.Carregat()) return false;
  const QString text = host_.Caixa().text;
  // A line with a bad count would make the written file one that no longer loads at all; an
  // empty one is no word.
  if (text.trimmed().isEmpty() || !DiccionariPredictor::EsEntradaValida(text)) return false;
  const QString path = diccionari_.Fitxer();
  QStringList lines = diccionari_.Linies();
  lines.append(text);
  LlistaDiccionari::Ordenar(lines);
  const bool saved = LlistaDiccionari::Desar(path, lines);
  // The store is rebuilt from the lines as written (a line break inside the text became a
  // blank), whether or not the file could be written.
  diccionari_.CarregarLinies(DiccionariPredictor::LiniesDeBytes(LlistaDiccionari::Bytes(lines)),
                             path);
  return saved;
}
