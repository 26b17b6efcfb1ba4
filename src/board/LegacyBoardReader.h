#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "board/CellFont.h"
#include "board/TPlafo.h"

class FitxerIniPla;
class MessageBoxes;

// The reader of the line-oriented board files of older editions (first line
// "VOSTRIMAL (C)Quimbort - Projecte MORVEK 2013 - 682", and the 2001 and 2005 layouts before
// it). `CarregarDadesFitxerAntic` keeps a copy of the file in the folder "BackupOldPla" beside
// it, brings the text up to the 2013 layout in place (writing each upgrade with
// `DesarFitxerFormatVell`), reads the header and the cells, lets the main window show the
// board, and finally writes the board in the current format over the legacy file, so that a
// legacy board is converted the first time it is opened.
//
// The reader has no widgets. The main window takes part in two ways:
//
//  * `EstatFinestra`, a plain value: what the reader must know of the window when the load
//    starts (the ticks of the menu items that a legacy header stores, the window's placement,
//    the settings that stop a board from changing them, the screen). The reader keeps it up
//    to date as the load changes it, fills the board options from it when it saves (as
//    `DesarFitxer` fills them from the menus), and returns it in the `Resultat`.
//  * `Finestra`, a set of hooks called at the step where the window has to act (reset the
//    scanning, run a menu command, show the board, ...). Any hook may be left empty;
//    `vostrimal-tool convert` leaves them all empty.
//
// Messages go through `MessageBoxes::current()`, or through the boxes given to
// `setMessageBoxes` (a reader on a worker thread must not reach the window's boxes).
//
// The caller's `TPlafo` is changed only once every cell line has been read: a load that is
// refused, or that meets a value it cannot read, leaves the board (its grid, cells and
// `NomFitxerActual`) as it was, so that nothing written later for "the current board" can land
// in the legacy file. A load that meets an unreadable value is never saved in the current
// format: a partly read board must not replace the legacy file (the copy in "BackupOldPla"
// keeps the file as it was before the load either way).
class LegacyBoardReader {
 public:
  // A window's left, top, width and height in pixels, as a board stores them (any integers).
  struct Colocacio {
    int left = 305;
    int top = 117;
    int width = 632;
    int height = 452;
    bool operator==(const Colocacio &) const = default;
  };

  // Menu items and window states that the legacy header stores or that the load changes.
  enum class Opcio {
    CentrarCaptions,        // MenuCentrarcaptions (tick only)
    BarraDeBotons,          // MenuVeureBarraDeBotons and the button bar PanelCommands
    BarraMissatges,         // MenuEscriureElMissatge, through its menu command
    WordWrap,               // the word-wrap item, through its menu command
    MissatgeEscrit,         // MenuMissatgeEscrit "Escriure només les lletres o paraules"
    EnviarFinestraExterna,  // MenuEnviarTeclesAFinestraExterna, through its menu command
    Maximitzar,             // the position item "Maximitzar"; on: the other position items off
    SempreVisible,          // MenuSempreVisible: on, above other windows; off, normal style
  };

  struct EstatFinestra {
    bool centrarCaptions = false;
    bool barraDeBotons = false;
    bool barraMissatges = false;
    bool wordWrap = false;
    bool missatgeEscrit = false;
    bool escriureTextALlegir = false;  // MenuEscriureTextALlegir: no legacy line; kept
    bool enviarFinestraExterna = false;
    bool maximitzar = false;
    bool sempreVisible = false;
    // The main window's placement.
    Colocacio placement;

    // Settings the load reads and never changes.
    bool noLlegirEstatBarres = false;  // MenuNoLlegirEstatBarres
    bool sempreMaximitzat = false;     // "Sempre maximitzat"
    // The primary screen. Empty when there is none (the command-line tool): the placement is
    // then kept as the file gives it, neither maximized nor clamped.
    QSize pantalla;
  };

