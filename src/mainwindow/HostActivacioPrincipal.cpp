/*
 * Serves activation's host interface for the main form. Nearly every method passes the request to
 * a part of the form (menu registry, scanning controller, receiving window, speech, predictor,
 * game) or to a platform helper. The object's own elapsed timer, started in the constructor, is
 * the clock behind TicksMs. As an event filter on the message text box and its viewport, it lets
 * enabled menu shortcuts beat the box's own keys, reports left clicks to activation, and on a
 * right press opens a font dialog and saves the chosen font to the configuration.
 */
#include "mainwindow/HostActivacioPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>
#include <QToolButton>

#include "access/ScanController.h"
#include "activation/Activacio.h"
#include "activation/FontMissatge.h"
#include "base/Tools.h"
#include "calculator/Calculadora.h"
#include "display/TPanelVostrimal.h"
#include "external/FinestraExterna.h"
#include "game/JocSaberQuinEs.h"
#include "mainwindow/ButtonPictures.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/Clipboard.h"
#include "platform/SystemShell.h"
#include "platform/serial/SerialPorts.h"
#include "platform/x11/NumLock.h"
#include "platform/x11/X11Windows.h"
#include "prediction/Predictor.h"
#include "speech/Parla.h"

namespace {

// Converts a QFont to the cell-font record with the character set fixed at 1. size is the point
// size, or 0 when the font is set in pixels and pointSize gives -1. height is negative: the pixel
// size when one is set, otherwise points converted at 96 per inch, e.g. 12 pt gives -qRound(12 *
// 96 / 72) = -16.
CellFont fontDeQFont(const QFont &font) {
  CellFont out;
  out.charset = 1;  // the default character set
  out.name = font.family();
  out.size = font.pointSize() > 0 ? font.pointSize() : 0;
  out.height = font.pixelSize() > 0 ? -font.pixelSize() : -qRound(font.pointSizeF() * 96 / 72);
  out.bold = font.bold();
  out.italic = font.italic();
  out.underline = font.underline();
  out.strikeOut = font.strikeOut();
  return out;
}

}  // namespace

// The clock starts here, so TicksMs counts from the host's creation. Both filters are needed
// because key events reach the text box itself while mouse events reach its viewport.
HostActivacioPrincipal::HostActivacioPrincipal(TFormPrincipal &form) : form_(form) {
  rellotge_.start();
  form_.EditEscriure->installEventFilter(this);
  form_.EditEscriure->viewport()->installEventFilter(this);
}

// --- The board and the main window's state ---------------------------------------------------

TPlafo &HostActivacioPrincipal::plafo() {
  return form_.plafo();
}
bool HostActivacioPrincipal::CarregaAcabada() const {
  return form_.CarregaAcabada();
}
bool HostActivacioPrincipal::HePassatLaPantallaInicial() const {
  return form_.HePassatLaPantallaInicial();
}
bool HostActivacioPrincipal::HiHaSo() const {
  return form_.HiHaSo();
}
QString HostActivacioPrincipal::DirectoriActual() const {
  return form_.DirectoriActual();
}
QString HostActivacioPrincipal::DirectoriPrograma() const {
  return form_.DirectoriPrograma();
}
QString HostActivacioPrincipal::NomFitxerAnterior() const {
  return form_.NomFitxerAnterior();
}
void HostActivacioPrincipal::CarregarDades(const QString &path) {
  form_.CarregarDades(path);
}
QString HostActivacioPrincipal::TextFitxerActual() const {
  return form_.MemoPelFitxer->toPlainText();
}
void HostActivacioPrincipal::setTextFitxerActual(const QString &text) {
  form_.MemoPelFitxer->setPlainText(text);
}
qint64 HostActivacioPrincipal::TicksMs() const {
  return rellotge_.elapsed();
}
// Zero or a negative value does not wait; it handles pending events once and returns.
void HostActivacioPrincipal::EsperarMs(int ms) {
  if (ms <= 0)
    QCoreApplication::processEvents();
  else
    Tools::EsperarMs(ms);
}

// --- Menu options: the items of the menu registry, by their names ---------------------------

bool HostActivacioPrincipal::Marcat(const QString &menu) const {
  return form_.menus().isChecked(menu);
}
void HostActivacioPrincipal::Marcar(const QString &menu, bool checked) {
  form_.menus().setChecked(menu, checked);
}
void HostActivacioPrincipal::ExecutarMenu(const QString &menu) {
  form_.menus().run(menu);
}

// --- Main window ------------------------------------------------------------------------------

