// The switch window and the dictionary editor window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include "TestSupport.h"
#include "platform/RecordingMessageBoxes.h"
#include "prediction/TFormGeneradorDeDiccionaris.h"
#include "prediction/TFormPulsador.h"

TEST(TFormPulsador, AClickAnywhereRecordsThePressAndHidesTheWindow) {
  QWidget owner;
  auto *edit = new QPlainTextEdit(&owner);
  owner.show();
  owner.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  // Focus is put in the owner's edit before the switch window appears, so the window is shown
  // while another widget holds focus.
  edit->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  TFormPulsador pulsador(&owner);
  pulsador.Mostrar();
  QApplication::processEvents();
  EXPECT_TRUE(pulsador.isVisible());
  EXPECT_TRUE(pulsador.isWindow());
  EXPECT_TRUE(pulsador.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(pulsador.windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_EQ(pulsador.Panel1->size(), pulsador.size());  // the panel fills the window
  EXPECT_TRUE(pulsador.TextPolsat().isEmpty());

  // The click lands 3 pixels inside the panel's bottom-right corner, which shows that a point far
  // from the centre counts too.
  QTest::mouseClick(pulsador.Panel1, Qt::LeftButton, {},
                    QPoint(pulsador.Panel1->width() - 3, pulsador.Panel1->height() - 3));
  EXPECT_EQ(pulsador.TextPolsat(), QStringLiteral("SI"));
  EXPECT_FALSE(pulsador.isVisible());
}

namespace {

// Replaces the form's four dialog hooks with lambdas that return this fixture's fields, so a test
// sets a path before it runs a menu command. The boxes member is declared first, so it is built
// before the form and destroyed after it.
struct Editor {
  Editor() {
    form.dialegObrirText = [this] { return textPath; };
    form.dialegObrirDiccionari = [this] { return dicPath; };
    form.dialegDesarDiccionari = [this] { return savePath; };
    form.demanarArrel = [this] { return arrel; };
  }
  QStringList dreta() const { return form.LiniesDiccionari(); }
  RecordingMessageBoxes boxes;
  TestSupport::TempFolder folder;
  TFormGeneradorDeDiccionaris form;
  QString textPath, dicPath, savePath, arrel;
};

}  // namespace

TEST(TFormGeneradorDeDiccionaris, GenerateTidyAndSave) {
  Editor e;
  e.textPath = e.folder.path("text.txt");
  // Windows-1252, as a text written on Windows would be.
  TestSupport::writeBytes(e.textPath, "Casa casament CASA gat, 12 gats.\r\nLa col.lecci\xF3");
  // The text window shows the Windows-1252 byte F3 as ó and each CRLF as a single newline.
  e.form.MenuObrirFitxerTxtClick();
  EXPECT_EQ(e.form.RichEditObrir->toPlainText(),
            QStringLiteral("Casa casament CASA gat, 12 gats.\nLa col.lecció"));
  // Generation lowercases the words and drops punctuation and "12". It keeps "col.lecció" whole
  // and lists each word once, sorted.
  e.form.MenuGenerarFitxerDiccionariClick();
  EXPECT_EQ(e.dreta(), (QStringList{"casa", "casament", "col.lecció", "gat", "gats", "la"}));
  // A word goes when the next one starts with it: "casa" before "casament", "gat" before "gats".
  e.form.MenuTreureRedundanciesClick();
  EXPECT_EQ(e.dreta(), (QStringList{"casament", "col.lecció", "gats", "la"}));

  e.arrel = QStringLiteral("ga");
  e.form.MenuCercarArrelClick();
  // "gats" is the first line starting with "ga", so the cursor goes to the start of block 2.
  EXPECT_EQ(e.form.RichEditDiccionari->textCursor().blockNumber(), 2);
  EXPECT_EQ(e.form.RichEditDiccionari->textCursor().positionInBlock(), 0);

  e.form.MenuPassarAMajusculesClick();
  EXPECT_EQ(e.dreta().first(), QStringLiteral("CASAMENT"));
  e.form.MenuPassarAMinusculesClick();

  e.savePath = e.folder.path("nou");
  e.form.MenuGuardarFitxerDiccionariClick();
  // The chosen name has no extension, so ".dic" is added. The file is UTF-8 with a byte-order
  // mark, and every line ends in CRLF, the last one included.
  EXPECT_EQ(TestSupport::readBytes(e.folder.path("nou.dic")),
            QByteArray("\xEF\xBB\xBF") +
                QStringLiteral("casament\r\ncol.lecció\r\ngats\r\nla\r\n").toUtf8());

  // Opened again, edited by hand and sorted.
  e.dicPath = e.folder.path("nou.dic");
  // The pane is cleared first, so four lines afterwards can only have come from the file.
  e.form.RichEditDiccionari->clear();
  e.form.MenuObrirFitxerDicClick();
  EXPECT_EQ(e.dreta().size(), 4);
  e.form.RichEditDiccionari->appendPlainText(QStringLiteral("Abella"));
  e.form.MenuOrdenarAlfabeticamentFitxerDiccionariClick();
  // Sorting ignores case, so "Abella" goes before every lowercase word.
  EXPECT_EQ(e.dreta().first(), QStringLiteral("Abella"));
}

TEST(TFormGeneradorDeDiccionaris, TooManyWordsIsSaidAndChangesNothing) {
  Editor e;
  QString text;
  // Loops from 0 to 10000 inclusive, giving 10001 different words, one past the limit.
  for (int i = 0; i <= 10000; ++i) text += QStringLiteral("p%1 ").arg(i);
  e.form.RichEditObrir->setPlainText(text);
  e.form.RichEditDiccionari->setPlainText(QStringLiteral("abans"));
  e.form.MenuGenerarFitxerDiccionariClick();
  EXPECT_EQ(e.boxes.shown,
            QStringList{"No puc fer això. El número de paraules supera el màxim permès: 10000"});
  EXPECT_EQ(e.dreta(), QStringList{"abans"});
}

TEST(TFormGeneradorDeDiccionaris, UnreadableFilesAndCancelledDialogsChangeNothing) {
  Editor e;
  e.form.RichEditObrir->setPlainText(QStringLiteral("text"));
  e.form.RichEditDiccionari->setPlainText(QStringLiteral("paraula"));
  e.textPath = e.folder.path("absent.txt");
  e.dicPath = e.folder.path("absent.dic");
  e.form.MenuObrirFitxerDicClick();
  EXPECT_EQ(e.dreta(), QStringList{"paraula"});
  // An empty save path stands for a cancelled dialog. A path in a folder that does not exist
  // fails, yet neither case shows a message box.
  e.savePath.clear();
  e.form.MenuGuardarFitxerDiccionariClick();
  e.savePath = e.folder.path("no/such/folder/d.dic");
  e.form.MenuGuardarFitxerDiccionariClick();
  EXPECT_TRUE(e.boxes.shown.isEmpty());
}

TEST(TFormGeneradorDeDiccionaris, DialogTitlesAndMenus) {
  // The program's quoted name goes before the caption, and the caption's own leading space
  // separates the two.
  EXPECT_EQ(TFormGeneradorDeDiccionaris::Titol(QStringLiteral(" Fitxer TXT per crear diccionari")),
            QStringLiteral("\"Kesrad VOSTRIMAL\" Fitxer TXT per crear diccionari"));
  TFormGeneradorDeDiccionaris form;
  QStringList captions;
  // Every action with a caption is gathered, so the check does not depend on which menu holds each
  // item.
  for (const QAction *a : form.findChildren<QAction *>())
    if (!a->text().isEmpty()) captions << a->text();
  for (const char *c : {"&Generar fitxer diccionari", "Editar fitxer diccionari",
                        "Treure redundàncies", "Cercar arrel de paraula..."})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
}
