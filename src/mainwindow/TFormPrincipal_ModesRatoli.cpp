// The pointer modes in the window: their menu items and the rules between them, the board's
// mouse signals, the three timers, and the actions of `ModesRatoli` carried out.
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QTimer>

#include "access/ModesRatoli.h"
#include "access/ProgresEspera.h"
#include "access/ScanController.h"
#include "activation/Activacio.h"
#include "activation/TextsLectura.h"
#include "base/Tools.h"
#include "display/TPanelFitxes.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/MousePointer.h"
#include "platform/x11/X11Switch.h"
#include "platform/x11/X11Windows.h"
#include "speech/Parla.h"

namespace {
// Names of the menu items whose ticks set the pointer modes; every option below is read from these
// items through MenuRegistry, not kept in fields.
const QString kAlEstarParat = QStringLiteral("MenuClicAutomaticAlEstarParat");
const QString kEnCasella = QStringLiteral("MenuClicAutomaticALEstarEnUnacasella");
const QString kPressio = QStringLiteral("MenuClicALEstarElMouseDownEnUnaCasella");
const QString kMouseDown = QStringLiteral("MenuClicAlFerMouseDown");
const QString kMouseUp = QStringLiteral("MenuClicAlFerMouseUp");
const QString kBeeps = QStringLiteral("MenuBeepsEnOpcioTabletPCMouseDown");
const QString kLlegir = QStringLiteral("MenuLlegirFitxaOnEsTrobaElMouse");
const QString kLlegirCaption =
    QStringLiteral("MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption");
const QString kMarc = QStringLiteral("MenuMostrarMarcEnLaCasellaOnEsTrobaElMouse");
const QString kNomesUnClic = QStringLiteral("MenuNomesUnClic");
const QString kTreureCursor = QStringLiteral("MenuTreureElCursorEnElsPlafons");
const QString kIman = QStringLiteral("MenuImantarCursorALaCasella");

using Casella = ModesRatoli::Casella;

// A board point over no element of a cell becomes the default Casella, the value the rest of this
// file uses for "no cell".
Casella deBoard(const PuntCasella &p) {
  if (p.element == ElementCasella::Cap) return {};
  return {p.columna, p.fila};
}
}  // namespace

ModesRatoli &TFormPrincipal::modesRatoli() {
  return *modesRatoli_;
}

// Takes a fresh picture of the menu ticks and values for ModesRatoli; scanning counts only when
// the scan controller exists and is active.
ModesRatoli::Opcions TFormPrincipal::opcionsRatoli() const {
  ModesRatoli::Opcions o;
  o.clicEnCasella = menus_->isChecked(kEnCasella);
  o.pressioLlarga = menus_->isChecked(kPressio);
  o.clicMouseDown = menus_->isChecked(kMouseDown);
  o.clicMouseUp = menus_->isChecked(kMouseUp);
  o.beeps = menus_->isChecked(kBeeps);
  o.llegir = menus_->isChecked(kLlegir);
  o.marc = menus_->isChecked(kMarc);
  o.escaneig = escaneig_ && escaneig_->actiu();
  o.escaneigDirigit = menus_->isChecked(QStringLiteral("MenuEscaneigDirigit"));
  o.parlar = menus_->isChecked(QStringLiteral("MenuParlar"));
  o.decimesPressio = valors_.DecimesClicMouseDown;
  o.iman = menus_->isChecked(kIman);
  return o;
}

// Every handler goes through here rather than modesRatoli(), so ModesRatoli decides on the ticks
// as they are at that moment.
ModesRatoli &TFormPrincipal::modesAlDia() {
  modesRatoli_->setOpcions(opcionsRatoli());
  return *modesRatoli_;
}