void HostActivacioPrincipal::TancarFinestraPrincipal() {
  form_.close();
}
void HostActivacioPrincipal::setTitol(const QString &title) {
  form_.setWindowTitle(title);
}
void HostActivacioPrincipal::MostrarGlifParlar(bool parlar) {
  // A fresh icon is drawn on every call through ButtonPictures, choosing between the Mute and
  // Speak pictures.
  form_.SpeedButtonNoParlar->setIcon(
      ButtonPictures::icon(parlar ? ButtonPictures::Kind::Mute : ButtonPictures::Kind::Speak));
}
void HostActivacioPrincipal::setPucGuardarPosicioFinestra(bool allowed) {
  form_.setPucGuardarPosicioFinestra(allowed);
}
void HostActivacioPrincipal::CanviarNoFocusable() {
  // Flips the form's current setting, so two calls bring it back to where it was.
  form_.setNoActivable(!form_.NoActivable());
}
bool HostActivacioPrincipal::BarraDeMenusVisible() const {
  return form_.menuBar()->isVisible();
}
void HostActivacioPrincipal::MostrarMenusIBarraDeCaption() {
  form_.MostrarMenuICaption(false);
}
void HostActivacioPrincipal::PremerRetorn() {
  // Does nothing when nothing has focus or focus is in another window. Otherwise it sends a Return
  // press and a Return release straight to the focused widget, in that order.
  QWidget *focus = QApplication::focusWidget();
  if (!focus || focus->window() != &form_) return;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(focus, &press);
  QApplication::sendEvent(focus, &release);
}
void HostActivacioPrincipal::DesarConfiguracio() {
  form_.DesarConfiguracio();
}
void HostActivacioPrincipal::DesactivarBloqNum() {
  // The tick of MenuNoDesactivarBloqNum is passed on to the NumLock helper.
  NumLock::DesactivarBloqNum(Marcat(QStringLiteral("MenuNoDesactivarBloqNum")));
}

// --- Automatic scanning ------------------------------------------------------------------------

void HostActivacioPrincipal::AturarTimerEscaneig() {
  form_.TimerEscaneig->stop();
}
void HostActivacioPrincipal::IniciarTimerEscaneig() {
  form_.TimerEscaneig->start();
}
void HostActivacioPrincipal::ReiniciarPosicioEscaneig() {
  form_.escaneig().ReiniciarPosicioEscaneig();
}
void HostActivacioPrincipal::RestaurarMarc(int column, int row) {
  form_.escaneig().aspecte().RestaurarMarc(column, row);
  // The board is repainted so that the restored frame shows at once.
  form_.PanelVostrimal->update();
}
void HostActivacioPrincipal::setNoCanviarDeLloc(int column, int row) {
  form_.escaneig().estat().MarcarNoCanviarDeLloc(column, row);
}
bool HostActivacioPrincipal::EscaneigALaFilaDelMissatge() const {
  return form_.escaneig().ALaLiniaDelMissatge();
}
void HostActivacioPrincipal::ClickEnEscaneigAutomatic() {
  form_.escaneig().ClickEnEscaneigAutomatic();
}
void HostActivacioPrincipal::setLecturaPermesa(bool allowed) {
  form_.escaneig().estat().LecturaPermesa = allowed;
}

// --- The receiving window of another program ---------------------------------------------------

bool HostActivacioPrincipal::EnviarTecla(const TCasella &cell) {
  return form_.finestraExterna().EnviarTecla(cell);
}
void HostActivacioPrincipal::EnviarTeclaOText(const TCasella &cell, const QString &text) {
  form_.finestraExterna().EnviarTeclaOText(cell, text);
}
void HostActivacioPrincipal::EnganxarImatge(int column, int row) {
  form_.finestraExterna().EnganxarImatge(column, row);
}
void HostActivacioPrincipal::PortarFinestraExternaAlDavant() {
  form_.finestraExterna().PortarFinestraExternaAlDavant();
}
void HostActivacioPrincipal::PremerTecles(TeclaExterna keys) {
  form_.finestraExterna().PremerTecles(keys);
}
void HostActivacioPrincipal::PremerTeclaVirtual(int code, bool premuda) {
  form_.finestraExterna().PremerTeclaVirtual(code, premuda);
}
void HostActivacioPrincipal::AjustarFinestraReceptora() {
  form_.finestraExterna().MenuAjustarFinestraReceptoraClick();
}
void HostActivacioPrincipal::TancarFinestraExterna() {
  form_.finestraExterna().TancarFinestraExterna();
}

QString HostActivacioPrincipal::LlegirPortaretalls() {
  return Clipboard::LlegirTextDelPortaretalls();
}
void HostActivacioPrincipal::CopiarAlPortaretalls(const QString &text) {
  Clipboard::CopiarTextAlPortaretalls(text);
}

// --- Other windows, programs and devices ------------------------------------------------------

quint64 HostActivacioPrincipal::BuscarFinestra(const QString &titlePart) {
  return X11Windows::BuscarFinestra(titlePart);
}
quint64 HostActivacioPrincipal::FinestraEnPrimerPla() {
  return X11Windows::FinestraActiva();
}
bool HostActivacioPrincipal::EsFinestraPrincipal(quint64 window) {
  // Handle 0 never matches, even though it is compared with the form's own window id.
  return window != 0 && window == quint64(form_.winId());
}
void HostActivacioPrincipal::TancarFinestra(quint64 window) {
  X11Windows::TancarFinestra(window);
}
bool HostActivacioPrincipal::ObrirAmbElSistema(const QString &file, const QString &parameters) {
  return SystemShell::ObrirAmbElSistema(file, parameters);
}
bool HostActivacioPrincipal::IniciarPrograma(const QString &program, const QStringList &arguments) {
  // Refuses anything that is not an existing executable file. Otherwise it starts the program
  // detached, with the program's own folder as the working directory, and returns whether the
  // start succeeded.
  const QFileInfo info(program);
  if (!info.isFile() || !info.isExecutable()) return false;
  return QProcess::startDetached(info.absoluteFilePath(), arguments, info.absolutePath());
}
void HostActivacioPrincipal::EscriureAlPortSerie(const QByteArray &bytes) {
  SerialPorts::EscriureAlPrimer(bytes);
}

