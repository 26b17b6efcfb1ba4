// Pictures from outside, through the windows the user drives: files dropped on the main
// window, a cell dragged onto another, and the cell editor's picture search with a pretend
// browser and a local picture site.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>

#include "EditingSupport.h"
#include "ServidorImatges.h"
#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"
#include "display/TPanelVostrimal.h"
#include "editing/CercaImatgesEditor.h"
#include "editing/TFormEdicioPlafo.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/ObridorUrl.h"
#include "platform/RecordingFinestresExternes.h"
#include "platform/RecordingMessageBoxes.h"

using namespace EditingSupport;

namespace {

// The menu item that turns drag-and-drop editing on and off. Running it flips the option, so one
// run turns it on, and a second run, as in the swap test, turns it off again.
const QString kPermet = QStringLiteral("MenuPermetEdiciArrossegarIDeixar");

// Builds one main window on a fresh configuration file in the temporary `programa` folder and
// writes a board into `dir`, while `other` holds source files that sit outside the board's folder.
// `boxes` is declared first, so the recording message boxes are built before every other member
// and destroyed after them, outliving the window.
struct Finestra {
  Finestra() {
    config.Obrir(programa.path(QStringLiteral("vostrimal.ini")));
    form = std::make_unique<TFormPrincipal>(config, programa.path() + u'/');
    // A 4-by-2 board whose cells the tests number row by row from 1 and read with captions "c1",
    // "c2" and so on. Column 3 of row 2 is cell 3 + 4 = 7, and column 1 of row 2 is cell 5.
    board = escriurePlafo(dir.path(QStringLiteral("plafo.pla")), 4, 2);
    form->resize(800, 600);
    form->show();
  }
  // Returns false at once if the window refuses the file. Otherwise it polls for the end of
  // loading up to 200 times at 10 ms, about two seconds, and reports whether loading finished.
  bool carregar(const QString &path) {
    if (!form->CarregarDades(path)) return false;
    for (int i = 0; i < 200 && !form->CarregaAcabada(); ++i) Tools::EsperarMs(10);
    return form->CarregaAcabada();
  }
  // The centre of a cell's picture box, in the board panel.
  QPoint centre(int column, int row) const {
    // Panel coordinates; `deixar` maps them to the main window before sending events there.
    return form->PanelVostrimal->layout().casella(column, row).marc.rect.qrect().center();
  }
  RecordingMessageBoxes boxes;
  TestSupport::TempFolder programa;
  TestSupport::TempFolder dir;
  TestSupport::TempFolder other;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
  QString board;
};

// Writes a 12-by-12 solid picture and returns the path, so a call can be used inline where a path
// is expected. The result of the save is not checked.
QString png(const QString &path) {
  QImage image(12, 12, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  image.save(path, "PNG");
  return path;
}

// Mimics a file dragged from outside by sending a drag-enter and then a drop, carrying the same
// URL list, straight to the main window rather than to the panel. The point is therefore mapped
// from panel to window coordinates. No drag-move event is sent in between.
void deixar(Finestra &f, const QString &path, QPoint inPanel) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPointF at = f.form->PanelVostrimal->mapTo(f.form.get(), inPanel);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(f.form.get(), &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(f.form.get(), &drop);
}

// The browser: records the page and, a moment later, the user copies `copia` there.
struct Navegador : ObridorUrl {
  // Records every page asked for. It captures `copia` now and puts it on the clipboard 50 ms
  // later, so a test may change `copia` between clicks without touching a copy that is still
  // pending. It always reports the page as opened.
  bool Obrir(const QUrl &url) override {
    pagines << url;
    const QString text = copia;
    QTimer::singleShot(50, [text] { QGuiApplication::clipboard()->setText(text); });
    return true;
  }
  QList<QUrl> pagines;
  QString copia;
};

// Polls every 20 ms until `done` holds or `ms` has passed (15 seconds by default). It then asks
// `done` once more, so a success in the last wait still counts.
bool esperar(const std::function<bool()> &done, int ms = 15000) {
  for (int waited = 0; waited < ms && !done(); waited += 20) Tools::EsperarMs(20);
  return done();
}

}  // namespace

TEST(ImatgesPrincipal, APictureDroppedOnACellBecomesItsPictureWithItsSound) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  const QString gat = png(f.other.path(QStringLiteral("gat.png")));
  TestSupport::writeBytes(f.other.path(QStringLiteral("gat.wav")), "RIFF gat");
  // The board file's bytes before any drop, to prove the first drop writes nothing.
  const QByteArray before = TestSupport::readBytes(f.board);