// Returns the cell under a global point: row 0 with a column of at least 1 over the message bar,
// the board's column and row over the board, or the empty Casella elsewhere.
Casella TFormPrincipal::casellaSotaElPunter(QPoint global, bool *sobrePanells) const {
  // The board's edges, without the gaps between cells: a stay or a release between two cells
  // belongs to the cell whose edge it has not passed.
  const QPoint local = PanelVostrimal->mapFromGlobal(global);
  // sobreBoard and sobreMissatges test the panels' rectangles, whereas sobrePanells asks Qt for
  // the topmost widget there, so a window lying over the board makes sobrePanells false.
  const bool sobreBoard = PanelVostrimal->isVisible() && PanelVostrimal->rect().contains(local);
  const bool sobreMissatges =
      PanelMissatges->isVisible() &&
      PanelMissatges->rect().contains(PanelMissatges->mapFromGlobal(global));
  // The caller passes nullptr when it does not need to know whether the pointer is over the
  // panels.
  if (sobrePanells) {
    QWidget *w = QApplication::widgetAt(global);
    *sobrePanells = w && (w == PanelVostrimal || PanelVostrimal->isAncestorOf(w) ||
                          w == PanelMissatges || PanelMissatges->isAncestorOf(w));
  }
  // The message bar is tested first, so a point inside both rectangles goes to the message bar. A
  // slot with column 0 or less still yields column 1, e.g. {0,…} becomes {1,0}.
  if (sobreMissatges) {
    const PuntCasella slot = PanelFitxes->casellaEn(PanelFitxes->mapFromGlobal(global));
    return {slot.columna > 0 ? slot.columna : 1, 0};
  }
  if (!sobreBoard) return {};
  // Results below 1 in either axis mean the point lies outside every cell's edges, and give no
  // cell.
  const QPoint c = CasellaPerVores(PanelVostrimal->layout(), plafo_.Columns, plafo_.Rows, local);
  if (c.x() < 1 || c.y() < 1) return {};
  return {c.x(), c.y()};
}

// When ClicDeCasellaEnEscaneig returns true it has taken the choice, and the cell is not passed to
// activation.
void TFormPrincipal::triarCasella(int column, int row) {
  TimerVesk->stop();  // a choice ends the wait for the expansion program
  if (!ClicDeCasellaEnEscaneig()) activacio_->PlafonsSHaClicat(column, row);
}