QString HostActivacioPrincipal::Calcular(const QString &expression) {
  return Calculadora::Calcular(expression);
}

// --- The text box: a click reads the message, a right press chooses its font -----------------

bool HostActivacioPrincipal::eventFilter(QObject *watched, QEvent *event) {
  // The menu's shortcuts come before the text box's own keys (Ctrl+A erases the message,
  // Ctrl+Z is the board's "Undo", Ctrl+U erases the last word), as long as their item can run.
  if (watched == form_.EditEscriure && event->type() == QEvent::ShortcutOverride) {
    // The key combination becomes a QKeySequence so it can be compared with each action's shortcut
    // list.
    const QKeySequence keys(static_cast<QKeyEvent *>(event)->keyCombination());
    // If any enabled action under the registry has this shortcut, the override event is ignored
    // and consumed: the text box then does not claim the key, and the shortcut can fire.
    for (const QAction *action : form_.menus().findChildren<QAction *>()) {
      if (action->isEnabled() && action->shortcuts().contains(keys)) {
        event->ignore();
        return true;
      }
    }
    // A key that no enabled action claims goes on to the text box as usual.
    return false;
  }
  // From here on, only the viewport's mouse events are handled.
  if (watched != form_.EditEscriure->viewport()) return false;
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    // The click is reported only when activation exists. Returning false still lets the box handle
    // the release itself.
    if (Activacio *activacio = form_.activacio())
      activacio->BotoClicat(Activacio::Boto::EditEscriure);
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    // In right-held scanning the right button runs the scan, wherever the pointer is.
    if (form_.menus().isChecked(QStringLiteral("MenuEscaneigAutomaticActivatAmbClicDretPremut")))
      return true;
    bool ok = false;
    // The dialog is modal and starts from the box's current font. On cancel, ok stays false and
    // nothing changes.
    const QFont font = QFontDialog::getFont(&ok, form_.EditEscriure->font(), &form_);
    if (ok) {
      form_.EditEscriure->setFont(font);
      // The chosen font is applied to the box and also stored in the configuration in the
      // cell-font form built above.
      FontMissatge::Desar(form_.configuracio(), fontDeQFont(font));
    }
    // The right press is always consumed, whether or not a font was chosen.
    return true;
  }
  return false;
}

// --- Speech and sound ---------------------------------------------------------------------------

void HostActivacioPrincipal::LlegirSync(const QString &text) {
  form_.parla().LlegirSync(text);
}
void HostActivacioPrincipal::LlegirAsync(const QString &text) {
  form_.parla().LlegirAsync(text);
}
void HostActivacioPrincipal::AturarSo() {
  form_.parla().AturarSo();
}
void HostActivacioPrincipal::ReproduirWav(const QString &file, bool esperar) {
  form_.parla().So().ReproduirWave(file, esperar);
}
bool HostActivacioPrincipal::ReproduirMp3(const QString &file, bool esperar) {
  // Returns the sound output's result for the media file; the WAV call above returns nothing.
  return form_.parla().So().ReproduirMedia(file, esperar);
}

void HostActivacioPrincipal::ObrirEditorCasella(int column, int row) {
  form_.ObrirEditorCasella(column, row);
}

// --- Word prediction ---------------------------------------------------------------------------

void HostActivacioPrincipal::RutaPredictor(int column, int row) {
  form_.predictor().RutaPredictor(column, row);
}
void HostActivacioPrincipal::NetejarCasellesPrediccio() {
  form_.predictor().NetejarCasellesPrediccio();
}
void HostActivacioPrincipal::ReiniciarParaulaPredictor(bool heTrobat) {
  form_.predictor().ReiniciarParaulaPredictor(heTrobat);
}
void HostActivacioPrincipal::AfegirAlDiccionari() {
  form_.predictor().AfegirAlDiccionari();
}

bool HostActivacioPrincipal::ConsumirPressioCompletada() {
  return form_.modesRatoli().ConsumirPressioCompletada();
}

// --- The guessing game and printing -------------------------------------------------------------

void HostActivacioPrincipal::JocCasellaTriada(int column, int row) {
  form_.joc().CasellaTriada(column, row);
}
void HostActivacioPrincipal::setIniciarJocDespresDeCarregar() {
  form_.joc().setIniciarJocDespresDeCarregar();
}
void HostActivacioPrincipal::ImprimirMissatge() {
  form_.ImprimirMissatge();
}

// --- The touch menus --------------------------------------------------------------------------

void HostActivacioPrincipal::MenuPerForms() {
  form_.MenuPerForms();
}
