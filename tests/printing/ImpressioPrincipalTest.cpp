// Printing and copying in the real main window (offscreen): the print dialog replaced by one
// that accepts, the printer writing a PDF file, the clipboard read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QToolButton>

#include "TestSupport.h"
#include "activation/TBarraMissatges.h"
#include "base/FitxerConfiguracio.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"
#include "printing/Impressio.h"
#include "printing/RectanglesImpressio.h"

namespace {

// Menu for higher picture quality; when it is unchecked, printing hides the button and message
// bars while the dialog is open.
const QString kQualitat = QStringLiteral("MenuBMPiPNGMesQualitat");

// Writes a 3x2 board with both bars shown and opens it in a real main window. It waits for loading
// to finish, then makes the form's printer write a 300 dpi PDF in the temp folder.
class ImpressioPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    config.Obrir(dir.path("vostrimal.ini"));
    TPlafo board;
    board.Columns = 3;
    board.Rows = 2;
    for (int n = 1; n <= 6; ++n) {
      TCasella &cell = board.casellaNumero(n);
      cell.Caption = QStringLiteral("c%1").arg(n);
      cell.Read = cell.Caption;
      cell.FrameCellColor = 0x0000FF;
      cell.Visible = QStringLiteral("true");
    }
    board.ShowButtonBar = true;
    board.ShowMessageBar = true;
    FitxerIniPla file;
    ASSERT_TRUE(BoardFile::EscriurePla(board, file, dir.path("prova.pla")));
    form = std::make_unique<TFormPrincipal>(config, dir.path() + u'/');
    form->resize(700, 600);
    form->show();
    ASSERT_TRUE(form->CarregarDades(dir.path("prova.pla")));
    QElapsedTimer clock;
    clock.start();
    // Loading finishes asynchronously, so events are processed in 20 ms slices until
    // CarregaAcabada or the 5-second limit.
    while (!form->CarregaAcabada() && clock.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(form->CarregaAcabada());
    form->prepararImpressora = [this](QPrinter &printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setResolution(300);
      printer.setOutputFileName(pdf);
    };
  }
  // True only when neither the command panel nor the message panel is hidden.
  bool barres() const {
    return !form->PanelCommands->isHidden() && !form->PanelMissatges->isHidden();
  }

  // Records each message box the form would show, so errors can be counted without a modal dialog.
  RecordingMessageBoxes boxes;
  TestSupport::TempFolder dir;
  // Initialised from dir, which must stay declared above it.
  QString pdf = dir.path("sortida.pdf");
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

TEST_F(ImpressioPrincipal, PrintingTheBoardHidesTheBarsWritesThePageAndCopiesIt) {
  form->menus().setChecked(kQualitat, false);
  ASSERT_TRUE(barres());
  bool barresAlDialeg = true;
  QSize client;
  // The hook records the bars' state and the central widget's size while the dialog is open, then
  // returns true like an accepted dialog.
  form->dialegImprimir = [&](QPrinter &printer) {
    barresAlDialeg = barres();
    client = form->centralWidget()->size();
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    return true;
  };
  form->menus().run(QStringLiteral("MenuImprimir"));
  EXPECT_FALSE(barresAlDialeg);
  EXPECT_TRUE(barres());
  EXPECT_TRUE(boxes.shown.isEmpty());
  ASSERT_TRUE(QFileInfo(pdf).size() > 0);
  // The clipboard holds the picture as placed on the page.
  QPrinter printer(QPrinter::HighResolution);
  // Rebuilds the same printer to work out where the board goes on the page; the copied picture
  // must have the size of DestiPlafo for that page and the client size seen at dialog time.
  form->prepararImpressora(printer);
  printer.setPageOrientation(QPageLayout::Landscape);
  const QRect desti = RectanglesImpressio::DestiPlafo(Impressio::MidaPagina(printer), client);
  EXPECT_EQ(QApplication::clipboard()->image().size(), desti.size());
}

// With kQualitat checked, the bars stay shown during the dialog and the PDF is still written.
TEST_F(ImpressioPrincipal, WithHigherPictureQualityTheBarsStay) {
  form->menus().setChecked(kQualitat, true);
  bool barresAlDialeg = false;
  form->dialegImprimir = [&](QPrinter &) {
    barresAlDialeg = barres();
    return true;
  };
  form->menus().run(QStringLiteral("MenuImprimir"));
  EXPECT_TRUE(barresAlDialeg);
  EXPECT_TRUE(QFileInfo::exists(pdf));
}

// A dialog returning false writes no PDF, shows no box and restores the bars.
TEST_F(ImpressioPrincipal, ACancelledDialogPrintsNothingAndPutsTheBarsBack) {
  form->menus().setChecked(kQualitat, false);
  form->dialegImprimir = [](QPrinter &) { return false; };
  form->menus().run(QStringLiteral("MenuImprimir"));
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_TRUE(barres());
  EXPECT_TRUE(boxes.shown.isEmpty());
}

// Printing into a folder that does not exist shows one box with LabelErrorImpressio's text and
// restores the bars; the print button then fails the same way and adds one more box.
TEST_F(ImpressioPrincipal, APrinterThatFailsIsToldOnce) {
  form->prepararImpressora = [this](QPrinter &printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.path("no/such/folder/x.pdf"));
  };
  form->dialegImprimir = [](QPrinter &) { return true; };
  form->menus().run(QStringLiteral("MenuImprimir"));
  ASSERT_EQ(boxes.shown.size(), 1);
  EXPECT_EQ(boxes.shown[0], form->LabelErrorImpressio->text());
  EXPECT_TRUE(barres());

