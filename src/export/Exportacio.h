#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "export/SonsExportacio.h"

// The four exports of a folder of boards: a web site ("<name> to WEB"), and copies for the
// Android ("to Android"), Java ("to JAVA") and Mac ("to Mac") editions. The dialogs and
// vostrimal-tool run this same code. Nothing here changes the process's current folder, and
// nothing is written outside the target folder; every file is written whole or not at all.
enum class TipusExportacio { Web, Android, Java, Mac };

struct OpcionsExportacio {
  // Web only.
  bool html5 = true;
  bool lletraPetita = false;
  bool mp3 = true;
  // The window size the pages are laid out for; 0 keeps the board's own.
  int resolucioHoritzontal = 0;
  int resolucioVertical = 0;
  QStringList comentaris;  // lines written under the table
  QString titolPrograma = QStringLiteral("VOSTRIMAL");
  // Android only: the program's "AndroidVostrimal.ini" (Paràmetres AndroidVostrimal), copied
  // into the export so that it travels with the boards; when there is none, the export's
  // folder keeps a copy from the boards' folder, or gets the defaults.
  QString parametresAndroid;
};

struct ProgresExportacio {
  int index = 0;  // 1-based board being written
  int total = 0;  // boards to write
  QString fitxer;
  QString linia;  // what the progress window's label shows
};

struct ResultatExportacio {
  bool carpetaLlegible = false;  // false: nothing was done (exit 1 of the tool)
  bool cancellat = false;
  QString carpetaDesti;
  QStringList escrits;  // boards written (page, or converted board)
  QStringList fallits;  // "file: reason", one per board or picture not converted
};

class Exportacio {
 public:
  // Called before each board and each synthesized text.
  std::function<void(const ProgresExportacio &)> progres;
  // Polled between boards, between rows and after each synthesis; true stops the export.
  // The files already written stay; the page in progress is not written.
  std::function<bool()> cancellar;

  // `sintetitzador` speaks the texts of the web export's cells (may be null: no sounds).
  ResultatExportacio exportar(TipusExportacio tipus, const QString &carpeta,
                              const OpcionsExportacio &opcions,
                              SonsExportacio::Sintetitzador *sintetitzador);

  // Texts synthesized since the program started; shown in the progress line, never reset.
  static int comptadorSons();

  static QString sufix(TipusExportacio tipus);
};
