/*
 * Links the main form to the scanning controller's window interface. inputs() builds a fresh
 * snapshot of menu ticks, the board and layout sizes each time the controller asks, and the other
 * overrides pass the controller's requests on to the form, activation, the host and the menu
 * registry. Two tables join the parts: kBotons ties each button-bar position to its button and
 * command and serves both panel painting and runButton, and kOpcions ties menu item names to
 * ScanOptions fields. Until setController is called, scan_ is null, and every panel, frame and
 * cell reads as neither highlighted nor hidden.
 */
#include "mainwindow/FinestraEscaneigPrincipal.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "access/ScanController.h"
#include "activation/Activacio.h"
#include "activation/ActivationHost.h"
#include "activation/GuardaClics.h"
#include "display/ColorTColor.h"
#include "display/TPanelVostrimal.h"
#include "external/FinestraExterna.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/x11/X11QualsevolTecla.h"
#include "platform/x11/X11Switch.h"
#include "speech/Parla.h"
#include "speech/ReproduccioSo.h"

namespace {

// The button-bar line's nine positions in screen order: the button (its panel carries the
// highlight) and the command that choosing it runs.
struct BotoEscaneig {
  // A pointer to a member of the form, so the table can exist before any form does; the button's
  // parent widget is the panel that gets the highlight colour.
  QToolButton *TFormPrincipal::*boto;
  // Capture-less lambdas convert to this plain function pointer, which lets the whole table be a
  // constant.
  void (*ordre)(Activacio &);
};

// Indexed from 0 while positions count from 1: position p is entry p - 1, both in pintarPanells
// and in runButton.
const BotoEscaneig kBotons[ScanState::kBotons] = {
    {&TFormPrincipal::SpeedButtonCasa, [](Activacio &a) { a.SpeedButtonCasaCommand(); }},
    {&TFormPrincipal::SpeedButtonAnterior, [](Activacio &a) { a.SpeedButtonAnteriorClick(); }},
    {&TFormPrincipal::SpeedButtonLlegirUltimaParaula,
     [](Activacio &a) { a.missatge().SpeedButtonLlegirUltimaParaulaCommand(); }},
    {&TFormPrincipal::SpeedButtonLlegir,
     [](Activacio &a) { a.missatge().SpeedButtonLlegirCommand(); }},
    {&TFormPrincipal::SpeedButtonEsborraUltim,
     [](Activacio &a) { a.missatge().SpeedButtonEsborraUltimCommand(); }},
    {&TFormPrincipal::SpeedButtonEsborrarUltimaParaula,
     [](Activacio &a) { a.missatge().SpeedButtonEsborrarUltimaParaulaCommand(); }},
    {&TFormPrincipal::SpeedButtonEsborrar,
     [](Activacio &a) { a.missatge().MenuEsborrarMissatgeClick(); }},
    {&TFormPrincipal::SpeedButtonNoParlar, [](Activacio &a) { a.MenuParlarClick(); }},
    {&TFormPrincipal::SpeedButtonImprimir, [](Activacio &a) { a.SpeedButtonImprimirCommand(); }},
};

// The menu items that scanning reads, and where each tick goes.
struct OpcioEscaneig {
  const char *item;
  // A pointer to a member of ScanOptions; inputs() writes the item's tick into it, so the order of
  // entries does not matter.
  bool ScanOptions::*camp;
};

const OpcioEscaneig kOpcions[] = {
    {"MenuVeureBarraDeBotons", &ScanOptions::MenuVeureBarraDeBotons},
    {"MenuEscriureElMissatge", &ScanOptions::MenuEscriureElMissatge},
    {"MenuSenseEscaneigVertical", &ScanOptions::MenuSenseEscaneigVertical},
    {"MenuEscaneigNopassarBarraEscriureElMissatge",
     &ScanOptions::MenuEscaneigNopassarBarraEscriureElMissatge},
    {"MenuMissatgeEscrit", &ScanOptions::MenuMissatgeEscrit},
    {"MenuEnviarTeclesAFinestraExterna", &ScanOptions::MenuEnviarTeclesAFinestraExterna},
    {"MenuEscaneigDirigit", &ScanOptions::MenuEscaneigDirigit},
    {"MenuEscaneigAutomaticActivatAmbClicDretPremut",
     &ScanOptions::MenuEscaneigAutomaticActivatAmbClicDretPremut},
    {"MenuEnEscaneigNomesMostrarCasellaActiva",
     &ScanOptions::MenuEnEscaneigNomesMostrarCasellaActiva},
    {"MenuEnEscaneigFerSonarUnBeep", &ScanOptions::MenuEnEscaneigFerSonarUnBeep},
    {"MenuLlegirFitxaOnEsTrobaElMouse", &ScanOptions::MenuLlegirFitxaOnEsTrobaElMouse},
    {"MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption",
     &ScanOptions::MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption},
    {"MenuDesapareixerElCursor", &ScanOptions::MenuDesapareixerElCursor},
    {"MenuActivarDesactivarEscaneigAutomatic",
     &ScanOptions::MenuActivarDesactivarEscaneigAutomatic},
    {"MenuAlClicarNoIniciaPosicioMouse", &ScanOptions::MenuAlClicarNoIniciaPosicioMouse},
    {"MenuClicAlFerMouseDown", &ScanOptions::MenuClicAlFerMouseDown},
    {"MenuClicAlFerMouseUp", &ScanOptions::MenuClicAlFerMouseUp},
    {"MenuPermetEdicio", &ScanOptions::MenuPermetEdicio},
    {"MenuEdicioAmbElClicEsquerra", &ScanOptions::MenuEdicioAmbElClicEsquerra},
    {"MenuIntercanviarBarraMissatgesILaDeBotons",
     &ScanOptions::MenuIntercanviarBarraMissatgesILaDeBotons},
    {"MenuClicALEstarElMouseDownEnUnaCasella",
     &ScanOptions::MenuClicALEstarElMouseDownEnUnaCasella},
    {"MenuPermetEdiciArrossegarIDeixar", &ScanOptions::MenuPermetEdiciArrossegarIDeixar},
    {"MenuClicActivatPerUnSo", &ScanOptions::MenuClicActivatPerUnSo},
    {"MenuEnEscaneigDirigitSActivaPerCadascunDelsCanalsEstereoDeSo",
     &ScanOptions::MenuEnEscaneigDirigitSActivaPerCadascunDelsCanalsEstereoDeSo},
    {"MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla",
     &ScanOptions::MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla},
};

// The scanning cursor ("PUNT"): a small dot, so that the pointer all but disappears over the
// pictures while the frames show where the scan stands.
QCursor cursorPunt() {
  // A 16×16 transparent pixmap with a 2×2 black square at pixels 7 and 8; hotspot (7, 7) puts the
  // click point on the dot's top-left pixel.
  QPixmap dot(16, 16);
  dot.fill(Qt::transparent);
  QPainter p(&dot);
  p.fillRect(QRect(7, 7, 2, 2), Qt::black);
  // Painting is ended before the pixmap becomes a cursor, so the cursor gets the finished image.
  p.end();
  return QCursor(dot, 7, 7);
}

}  // namespace