  // Each hook is called at the step named beside it; an empty hook is skipped.
  struct Finestra {
    // Step 1: ReiniciarPosicioEscaneig.
    std::function<void()> reiniciarPosicioEscaneig;
    // `CarregaAcabada` := value: false at step 1; true when a failure message ends the load.
    // After a successful or interrupted load the window's own timer sets it (`acabarCarrega`).
    std::function<void(bool)> carregaAcabada;
    // Step 3: `NomFitxerAnterior` := the caller's `NomFitxerActual` as it is when the reader
    // starts (not called when that path starts with "vostrimal_menu_"). A window that has
    // already stored the new path there, as the load sequence does before it tries the
    // current reader, gets the legacy board itself.
    std::function<void(const QString &)> nomFitxerAnterior;
    // Step 8: enable "Canviar la &font del text..." and "Centrar captions".
    std::function<void()> habilitarFontICentrar;
    // Steps 10, 13 and 17: set `opcio` to `on`. Where the item has a menu command, run it
    // when its tick differs from `on` (the command switches the tick and acts on it).
    std::function<void(Opcio opcio, bool on)> aplicarOpcio;
    // Step 11: the caption font read from the header (also the font dialog's font): give it
    // to every caption control, and to `EditEscriure` unless a message-bar font is set.
    std::function<void(const CellFont &)> fontDeCaptions;
    // Step 14: `PucGuardarPosicioFinestra` := false.
    std::function<void()> prohibirGuardarPosicio;
    // Step 17, once every cell has been read and the board is in the caller's `TPlafo`:
    // enable the guessing-game item and show the board as a current-format load does from
    // its message-bar height to its caption (folder, pictures, layout, `NomFitxerInicial`),
    // placing the window at `placement`, which is already clamped to the screen.
    std::function<void(const Colocacio &placement)> mostrarPlafo;
    // Step 18, after a shown board and after an unexpected error: mark the first board as
    // passed, read the first cell when so configured, enable "Desar com...", start
    // `TimeraVeureSiSHaCarregatDades`, accept dropped files, allow storing the position.
    std::function<void()> acabarCarrega;
    // After an unexpected error: `DirectoriActual` := the board file's folder, when it differs.
    std::function<void(const QString &folder)> directoriActual;
    // `SenseDialegObert` := value, around the plain box of `DesarFitxerFormatVell`.
    std::function<void(bool)> senseDialegObert;
    // The current interface language's text of a `StringsMissatges` slot (the web address is
    // added to slot 8 by the reader); empty or unset gives the Catalan text.
    std::function<QString(int slot)> stringsMissatges;
  };

  enum class Estat {
    Convertit,       // read and shown; `desat` tells whether the current format was written
    Refusat,         // a failure message ended the load; the caller's board is as it was
    ErrorInesperat,  // a value could not be read; the caller's board is as it was, not saved
  };

  struct Resultat {
    Estat estat = Estat::Refusat;
    QString missatge;          // the failure message shown, empty when none was
    int missatgeSlot = 0;      // its `Missatge` slot, 0 when none was shown
    bool desat = false;        // the board in the current format replaced the legacy file
    int casellesLlegides = 0;  // cell lines read in full
    EstatFinestra finestra;    // the window's state at the end of the load
    QStringList textTreball;   // the working text at the end (the window's MemoPelFitxer)
    // No copy of the legacy file could be made in "BackupOldPla": the board was read and
    // shown from memory, nothing was written to the file, and the user was told why.
    bool senseCopia = false;
  };

  // `StringsMissatges` slots the reader shows.
  enum Missatge {
    kNoEsFormatVostrimal = 8,  // followed by the maker's web address
    kFilaColumnes = 9,
    kColumnesNoAdequat = 10,
    kColumnesNoNumero = 11,
    kFilaFiles = 12,
    kFilesNoAdequat = 13,
    kFilesNoNumero = 14,
    kFilaColor = 15,
    kPictureMalFormatat = 18,
    kCaptionMalFormatat = 19,
    kReadMalFormatat = 20,
    kLinkMalFormatat = 21,
    kNoTroboFitxer = 22,
  };