// Must run before any mouse event reaches filtreModesRatoli, which does nothing while modesRatoli_
// is still null.
void TFormPrincipal::crearModesRatoli() {
  modesRatoli_ = std::make_unique<ModesRatoli>();
  progresEspera_ = std::make_unique<ProgresEspera>();
  MenuRegistry &m = *menus_;

  // Dwell at rest and dwell in a cell exclude each other. The at-rest timer runs exactly while
  // its item is ticked; a stay is measured from where the pointer is now.
  m.onRun(kAlEstarParat, [this] {
    // The tick is read after it has changed. Running kEnCasella turns it off through its own
    // handler, which then finds itself off and does not run this item back, so the two never call
    // each other in a loop.
    const bool on = menus_->isChecked(kAlEstarParat);
    if (on && menus_->isChecked(kEnCasella)) menus_->run(kEnCasella);
    // Restarted whether the item is turned on or off, so an old position never counts toward a new
    // stay.
    clicEnRepos_.Iniciar(punter_->posicio());
    if (on) {
      // The interval is read again on each tick of the item, so a change made in the parameters
      // dialog applies from the next activation.
      TimerClicAutomatic->setInterval(valors_.MilisegonsClicAutomatic);
      TimerClicAutomatic->start();
    } else {
      TimerClicAutomatic->stop();
    }
  });
  connect(TimerClicAutomatic, &QTimer::timeout, this, [this] {
    // D. The pointer is read from the X server: it may rest anywhere on the screen.
    if (!menus_->isChecked(kAlEstarParat)) return;
    // Comparisons are strict, so a pointer lying exactly on the central widget's left or top edge
    // (x or y equal to 0) counts as outside.
    const QPoint p = punter_->posicio();
    const QPoint client = centralWidget()->mapFromGlobal(p);
    const QSize area = centralWidget()->size();
    const bool dins = client.x() > 0 && client.y() > 0 && client.x() < area.width() &&
                      client.y() < area.height();
    // The left click is sent through X11Switch at the pointer only when Tic decides; the test for
    // the active window lets Tic know whether this program is at the front.
    const bool alDavant = X11Windows::FinestraActiva() == winId();
    if (clicEnRepos_.Tic(p, alDavant, dins)) X11Switch::ClicEsquerreAlPunter();
  });
  // The magnet: the pointer first goes to the screen's corner, so that the next cell it
  // enters takes it.
  m.onRun(kIman, [this] {
    // Moving to (0,0) and forgetting the remembered cell means the next cell the pointer enters is
    // taken as new.
    punter_->moure(QPoint(0, 0));
    Tools::EsperarMs(100);
    modesRatoli_->OblidarCasellaDelRatoli();
  });
  m.onRun(kEnCasella, [this] {
    // On being ticked, the wait starts from the cell under the current cursor; on being unticked,
    // ModesRatoli returns the actions that stop it.
    const bool on = menus_->isChecked(kEnCasella);
    if (on && menus_->isChecked(kAlEstarParat)) menus_->run(kAlEstarParat);
    ModesRatoli &modes = modesAlDia();
    if (!on) {
      aplicarAccionsRatoli(modes.AturarEnCasella());
      return;
    }
    aplicarAccionsRatoli(modes.IniciarEnCasella(casellaSotaElPunter(QCursor::pos(), nullptr)));
  });

  // The tablet modes: one at a time, and none with editing by dragging or by rows and columns.
  auto sensEdicio = [this] {
    for (const char *item :
         {"MenuPermetEdiciArrossegarIDeixar", "MenuPermetAfegirIilesIOColumnes"}) {
      const QString name = QString::fromLatin1(item);
      if (menus_->action(name) && menus_->isChecked(name)) menus_->run(name);
    }
  };
  m.onRun(kPressio, [this, sensEdicio] {
    if (!menus_->isChecked(kPressio)) {
      aplicarAccionsRatoli(modesAlDia().AturarPressio());
      return;
    }
    // The item is held unticked while the editing items and the other two tablet modes are
    // cleared, and ticked again last, so nothing in between sees a tablet mode on.
    menus_->setChecked(kPressio, false);
    sensEdicio();
    menus_->setChecked(kMouseDown, false);
    menus_->setChecked(kMouseUp, false);
    menus_->setChecked(kPressio, true);
  });
  // The same handler serves both items; unticking either one does nothing. Ticking one clears the
  // pressure mode, the other item and directed scanning, and stops any pending pressure hold.
  for (const QString &item : {kMouseDown, kMouseUp}) {
    m.onRun(item, [this, item, sensEdicio] {
      if (!menus_->isChecked(item)) return;
      menus_->setChecked(item, false);
      sensEdicio();
      menus_->setChecked(kPressio, false);
      menus_->setChecked(item == kMouseDown ? kMouseUp : kMouseDown, false);
      aplicarAccionsRatoli(modesAlDia().AturarPressio());
      menus_->setChecked(QStringLiteral("MenuEscaneigDirigit"), false);
      menus_->setChecked(item, true);
    });
  }
  // Forgets what the click guard has remembered, so the next click is judged afresh.
  m.onRun(kNomesUnClic, [this] { activacio_->guarda().Oblidar(); });
  // Forgetting the current cell makes the next move treat the cell under the pointer as newly
  // entered.
  m.onRun(kLlegir, [this] { modesRatoli_->OblidarCasellaDelRatoli(); });
  // The cell is saved before it is forgotten. On unticking, the last framed cell gets its frame
  // back unless scanning runs, and the board's sizes are worked out again.
  m.onRun(kMarc, [this] {
    const Casella abans = modesRatoli_->CasellaDelRatoli();
    modesRatoli_->OblidarCasellaDelRatoli();
    if (menus_->isChecked(kMarc)) return;
    if (menus_->isChecked(kTreureCursor)) menus_->run(kTreureCursor);
    if (abans.esCasella() && !(escaneig_ && escaneig_->actiu()))
      aplicarAccionsRatoli({{ModesRatoli::Tipus::RestaurarMarc, abans}});
    PanelVostrimal->CalcularGrandariaPlafons();
  });

  // The timers.
  connect(TimerClicAutomaticAlEstarEnUnaCasella, &QTimer::timeout, this, [this] {
    // Both the cell and the over-panels flag come from the cursor's position at this tick, not
    // from the last mouse event.
    bool sobrePanells = false;
    const Casella c = casellaSotaElPunter(QCursor::pos(), &sobrePanells);
    aplicarAccionsRatoli(modesAlDia().TicEnCasella(sobrePanells, c));
  });
  connect(TimerClicALEstarElMouseDownEnUnaCasella, &QTimer::timeout, this, [this] {
    Casella c = casellaSotaElPunter(QCursor::pos(), nullptr);
    aplicarAccionsRatoli(modesAlDia().TicPressio(c));
  });

  // The board's mouse. A click on a caption or a picture chooses the cell unless a tablet mode
  // chooses at the press or the release; a left press on a frame chooses it when no tablet mode
  // takes the press, once the first board has been shown (frames get no click, so a cell is
  // never chosen twice). While scanning runs a choice is what the scan highlights.
  auto clic = [this](int column, int row) {
    // clicPermes lets ModesRatoli turn a plain click into nothing when a tablet mode chooses at
    // the press or at the release instead.
    if (modesAlDia().clicPermes()) triarCasella(column, row);
  };
  auto premer = [this](const PuntCasella &p, Qt::MouseButton button, QPoint global) {
    // Presses with any button other than the left are ignored.
    if (button != Qt::LeftButton) return;
    ModesRatoli &modes = modesAlDia();
    if (modes.premsaPresa()) {
      // Placed by the edges, as the release and the hold's ticks are.
      aplicarAccionsRatoli(modes.PremerEsquerre(casellaSotaElPunter(global, nullptr)));
      return;
    }
    // A frame press before the first board has been shown chooses nothing.
    if (p.element == ElementCasella::Marc && hePassatLaPantallaInicial_)
      triarCasella(p.columna, p.fila);
  };
  // The cell for a release is taken from the edges, not from the signal's PuntCasella, so a
  // release in a gap goes to the nearest cell whose edge it has not passed.
  auto deixar = [this](Qt::MouseButton button, QPoint global) {
    ModesRatoli &modes = modesAlDia();
    aplicarAccionsRatoli(
        modes.Deixar(casellaSotaElPunter(global, nullptr), button == Qt::LeftButton));
  };
  // Clicks on the message bar always pass row 0.
  connect(PanelVostrimal, &TPanelVostrimal::clicCasella, this,
          [clic](PuntCasella p) { clic(p.columna, p.fila); });
  connect(PanelFitxes, &TPanelFitxes::clicCasella, this,
          [clic](PuntCasella p) { clic(p.columna, 0); });
  connect(PanelVostrimal, &TPanelVostrimal::mouseDownCasella, this, premer);
  connect(PanelFitxes, &TPanelFitxes::mouseDownCasella, this, premer);
  connect(PanelVostrimal, &TPanelVostrimal::mouseUpCasella, this,
          [deixar](PuntCasella, Qt::MouseButton button, QPoint global) { deixar(button, global); });
  connect(PanelFitxes, &TPanelFitxes::mouseUpCasella, this,
          [deixar](PuntCasella, Qt::MouseButton button, QPoint global) { deixar(button, global); });
  // Only moves over the board feed moureRatoli; moves over the message bar are not connected.
  connect(PanelVostrimal, &TPanelVostrimal::mouseMoveCasella, this,
          [this](PuntCasella p, QPoint global) { moureRatoli(deBoard(p), global); });
  // Leaving the board, or passing over the button bar, leaves the cell.
  PanelVostrimal->installEventFilter(this);
  // Without mouse tracking Qt sends MouseMove only while a button is held, and moves over the
  // button bar would be missed.
  PanelCommands->setMouseTracking(true);
  PanelCommands->installEventFilter(this);
}