  // A symbol in the message bar is what enables the print button.
  form->barraMissatges()->AfegirFitxa(form->plafo().casella(1, 1), 1, 1);
  form->barraMissatges()->HabilitarComandes(form->HiHaSo());
  form->SpeedButtonImprimir->click();
  EXPECT_EQ(boxes.shown.size(), 2);
}

TEST_F(ImpressioPrincipal, ThePrintButtonPrintsTheMessageWithoutADialog) {
  bool dialeg = false;
  // The assignment yields true, so the hook both flags the call and accepts.
  form->dialegImprimir = [&](QPrinter &) { return dialeg = true; };
  form->barraMissatges()->AfegirFitxa(form->plafo().casella(1, 1), 1, 1);
  form->barraMissatges()->HabilitarComandes(form->HiHaSo());
  ASSERT_TRUE(form->SpeedButtonImprimir->isEnabled());
  form->SpeedButtonImprimir->click();
  EXPECT_FALSE(dialeg);
  EXPECT_TRUE(QFileInfo(pdf).size() > 0);
  EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ImpressioPrincipal, CopyingTheBoardAndTheMessage) {
  // Read before copying; its ampladaFitxa and message area give the sizes the pictures are checked
  // against.
  const GeometriaFinestra g = form->GeometriaImpressio();
  form->menus().run(QStringLiteral("MenuCopiarALaCarpeta"));
  EXPECT_EQ(QApplication::clipboard()->image().size(), form->PanelVostrimal->size());

  // Symbols: a picture of the message bar's symbols; an empty bar gives the whole bar.
  form->menus().run(QStringLiteral("MenuCopiarMissatgeALaCarpeta"));
  EXPECT_EQ(QApplication::clipboard()->image().size(),
            RectanglesImpressio::AreaCopiaMissatge(g).size());
  // For an empty bar, AreaCopiaMissatge starts 2 pixels in and ends 4 short, so the width is the
  // bar's minus 6.
  EXPECT_EQ(QApplication::clipboard()->image().width(), form->PanelMissatges->width() - 6);
  form->barraMissatges()->AfegirFitxa(form->plafo().casella(1, 1), 1, 1);
  form->menus().run(QStringLiteral("MenuCopiarMissatgeALaCarpeta"));
  // One symbol means one slot wide, less the 2-pixel inset on the left.
  EXPECT_EQ(QApplication::clipboard()->image().width(), g.ampladaFitxa - 2);

  // Text mode: the text, not a picture.
  form->menus().run(QStringLiteral("MenuMissatgeEscrit"));
  ASSERT_TRUE(form->barraMissatges()->ModeText());
  form->EditEscriure->setPlainText(QStringLiteral("bon dia"));
  // Clearing first means the text checked comes from this copy and no earlier picture is left on
  // the clipboard.
  QApplication::clipboard()->clear();
  form->menus().run(QStringLiteral("MenuCopiarMissatgeALaCarpeta"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bon dia"));
  EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasImage());
}

}  // namespace
