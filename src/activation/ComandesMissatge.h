#pragma once

#include <QString>

#include "activation/ActivationHost.h"
#include "activation/ReglaDeParla.h"

class GuardaClics;
class QTimer;
class TBarraMissatges;
struct TCasella;

// The commands that act on the message: reading it, reading and erasing its end, erasing it
// (with the written-text log), adding a chosen cell, and the sentence-expansion exchange. In
// text mode, or while sending to another program's window, they act on the text; otherwise on
// the symbols.
class ComandesMissatge {
 public:
  // `timerVesk`: the main window's `TimerVesk` (500 ms); its timeout must call TimerVeskTimer.
  ComandesMissatge(ActivationHost &host, TBarraMissatges &barra, GuardaClics &guarda,
                   QTimer &timerVesk);

  // Where the log goes when the program folder cannot be written.
  void setCarpetaAlternativaRegistre(const QString &folder) { carpetaAlternativa_ = folder; }

  void MenuLlegirMissatgeClick();
  void SpeedButtonLlegirCommand();                 // guard 3
  void SpeedButtonLlegirUltimaParaulaCommand();    // guard 3
  void SpeedButtonEsborraUltimCommand();           // guard 4
  void SpeedButtonEsborrarUltimaParaulaCommand();  // guard 5
  void MenuEsborrarMissatgeClick();                // guard 6
  // The button "Esborrar": stops waiting for the expansion program first.
  void SpeedButtonEsborrarClick();
  // A click on the text box reads the message when that option is ticked.
  void EditEscriureClick();

  // The write step's two halves: the chosen cell's text into the text box, the cell itself into
  // the next symbol slot (erasing a full bar first when automatic erase is on).
  void AfegirText(const TCasella &cell);
  void Afegir(const TCasella &cell, int column, int row);

  // Shows the text box (true) or the symbols, as text mode says.
  void AplicarModeText(bool modeText);
  // "Desactivar botons": after one of the four items switched its tick.
  void MenuDesactivarBotoClick(const QString &menu);

  // "<LLEGIR LÍNIA>": the current line, or in symbol mode the whole message.
  void LlegirLinia();
  // "<CALCULAR>": evaluates the current line and puts the result in its place.
  void CalcularLinia();

  // `TimerVesk`: shows and speaks the expansion program's answer once it has come.
  void TimerVeskTimer();

 private:
  bool modeTextOExtern() const;
  bool enviantAFinestraExterna() const;
  bool escaneigAutomatic() const;
  void reprendreEscaneig();
  void llegirFitxes();
  void llegirFitxesSintetiques();
  // A ".wav" or ".mp3" slot sound, waited for and followed by a short pause; false for a slot
  // that is no sound file.
  bool reproduirFitxaISilenci(const QString &text);
  QString fitxerDeSo(const QString &name) const;
  // Selects with the two key combinations in the receiving window, copies, and returns the
  // clipboard's text.
  QString copiarDeFinestraExterna(TeclaExterna first, TeclaExterna second);

  ActivationHost &host_;
  TBarraMissatges &barra_;
  GuardaClics &guarda_;
  QTimer &timerVesk_;
  ReglaDeParla parla_;
  QString carpetaAlternativa_;
};
