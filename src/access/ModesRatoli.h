#pragma once

#include <QPoint>
#include <optional>
#include <vector>

// The pointer's ways of choosing a cell (dwell in a cell, hold a press in a cell, choose at the
// press or at the release, read and frame the cell under the pointer). Plain inputs (the cell
// under the pointer, presses, releases, the ticks of the mode's timers) and plain outputs (the
// actions below); the main window owns the timers and carries the actions out, so a test can
// drive a whole stay tick by tick.
class ModesRatoli {
 public:
  // A cell of the board (column and row from 1), a message-bar slot (row 0), or none (0, 0).
  struct Casella {
    int columna = 0;
    int fila = 0;
    bool esCasella() const { return columna > 0 && fila > 0; }
    bool operator==(const Casella &) const = default;
  };

  // The menu items the rules read; the window fills them from the ticks before every input.
  struct Opcions {
    bool clicEnCasella = false;    // dwell in a cell
    bool pressioLlarga = false;    // hold in a cell (tablet)
    bool clicMouseDown = false;    // choose at press
    bool clicMouseUp = false;      // choose at release
    bool beeps = false;            // the hold mode's beeps
    bool llegir = false;           // read the cell under the pointer
    bool marc = false;             // frame the cell under the pointer
    bool escaneig = false;         // automatic scanning runs
    bool escaneigDirigit = false;  // directed scanning's item is ticked
    bool parlar = true;            // "&Parlar"
    bool iman = false;             // "Imantar el cursor a la casella"
    int decimesPressio = 10;       // ticks of 100 ms a hold must last
  };

  // What the cell under the pointer offers to the reading and the frame.
  struct InfoCasella {
    bool emmarcable = false;  // visible, with a caption or a picture
    bool reposar = false;     // holds "<ORLUNE_REPOSAR>"
  };

  enum class Tipus {
    Activar,        // activation of the cell (PlafonsSHaClicat)
    Clic,           // the cells' click handler: activation, or scanning's choice
    TriarEscaneig,  // choose what scanning highlights (directed scanning)
    Beep,
    Llegir,           // read the cell aloud
    PermetreLectura,  // the next reading under the pointer may speak again
    Emmarcar,         // frame the cell as the scan highlight
    RestaurarMarc,    // the cell's own frame again
    IniciarTimerEnCasella,
    AturarTimerEnCasella,
    IniciarTimerPressio,
    AturarTimerPressio,
    CentrarPunter,  // the magnet: the pointer to the centre of the cell's frame
  };
  struct Accio {
    Tipus tipus;
    Casella casella;
    bool operator==(const Accio &) const = default;
  };
  using Accions = std::vector<Accio>;

  void setOpcions(const Opcions &o) { o_ = o; }
  const Opcions &opcions() const { return o_; }

  // The modes' switches (the menu commands decide the ticks; these keep the state in step).
  Accions IniciarEnCasella(Casella sotaElPunter);
  Accions AturarEnCasella();
  Accions AturarPressio();  // also forgets a completed hold
  // Scanning starts: the pointer's place is remembered, and no cell is under it yet.
  void RecordarPunter(QPoint global) {
    darreraPosicio_ = global;
    casellaDelRatoli_ = {-1, -1};
  }
  // Reading or framing switched: the next cell entered is new.
  void OblidarCasellaDelRatoli() { casellaDelRatoli_ = {}; }

  // Left press and release. `casella` is the cell under the pointer; for a release, the cell
  // under the pointer at the release (a message-bar slot has row 0). Choosing at release
  // chooses only when the press started on the same cell. PremerEsquerre answers
  // nothing when no tablet mode takes the press: the ordinary press on a frame applies.
  Accions PremerEsquerre(Casella casella);
  bool premsaPresa() const { return o_.clicMouseDown || o_.clicMouseUp || o_.pressioLlarga; }
  Accions Deixar(Casella casella, bool esquerre);
  // A click on a caption or a picture chooses only when neither press nor release does.
  bool clicPermes() const { return !o_.clicMouseDown && !o_.clicMouseUp; }

  // The timers' ticks: the hold every 100 ms, the dwell at the configured interval.
  Accions TicPressio(Casella casella);
  Accions TicEnCasella(bool sobrePanells, Casella casella);

  // The pointer moved over the board (`global`: its screen position; `casella` none when the
  // element under it belongs to no cell), or over the button bar.
  Accions Moure(QPoint global, Casella casella, const InfoCasella &info, bool enRepos,
                bool lecturaPermesa);
  Accions MoureSobreBarraBotons();

  // Activation asks whether the choice comes from a completed hold, and takes it.
  bool ConsumirPressioCompletada();

  // The wait that runs on a cell: a hold being pressed, or a dwell whose click is still to
  // come. `generacio` changes whenever a wait starts again, also on the same cell; the window
  // times the wait from that moment (the dwell interval, or the hold's tenths).
  struct Espera {
    bool pressio = false;  // the hold; otherwise the dwell in a cell
    Casella casella;
    int generacio = 0;
    bool operator==(const Espera &) const = default;
  };
  std::optional<Espera> espera() const;

  bool ClicEnCurs() const { return clicEnCurs_; }
  bool timerEnCasella() const { return timerEnCasella_; }
  bool timerPressio() const { return timerPressio_; }
  Casella CasellaDelRatoli() const { return casellaDelRatoli_; }

  // The eye tracker's gaze points share the record of the cell and of the last position.
  void setCasellaDelRatoli(Casella c) { casellaDelRatoli_ = c; }
  QPoint DarreraPosicioRatoli() const { return darreraPosicio_; }
  void setDarreraPosicioRatoli(QPoint p) { darreraPosicio_ = p; }

 private:
  void deixarCasella(Accions &a);

  Opcions o_;
  Casella casellaDelRatoli_;
  QPoint darreraPosicio_{-1, -1};
  bool clicFet_ = false;
  Casella casellaDeRepos_;
  Casella casellaPremuda_;
  Casella premudaPerDeixar_;  // where the press of the choose-at-release mode started
  bool hiHaPremuda_ = false;
  int comptador_ = 0;
  bool pressioCompletada_ = false;
  bool clicEnCurs_ = false;
  bool timerEnCasella_ = false;
  bool timerPressio_ = false;
  int generacio_ = 0;
};
