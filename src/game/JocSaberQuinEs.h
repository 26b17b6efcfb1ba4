#pragma once

#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

#include "game/FontAleatoria.h"

class HostJoc;
struct TPlafo;

// "Joc de saber quin és": the program asks a cell at random by saying its text (or playing its
// sound) and the user must choose that cell. Right and wrong answers are answered by a sound
// or a phrase; the score is said and shown when the game stops. While it runs, every choice of
// a cell or a message-bar slot comes here instead of the normal activation.
//
// The game's state is the menu item's tick (`kMenu`); the counters and the targets live here.
class JocSaberQuinEs {
 public:
  static const QString kMenu;               // "Joc de saber quin és" (F2)
  static const QString kMostrarCaption;     // show the target's caption while asking
  static const QString kMostrarPictograma;  // show the target's picture while asking
  static const QString kActivarLinks;       // after a right answer, follow the target's link
  static const QString kSoCorrecte;         // feedback sounds in the program's folder
  static const QString kSoIncorrecte;
  // The message slots of the score's parts and of the feedback phrases.
  static constexpr int kSlotDe = 1, kSlotPreguntes = 2, kSlotCorrectes = 3;
  static constexpr int kSlotMoltBe = 6, kSlotNoEsAquesta = 7;

  static constexpr int kEsperaInicialMs = 1500;
  static constexpr int kEsperaPreguntaMs = 500;
  static constexpr int kEsperaCorrecteMs = 1000;
  static constexpr int kEsperaAbansEnllacMs = 2000;
  static constexpr int kEsperaIncorrecteMs = 3000;

  JocSaberQuinEs(HostJoc &host, std::unique_ptr<FontAleatoria> atzar);
  ~JocSaberQuinEs();

  // The menu item's command, run after the item switched its tick: ticked starts a game,
  // unticked stops it with the score.
  void MenuExerciciDeSaberQuinEsClick();
  // Starts (ticking the item) and stops (unticking it); each does nothing when already so.
  void Iniciar();
  void Aturar();
  bool enJoc() const;

  // "<SEGUENT PLA JOC DE SABER QUIN ES>": the game starts when the next load has completed.
  void setIniciarJocDespresDeCarregar() { iniciarDespresDeCarregar_ = true; }
  bool IniciarJocDespresDeCarregar() const { return iniciarDespresDeCarregar_; }
  // The end of a load (`TimeraVeureSiSHaCarregatDades`): consumes the request above.
  void CarregaAcabada();

  // A cell (row >= 1) or a message-bar slot (row 0) was chosen while the game runs.
  void CasellaTriada(int column, int row);

  int Correctes() const { return correctes_; }
  int Incorrectes() const { return incorrectes_; }
  // The cell asked now (column, row); none before the first question and after a stop.
  std::optional<QPoint> Objectiu() const { return objectiu_; }

  // The score in the interface language: "De " + questions + " preguntes, hi han hagut " +
  // right + " respostes correctes" in Catalan.
  QString TextPuntuacio() const;
  // The text a cell is asked by: its `Read` without the braced part. Empty: never asked.
  static QString TextDeLaCasella(const TPlafo &plafo, int column, int row);

 private:
  // Chooses a new target, never the previous one unless it is the only cell to ask; false when
  // no cell of the board has a text.
  bool TriarObjectiu();
  bool HiHaCasellaPerPreguntar(bool excloureAnterior) const;
  // Asks the target and remembers it as the previous one.
  void PreguntarObjectiu();
  void Preguntar(const QString &text, int column, int row);

  HostJoc &host_;
  std::unique_ptr<FontAleatoria> atzar_;
  std::optional<QPoint> objectiu_;
  std::optional<QPoint> anterior_;
  int correctes_ = 0;
  int incorrectes_ = 0;
  bool iniciarDespresDeCarregar_ = false;
  // Every start and stop begins a new game; a wait that returns into another game goes no
  // further.
  int partida_ = 0;
  // An answer is being answered: choices made during its waits are not answers.
  bool responent_ = false;
};
