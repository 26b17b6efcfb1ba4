#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct TCasella;
struct TPlafo;

// Keys pressed into whatever window has the keyboard focus (the receiving window, once it has
// been brought to the top). Each is pressed and released as one combination.
enum class TeclaExterna {
  End,
  ShiftHome,
  CtrlInsert,
  ShiftInsert,
  CtrlHome,
  CtrlShiftEnd,
  Delete,
  Backspace,
  ShiftCtrlLeft,
  // Printing the message through the receiving program's own print dialog.
  CtrlP,
  Return,
};

// Everything activation and the message-bar commands need from the main window and from the
// parts it wires together. The main window implements it; tests implement it with a double that
// records each call. Columns and rows are board coordinates (row 0 is the message bar).
class ActivationHost {
 public:
  virtual ~ActivationHost() = default;

  // --- The board and the main window's state -----------------------------------------------
  virtual TPlafo &plafo() = 0;
  virtual bool CarregaAcabada() const = 0;
  virtual bool HePassatLaPantallaInicial() const = 0;
  virtual bool HiHaSo() const = 0;
  virtual QString DirectoriActual() const = 0;
  virtual QString DirectoriPrograma() const = 0;
  virtual QString NomFitxerAnterior() const = 0;
  // The board load sequence; a relative path is taken in the board folder.
  virtual void CarregarDades(const QString &path) = 0;
  // The text of the board file as loaded (the hidden file memo), and replacing it.
  virtual QString TextFitxerActual() const = 0;
  virtual void setTextFitxerActual(const QString &text) = 0;
  // Monotonic milliseconds.
  virtual qint64 TicksMs() const = 0;
  // Returns after `ms`, the user interface running all the while (choices may arrive).
  virtual void EsperarMs(int ms) = 0;

  // --- Menu options, by their names (see NomsMenu.h) ----------------------------------------
  virtual bool Marcat(const QString &menu) const = 0;
  virtual void Marcar(const QString &menu, bool checked) = 0;
  // Runs the item's command as the user would: a ticked item switches its tick, then acts.
  virtual void ExecutarMenu(const QString &menu) = 0;

  // --- Main window --------------------------------------------------------------------------
  virtual void TancarFinestraPrincipal() = 0;
  virtual void setTitol(const QString &title) = 0;
  // The "Símbol" button shows the picture for speaking on or off.
  virtual void MostrarGlifParlar(bool parlar) = 0;
  virtual void setPucGuardarPosicioFinestra(bool allowed) = 0;
  // "<BoolNonFocusable>": flips whether the main window may take the focus.
  virtual void CanviarNoFocusable() = 0;
  virtual bool BarraDeMenusVisible() const = 0;
  // Undoes "Tablet. Fer que no es vegi la barra de menús...": untick it, menu bar back,
  // sizeable border, no key preview, position saving allowed, drops accepted, message hook
  // installed again. (The caller reloads the board.)
  virtual void MostrarMenusIBarraDeCaption() = 0;
  // A press and release of Return, delivered to the main window's focused control.
  virtual void PremerRetorn() = 0;
  virtual void DesarConfiguracio() = 0;
  // Switches Num Lock off, unless "Experimental: NO desactivar la tecla Bloq.Num." is ticked.
  virtual void DesactivarBloqNum() = 0;

  // --- Scanning and the pointer modes -------------------------------------------------------
  virtual void ReiniciarPosicioEscaneig() = 0;
  virtual void AturarTimerEscaneig() = 0;
  virtual void IniciarTimerEscaneig() = 0;
  virtual void RestaurarMarc(int column, int row) = 0;
  // The scan stays on this cell after the activation.
  virtual void setNoCanviarDeLloc(int column, int row) = 0;
  // The scan stands on the message bar's row.
  virtual bool EscaneigALaFilaDelMissatge() const = 0;
  // A click that automatic scanning turns into choosing the highlighted item.
  virtual void ClickEnEscaneigAutomatic() = 0;
  virtual void setLecturaPermesa(bool allowed) = 0;
  // The dwell-down press has lasted long enough; reading it clears it.
  virtual bool ConsumirPressioCompletada() = 0;

  // --- Speech and sound ---------------------------------------------------------------------
  virtual void LlegirSync(const QString &text) = 0;
  virtual void LlegirAsync(const QString &text) = 0;
  // Stops the media channel and the wave channel; errors are ignored.
  virtual void AturarSo() = 0;
  // A missing file gives the default sound.
  virtual void ReproduirWav(const QString &file, bool esperar) = 0;
  // Nothing happens, and false is returned, when the file does not exist.
  virtual bool ReproduirMp3(const QString &file, bool esperar) = 0;

  // --- The receiving window of another program ----------------------------------------------
  // Sends the cell's key token; false when none was sent.
  virtual bool EnviarTecla(const TCasella &cell) = 0;
  // Sends the cell's key token, or types `text` when the cell holds none.
  virtual void EnviarTeclaOText(const TCasella &cell, const QString &text) = 0;
  virtual void EnganxarImatge(int column, int row) = 0;
  // Brings the receiving window to the top and lets pending messages run.
  virtual void PortarFinestraExternaAlDavant() = 0;
  virtual void PremerTecles(TeclaExterna keys) = 0;
  // A press (or release) of a Windows virtual-key code, as the key-combination recorder wrote.
  virtual void PremerTeclaVirtual(int code, bool premuda) = 0;
  virtual void AjustarFinestraReceptora() = 0;
  // Sends a close request to the receiving window, unless it is the main window.
  virtual void TancarFinestraExterna() = 0;
  virtual QString LlegirPortaretalls() = 0;
  virtual void CopiarAlPortaretalls(const QString &text) = 0;

  // --- Other windows, programs and devices --------------------------------------------------
  // Window ids; 0 is none.
  virtual quint64 BuscarFinestra(const QString &titlePart) = 0;
  virtual quint64 FinestraEnPrimerPla() = 0;
  virtual bool EsFinestraPrincipal(quint64 window) = 0;
  virtual void TancarFinestra(quint64 window) = 0;
  // Opens a document or starts a program with parameters, never through a shell.
  virtual bool ObrirAmbElSistema(const QString &file, const QString &parameters) = 0;
  virtual bool IniciarPrograma(const QString &program, const QStringList &arguments) = 0;
  // Writes the bytes to the first serial device that opens; nothing when none does.
  virtual void EscriureAlPortSerie(const QByteArray &bytes) = 0;

  // --- Parts with a window or state of their own --------------------------------------------
  virtual void ObrirEditorCasella(int column, int row) = 0;  // cell editor
  virtual void JocCasellaTriada(int column, int row) = 0;    // guessing game
  virtual void setIniciarJocDespresDeCarregar() = 0;         // guessing game, next load
  virtual QString Calcular(const QString &expression) = 0;   // calculator
  virtual void RutaPredictor(int column, int row) = 0;       // predictor: write a chosen cell
  virtual void NetejarCasellesPrediccio() = 0;               // predictor
  // Empties `ParaulaPredictor` and sets `HeTrobatParaulaEnPredictor`.
  virtual void ReiniciarParaulaPredictor(bool heTrobat) = 0;
  virtual void AfegirAlDiccionari() = 0;  // predictor, when one is loaded
  virtual void ImprimirMissatge() = 0;    // printing the message
  virtual void MenuPerForms() = 0;        // touch menu windows
};
