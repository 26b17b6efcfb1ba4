// The main window's printing and copying: the board and the message as the screen shows them,
// on paper (QPrinter, the desktop's print dialog, which offers a PDF file too) or on the
// clipboard as a picture. The rectangles and the page placement live in printing/.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "activation/TBarraMissatges.h"
#include "display/TPanelVostrimal.h"
#include "external/FinestraExterna.h"
#include "mainwindow/HostActivacioPrincipal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/Clipboard.h"
#include "platform/MessageBoxes.h"
#include "printing/Impressio.h"
#include "printing/RectanglesImpressio.h"

namespace {
// Menu item names as the registry knows them.
const QString kImprimir = QStringLiteral("MenuImprimir");
const QString kCopiarPlafo = QStringLiteral("MenuCopiarALaCarpeta");
const QString kCopiarMissatge = QStringLiteral("MenuCopiarMissatgeALaCarpeta");
const QString kQualitat = QStringLiteral("MenuBMPiPNGMesQualitat");
const QString kFinestraExterna = QStringLiteral("MenuEnviarTeclesAFinestraExterna");
// Pauses for the repaint to reach the screen before a grab, and for the receiving program's print
// dialog to open.
constexpr int kEsperaRedibuixMs = 1000;
constexpr int kEsperaDialegExternMs = 2000;
}  // namespace