  // Without drag-and-drop editing a picture is ignored, without a message.
  deixar(f, gat, f.centre(2, 1));
  // The option starts off, so the drop is ignored and nothing is copied into the board's folder
  // either.
  EXPECT_EQ(TestSupport::readBytes(f.board), before);
  EXPECT_FALSE(QFileInfo::exists(f.dir.path(QStringLiteral("gat.png"))));

  f.form->menus().run(kPermet);
  ASSERT_TRUE(f.form->menus().isChecked(kPermet));
  deixar(f, gat, f.centre(2, 1));
  // Column 2 of row 1 is cell 2 in the file.
  const TCasella cell = readCell(f.board, 2);
  EXPECT_EQ(cell.Picture, QStringLiteral("gat.png"));
  // The caption is the dropped file's name without its extension, and the sound is the same-named
  // .wav found beside the picture. Both files are copied next to the board.
  EXPECT_EQ(cell.Caption, QStringLiteral("gat"));
  EXPECT_EQ(cell.Read, QStringLiteral("gat.wav"));
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gat.png"))),
            TestSupport::readBytes(gat));
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gat.wav"))), QByteArray("RIFF gat"));
  // The board held by the window is updated too, not only the file.
  EXPECT_TRUE(f.form->plafo().casella(2, 1).TeImatge);

  // Another picture of the same name is not copied over the board's own without asking; "No"
  // keeps the file that is there.
  const QString altre = f.other.path(QStringLiteral("altre"));
  QDir().mkpath(altre);
  const QString gat2 = png(altre + QStringLiteral("/gat.png"));
  // Overwritten at 20 by 20, so this gat.png has different bytes from the board's own copy and a
  // replacement would show.
  QImage(20, 20, QImage::Format_RGB32).save(gat2, "PNG");
  // Answers "No" to the question about the name clash. Exactly one message is expected, and the
  // board's gat.png must keep the first picture's bytes.
  f.boxes.answer = MessageBoxes::Answer::No;
  deixar(f, gat2, f.centre(3, 1));
  EXPECT_EQ(f.boxes.shown.size(), 1);
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gat.png"))),
            TestSupport::readBytes(gat));
  // The cell still points at gat.png, which is now the board's existing file.
  EXPECT_EQ(readCell(f.board, 3).Picture, QStringLiteral("gat.png"));
  // The undo copy is the board before the drop.
  f.form->menus().run(QStringLiteral("MenuUndo"));
  // Undo goes back one drop only: cell 3 loses its picture while cell 2 keeps the one from the
  // earlier drop.
  EXPECT_EQ(readCell(f.board, 3).Picture, QString());

  // A sound, a folder or a text file dropped on the window change nothing.
  const QByteArray now = TestSupport::readBytes(f.board);
  deixar(f, f.other.path(QStringLiteral("gat.wav")), f.centre(1, 1));
  deixar(f, altre, f.centre(1, 1));
  TestSupport::writeBytes(f.other.path(QStringLiteral("notes.txt")), "x");
  deixar(f, f.other.path(QStringLiteral("notes.txt")), f.centre(1, 1));
  EXPECT_EQ(TestSupport::readBytes(f.board), now);
}

// No drag-and-drop editing is switched on here: a dropped board opens anyway. It becomes both the
// current and the initial board, and the current folder follows it.
TEST(ImatgesPrincipal, ABoardDroppedOnTheWindowOpensAsTheHomeBoard) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  const QString other = escriurePlafo(f.other.path(QStringLiteral("altre.pla")), 2, 2);
  deixar(f, other, f.centre(1, 1));
  EXPECT_EQ(f.form->plafo().NomFitxerActual, other);
  EXPECT_EQ(f.form->plafo().NomFitxerInicial, other);
  EXPECT_EQ(f.form->DirectoriActual(), QFileInfo(other).absolutePath());
}