// The constructor paints at once. Because scan_ is still null at that point, every panel gets the
// normal button colour.
FinestraEscaneigPrincipal::FinestraEscaneigPrincipal(TFormPrincipal &form, ActivationHost &host)
    : form_(form), host_(host) {
  // The panels show the highlight colour through the gap around their buttons.
  for (const BotoEscaneig &b : kBotons)
    (form_.*b.boto)->parentWidget()->setAutoFillBackground(true);
  pintarPanells();
}

ScanInputs FinestraEscaneigPrincipal::inputs() const {
  ScanInputs in;
  in.plafo = &form_.plafo();
  ScanOptions &o = in.opcions;
  const MenuRegistry &menus = form_.menus();
  for (const OpcioEscaneig &opcio : kOpcions)
    o.*opcio.camp = menus.isChecked(QString::fromLatin1(opcio.item));
  o.MenuPlaForcingBeOnTop = form_.plafo().MenuPlaForcingBeOnTop;
  // A non-zero handle from the external window counts as a receiving window being present.
  o.hiHaFinestraExterna = form_.finestraExterna().HWindowExtern() != 0;
  o.botoLlegirActiu = form_.SpeedButtonLlegir->isEnabled();
  o.TextDecimesScan = form_.TextDecimesScan->text();

  ScanGeometry &g = in.geometria;
  const LayoutPlafo &layout = form_.PanelVostrimal->layout();
  g.AmpladaCasella = layout.AmpladaCasella;
  g.AlcadaCasella = layout.AlcadaCasella;
  g.amplePanelLinea = form_.PanelLinea->width();
  // The board's top edge is taken in central-widget coordinates, the same ones that toScreen
  // converts from.
  g.daltPanelVostrimal = form_.PanelVostrimal->mapTo(form_.centralWidget(), QPoint()).y();
  g.amplePanel2 = form_.SpeedButtonCasa->parentWidget()->width();
  g.alcadaBotoLlegir = form_.SpeedButtonLlegir->height();
  return in;
}