void TFormPrincipal::crearImpressio() {
  // The printer's failure, in the interface language (a hidden label carries the text).
  LabelErrorImpressio = new QLabel(centralWidget());
  LabelErrorImpressio->setObjectName(QStringLiteral("LabelErrorImpressio"));
  LabelErrorImpressio->setText(
      QStringLiteral("No s'ha pogut imprimir. Comproveu que hi hagi una impressora a punt."));
  LabelErrorImpressio->hide();
  // dialegImprimir is a replaceable function. This default shows the desktop print dialog and
  // reports true only when it is accepted.
  dialegImprimir = [this](QPrinter &printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  menus_->onRun(kImprimir, [this] { MenuImprimirClick(); });
  menus_->onRun(kCopiarPlafo, [this] { MenuCopiarALaCarpetaClick(); });
  menus_->onRun(kCopiarMissatge, [this] { MenuCopiarMissatgeALaCarpetaClick(); });
}

// Every rectangle is mapped into the central widget's coordinates, the same ones CapturarClient
// grabs in, so RectanglesImpressio's results can be passed straight to it.
GeometriaFinestra TFormPrincipal::GeometriaImpressio() const {
  const QWidget *client = centralWidget();
  GeometriaFinestra g;
  g.client = client->size();
  g.fonsLeft = PanelFons->mapTo(client, QPoint(0, 0)).x();
  g.plafo = QRect(PanelVostrimal->mapTo(client, QPoint(0, 0)), PanelVostrimal->size());
  g.missatges = QRect(PanelMissatges->mapTo(client, QPoint(0, 0)), PanelMissatges->size());
  g.ampladaFitxa = PanelVostrimal->layout().AmpladaFitxaMissatge;
  g.numFitxes = barraMissatges_->NumFitxes();
  return g;
}

QImage TFormPrincipal::CapturarClient(const QRect &rect) {
  // An empty rectangle gives a null image without grabbing anything.
  if (rect.isEmpty()) return QImage();
  return centralWidget()->grab(rect).toImage();
}

void TFormPrincipal::AvisarErrorImpressio() {
  MessageBoxes::current().Informacio(LabelErrorImpressio->text());
}

void TFormPrincipal::MenuImprimirClick() {
  // 1. The board alone fills the window, unless the bars are wanted on paper too.
  const bool ambBarres = menus_->isChecked(kQualitat);
  const bool botons = !PanelCommands->isHidden();
  const bool missatges = !PanelMissatges->isHidden();
  // The bars are hidden only when the quality item is off and at least one bar is showing. Step 6
  // tests the same condition and gives each bar back its own earlier state. Example: buttons shown
  // and messages hidden, so both are hidden, then the buttons come back and the messages stay
  // hidden.
  if (!ambBarres && (botons || missatges)) {
    PanelCommands->hide();
    PanelMissatges->hide();
    PanelVostrimal->CalcularGrandariaPlafons();
  }
  // 2.
  QPrinter printer(QPrinter::HighResolution);
  // The optional hook runs before the orientation is set, so Landscape always wins over any
  // orientation the hook chose.
  if (prepararImpressora) prepararImpressora(printer);
  printer.setPageOrientation(QPageLayout::Landscape);
  // The hidden bars and the resized board are drawn and given a second to show before the dialog
  // opens.
  repaint();
  hostActivacio_->EsperarMs(kEsperaRedibuixMs);
  // 3-5.
  if (dialegImprimir && dialegImprimir(printer)) {
    // After the dialog is accepted the window is repainted and given time again, and only then are
    // the geometry read and the board grabbed.
    repaint();
    hostActivacio_->EsperarMs(kEsperaRedibuixMs);
    const GeometriaFinestra g = GeometriaImpressio();
    QImage bitmap;
    // A failed print shows the label's text. On success, a non-null bitmap filled by ImprimirPlafo
    // also goes to the clipboard.
    if (!Impressio::ImprimirPlafo(printer, CapturarClient(RectanglesImpressio::OrigenPlafo(g)),
                                  g.client, &bitmap))
      AvisarErrorImpressio();
    else if (!bitmap.isNull())
      QGuiApplication::clipboard()->setImage(bitmap);
  }
  // 6.
  if (!ambBarres && (botons || missatges)) {
    PanelCommands->setVisible(botons);
    PanelMissatges->setVisible(missatges);
    PanelVostrimal->CalcularGrandariaPlafons();
  }
}

void TFormPrincipal::ImprimirMissatge() {
  hostActivacio_->ReiniciarPosicioEscaneig();
  // A visible message bar with some height is printed directly; otherwise the work passes to the
  // receiving program, if there is one.
  if (!PanelMissatges->isHidden() && PanelMissatges->height() > 0) {
    // No dialog: the printer as it is set up.
    QPrinter printer(QPrinter::HighResolution);
    if (prepararImpressora) prepararImpressora(printer);
    const QImage origen = CapturarClient(RectanglesImpressio::OrigenMissatge(GeometriaImpressio()));
    if (!Impressio::ImprimirMissatge(printer, origen)) AvisarErrorImpressio();
    return;
  }
  // The receiving program prints what it holds, with its own print dialog's defaults.
  if (menus_->isChecked(kFinestraExterna) && finestraExterna_->HWindowExtern() != 0) {
    finestraExterna_->PortarFinestraExternaAlDavant();
    finestraExterna_->PremerTecles(TeclaExterna::CtrlP);
    hostActivacio_->EsperarMs(kEsperaDialegExternMs);
    finestraExterna_->PremerTecles(TeclaExterna::Return);
  }
}

void TFormPrincipal::MenuCopiarALaCarpetaClick() {
  const QImage imatge = CapturarClient(RectanglesImpressio::AreaPlafo(GeometriaImpressio()));
  if (!imatge.isNull()) QGuiApplication::clipboard()->setImage(imatge);
}

void TFormPrincipal::MenuCopiarMissatgeALaCarpetaClick() {
  // In text mode the typed text is copied as text. Otherwise a picture of the message bar is
  // copied, and nothing at all when the bar is hidden.
  if (barraMissatges_->ModeText()) {
    Clipboard::CopiarTextAlPortaretalls(EditEscriure->toPlainText());
    return;
  }
  if (PanelMissatges->isHidden()) return;
  const QImage imatge =
      CapturarClient(RectanglesImpressio::AreaCopiaMissatge(GeometriaImpressio()));
  if (!imatge.isNull()) QGuiApplication::clipboard()->setImage(imatge);
}