TEST(ImatgesPrincipal, DraggingACellOntoAnotherSwapsThem) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  f.form->menus().run(kPermet);
  TPanelVostrimal *panel = f.form->PanelVostrimal;
  const auto before = seccions(f.board);

  // With the option on, a press on a cell publishes it in the configuration's "Arrossegar"
  // section: the flag becomes "SI" and the caption is stored. The window title also ends with the
  // cell's column and row.
  QTest::mousePress(panel, Qt::LeftButton, {}, f.centre(1, 1));
  EXPECT_EQ(f.config.Llegir(QStringLiteral("Arrossegar"), QStringLiteral("ESTIC ARROSSEGANT"), {}),
            QStringLiteral("SI"));
  EXPECT_EQ(f.config.Llegir(QStringLiteral("Arrossegar"), QStringLiteral("CAPTION"), {}),
            QStringLiteral("c1"));
  EXPECT_TRUE(f.form->windowTitle().endsWith(QStringLiteral("(1,1)")))
      << f.form->windowTitle().toStdString();
  QTest::mouseMove(panel, f.centre(3, 2));
  // Released over column 3 of row 2, which is cell 7.
  QTest::mouseRelease(panel, Qt::LeftButton, {}, f.centre(3, 2));

  EXPECT_EQ(readCell(f.board, 1).Caption, QStringLiteral("c7"));
  EXPECT_EQ(readCell(f.board, 7).Caption, QStringLiteral("c1"));
  const auto after = seccions(f.board);
  // Only the two swapped cell sections may differ; every other section of the board file must keep
  // its exact value.
  for (const QString &name : before.keys()) {
    if (name != u"Cell 1" && name != u"Cell 7") {
      EXPECT_EQ(after[name], before[name]) << name.toStdString();
    }
  }
  // A finished swap resets the flag to "NO", and the title goes back to the program's.
  EXPECT_EQ(f.config.Llegir(QStringLiteral("Arrossegar"), QStringLiteral("ESTIC ARROSSEGANT"), {}),
            QStringLiteral("NO"));
  EXPECT_TRUE(f.form->windowTitle().contains(QStringLiteral("VOSTRIMAL")));
  EXPECT_EQ(f.form->plafo().casella(1, 1).Caption, QStringLiteral("c7"));

  // Released outside any cell: nothing changes, and the record waits for the next press.
  const QByteArray bytes = TestSupport::readBytes(f.board);
  // Press on cell 2, then release once on the window far from the panel and once on the panel at a
  // point outside every cell. The board is unchanged and the flag stays "SI".
  QTest::mousePress(panel, Qt::LeftButton, {}, f.centre(2, 1));
  QTest::mouseRelease(f.form.get(), Qt::LeftButton, {}, QPoint(f.form->width() - 2, 2));
  QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(TestSupport::readBytes(f.board), bytes);
  EXPECT_EQ(f.config.Llegir(QStringLiteral("Arrossegar"), QStringLiteral("ESTIC ARROSSEGANT"), {}),
            QStringLiteral("SI"));
  // The next press only clears the stale record.
  QTest::mousePress(panel, Qt::LeftButton, {}, f.centre(2, 1));
  QTest::mouseRelease(panel, Qt::LeftButton, {}, f.centre(4, 2));
  EXPECT_EQ(TestSupport::readBytes(f.board), bytes);
  EXPECT_EQ(f.config.Llegir(QStringLiteral("Arrossegar"), QStringLiteral("ESTIC ARROSSEGANT"), {}),
            QStringLiteral("NO"));

  // Switching the option off: a press is a plain press again.
  f.form->menus().run(kPermet);
  QTest::mousePress(panel, Qt::LeftButton, {}, f.centre(2, 1));
  QTest::mouseRelease(panel, Qt::LeftButton, {}, f.centre(4, 2));
  EXPECT_EQ(TestSupport::readBytes(f.board), bytes);
}