// A cell can take a frame only if it is visible and has a caption or a picture; the reposar token
// is looked for in its special function. The empty Casella sends a move with default information.
void TFormPrincipal::moureRatoli(Casella c, QPoint global) {
  ModesRatoli::InfoCasella info;
  if (c.esCasella()) {
    const TCasella &cell = plafo_.casella(c.columna, c.fila);
    info.emmarcable = cell.visible() && (!cell.Caption.isEmpty() || cell.TeImatge);
    info.reposar = Tools::ConteToken(QStringLiteral("<ORLUNE_REPOSAR>"), cell.SpecialFunction);
  }
  aplicarAccionsRatoli(modesAlDia().Moure(global, c, info, activacio_->EnRepos(),
                                          escaneig_->estat().LecturaPermesa));
}

// Always returns false, so the panels still get every event they are sent.
bool TFormPrincipal::filtreModesRatoli(QObject *watched, QEvent *event) {
  if (!modesRatoli_) return false;
  if (watched == PanelVostrimal && event->type() == QEvent::Leave) {
    moureRatoli({}, QCursor::pos());
  } else if (watched == PanelCommands && event->type() == QEvent::MouseMove) {
    aplicarAccionsRatoli(modesAlDia().MoureSobreBarraBotons());
  }
  return false;
}

