#pragma once

#include <QCursor>
#include <QFrame>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/TPlafo.h"
#include "display/ImatgesPlafo.h"
#include "display/LayoutPlafo.h"
#include "display/MarcsEscaneig.h"
#include "display/MesuraCaptionsQt.h"
#include "display/OpcionsVisualitzacio.h"

// The board panel: draws every cell of the loaded board from the layout's rectangles and tells
// which cell, and which of its frame, caption or picture, the pointer is on. One widget stands
// for all the per-cell controls; it is created once and lives as long as the main window.
class TPanelVostrimal : public QFrame {
  Q_OBJECT

 public:
  explicit TPanelVostrimal(TPlafo &plafo, QWidget *parent = nullptr);
  ~TPanelVostrimal() override;

  // The panels the layout reads or sizes: the message bar (given the height of one row when
  // shown) and the button bar (the scanning marks start below it).
  void setBarraMissatges(QWidget *panelMissatges);
  void setBarraBotons(QWidget *panelCommands);
  // Fills the options the layout reads: the display menu's ticks and the sizes and colour from
  // the configuration. Asked before every layout and paint.
  void setLlegirOpcions(std::function<void(OpcionsVisualitzacio &)> llegir);

  // The message bar's symbols and the scanning state, as the layout needs them.
  // `marcs`: slots whose frame is shown (erased symbols keep theirs until overwritten).
  void setNumFitxes(int n, int marcs = 0);
  int NumFitxes() const { return numFitxes_; }
  void setEscaneigAutomatic(bool on);

  // The options now in force.
  OpcionsVisualitzacio opcions() const;

  // Loads the pictures of the grid's cells from the board's folder, in parallel, and sets each
  // cell's TeImatge; returns when all are loaded. Cells outside the grid lose their pictures.
  // A file named by several cells is decoded once, and pictures decoded by an earlier load are
  // taken from the shared cache. While it waits the window keeps painting (user input waits);
  // past kMsAbansDelProgres it shows the frames and captions and a progress bar.
  void CarregarImatges(const QString &directori);
  static constexpr int kMsAbansDelProgres = 300;
  void setMsAbansDelProgres(int ms) { msAbansDelProgres_ = ms; }  // tests shorten the wait
  // The largest box a picture can be shown in (the largest screen divided by the grid): no
  // picture is kept larger than that needs.
  QSize limitImatges() const;
  // The pictures done and their total while a long load shows its progress.
  std::optional<std::pair<int, int>> progres() const { return progres_; }
  // Draws the loaded pictures again after the transparency option changed.
  void RecarregarImatges();
  // The layout; runs on every resize, load and option change.
  void CalcularGrandariaPlafons();
  const LayoutPlafo &layout() const { return layout_; }

  ImatgesPlafo &imatges() { return *imatges_; }
  const MesuraCaptionsQt &captions() const { return mesura_; }
  TPlafo &plafo() { return plafo_; }

  // The cell element under a point of this panel.
  PuntCasella casellaEn(QPoint p) const;
  // The pointer over the board: none when `treure`.
  void aplicarCursor(bool treure);
  // The pointer over the cells' pictures (scanning's own cursor), or the board's when empty.
  void setCursorImatges(std::optional<QCursor> cursor);

  // Where the frames' scanning looks come from (none: every frame has its normal look). The
  // board repaints when told they changed.
  void setMarcsEscaneig(const MarcsEscaneig *marcs);
  // The scanning looks have changed: the board repaints, and assistive tools hear of the
  // highlighted cells (one highlighted cell becomes the current cell).
  void marcsCanviats();

  // The cells as assistive tools and the keyboard reach them (QPoint(column, row)).
  // The current cell: where the arrow keys move from, the one Enter or Space chooses, the
  // focused cell for screen readers; QPoint() for none.
  QPoint casellaActual() const { return casellaActual_; }
  void setCasellaActual(QPoint cell);
  // Chooses a cell as a click on its caption or picture does (the same signal and guards).
  void premerCasella(QPoint cell);
  QRect rectCasella(QPoint cell) const;
  bool casellaRessaltada(QPoint cell) const;
  bool casellaAmagada(QPoint cell) const;

  // A dwell or a hold waiting on cell (column, row): a thin line in the scanning colour just
  // inside the cell's frame, `fraccio()` (0..1) of the way round from the top-left corner. It is
  // repainted every kMsProgresEspera while set; nothing moves in the layout.
  static constexpr int kMsProgresEspera = 40;
  static constexpr int kGruixProgresEspera = 3;
  void setProgresEspera(int column, int row, std::function<double()> fraccio);
  // The wait has ended with its click: the line is drawn whole at once.
  void completarProgresEspera();
  void treureProgresEspera();
  bool progresEsperaActiu() const { return fraccioEspera_ != nullptr; }

 signals:
  // After every layout (the message bar, its text box and the scanning marks follow it).
  void layoutCalculat();
  void mouseDownCasella(PuntCasella punt, Qt::MouseButton button, QPoint global);
  void mouseUpCasella(PuntCasella punt, Qt::MouseButton button, QPoint global);
  void mouseMoveCasella(PuntCasella punt, QPoint global);
  // A left click on a caption or a picture (frames get no click: their press chooses).
  void clicCasella(PuntCasella punt);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

 private:
  QRect rectProgres() const;
  QRect rectProgresEspera() const;
  void posarImatgesInici();
  void cursorPer(const PuntCasella &punt);
  void focusDesDe(QWidget *abans);

  TPlafo &plafo_;
  std::unique_ptr<ImatgesPlafo> imatges_;
  MesuraCaptionsQt mesura_;
  LayoutPlafo layout_;
  std::function<void(OpcionsVisualitzacio &)> llegirOpcions_;
  QWidget *barraMissatges_ = nullptr;
  QWidget *barraBotons_ = nullptr;
  int numFitxes_ = 0;
  int numMarcs_ = 0;
  bool escaneig_ = false;
  bool enLayout_ = false;
  bool layoutPendent_ = false;
  QString directori_;
  std::optional<std::pair<int, int>> progres_;
  int msAbansDelProgres_ = kMsAbansDelProgres;
  PuntCasella premut_;
  const MarcsEscaneig *marcs_ = nullptr;
  bool treureCursor_ = false;
  std::optional<QCursor> cursorImatges_;
  bool cursorImatgesPosat_ = false;  // the pointer is over a picture and shows its cursor
  QPoint casellaActual_;
  bool focusVisible_ = false;        // the keyboard brought the focus: the current cell is drawn
  std::vector<QPoint> ressaltades_;  // the cells scanning highlighted when last told
  QString plafoAccessible_;          // the board and grid assistive tools were last told of
  int columnaEspera_ = 0;
  int filaEspera_ = 0;
  std::function<double()> fraccioEspera_;
  bool esperaCompleta_ = false;
  QTimer *animacioEspera_ = nullptr;
};