TEST(ImatgesPrincipal, TheArasaacSearchDownloadsTheCopiedPictogram) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  TestSupport::TempFolder site;
  // The site holds only the _500 variant. The copied address below names _300, yet the stored
  // picture must equal the _500 file, so the editor fetches that variant.
  png(site.path(QStringLiteral("2349_500.png")));
  ServidorImatges server(site.path());
  ASSERT_TRUE(server.enMarxa());
  Navegador navegador;
  RecordingFinestresExternes finestres;
  // Window 77 stands in front with a title naming the search site. After a successful download,
  // exactly one key action is recorded for it.
  finestres.activa = 77;  // the browser is in front
  finestres.titols.insert(77, QStringLiteral("ARASAAC - navegador"));

  bool opened = false;
  quanEsMostri<TFormEdicioPlafo>(
      [&](TFormEdicioPlafo &ed) {
        CercaImatgesEditor &cerca = ed.cercaImatges();
        cerca.obridor = &navegador;
        cerca.finestres = &finestres;
        // Lets the editor download from the local picture server.
        cerca.limits.xarxaLocal = true;
        // The caption is set both in the field and in the editor's data. The first page opened is
        // the search for "gat".
        ed.EditCaption->setText(QStringLiteral("gat"));
        ed.edicio().camps.caption = QStringLiteral("gat");
        // Something else copied first is ignored; the watch goes on.
        navegador.copia = QStringLiteral("un text qualsevol");
        QTest::mouseClick(ed.BitBtnArasaac, Qt::LeftButton);
        Tools::EsperarMs(200);
        EXPECT_EQ(cerca.vigilancia(), CercaImatges::Vigilancia::Arasaac);
        EXPECT_TRUE(finestres.accions.isEmpty());
        // The second click opens the page again, which is why two pages are recorded, and this
        // time the copied text is the server's picture address.
        navegador.copia = server.url(QStringLiteral("/f/2349_300.png")).toString();
        QTest::mouseClick(ed.BitBtnArasaac, Qt::LeftButton);
        // The stored file is named after the caption, not after the server's file name.
        EXPECT_TRUE(esperar([&] { return ed.EditNomFitxer->text() == u"gat.png"; }));
        EXPECT_EQ(cerca.vigilancia(), CercaImatges::Vigilancia::Cap);
        EXPECT_EQ(finestres.accions, QStringList{QStringLiteral("tecles ffe9+ffc1")});
        EXPECT_FALSE(ed.Imatge->pixmap().isNull());
        QTest::mouseClick(ed.BitBtnOK, Qt::LeftButton);
      },
      &opened);
  // The callback runs when the cell editor is shown and sets `opened`. The checks after this line
  // run once the editor has closed.
  f.form->ObrirEditorCasella(2, 1);
  ASSERT_TRUE(opened);
  ASSERT_EQ(navegador.pagines.size(), 2);
  EXPECT_EQ(navegador.pagines[0].toString(),
            QStringLiteral("https://arasaac.org/pictograms/search/gat"));
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gat.png"))),
            TestSupport::readBytes(site.path(QStringLiteral("2349_500.png"))));
  EXPECT_EQ(readCell(f.board, 2).Picture, QStringLiteral("gat.png"));
  EXPECT_TRUE(f.boxes.shown.isEmpty()) << f.boxes.shown.join(u'|').toStdString();
}