// Runs the actions in the order ModesRatoli returned them, then brings the wait indicator up to
// date once. Activar goes straight to activation, while Clic goes through triarCasella and so can
// be taken by the scan.
void TFormPrincipal::aplicarAccionsRatoli(const ModesRatoli::Accions &accions) {
  using T = ModesRatoli::Tipus;
  for (const ModesRatoli::Accio &a : accions) {
    const int col = a.casella.columna;
    const int row = a.casella.fila;
    switch (a.tipus) {
      case T::Activar:
        PanelVostrimal->completarProgresEspera();
        TimerVesk->stop();
        activacio_->PlafonsSHaClicat(col, row);
        break;
      case T::Clic:
        PanelVostrimal->completarProgresEspera();
        triarCasella(col, row);
        break;
      case T::TriarEscaneig:
        ClicDeCasellaEnEscaneig();
        break;
      case T::Beep:
        parla_->So().Xiulet();
        break;
      case T::Llegir: {
        const TCasella &cell = plafo_.casella(col, row);
        // The text to read is the cell's Read text with its keys removed and passed through
        // TreureFinsA; the caption is used instead when that leaves nothing or the caption item is
        // ticked.
        QString text = Tools::TreureFinsA(TextsLectura::TreureClaus(cell.Read));
        if (text.isEmpty() || menus_->isChecked(kLlegirCaption)) text = cell.Caption;
        parla_->ReproduirOLlegir(text);
        break;
      }
      case T::PermetreLectura:
        escaneig_->estat().LecturaPermesa = true;
        break;
      case T::Emmarcar:
        escaneig_->aspecte().ResaltarMarc(col, row);
        PanelVostrimal->update();
        break;
      case T::RestaurarMarc:
        escaneig_->aspecte().RestaurarMarc(col, row);
        PanelVostrimal->update();
        break;
      case T::IniciarTimerEnCasella:
        TimerClicAutomaticAlEstarEnUnaCasella->setInterval(valors_.MilisegonsClicAutomatic);
        TimerClicAutomaticAlEstarEnUnaCasella->start();
        break;
      case T::AturarTimerEnCasella:
        TimerClicAutomaticAlEstarEnUnaCasella->stop();
        break;
      case T::IniciarTimerPressio:
        TimerClicALEstarElMouseDownEnUnaCasella->start();
        break;
      case T::AturarTimerPressio:
        TimerClicALEstarElMouseDownEnUnaCasella->stop();
        break;
      case T::CentrarPunter: {
        // Moves the pointer to the middle of the cell's frame: a frame at (10,20) sized 100×60
        // gives (60,50), mapped to global screen coordinates.
        const QRect marc = PanelVostrimal->layout().casella(col, row).marc.rect.qrect();
        punter_->moure(PanelVostrimal->mapToGlobal(
            marc.topLeft() + QPoint(marc.width() / 2, marc.height() / 2)));
        break;
      }
    }
  }
  actualitzarProgresEspera();
}

void TFormPrincipal::actualitzarProgresEspera() {
  const std::optional<ModesRatoli::Espera> espera = modesRatoli_->espera();
  // A pressure wait lasts DecimesClicMouseDown tenths, e.g. 15 → 1500 ms; any other wait lasts
  // MilisegonsClicAutomatic.
  const qint64 durada =
      espera && espera->pressio ? qint64(valors_.DecimesClicMouseDown) * 100
                                : qint64(valors_.MilisegonsClicAutomatic);
  // When seguir returns false the board's indicator is left as it is; when the tracker is no
  // longer active, the indicator is taken away.
  if (!progresEspera_->seguir(espera, durada)) return;
  if (!progresEspera_->actiu()) {
    PanelVostrimal->treureProgresEspera();
    return;
  }
  const ModesRatoli::Casella c = progresEspera_->casella();
  // The callback reads the fraction each time it is called, so the board always draws the current
  // progress.
  PanelVostrimal->setProgresEspera(c.columna, c.fila,
                                   [this] { return progresEspera_->fraccio(); });
}
