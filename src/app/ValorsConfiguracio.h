#pragma once

#include <QRect>
#include <QString>

#include "board/CellFont.h"

// The configuration's values that are not menu ticks (those live in the menu registry only).
// Each starts at its built-in default; start-up replaces it when the configuration holds an
// accepted value.
struct ValorsConfiguracio {
  // "MARC"
  int SeparacioCaselles = 2;  // 0..100
  int GruixMarc = 2;          // 1..100
  int GruixMarcEscaneig = 4;  // start-up accepts 1..1001
  // Timings
  int DecimesClicMouseDown = 10;  // tenths of a second of the tablet press-and-hold click
  // The minimum interval between two activations lives only in activation's click guard.
  int MilisegonsClicAutomatic = 1000;
  // The caption font (`FontDialog`) and the message-bar font (`FontDialogMissatges`).
  CellFont FontDialog;
  bool HiHaFontMissatge = false;
  CellFont FontMissatge;
  // Kept and written back unchanged; nothing else uses it.
  QString NomDirectoriRecurs;
  // The dictionary that "Predicció de paraules"/"Utilitzar" asks to load at start-up.
  QString DiccionariInicial;
  // tts/"Numero sintetitzador": -1 while no speech engine has been chosen.
  int NumeroSintetitzador = -1;
  // Colours as the platform stores them (0x00BBGGRR).
  int ColorFons = 16777215;
  int ColorMarcEscaneig = 255;
};