TEST(ImatgesPrincipal, AFailedWebDownloadWritesNothingAndSaysSoOnce) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  TestSupport::TempFolder site;
  // A .jpg file whose content is plain text, so the download is refused as not a picture.
  TestSupport::writeBytes(site.path(QStringLiteral("gos.jpg")), "no es una imatge");
  ServidorImatges server(site.path());
  ASSERT_TRUE(server.enMarxa());
  Navegador navegador;
  navegador.copia = server.url(QStringLiteral("/f/gos.jpg")).toString();
  RecordingFinestresExternes finestres;
  bool opened = false;
  quanEsMostri<TFormEdicioPlafo>(
      [&](TFormEdicioPlafo &ed) {
        CercaImatgesEditor &cerca = ed.cercaImatges();
        cerca.obridor = &navegador;
        cerca.finestres = &finestres;
        cerca.limits.xarxaLocal = true;
        QTest::mouseClick(ed.BitBtnWeb, Qt::LeftButton);
        // Waits for the first message, then 100 ms more so a second message would be caught by the
        // count of exactly one checked after the editor closes.
        EXPECT_TRUE(esperar([&] { return !f.boxes.shown.isEmpty(); }));
        Tools::EsperarMs(100);
        // After the failure the file name field stays empty.
        EXPECT_EQ(ed.EditNomFitxer->text(), QString());
        QTest::mouseClick(ed.BitBtnCancelar, Qt::LeftButton);
      },
      &opened);
  f.form->ObrirEditorCasella(1, 1);
  ASSERT_TRUE(opened);
  EXPECT_EQ(f.boxes.shown.size(), 1);
  // Nobody was in front: no Alt+F4 went anywhere.
  EXPECT_TRUE(finestres.accions.isEmpty());
  // Hidden files are listed too, so any partial or temporary file left by the download would make
  // the list differ.
  const QStringList files = QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(files, QStringList{QStringLiteral("plafo.pla")});
  ASSERT_EQ(navegador.pagines.size(), 1);
  EXPECT_EQ(navegador.pagines[0].host(), QStringLiteral("www.google.com"));
}

