#pragma once

#include <QString>

#include "activation/ComandesMissatge.h"
#include "activation/GuardaClics.h"
#include "activation/ReglaDeParla.h"
#include "activation/TaulaTokens.h"

class ActivationHost;
class QTimer;
class TBarraMissatges;
struct TCasella;

// Choosing a cell. Every access method ends in `PlafonsSHaClicat`, which decides whether the
// choice counts, speaks or plays the cell, runs its special function, follows its link and
// writes it into the message bar or another program's window. The commands that the special
// functions share with the button bar and the menus live here too.
class Activacio {
 public:
  // What was clicked on the button bar or the message bar.
  enum class Boto {
    Casa,                   // "Inici"
    Anterior,               // "Anterior"
    LlegirUltimaParaula,    // "Última"
    Llegir,                 // "Llegir"
    EsborraUltim,           // "Últim"
    EsborrarUltimaParaula,  // "Paraula"
    Esborrar,               // "Esborrar"
    NoParlar,               // "Símbol"
    Imprimir,               // "Imprimir"
    EditEscriure,           // the text box
    PanelMissatges,         // the bar around the slots
  };

  Activacio(ActivationHost &host, TBarraMissatges &barra, QTimer &timerVesk);

  // A cell was chosen: column 1..21 and row 1..21 for the board, row 0 for a message-bar slot.
  void PlafonsSHaClicat(int column, int row);

  // A click on the button bar or the message bar. While automatic scanning runs it chooses the
  // highlighted item instead, except on "Anterior".
  void BotoClicat(Boto boto);

  // The shared commands.
  bool HeClicatButon(int number);
  void SpeedButtonCasaCommand();
  void SpeedButtonAnteriorClick();
  void MenuParlarClick();
  void SpeedButtonImprimirCommand();
  // Keeps the text of the board file as loaded, for a one-level undo.
  void Undo();
  // Keeps a text taken earlier (a command that reloads the board keeps the text from before).
  void setStringUndo(const QString &text) { stringUndo_ = text; }
  // Swaps the board file's text with the kept one, writes it, and loads the board again.
  void MenuUndoClick();
  // Board options, run after their menu item has switched its tick.
  void MenuMissatgeEscritClick();
  void MenuEscriureTextALlegirClick();
  void MenuTornarAOrluneVostrimalClick();

  ComandesMissatge &missatge() { return missatge_; }
  GuardaClics &guarda() { return guarda_; }
  bool EnRepos() const { return enRepos_; }
  const QString &StringUndo() const { return stringUndo_; }

 private:
  TaulaTokens::Resultat ExecutarToken(const TaulaTokens::Fila &fila, const TCasella &cell);
  // The token's own work; false when it found nothing to do.
  bool ExecutarAccio(TaulaTokens::Accio accio, const TCasella &cell);
  void ParlarCasella(const TCasella &cell, bool esperarWav);
  void PasEscriure(const TCasella &cell, int column, int row);
  void CarregarEnllac(const QString &link);
  void ExecutarSplash(const QString &field);
  void Executar(const QString &field);
  void KeyCombination(const QString &field);
  void RataVostrimal();
  void EscriureOpcioPla(const QString &key, bool value);
  bool marcat(const QString &menu) const;

  ActivationHost &host_;
  TBarraMissatges &barra_;
  GuardaClics guarda_;
  ComandesMissatge missatge_;
  ReglaDeParla parla_;
  bool enRepos_ = false;
  QString stringUndo_;
};
