#pragma once

#include <QString>

struct TPlafo;

// What the guessing game needs from the main window: the board now shown, the menu ticks,
// speech and sound, the target's frame, the asking window and loading a linked board. Tests
// implement it with a double that records each call.
class HostJoc {
 public:
  virtual ~HostJoc() = default;

  virtual const TPlafo &plafo() const = 0;
  virtual bool Marcat(const QString &menu) const = 0;
  virtual void Marcar(const QString &menu, bool checked) = 0;
  // Returns after `ms`, the user interface running all the while (choices may arrive).
  virtual void EsperarMs(int ms) = 0;

  // Plays a named sound and waits, or speaks the text and waits (the question).
  virtual void ReproduirOLlegir(const QString &text) = 0;
  // Plays a feedback sound of the program's folder and waits; false when there is no such file.
  virtual bool ReproduirSoDelPrograma(const QString &fileName) = 0;
  // Speaks and waits (the feedback phrases).
  virtual void LlegirSync(const QString &text) = 0;
  // The speaking rule: waited for while automatic scanning runs, otherwise not.
  virtual void Parlar(const QString &text) = 0;
  // A message slot's text in the interface language.
  virtual QString Missatge(int slot) const = 0;
  // The score: a box with the warning icon.
  virtual void MostrarPuntuacio(const QString &text) = 0;
  // The board has no cell the game could ask.
  virtual void AvisarSenseCasellesAmbText() = 0;

  // The scanning look on the target's frame, and its own look again; both redraw.
  virtual void ResaltarMarc(int column, int row) = 0;
  virtual void RestaurarMarc(int column, int row) = 0;

  // The asking window with the cell's caption and/or picture; hiding it.
  virtual void MostrarPregunta(int column, int row, bool caption, bool pictograma) = 0;
  virtual void AmagarPregunta() = 0;

  // Loads the board a link names and keeps the undo copy; a link to no file is skipped.
  virtual void SeguirEnllac(const QString &link) = 0;
};
