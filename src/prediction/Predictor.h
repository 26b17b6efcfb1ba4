#pragma once

#include <QString>

#include "prediction/DiccionariPredictor.h"
#include "prediction/HostPredictor.h"

// Word prediction in the write step of activation: the word being spelled is completed from the
// loaded dictionary in one of three ways (inline in the text box, in the board's prediction
// cells, or spoken one word after another for the switch to take), and chosen proposals are
// written. Runs on the user-interface thread; the spoken rounds wait with it alive.
class Predictor {
 public:
  static constexpr int kEsperaAuditivaMs = 2000;
  static constexpr int kRondesAuditives = 10;

  explicit Predictor(HostPredictor &host);

  DiccionariPredictor &diccionari() { return diccionari_; }
  const DiccionariPredictor &diccionari() const { return diccionari_; }
  bool HiHaCarregatUnDiccionari() const { return diccionari_.Carregat(); }

  // `CarregarDiccionariPredictor`'s store part: false, with no dictionary loaded, when the file
  // cannot be read or holds a bad count.
  bool CarregarDiccionari(const QString &path);

  // The write step's prediction route for the chosen cell (column, row of the board).
  void RutaPredictor(int column, int row);
  // Every prediction cell of the board gets the caption " ".
  void NetejarCasellesPrediccio();
  // Empties `ParaulaPredictor` and sets `HeTrobatParaulaEnPredictor`.
  void ReiniciarParaulaPredictor(bool heTrobat);
  // After "Utilitzar ..." switched: nothing is pending when the caret stands at the start or
  // after a blank, ".", "," or ";".
  void ReiniciarSegonsCursor();
  // "<AFEGIR AL DICCIONARI>": the text box's text becomes a line of the dictionary, which is
  // sorted, written back and loaded again. False when no dictionary is loaded or it could not
  // be written (the store is rebuilt either way).
  bool AfegirAlDiccionari();

  const QString &ParaulaPredictor() const { return paraula_; }
  bool HeTrobatParaulaEnPredictor() const { return heTrobat_; }
  bool EnRondesAuditives() const { return enRondes_; }

  // A cell whose special function holds "<ESPAI DE PREDICCIÓ>" or "<ESPAI DE PREDICCIO>".
  static bool EsCasellaPrediccio(const TCasella &cell);
  // The captions that end a word when chosen: " ", ",", "." and ";".
  static bool EsCaptionSeparador(const QString &caption);
  // The characters that separate the word being spelled from what stands before it.
  static bool EsSeparadorDeParaula(QChar c);

 private:
  void PredirCasella(const TCasella &cell);
  void CasellaSeparadora(const TCasella &cell);
  void CasellaPrediccio(const TCasella &cell);
  void OferirEnLinia(int entry, const QString &caption);
  // True when any cell received a word.
  bool OferirEnCaselles(int entry);
  void RondesAuditives(int entry);
  void AfegirCaption(const QString &caption);
  // Blanks the prediction cells; true when any was not blank already.
  bool BuidarCasellesPrediccio();

  HostPredictor &host_;
  DiccionariPredictor diccionari_;
  QString paraula_;
  bool heTrobat_ = true;
  bool enRondes_ = false;
};