  // `plafo` is the board the load fills (its `GridFont` is the caption font when the load
  // starts); `fitxer` is the board-file access layer the final save uses, not open.
  LegacyBoardReader(TPlafo &plafo, FitxerIniPla &fitxer, Finestra finestra, EstatFinestra estat);
  // Without a window: the hooks empty, the window state at its defaults.
  LegacyBoardReader(TPlafo &plafo, FitxerIniPla &fitxer);

  Resultat CarregarDadesFitxerAntic(const QString &path);

  // Reads the board in memory only: no copy in "BackupOldPla", nothing written to the file,
  // the board is not converted. For readers of copies (the web export), which must leave
  // their folder as it is.
  void setNomesMemoria(bool value) { nomesMemoria_ = value; }
  // Where this reader's messages go (not owned); nullptr is `MessageBoxes::current()`.
  void setMessageBoxes(MessageBoxes *boxes) { caixes_ = boxes; }

  // Writes the working text to the file being loaded, in the encoding it was read in (UTF-8
  // with the byte-order mark once the load sequence has re-encoded it). An empty working text
  // is never written: the plain message "No puc guardar el fitxer i no s'han desat les
  // modificacions. Torna a provar de fer-les." is shown instead. False when nothing was
  // written; write errors are otherwise not reported.
  bool DesarFitxerFormatVell();

  // The Catalan message of a slot; the not-a-board text (slot 8) with the maker's web address.
  static QString textCatala(int slot);

  // Where a window of `placement` ends up on `screen`: moved left or up so that it does not
  // run past the right or bottom edge, then a negative left or top made 0. An empty screen
  // leaves the placement as it is.
  static Colocacio colocacioDinsPantalla(const Colocacio &placement, const QSize &screen);

 private:
  enum class Codificacio { Utf8AmbMarca, Utf8, Windows1252 };
  struct Refus {
    int slot;
  };
  struct ValorIlegible {};

  QString missatge(int slot) const;
  void mostrarMissatge(int slot);
  int enter(const QString &text) const;  // throws ValorIlegible
  QString linia(qsizetype index) const;
  QString liniaSenseEspais(qsizetype index) const;
  bool esSi(const QString &value) const { return value.startsWith(u'S'); }
  void aplicar(Opcio opcio, bool on);

  bool ferCopiaDeSeguretat(const QString &path, const QByteArray &bytes);
  QByteArray llegirText(const QString &path);
  void actualitzarCapcalera();
  void treureComentaris();
  void llegirQuadricula();
  void inserirLinies(qsizetype at, const QStringList &lines);
  void afegirLiniesDeFont();
  void llegirLiniesDeFont();
  void afegirLiniesDeBarres();
  void llegirLiniesDeBarres();
  void llegirColocacio();
  void actualitzarLiniesDeCasella();
  void llegirCaselles();
  void llegirOpcionsDeFinestra();
  void omplirCaselles();
  bool desarFormatActual();

  MessageBoxes &caixes() const;

  TPlafo &plafo_;
  FitxerIniPla &fitxer_;
  bool nomesMemoria_ = false;
  MessageBoxes *caixes_ = nullptr;
  Finestra finestra_;
  EstatFinestra estatInicial_;

  // State of one load.
  TPlafo model_;  // the board being read; becomes the caller's once every cell line is read
  EstatFinestra estat_;
  QStringList text_;
  Codificacio codificacio_ = Codificacio::Utf8AmbMarca;
  qsizetype NumeroDeLiniesNoFitxes = 4;
  QString FoNe, FoIt, FoSu, FoTa;
  int casellesLlegides_ = 0;
  QString missatgeMostrat_;
  int missatgeSlot_ = 0;
  bool senseCopia_ = false;
  struct TextsDeCasella {
    QString picture, caption, read, link;
  };
  QList<TextsDeCasella> textsDeCaselles_;
};
