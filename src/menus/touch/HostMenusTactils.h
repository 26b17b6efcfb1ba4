#pragma once

#include <QColor>
#include <QString>

// What the menu windows need from the main window beyond its menu items.
class HostMenusTactils {
 public:
  virtual ~HostMenusTactils() = default;
  // The main window's "Inici" button: its caption, whether it can be used, and its click.
  virtual QString CaptionBotoInici() const = 0;
  virtual bool BotoIniciHabilitat() const = 0;
  virtual void AnarAInici() = 0;
  // Loads the current board again.
  virtual void Repintar() = 0;
  // Shows the menu bar and the caption again (they were hidden by the tablet option).
  virtual void TornarAVeureMenuICaption() = 0;
  // The scanning step and the scanning colour, for scanning inside the windows.
  virtual int PasEscaneigMs() const = 0;
  virtual QColor ColorEscaneig() const = 0;
};

// How a switch user moves through the windows: as they scanned the board when the menu
// sequence began.
enum class ModeEscaneigMenus { Cap, Automatic, Dirigit };

// The state one menu sequence shares among its windows.
struct EstatSequenciaMenus {
  // What the sequence does once the current window closes; only the windows' buttons set it.
  QString Resultat;
  // "Sempre visible" as it will be put back when the sequence ends.
  bool SempreVisible = false;
  ModeEscaneigMenus Escaneig = ModeEscaneigMenus::Cap;
};
