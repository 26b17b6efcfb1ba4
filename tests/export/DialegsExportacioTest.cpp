// The export windows: the web dialog's window-size check, and the progress window, whose
// cancel stops a real export between two syntheses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "ExportTestSupport.h"
#include "QtPrinters.h"
#include "TestSupport.h"
#include "export/TFormCancelarConversioPaginaWeb.h"
#include "export/TFormConvertirAWeb.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

// Accepting checks the width, then the height. Each is refused below 100 with its own message
// while the dialog stays open. Defaults: HTML5 and MP3 on, small lettering off.
TEST(TFormConvertirAWeb, WindowSizeBelow100IsRefused) {
  RecordingMessageBoxes boxes;
  TestSupport::TempFolder tmp;
  TFormConvertirAWeb dialeg(tmp.path(), QStringLiteral("VOSTRIMAL"), nullptr);
  auto *hor = dialeg.findChild<QLineEdit *>(QStringLiteral("EditResHor"));
  auto *vert = dialeg.findChild<QLineEdit *>(QStringLiteral("EditResVert"));
  dialeg.show();
  hor->setText(QStringLiteral("99"));
  // accept() is called directly: the check runs inside it, not only on a button press.
  dialeg.accept();
  EXPECT_TRUE(dialeg.isVisible());
  EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("Resolució Horitzontal > 100")});

  // With the width now valid, the check reaches the height.
  hor->setText(QStringLiteral("1024"));
  vert->setText(QStringLiteral("50"));
  dialeg.accept();
  EXPECT_TRUE(dialeg.isVisible());
  EXPECT_EQ(boxes.shown.last(), QStringLiteral("Resolució Vertical > 100"));

  vert->setText(QStringLiteral("768"));
  dialeg.accept();
  EXPECT_FALSE(dialeg.isVisible());
  EXPECT_EQ(dialeg.result(), QDialog::Accepted);
  // The options are read only after a successful accept.
  const OpcionsExportacio o = dialeg.opcions();
  EXPECT_EQ(o.resolucioHoritzontal, 1024);
  EXPECT_EQ(o.resolucioVertical, 768);
  EXPECT_TRUE(o.html5);
  EXPECT_TRUE(o.mp3);
  EXPECT_FALSE(o.lletraPetita);
}

// Three boards of four spoken cells would need 12 syntheses if the export ran to the end.
TEST(TFormCancelarConversioPaginaWeb, CancelStopsTheExportAndKeepsWhatWasWritten) {
  TestSupport::TempFolder tmp;
  const QString casa = tmp.path(QStringLiteral("Casa"));
  QDir().mkpath(casa);
  for (const char *nom : {"a.pla", "b.pla", "c.pla"}) {
    TPlafo p = ExportTest::plafo(2, 2);
    for (int n = 1; n <= 4; ++n) p.casellaNumero(n).Read = QStringLiteral("paraula %1").arg(n);
    ASSERT_TRUE(ExportTest::desar(p, casa + u'/' + QLatin1String(nom)));
  }
  // Each synthesis takes a while, as a real one does; the user cancels during the second board.
  ExportTest::SintetitzadorProva veu;
  veu.enSintetitzar = [] { QThread::msleep(40); };
  TFormCancelarConversioPaginaWeb finestra(QStringLiteral("VOSTRIMAL"), nullptr);
  QString etiqueta;
  QObject::connect(&finestra, &TFormCancelarConversioPaginaWeb::progresRebut, &finestra,
                   [&](const ProgresExportacio &p) {
                     // Fires once, at the first non-empty progress line for index 2; the
                     // empty-label guard stops a second click.
                     if (p.index == 2 && !p.linia.isEmpty() && etiqueta.isEmpty()) {
                       etiqueta = p.linia;
                       finestra.findChild<QPushButton *>(QStringLiteral("BitBtnCancelar"))->click();
                     }
                   });
  // The window runs the given export and returns its result after the cancel.
  const ResultatExportacio r = finestra.executar([&](Exportacio &e) {
    return e.exportar(TipusExportacio::Web, casa, OpcionsExportacio{}, &veu);
  });
  EXPECT_TRUE(r.cancellat);
  EXPECT_TRUE(etiqueta.contains(QStringLiteral("Estic Sintetitzant (")));
  const QString web = casa + QStringLiteral("/Casa to WEB/");
  // The first board's page stays. The board in progress and the one after it are not written, and
  // fewer than 12 texts were spoken.
  EXPECT_TRUE(QFile::exists(web + QStringLiteral("a.htm")));
  EXPECT_FALSE(QFile::exists(web + QStringLiteral("b.htm")));
  EXPECT_FALSE(QFile::exists(web + QStringLiteral("c.htm")));
  EXPECT_LT(veu.textos.size(), 12);
}

}  // namespace
