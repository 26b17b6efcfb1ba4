#pragma once

#include <QString>

struct TCasella;
struct TPlafo;

// The message text box as the predictor sees it: its text, the caret, and the other end of the
// selection (equal to the caret when nothing is selected).
struct CaixaText {
  QString text;
  int cursor = 0;
  int ancora = 0;

  bool operator==(const CaixaText &) const = default;
};

// What the predictor needs from the main window. The main window implements it; tests use a
// double that records each call.
class HostPredictor {
 public:
  virtual ~HostPredictor() = default;

  virtual TPlafo &plafo() = 0;
  // Captions of cells changed: show them at once (called once per change of the proposals).
  virtual void MostrarCaptions() = 0;

  virtual CaixaText Caixa() const = 0;
  virtual void setCaixa(const CaixaText &caixa) = 0;

  // Menu ticks, by item name.
  virtual bool Marcat(const QString &menu) const = 0;

  // Types the cell's key token, or `text` when it has none, into the receiving window.
  virtual void EnviarTeclaOText(const TCasella &cell, const QString &text) = 0;
  // The speaking rule: synchronously while automatic scanning runs, otherwise asynchronously.
  virtual void Parlar(const QString &text) = 0;
  // Returns after `ms`, or as soon as the switch is pressed, the user interface running all the
  // while.
  virtual void EsperarMs(int ms) = 0;

  // The switch window: shown with its press record emptied; whether a press has been made
  // since; hidden by the caller.
  virtual void MostrarPulsador() = 0;
  virtual bool PulsadorPolsat() const = 0;
  virtual void TancarPulsador() = 0;
};