QPoint FinestraEscaneigPrincipal::toScreen(const QPoint &client) const {
  // The client area is the central widget: PanelLinea at its left, the button bar at its top.
  return form_.centralWidget()->mapToGlobal(client);
}

void FinestraEscaneigPrincipal::highlightChanged() {
  form_.PanelVostrimal->marcsCanviats();
  pintarPanells();
}

// Takes the highlight colour from the settings and the normal colour from the application's Button
// palette entry, then walks positions 1..kBotons. A panel whose Window colour already matches is
// skipped, so a call that changes nothing sets no palettes.
void FinestraEscaneigPrincipal::pintarPanells() {
  const QColor ressaltat = ColorTColor::aQColor(form_.valors().ColorMarcEscaneig);
  const QColor normal = QApplication::palette().color(QPalette::Button);
  for (int posicio = 1; posicio <= ScanState::kBotons; ++posicio) {
    QWidget *panel = (form_.*kBotons[posicio - 1].boto)->parentWidget();
    // For example, if the controller reports position 3 highlighted, the panel of
    // SpeedButtonLlegirUltimaParaula gets the highlight colour and the others get the normal
    // colour.
    const QColor color = scan_ && scan_->aspecte().panellRessaltat(posicio) ? ressaltat : normal;
    if (panel->palette().color(QPalette::Window) == color) continue;
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
  }
}

void FinestraEscaneigPrincipal::beep() {
  // Through the sound output: the X bell is silent on most desktops.
  form_.parla().So().Xiulet();
}

void FinestraEscaneigPrincipal::bringToFront() {
  form_.raise();
  form_.activateWindow();
}

void FinestraEscaneigPrincipal::PlafonsSHaClicat(int column, int row) {
  form_.activacio()->PlafonsSHaClicat(column, row);
}

void FinestraEscaneigPrincipal::PlafonsSHaClicatForaDelPlafo() {
  // Row 0 is the message bar's: activation reads the message.
  form_.activacio()->PlafonsSHaClicat(1, 0);
}

// Positions outside 1..kBotons are ignored. runButton(1) runs the SpeedButtonCasa command on the
// form's activation.
void FinestraEscaneigPrincipal::runButton(int posicio) {
  if (posicio < 1 || posicio > ScanState::kBotons) return;
  kBotons[posicio - 1].ordre(*form_.activacio());
}

void FinestraEscaneigPrincipal::MenuLlegirMissatgeClick() {
  form_.activacio()->missatge().MenuLlegirMissatgeClick();
}

// Runs the item only while it is ticked, so the item's own command unticks it along with any side
// effects. An unticked item is left alone.
void FinestraEscaneigPrincipal::desactivar(const char *item) {
  const QString name = QString::fromLatin1(item);
  if (form_.menus().isChecked(name)) form_.menus().run(name);
}

