// The main window's menu commands: window placement, display options and the options kept in
// the board file.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "activation/Activacio.h"
#include "base/FitxerConfiguracio.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuItemTable.h"
#include "menus/MenuRegistry.h"

namespace {

// The board-file section that holds the menu options.
const QString kOptions = QStringLiteral("Menu Options 2");

// Milliseconds of a monotonic clock, for telling the window's moves apart.
const QElapsedTimer &rellotge() {
  // The clock is started on the first call and shared by every later call, so all elapsed() values
  // that WindowMoves compares count from the same point.
  static const QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock;
}
const QString kVostrimal = QStringLiteral("vostrimal");

QSize midaPantalla() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  // When there is no primary screen, 1920×1080 is used.
  return screen ? screen->geometry().size() : QSize(1920, 1080);
}

// The per-board options that a menu item switches: the item, the board-file key, the field.
struct OpcioDePlafo {
  const char *item;
  const char *key;
  bool TPlafo::*field;
};

// connectarOrdres connects each entry's item, and OpcioDePlafoClick looks the entry up by that
// same item name.
const OpcioDePlafo kOpcionsDePlafo[] = {
    {"MenuCentrarcaptions", "Center Captions", &TPlafo::CenterCaptions},
    {"MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb", "WordWrap", &TPlafo::WordWrap},
    {"MenuVeureBarraDeBotons", "Show Button Bar", &TPlafo::ShowButtonBar},
    {"MenuEscriureElMissatge", "Show Message Bar", &TPlafo::ShowMessageBar},
    // "Escriure només les lletres o paraules" and "Escriure text a llegir" are the message bar's
    // own commands (TFormPrincipal_Activacio.cpp).
    {"MenuEnviarTeclesAFinestraExterna", "Send to extern window", &TPlafo::SendToExternWindow},
};