// Why a download failed is told in the language the user chose from the menu, and a picture
// that cannot be stored says so with the save failure's own text.
TEST(ImatgesPrincipal, ADownloadsFailureIsToldInTheChosenLanguage) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  TestSupport::TempFolder site;
  png(site.path(QStringLiteral("gos.png")));
  TestSupport::writeBytes(site.path(QStringLiteral("text.png")), "<html>no</html>");
  ServidorImatges server(site.path());
  ASSERT_TRUE(server.enMarxa());
  // A folder stands where cell 1's picture ("c1.png") would be stored.
  ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("c1.png")));

  // The five reasons, in the order of each language's texts below.
  struct Fallada {
    const char *path;
    qint64 maxBytes;
    int timeoutMs;
  };
  // Paired by index with each language's five reasons. 20LL << 20 is 20,971,520 bytes. A limit of
  // 10 bytes is below the size of any PNG written by `png`. The expected texts keep "30 seconds"
  // and "20 MB" while these limits vary.
  const Fallada fallades[] = {
      {"/redirect/6/gos.png", 20LL << 20, 30000},  // one redirect too many
      {"/f/no-hi-es.png", 20LL << 20, 30000},      // the server answers 404
      {"/slow/gos.png", 20LL << 20, 500},          // too slow
      {"/f/gos.png", 10, 30000},                   // larger than allowed
      {"/f/text.png", 20LL << 20, 30000},          // not a picture
  };
  // One language: its menu item, the title of a failed download, the five reasons in the order of
  // `fallades`, and the text shown when the file cannot be saved.
  struct Cas {
    const char *item;
    const char *titol;
    std::array<const char *, 5> motius;
    const char *noDesat;
  } casos[] = {
      {"MenuCastellano",
       "No he podido descargar la imagen.",
       {"La dirección no es de una página web pública.", "El servidor no la ha enviado.",
        "Ha pasado demasiado tiempo (30 segundos).", "Es demasiado grande (más de 20 MB).",
        "No es una imagen."},
       "No he podido guardar el archivo. Podría ser debido a que el disco esté lleno o protegido "
       "o ...?"},
      {"MenuEnglish",
       "I could not download the picture.",
       {"The address is not a public web page.", "The server did not send it.",
        "It took too long (30 seconds).", "It is too large (over 20 MB).", "It is not a picture."},
       "I could not save the file. It could be because the disk is full or protected or ...?"},
      {"MenuFrances",
       "Je n'ai pas pu télécharger l'image.",
       {"L'adresse n'est pas celle d'une page web publique.", "Le serveur ne l'a pas envoyée.",
        "Cela a pris trop de temps (30 secondes).", "Elle est trop volumineuse (plus de 20 Mo).",
        "Ce n'est pas une image."},
       "Je n'ai pas pu enregistrer le fichier. Cela est peut-être dû au fait que le disque est "
       "plein ou protégé en écriture ou...?"},
      {"MenuCatala",
       "No he pogut descarregar la imatge.",
       {"L'adreça no és d'una pàgina web pública.", "El servidor no l'ha donada.",
        "Ha passat massa temps (30 segons).", "És massa gran (més de 20 MB).", "No és una imatge."},
       "No he pogut desar el fitxer. Podria ser disc ple o protegit o ...?"},
  };
  for (const Cas &c : casos) {
    SCOPED_TRACE(c.item);
    // Selecting the language before opening the editor, so the editor is built in it.
    f.form->menus().run(QString::fromLatin1(c.item));
    Navegador navegador;
    RecordingFinestresExternes finestres;
    bool opened = false;
    quanEsMostri<TFormEdicioPlafo>(
        [&](TFormEdicioPlafo &ed) {
          CercaImatgesEditor &cerca = ed.cercaImatges();
          cerca.obridor = &navegador;
          cerca.finestres = &finestres;
          // Returns the one message the download gave (the last, after a question).
          auto descarregar = [&](const char *path, qsizetype missatges) {
            f.boxes.shown.clear();
            navegador.copia = server.url(QString::fromLatin1(path)).toString();
            QTest::mouseClick(ed.BitBtnWeb, Qt::LeftButton);
            EXPECT_TRUE(esperar([&] { return f.boxes.shown.size() >= missatges; })) << path;
            Tools::EsperarMs(50);
            EXPECT_EQ(f.boxes.shown.size(), missatges) << path;
            return f.boxes.shown.value(missatges - 1);
          };
          for (size_t i = 0; i < std::size(fallades); ++i) {
            // Limits are reset for each case, so a 10-byte cap or a 500 ms timeout cannot leak
            // into the next download.
            cerca.limits = {};
            cerca.limits.xarxaLocal = true;
            cerca.limits.maxBytes = fallades[i].maxBytes;
            cerca.limits.timeoutMs = fallades[i].timeoutMs;
            const QString shown = descarregar(fallades[i].path, 1);
            // A message is the title, a blank line, the reason, a blank line and then further
            // text. Only that prefix is checked.
            const QString expected = QString::fromUtf8(c.titol) + QStringLiteral("\n\n") +
                                     QString::fromUtf8(c.motius[i]) + QStringLiteral("\n\n");
            EXPECT_TRUE(shown.startsWith(expected))
                << fallades[i].path << ": " << shown.toStdString();
          }
          cerca.limits = {};
          cerca.limits.xarxaLocal = true;
          // "Yes" to replacing what is at c1.png. The second message is then the save-failure text
          // followed by the folder's native path.
          f.boxes.answer = MessageBoxes::Answer::Yes;  // replace what is at c1.png
          EXPECT_EQ(descarregar("/f/gos.png", 2),
                    QString::fromUtf8(c.noDesat) + QStringLiteral("\n\n") +
                        QDir::toNativeSeparators(f.dir.path(QStringLiteral("c1.png"))));
          // Put back to "No" so the next language starts with the answer the box had before.
          f.boxes.answer = MessageBoxes::Answer::No;
          QTest::mouseClick(ed.BitBtnCancelar, Qt::LeftButton);
        },
        &opened);
    f.form->ObrirEditorCasella(1, 1);
    ASSERT_TRUE(opened);
  }
  // Nothing was written beside the board.
  EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("plafo.pla")});
  // The failed saves wrote no file, and the folder in the picture's place survives every language.
  EXPECT_TRUE(QFileInfo(f.dir.path(QStringLiteral("c1.png"))).isDir());
}