// Switching off and stopping come before switching on and starting. When a toggle carries both
// halves, the later one wins: defaultCursor with scanCursor ends on the dot, hidePanelLinea with
// showPanelLinea ends shown, and enableEdits with disableEdits ends disabled.
void FinestraEscaneigPrincipal::applyToggle(const ScanToggle &t) {
  // Before the lockout test.
  if (t.switchOffTabletSwap) desactivar("MenuIntercanviarBarraMissatgesILaDeBotons");
  if (t.switchOffHoldInCell) desactivar("MenuClicALEstarElMouseDownEnUnaCasella");
  // This only clears the tick; it does not run the item's command as desactivar does.
  if (t.uncheckEditWithLeftClick)
    form_.menus().setChecked(QStringLiteral("MenuEdicioAmbElClicEsquerra"), false);
  if (t.rememberPointer) form_.modesRatoli().RecordarPunter(t.pointer);
  // The any-key hook may not exist, so both calls check for null first.
  if (t.stopKeyHook && form_.QualsevolTecla) form_.QualsevolTecla->aturar();
  if (t.startKeyHook && form_.QualsevolTecla) form_.QualsevolTecla->iniciar();

  if (t.defaultCursor) form_.PanelVostrimal->setCursorImatges(std::nullopt);
  // EntradesDeSo gets the whole toggle and reads its flags itself, so it is called again at the
  // start step when that step's flags are set.
  if (t.stopLevelInput || t.stopStereoInput) form_.EntradesDeSo(t);
  if (t.hidePanelLinea) form_.PanelLinea->hide();
  if (t.removeHooks) form_.TreureHooks();
  if (t.enableEdits) {
    form_.TextDecimesScan->setEnabled(true);
    form_.EditNumeroFitxesMissatges->setEnabled(true);
  }

  if (t.switchOffDragDrop) desactivar("MenuPermetEdiciArrossegarIDeixar");
  if (t.scanCursor) form_.PanelVostrimal->setCursorImatges(cursorPunt());
  if (t.startLevelInput || t.startStereoInput) form_.EntradesDeSo(t);
  if (t.showPanelLinea) form_.PanelLinea->show();
  if (t.disableEdits) {
    form_.TextDecimesScan->setEnabled(false);
    form_.EditNumeroFitxesMissatges->setEnabled(false);
  }
}

void FinestraEscaneigPrincipal::CalcularGrandariaPlafons() {
  // Showing or hiding PanelLinea moves the board: place the panels now, so that the layout and
  // the next step's pointer see the board where it is.
  if (QLayout *layout = form_.centralWidget()->layout()) layout->activate();
  // Once the layout is placed, the board is told whether a controller is set and active.
  form_.PanelVostrimal->setEscaneigAutomatic(scan_ && scan_->actiu());
}

void FinestraEscaneigPrincipal::installHooks() {
  form_.InstallarHooks();
}

void FinestraEscaneigPrincipal::removeHooks() {
  form_.TreureHooks();
}

void FinestraEscaneigPrincipal::clicSintetic() {
  X11Switch::ClicEsquerreAlPunter();
}

// The argument is ignored and the time comes from the host's clock. A refusal happens only when an
// interval above zero is set and the guard finds the click too early.
bool FinestraEscaneigPrincipal::intervalRefusa(qint64) {
  // The interval runs on activation's clock.
  GuardaClics &guarda = form_.activacio()->guarda();
  return guarda.IntervalEntreClics() > 0 && guarda.MassaAviat(host_.TicksMs());
}

// This maps to the form's coordinates, while toScreen maps from the central widget's, so the two
// are exact inverses only when the central widget sits at the form's origin.
QPoint FinestraEscaneigPrincipal::toClient(const QPoint &screen) const {
  return form_.mapFromGlobal(screen);
}

int FinestraEscaneigPrincipal::ampladaFinestra() const {
  return form_.width();
}

void FinestraEscaneigPrincipal::switchOffDirectedModes() {
  desactivar("MenuEscaneigDirigit");
  desactivar("MenuEscaneigAutomaticActivatAmbClicDretPremut");
}

void FinestraEscaneigPrincipal::bringExternalWindowToTop() {
  host_.PortarFinestraExternaAlDavant();
  // Pending events are handled before returning, so the window change can take effect before the
  // caller goes on.
  QCoreApplication::processEvents();
}

void FinestraEscaneigPrincipal::openCellEditor(int column, int row) {
  host_.ObrirEditorCasella(column, row);
}

// With no controller set, no frame is highlighted; casellaAmagada below likewise reports no hidden
// cell.
bool FinestraEscaneigPrincipal::marcRessaltat(int column, int row) const {
  return scan_ && scan_->aspecte().marcRessaltat(column, row);
}

bool FinestraEscaneigPrincipal::casellaAmagada(int column, int row) const {
  return scan_ && scan_->aspecte().casellaAmagada(column, row);
}