QColor colorDeValor(int bgr) {
  // Colours are kept as integers with red in the low byte. For example, 0x0000FF is red 255 and
  // 0xFF0000 is blue 255. valorDeColor packs a colour back the same way.
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
int valorDeColor(const QColor &c) {
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

}  // namespace

void TFormPrincipal::connectarOrdres() {
  MenuRegistry &m = *menus_;
  m.onRun(QStringLiteral("MenuObrirArxiu"), [this] { MenuObrirArxiuClick(); });
  m.onRun(QStringLiteral("MenuSortir"), [this] { close(); });
  m.onRun(QStringLiteral("MenuDesarINI"), [this] { MenuDesarINIClick(); });
  m.onRun(QStringLiteral("MenuSaveAs"), [this] { MenuSaveAsClick(); });
  m.onRun(QStringLiteral("MenuConvertirANouFormatPla2"),
          [this] { MenuConvertirANouFormatPla2Click(); });
  m.onRun(QStringLiteral("MenuActualitzar"), [this] { CarregarDades(plafo_.NomFitxerActual); });
  m.onRun(QStringLiteral("MenuObrirINI"), [this] { MenuObrirINIClick(); });
  m.onRun(QStringLiteral("MenuSynthesizerTTS"), [this] {
    if (mostrarFinestraTTS) mostrarFinestraTTS();
  });

  const auto positions = MenuItemTable::positionItems();
  // Each position item gets its own index n, which MenuPositionClick both stores in the board file
  // and uses to tick the item again.
  for (int n = 0; n < static_cast<int>(positions.size()); ++n)
    m.onRun(QString::fromUtf8(positions[n]), [this, n] { MenuPositionClick(n); });
  m.onRun(QStringLiteral("MenuSempreVisible"), [this] { MenuSempreVisibleClick(); });
  m.onRun(QStringLiteral("MenuForcingBeOnTop"), [this] { MenuForcingBeOnTopClick(); });
  m.onRun(QStringLiteral("MenuSempreMaximitzat"), [this] { MenuSempreMaximitzatClick(); });
  m.onRun(QStringLiteral("MenuNoLlegirEstatBarres"), [this] { MenuNoLlegirEstatBarresClick(); });
  m.onRun(QStringLiteral("MenuNiTeMenees"), [this] { MenuNiTeMeneesClick(); });
  m.onRun(QStringLiteral("MenuNoMenuNoCaption"), [this] { MenuNoMenuNoCaptionClick(); });
  m.onRun(QStringLiteral("MenuIntercanviarBarraMissatgesILaDeBotons"),
          [this] { MenuIntercanviarBarraMissatgesILaDeBotonsClick(); });
  m.onRun(QStringLiteral("MenuCanviFons"), [this] { MenuCanviFonsClick(); });
  // The black-background button runs the same handler as the menu item.
  connect(SpeedButtonFonsNegre, &QToolButton::clicked, this, [this] { MenuCanviFonsClick(); });
  for (const MenuItemTable::Language &language : MenuItemTable::languages()) {
    const QString item = QString::fromUtf8(language.item);
    m.onRun(item, [this, item] { MenuLlenguaClick(item); });
  }
  for (const OpcioDePlafo &option : kOpcionsDePlafo) {
    const QString item = QString::fromUtf8(option.item);
    m.onRun(item, [this, item] { OpcioDePlafoClick(item); });
  }
}

void TFormPrincipal::EscriureHandleFinestra() {
  // The native window id is written to the program's configuration. It is written again wherever
  // the id may have changed: after a flag change, and when the menu is hidden or shown.
  config_.Escriure(QStringLiteral("LlibreriaExternaVostrimal"), QStringLiteral("HANDLE FINESTRA"),
                   QString::number(winId()));
}

void TFormPrincipal::EscriureOpcioAlFitxerPla(const QString &section, const QString &key,
                                              bool value, bool evenWithoutBoard) {
  // A load in progress may be reading a legacy file under `NomFitxerActual`.
  if (carregant_ > 0) return;
  // Without a board, the write goes ahead only when evenWithoutBoard is set, and then the open
  // below fails and nothing is written.
  if (plafo_.NomFitxerActual.isEmpty() && !evenWithoutBoard) return;
  // Errors are ignored: without a board the open fails and nothing is written.
  if (!fitxerPla_.ObrirFitxerPla(plafo_.NomFitxerActual)) return;
  fitxerPla_.EscriureBoolea(section, key, value);
  fitxerPla_.TancarFitxerPla();
}

void TFormPrincipal::OpcioDePlafoClick(const QString &item) {
  const OpcioDePlafo *option = nullptr;
  for (const OpcioDePlafo &o : kOpcionsDePlafo)
    if (item == QLatin1String(o.item)) option = &o;
  if (!option) return;
  // The action has already switched its tick, so this reads the new state.
  const bool on = menus_->isChecked(item);
  plafo_.*(option->field) = on;

  // Word wrap is also stored in the program's configuration as "SÍ" or "NO". The two bar options
  // show or hide their panel at once. The remaining entries change only the board field and the
  // board file.
  if (item == QLatin1String("MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb"))
    config_.Escriure(kVostrimal, QStringLiteral("WordWrap"),
                     on ? QStringLiteral("SÍ") : QStringLiteral("NO"));
  else if (item == QLatin1String("MenuVeureBarraDeBotons"))
    PanelCommands->setVisible(on);
  else if (item == QLatin1String("MenuEscriureElMissatge"))
    MostrarBarraMissatges(on);

  if (escripturaDOpcionsPermesa()) {
    EscriureOpcioAlFitxerPla(kOptions, QString::fromUtf8(option->key), on);
    // The file as it was at the last load, so that "Undo" takes this option back too.
    activacio_->Undo();
  }
  // The board is re-placed every time, even when the option could not be written.
  emit calTornarAPosarElPlafo();
}

void TFormPrincipal::MostrarBarraMissatges(bool show) {
  PanelMissatges->setVisible(show);
  if (show) {
    if (menus_->isChecked(QStringLiteral("MenuMissatgeEscrit"))) EditEscriure->setFocus();
    if (!menus_->isChecked(QStringLiteral("MenuEnviarTeclesAFinestraExterna"))) EscriureCaption();
  }
}

void TFormPrincipal::MenuPositionClick(int number) {
  // Every position tick is cleared first. After the reload, checkOnly ticks only the chosen one.
  for (const char *item : MenuItemTable::positionItems())
    menus_->setChecked(QString::fromUtf8(item), false);
  // The memo's text is kept before the board file changes and is given back to activation after
  // the reload, so Undo returns to the state before this change.
  const QString undo = MemoPelFitxer->toPlainText();
  if (!plafo_.NomFitxerActual.isEmpty() && fitxerPla_.ObrirFitxerPla(plafo_.NomFitxerActual)) {
    fitxerPla_.EscriureEnter(kOptions, QStringLiteral("MenuPlaPosition"), number);
    fitxerPla_.TancarFitxerPla();
  }
  // Pending events run before the board is reloaded.
  QApplication::processEvents();
  // The load places the window by the new number.
  if (!plafo_.NomFitxerActual.isEmpty()) {
    CarregarDades(plafo_.NomFitxerActual);
    activacio_->setStringUndo(undo);
  }
  menus_->checkOnly(QString::fromUtf8(MenuItemTable::positionItems()[number]));
}

void TFormPrincipal::MenuSempreVisibleClick() {
  // Storing the window's position is switched off, so moves caused by the style change are not
  // saved as the user's; it is switched back on at the end.
  pucGuardarPosicioFinestra_ = false;
  const bool on = menus_->isChecked(QStringLiteral("MenuSempreVisible"));
  plafo_.AlwaysVisible = on;
  // One step that a board file that cannot be opened ends before the style changes.
  if (!plafo_.NomFitxerActual.isEmpty() && fitxerPla_.ObrirFitxerPla(plafo_.NomFitxerActual)) {
    fitxerPla_.EscriureBoolea(kOptions, QStringLiteral("Always visible"), on);
    fitxerPla_.TancarFitxerPla();
    SempreAlDavant(on);
    activacio_->Undo();
  }
  pucGuardarPosicioFinestra_ = true;
}

void TFormPrincipal::MenuForcingBeOnTopClick() {
  const bool on = menus_->isChecked(QStringLiteral("MenuForcingBeOnTop"));
  plafo_.MenuPlaForcingBeOnTop = on;
  // evenWithoutBoard is true, but with no board the open fails, so only plafo_'s field changes.
  EscriureOpcioAlFitxerPla(kOptions, QStringLiteral("MenuPlaForcingBeOnTop"), on, true);
  if (escripturaDOpcionsPermesa()) activacio_->Undo();
}

void TFormPrincipal::MenuSempreMaximitzatClick() {
  // Turning maximise on clears the bar-state tick. If the window-lock item is ticked, that item's
  // command is run.
  if (menus_->isChecked(QStringLiteral("MenuSempreMaximitzat"))) {
    menus_->setChecked(QStringLiteral("MenuNoLlegirEstatBarres"), false);
    if (menus_->isChecked(QStringLiteral("MenuNiTeMenees")))
      menus_->run(QStringLiteral("MenuNiTeMenees"));
  }
  pucGuardarPosicioFinestra_ = false;
  // The window is placed at (0,0) with the screen's size whether the item was just ticked or
  // cleared.
  ColocarFinestra(QRect(QPoint(0, 0), midaPantalla()));
  pucGuardarPosicioFinestra_ = true;
}

void TFormPrincipal::MenuNoLlegirEstatBarresClick() {
  if (menus_->isChecked(QStringLiteral("MenuNoLlegirEstatBarres")))
    menus_->setChecked(QStringLiteral("MenuSempreMaximitzat"), false);
}

void TFormPrincipal::MenuNiTeMeneesClick() {
  const bool on = menus_->isChecked(QStringLiteral("MenuNiTeMenees"));
  // Lock and maximise exclude each other: ticking the lock clears maximise.
  if (on) menus_->setChecked(QStringLiteral("MenuSempreMaximitzat"), false);
  BloquejarFinestra(on);
}

void TFormPrincipal::BloquejarFinestra(bool lock) {
  finestraBloquejada_ = lock;
  if (lock) {
    // The outer rectangle at the moment of locking is the one FinestraMoguda puts back.
    rectBloquejat_ = RectangleExterior();
    // Also tell the window manager that the size is fixed, so it offers no resize handles.
    setFixedSize(size());
  } else {
    // Unlocking removes the fixed-size limits that setFixedSize set.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void TFormPrincipal::MenuNoMenuNoCaptionClick() {
  const QString item = QStringLiteral("MenuNoMenuNoCaption");
  if (!menus_->isChecked(item) || menuAmagat_) {
    // Only from the shown state; the tick the action just switched goes back.
    menus_->setChecked(item, menuAmagat_);
    return;
  }
  pucGuardarPosicioFinestra_ = false;
  // The menu bar is hidden and the frame removed with position storing off. Then the handle is
  // written again, and the board is reloaded so it is placed for the new window shape.
  menuBar()->hide();
  CanviarBandera(Qt::FramelessWindowHint, true);
  menuAmagat_ = true;
  pucGuardarPosicioFinestra_ = true;
  EscriureHandleFinestra();
  if (!plafo_.NomFitxerActual.isEmpty()) CarregarDades(plafo_.NomFitxerActual);
}

void TFormPrincipal::TornarAVeureMenuICaption() {
  if (!MostrarMenuICaption(true)) return;
  if (!plafo_.NomFitxerActual.isEmpty()) CarregarDades(plafo_.NomFitxerActual);
}

bool TFormPrincipal::MostrarMenuICaption(bool escriureHandle) {
  // Returns false when the menu is already shown, so TornarAVeureMenuICaption does not reload the
  // board.
  if (!menuAmagat_) return false;
  pucGuardarPosicioFinestra_ = false;
  menus_->setChecked(QStringLiteral("MenuNoMenuNoCaption"), false);
  menuBar()->show();
  CanviarBandera(Qt::FramelessWindowHint, false);
  menuAmagat_ = false;
  pucGuardarPosicioFinestra_ = true;
  if (escriureHandle) EscriureHandleFinestra();
  return true;
}

bool TFormPrincipal::eventFilter(QObject *watched, QEvent *event) {
  // The filters run in this order and the first three can consume the event. The mouse-mode filter
  // never does.
  if (filtreHooks(watched, event)) return true;
  if (filtreEscaneig(watched, event)) return true;
  if (filtreTeclesMenus(watched, event)) return true;
  filtreModesRatoli(watched, event);
  // While the menu is hidden, F5 pressed in any widget of this window shows it again and is
  // consumed.
  if (menuAmagat_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_F5) {
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && widget->window() == this) {
      TornarAVeureMenuICaption();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TFormPrincipal::MenuIntercanviarBarraMissatgesILaDeBotonsClick() {
  const bool swapped =
      menus_->isChecked(QStringLiteral("MenuIntercanviarBarraMissatgesILaDeBotons"));
  auto *column = qobject_cast<QVBoxLayout *>(PanelFons->layout());
  // If PanelFons's layout is not a QVBoxLayout, nothing moves.
  if (!column) return;
  // Both bars are taken out and put back, one at the top and one at the end, so whatever lies
  // between them keeps its place.
  column->removeWidget(PanelCommands);
  column->removeWidget(PanelMissatges);
  if (swapped) {
    column->insertWidget(0, PanelMissatges);
    column->addWidget(PanelCommands);
  } else {
    column->insertWidget(0, PanelCommands);
    column->addWidget(PanelMissatges);
  }
  emit calTornarAPosarElPlafo();
}

void TFormPrincipal::MenuCanviFonsClick() {
  // When HeClicatButon(9) returns true the dialog is not shown.
  if (activacio_->HeClicatButon(9)) return;
  QColorDialog dialog(colorDeValor(valors_.ColorFons), this);
  dialog.setObjectName(QStringLiteral("ColorDialogFons"));
  // Cancelling leaves both the colour and the configuration unchanged.
  if (dialog.exec() != QDialog::Accepted) return;
  const int color = valorDeColor(dialog.selectedColor());
  AplicarColorFons(color);
  config_.Escriure(kVostrimal, QStringLiteral("COLOR FONS"), QString::number(color));
  emit colorFonsCanviat(color);
}

void TFormPrincipal::AplicarColorFons(int color) {
  valors_.ColorFons = color;
  // Both the Window and Base roles are set, and autofill is turned on so the background is really
  // painted. This method does not write the configuration.
  const QColor background = colorDeValor(color);
  for (QWidget *w : {static_cast<QWidget *>(PanelVostrimal), static_cast<QWidget *>(PanelMissatges),
                     static_cast<QWidget *>(EditEscriure)}) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Base, background);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
  }
}

QRect TFormPrincipal::RectangleExterior() const {
  // The window's geometry plus the frame margins, which are zero while the window is hidden.
  return geometry().marginsAdded(MarcFinestra());
}

// The window manager's frame around the window: none until the manager has framed it (Qt's
// frame geometry is not to be trusted before then).
QMargins TFormPrincipal::MarcFinestra() const {
  if (!windowHandle() || !isVisible()) return {};
  const QMargins m = windowHandle()->frameMargins();
  // Negative margins are raised to zero.
  return {std::max(0, m.left()), std::max(0, m.top()), std::max(0, m.right()),
          std::max(0, m.bottom())};
}

void TFormPrincipal::ColocarFinestra(const QRect &outer) {
  const bool locked = finestraBloquejada_;
  // The lock is released for the move because setFixedSize would block the resize. Locking again
  // afterwards reads RectangleExterior, so the new place becomes the locked rectangle.
  if (locked) BloquejarFinestra(false);
  colocantPerPrograma_ = true;
  // The request and its time are recorded so that later move events can be told apart from the
  // user's.
  moviments_.asked(outer, rellotge().elapsed());
  const QMargins frame = MarcFinestra();
  // The size first: a window manager keeps a window it manages on the screen, and a move
  // asked with the old (larger) size would be pulled back from the screen's edge.
  resize(outer.size().shrunkBy(frame));
  move(outer.topLeft());
  // Without a window manager the window is already there.
  moviments_.moved(RectangleExterior(), rellotge().elapsed());
  colocantPerPrograma_ = false;
  if (locked) BloquejarFinestra(true);
  // Under a window manager the answer comes later; look again once it should have come.
  if (moviments_.waiting())
    TimerMovimentsFinestra->start(
        int(std::max<qint64>(0, moviments_.settlesAt() - rellotge().elapsed() + 50)));
}

void TFormPrincipal::SempreAlDavant(bool onTop) {
  CanviarBandera(Qt::WindowStaysOnTopHint, onTop);
}

void TFormPrincipal::CanviarBandera(Qt::WindowType flag, bool on) {
  // Once the native window exists, a flag already in the wanted state changes nothing. Before
  // that, the flag is always applied.
  if (testAttribute(Qt::WA_WState_Created) && windowFlags().testFlag(flag) == on) return;
  const bool store = pucGuardarPosicioFinestra_;
  pucGuardarPosicioFinestra_ = false;
  const QRect outer = RectangleExterior();
  const bool visible = isVisible();
  const WId before = testAttribute(Qt::WA_WState_Created) ? winId() : 0;
  setWindowFlag(flag, on);  // may recreate the native window
  // Changing the flag hides the window, so a visible window is shown again and put back at its
  // earlier outer rectangle.
  if (visible) {
    show();
    ColocarFinestra(outer);
  }
  // If the native window was recreated, the new handle is written.
  if (winId() != before) EscriureHandleFinestra();
  pucGuardarPosicioFinestra_ = store;
}

void TFormPrincipal::setNoActivable(bool value) {
  noActivable_ = value;
  setAttribute(Qt::WA_ShowWithoutActivating, value || enviantAFinestraExterna_);
  CanviarBandera(Qt::WindowDoesNotAcceptFocus, value || enviantAFinestraExterna_);
}

void TFormPrincipal::moveEvent(QMoveEvent *event) {
  // Moves and resizes both go to FinestraMoguda; a resize also asks for the board to be laid out
  // again.
  QMainWindow::moveEvent(event);
  FinestraMoguda();
}

void TFormPrincipal::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  emit calTornarAPosarElPlafo();
  FinestraMoguda();
}

void TFormPrincipal::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // Only the program's own show is recorded, not one that came from the window system.
  if (!event->spontaneous()) moviments_.shown(rellotge().elapsed());
}