TEST(ImatgesPrincipal, ACellDraggedInAnotherCopyFillsTheCellEditorHere) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  f.form->menus().run(kPermet);
  const QString gos = png(f.other.path(QStringLiteral("gos.png")));
  TestSupport::writeBytes(f.other.path(QStringLiteral("gos.wav")), "RIFF gos");
  {
    // The other copy publishes its dragged cell in the shared configuration.
    FitxerConfiguracio other;
    // A second configuration object on the same file stands in for another running copy. The
    // braces end the batch and this object before the editor opens.
    other.Obrir(f.config.cami());
    FitxerConfiguracio::Batch batch(other);
    const std::pair<const char *, QString> record[] = {
        {"ESTIC ARROSSEGANT", QStringLiteral("SI")},
        {"PICTURE", gos},
        {"CAPTION", QStringLiteral("gos")},
        {"READ", f.other.path(QStringLiteral("gos.wav"))},
        {"LINK", QStringLiteral("animals.pla")},
        {"SpecialFunction", QString()},
        {"Frame cell color", QStringLiteral("255")},
        {"Font fsBold", QStringLiteral("true")},
    };
    for (const auto &[key, value] : record)
      other.Escriure(QStringLiteral("Arrossegar"), QString::fromLatin1(key), value);
  }
  bool opened = false;
  quanEsMostri<TFormEdicioPlafo>(
      [&](TFormEdicioPlafo &ed) {
        EXPECT_EQ(ed.EditCaption->text(), QStringLiteral("gos"));
        EXPECT_EQ(ed.EditNomFitxer->text(), QStringLiteral("gos.png"));
        EXPECT_EQ(ed.EditRead->text(), QStringLiteral("gos.wav"));
        QTest::mouseClick(ed.BitBtnOK, Qt::LeftButton);
      },
      &opened);
  // Column 3 of row 1 is cell 3. The open editor is filled from the published record: caption,
  // picture and sound names without their folders.
  f.form->ObrirEditorCasella(3, 1);
  ASSERT_TRUE(opened);
  const TCasella cell = readCell(f.board, 3);
  EXPECT_EQ(cell.Picture, QStringLiteral("gos.png"));
  EXPECT_EQ(cell.Read, QStringLiteral("gos.wav"));
  // The link and the bold font come from the record as well, and both files are copied beside the
  // board.
  EXPECT_EQ(cell.Link, QStringLiteral("animals.pla"));
  EXPECT_TRUE(cell.Font.bold);
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gos.png"))),
            TestSupport::readBytes(gos));
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gos.wav"))), QByteArray("RIFF gos"));
  // Taken: the record says so on disk, for the other copy.
  FitxerConfiguracio reader;
  reader.Obrir(f.config.cami());
  EXPECT_EQ(reader.Llegir(QStringLiteral("Arrossegar"), QStringLiteral("ESTIC ARROSSEGANT"), {}),
            QStringLiteral("NO"));
}

TEST(ImatgesPrincipal, AFileDroppedOverAnEditorFieldFillsTheEditorNotTheField) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  const QString casa = png(f.other.path(QStringLiteral("casa.png")));
  TestSupport::writeBytes(f.other.path(QStringLiteral("casa.wav")), "RIFF casa");
  bool opened = false;
  quanEsMostri<TFormEdicioPlafo>(
      [&](TFormEdicioPlafo &ed) {
        // The caption is cleared in both the field and the editor's data, so it must come from the
        // dropped file's name.
        ed.EditCaption->clear();
        ed.edicio().camps.caption.clear();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(casa)});
        // The field must not take this path as typed text. The drop fills the whole editor
        // instead.
        data.setText(casa);  // file managers offer the path as text too
        const QPoint at = ed.EditCaption->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(ed.EditCaption, &enter);
        // The caption field accepts a drag that carries files.
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(ed.EditCaption, &drop);
        EXPECT_EQ(ed.EditCaption->text(), QStringLiteral("casa"));
        EXPECT_EQ(ed.EditNomFitxer->text(), QStringLiteral("casa.png"));
        EXPECT_EQ(ed.EditRead->text(), QStringLiteral("casa.wav"));
        EXPECT_FALSE(ed.Imatge->pixmap().isNull());
        QTest::mouseClick(ed.BitBtnOK, Qt::LeftButton);
      },
      &opened);
  // Column 1 of row 2 is cell 1 + 4 = 5.
  f.form->ObrirEditorCasella(1, 2);
  ASSERT_TRUE(opened);
  const TCasella cell = readCell(f.board, 5);
  EXPECT_EQ(cell.Picture, QStringLiteral("casa.png"));
  EXPECT_EQ(cell.Caption, QStringLiteral("casa"));
  EXPECT_EQ(cell.Read, QStringLiteral("casa.wav"));
  EXPECT_TRUE(QFileInfo::exists(f.dir.path(QStringLiteral("casa.png"))));
}