void TFormPrincipal::FinestraMoguda() {
  // Moves during ColocarFinestra, or while the window is hidden, are ignored.
  if (colocantPerPrograma_ || !isVisible()) return;
  const QRect now = RectangleExterior();
  switch (moviments_.moved(now, rellotge().elapsed())) {
    case WindowMoves::Move::Own:
      // The program's own move has arrived. If WindowMoves is still waiting, the timer is started,
      // unless it is already running.
      if (moviments_.waiting() && !TimerMovimentsFinestra->isActive())
        TimerMovimentsFinestra->start(
            int(std::max<qint64>(0, moviments_.settlesAt() - rellotge().elapsed() + 50)));
      return;
    case WindowMoves::Move::AskAgain:
      // The recorded request is placed again on the next turn of the event loop, provided it is
      // still awaited.
      QTimer::singleShot(0, this, [this] {
        if (moviments_.waiting()) ColocarFinestra(moviments_.request());
      });
      return;
    case WindowMoves::Move::Manager:
      // A move by the window manager is ignored unless the window is locked.
      if (!finestraBloquejada_) return;
      break;
    case WindowMoves::Move::User:
      // A move by the user is stored, unless the window is locked.
      if (finestraBloquejada_) break;
      GuardarPosicioAlFitxerPla();
      return;
  }
  // The tablet lock puts back whatever moved the window.
  if (now != rectBloquejat_)
    QTimer::singleShot(0, this, [this] {
      if (finestraBloquejada_) ColocarFinestra(rectBloquejat_);
    });
}

void TFormPrincipal::GuardarPosicioAlFitxerPla() {
  // Only what the user did (FinestraMoguda tells it from the program's own moves, which a
  // window manager answers later, as it answers a drag after the button's release); loads
  // forbid storing while they place the window.
  if (colocantPerPrograma_ || !pucGuardarPosicioFinestra_ || plafo_.NomFitxerActual.isEmpty() ||
      !isVisible())
    return;
  if (!fitxerPla_.ObrirFitxerPla(plafo_.NomFitxerActual)) return;
  const QRect r = RectangleExterior();
  {
    // The four keys are written inside one Batch scope, which closes before the file does.
    FitxerIniPla::Batch batch(fitxerPla_);
    fitxerPla_.EscriureEnter(QStringLiteral("Position"), QStringLiteral("Left"), r.left());
    fitxerPla_.EscriureEnter(QStringLiteral("Position"), QStringLiteral("Top"), r.top());
    fitxerPla_.EscriureEnter(QStringLiteral("Position"), QStringLiteral("Width"), r.width());
    fitxerPla_.EscriureEnter(QStringLiteral("Position"), QStringLiteral("Height"), r.height());
  }
  fitxerPla_.TancarFitxerPla();
}
