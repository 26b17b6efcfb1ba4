// The cell editor's rules and its OK, against real board files in a temporary folder.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "EditingSupport.h"
#include "ReadOnlyFolder.h"
#include "board/ColorIndex.h"
#include "editing/EdicioCasella.h"
#include "editing/FuncionsEspecials.h"
#include "platform/RecordingMessageBoxes.h"

using namespace EditingSupport;
using Resultat = EdicioCasella::Resultat;
using Answer = MessageBoxes::Answer;

namespace {

// The main window's side, with the load reduced to reading the file back.
struct Host : HostEdicio {
  explicit Host(const QString &board) : folder(QFileInfo(board).absolutePath()) {
    plafo_.NomFitxerActual = board;
    Recarregar();
    // The load done while building counts as one reload; zeroing it here makes `reloads` count
    // only the loads the editor itself asks for, so a test expecting 1 after OK sees exactly that
    // one.
    reloads = 0;
  }
  TPlafo &plafo() override { return plafo_; }
  QString DirectoriActual() const override { return folder; }
  FitxerIniPla &fitxerPla() override { return file; }
  // Snapshots the board file's bytes at the moment the editor asks, so a test can check that the
  // undo copy holds the board as it was before the write.
  void PrendreUndo() override { undo = TestSupport::readBytes(plafo_.NomFitxerActual); }
  // Reads the board file back into `plafo_` and clears `Carregant`, so after an accepted edit the
  // in-memory board reflects what was written to disk.
  void Recarregar() override {
    const QString path = plafo_.NomFitxerActual;
    BoardFile::LlegirPla(plafo_, file, path);
    plafo_.Carregant = false;
    ++reloads;
  }
  // A drag is in progress exactly when `registre` has any entry; `ValorArrossegat` looks keys up
  // there and returns the editor's fallback for keys that are absent.
  bool Arrossegant() const override { return !registre.isEmpty(); }
  QString ValorArrossegat(const QString &key, const QString &fallback) const override {
    return registre.value(key, fallback);
  }
  // Counted so a test can check that opening the editor on a dragged cell ends the drag once.
  void AcabarArrossegar() override { ++dragsEnded; }
  TPlafo plafo_;
  QMap<QString, QString> registre;  // the drag record; empty: no drag
  int dragsEnded = 0;
  FitxerIniPla file;
  QString folder;
  QByteArray undo;
  int reloads = 0;
};

// Members are built in declaration order: `dir` first, then `board` writes a 3-column, 2-row board
// into it, then `host` loads that file, and `editor` last because it holds `host`.
struct Fixture {
  Fixture() : board(escriurePlafo(dir.path(QStringLiteral("plafo.pla")), 3, 2)), host(board) {}
  // Opens the editor on a cell, as the main window does.
  EdicioCasella &obrir(int column, int row) {
    // EXPECT rather than ASSERT because gtest's ASSERT macros cannot be used in a function that
    // returns a reference; a refused cell is still reported as a failure.
    EXPECT_TRUE(editor.Obrir(column, row));
    editor.Mostrar();
    return editor;
  }
  QString pathA(const QString &name) const { return dir.path(name); }
  TestSupport::TempFolder dir;
  TestSupport::TempFolder other;  // pictures and sounds chosen from elsewhere
  RecordingMessageBoxes boxes;
  QString board;
  Host host;
  EdicioCasella editor{host};
};

// Writes an 8x8 image filled with one colour as a PNG and returns the path, so it can be passed
// straight to `TriarFitxer` or compared byte for byte after a copy.
QString png(const QString &path, QColor color = Qt::red) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(color);
  image.save(path, "PNG");
  return path;
}

}  // namespace

TEST(EdicioCasella, OpeningFillsTheFieldsFromTheCell) {
  Fixture f;
  // Changes only the board in memory, before opening, so the fields must come from `plafo()`
  // rather than from the file; (2, 1) is column 2, row 1.
  TCasella &cell = f.host.plafo().casella(2, 1);
  cell.Caption = QStringLiteral("dos\rlínies");
  cell.Read = QStringLiteral("C:\\Sons\\gos.WAV");
  cell.Picture = QStringLiteral("C:\\Pictos\\gos.png");
  cell.FrameCellColor = ColorIndex::ColorDeIndex(5);
  cell.Visible = QStringLiteral("TRUE");
  EdicioCasella &e = f.obrir(2, 1);
  EXPECT_EQ(e.Titol(), QStringLiteral("Edició d'un Plafó. Casella: 2 , 1"));
  // A stored `\r` line break is shown as `|` in the caption field.
  EXPECT_EQ(e.camps.caption, QStringLiteral("dos|línies"));
  EXPECT_EQ(e.camps.read, QStringLiteral("gos.WAV"));  // shown bare, copied on OK
  EXPECT_EQ(e.FitxerSoOrigen(), QStringLiteral("C:\\Sons\\gos.WAV"));
  // The sound's full path is kept as the copy source while the field shows only its file name.
  EXPECT_FALSE(e.VincularWav());
  EXPECT_TRUE(e.Vincular());  // a picture with a folder stays where it is
  EXPECT_EQ(e.camps.colorMarc, 5);
  EXPECT_EQ(e.camps.font.name, QStringLiteral("Font 2"));
  EXPECT_TRUE(e.camps.visible);
  EXPECT_FALSE(e.HiHaDibuix());

  // The grid has columns 1 to 3 and rows 1 to 2, so column 4 is refused; row 0 is refused as well
  // even though the board has slots there.
  EXPECT_FALSE(f.editor.Obrir(4, 1));  // outside the 3 x 2 grid
  EXPECT_FALSE(f.editor.Obrir(1, 0));  // the message bar's slots are not cells
}

TEST(EdicioCasella, OkRewritesOnlyThatCellsSectionAndReloads) {
  Fixture f;
  // Every section is captured before the edit so that all sections except the edited cell's can be
  // compared byte for byte afterwards.
  const auto before = seccions(f.board);
  // Cell numbers run along rows over 3 columns: column 2 of row 2 is (2 - 1) * 3 + 2 = 5.
  EdicioCasella &e = f.obrir(2, 2);  // cell 5
  e.camps.caption = QStringLiteral("hola|món");
  e.camps.read = QStringLiteral("bon dia");
  e.camps.link = QStringLiteral("casa");
  e.FuncioTriada(49);  // "<CASA>"
  // Colour index 7 is expected in the file as 255, which the assertion below checks.
  e.camps.colorMarc = 7;
  e.camps.visible = false;
  ASSERT_EQ(e.Acceptar(), Resultat::Acceptat);
  EXPECT_TRUE(f.boxes.shown.isEmpty()) << f.boxes.shown.join(u'|').toStdString();

  const auto after = seccions(f.board);
  ASSERT_EQ(after.keys(), before.keys());
  for (const QString &name : before.keys()) {
    if (name == QStringLiteral("Cell 5")) continue;
    EXPECT_EQ(after[name], before[name]) << name.toStdString();
  }
  const QString cell5 = QString::fromUtf8(after[QStringLiteral("Cell 5")]);
  EXPECT_TRUE(cell5.contains(QStringLiteral("Caption=\"hola|món\""))) << cell5.toStdString();
  // A link typed without an extension is stored with `.pla` appended.
  EXPECT_TRUE(cell5.contains(QStringLiteral("Link=casa.pla")));
  EXPECT_TRUE(cell5.contains(QStringLiteral("Special Function=<CASA>")));
  EXPECT_TRUE(cell5.contains(QStringLiteral("Frame cell color=255")));
  EXPECT_TRUE(cell5.contains(QStringLiteral("Visible=false")));
  EXPECT_EQ(f.host.reloads, 1);
  // The reload read the file back, so the `|` typed in the caption is a `\r` again in memory.
  EXPECT_EQ(f.host.plafo().casella(2, 2).Caption, QStringLiteral("hola\rmón"));
  // The undo copy is the file before this edit.
  EXPECT_TRUE(f.host.undo.contains("Caption=\"c5\""));
}

TEST(EdicioCasella, PredictionSpaceMakesTheCaptionOneBlank) {
  Fixture f;
  EdicioCasella &e = f.obrir(1, 1);
  e.camps.caption = QStringLiteral("escrit");
  // This function overrides whatever caption was typed: the file gets a single blank.
  e.camps.specialFunction = QStringLiteral("<ESPAI DE PREDICCIO>");
  ASSERT_EQ(e.Acceptar(), Resultat::Acceptat);
  EXPECT_EQ(readCell(f.board, 1).Caption, QStringLiteral(" "));
}

TEST(EdicioCasella, AVisibleTextOtherThanFalseOpensCheckedAndIsWrittenTrue) {
  // Even an empty text, "False" with a capital and "0" open with the box checked, and whatever was
  // stored, OK writes lowercase "true".
  for (const char *stored : {"", "TRUE", "False", "0", "true"}) {
    Fixture f;
    f.host.plafo().casella(1, 1).Visible = QString::fromUtf8(stored);
    EdicioCasella &e = f.obrir(1, 1);
    EXPECT_TRUE(e.camps.visible) << stored;
    ASSERT_EQ(e.Acceptar(), Resultat::Acceptat);
    EXPECT_EQ(readCell(f.board, 1).Visible, QStringLiteral("true")) << stored;
  }
}

TEST(EdicioCasella, PressingOkTwiceIsProcessedOnce) {
  Fixture f;
  EdicioCasella &e = f.obrir(1, 1);
  e.camps.caption = QStringLiteral("u");
  EXPECT_EQ(e.Acceptar(), Resultat::Acceptat);
  // The second press returns `Ignorat` and does not write or reload again, which `reloads` staying
  // at 1 confirms.
  EXPECT_EQ(e.Acceptar(), Resultat::Ignorat);
  EXPECT_EQ(f.host.reloads, 1);
}

TEST(EdicioCasella, APastedPictureIsWrittenBesideTheBoardUnderTheCaptionsSafeName) {
  struct Case {
    const char *caption;
    const char *typed;  // typed into the file name field, or null to let the caption fill it
    const char *stored;
    const char *format;
  };
  // Each case gives the caption, what is typed into the name field, the name expected in the cell
  // and the image format expected on disk: a `.bmp` or `.jpg` name selects that format, a name
  // without an extension gets `.png`, and any folder part is dropped, so "../amunt" is stored as
  // "amunt.png" and an absolute path keeps only its last component.
  const Case cases[] = {
      {"gos", nullptr, "gos.png", "png"},
      {"../../fora", nullptr, "_._fora.png", "png"},
      {"a/b", nullptr, "a_b.png", "png"},
      {"gat", "gat.bmp", "gat.bmp", "bmp"},
      {"gat", "gat.jpg", "gat.jpg", "jpeg"},
      {"x", "../amunt", "amunt.png", "png"},
      // A pasted picture goes beside the board even when the cell linked to a picture elsewhere.
      {"x", "/home/ana/pictos/vell.png", "vell.png", "png"},
  };
  for (const Case &c : cases) {
    Fixture f;
    EdicioCasella &e = f.obrir(1, 1);
    e.camps.caption = QString::fromUtf8(c.caption);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(e.Enganxar(image));
    // When nothing is typed, `SortirCaption` fills the empty name from the caption, as leaving the
    // caption field does.
    if (c.typed) e.camps.nomFitxer = QString::fromUtf8(c.typed);
    e.SortirCaption();
    ASSERT_EQ(e.Acceptar(), Resultat::Acceptat) << c.caption;
    const QString stored = QString::fromUtf8(c.stored);
    EXPECT_EQ(readCell(f.board, 1).Picture, stored) << c.caption;
    QImageReader reader(f.dir.path(stored));
    // The format is read from the stored file, so a wrong conversion shows up even when the name
    // is right.
    EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.caption;
    // Nothing was written outside the board's folder.
    const QStringList files = llistat(f.dir.path()).keys();
    // Any stored name that contains a `/` would mean a file was written into a subfolder.
    for (const QString &file : files) EXPECT_FALSE(file.contains(u'/')) << file.toStdString();
  }
}

TEST(EdicioCasella, APictureNeedsAName) {
  Fixture f;
  EdicioCasella &e = f.obrir(1, 1);
  // With no caption, `SortirCaption` is never called here, so the pasted picture reaches OK with
  // no file name at all.
  e.camps.caption.clear();
  QImage image(4, 4, QImage::Format_RGB32);
  ASSERT_TRUE(e.Enganxar(image));
  const QByteArray before = TestSupport::readBytes(f.board);
  // A refusal keeps the editor open, reports the field to focus and leaves the board file byte for
  // byte as it was.
  EXPECT_EQ(e.Acceptar(), Resultat::Refusat);
  EXPECT_EQ(e.campRefusat(), EdicioCasella::Camp::NomFitxer);
  EXPECT_EQ(f.boxes.shown, QStringList{QStringLiteral("Cal escriure el nom d'un fitxer")});
  EXPECT_EQ(TestSupport::readBytes(f.board), before);
  // The user types a name and presses OK again.
  e.camps.nomFitxer = QStringLiteral("nom");
  // The same editor accepts on the second press; the name without an extension is saved as
  // `nom.png`.
  EXPECT_EQ(e.Acceptar(), Resultat::Acceptat);
  EXPECT_TRUE(QFileInfo::exists(f.dir.path(QStringLiteral("nom.png"))));
}

TEST(EdicioCasella, PasteWithoutAPictureSaysSo) {
  Fixture f;
  EdicioCasella &e = f.obrir(1, 1);
  // An empty `QImage` counts as no picture to paste: one message, and the editor still has no
  // drawing.
  EXPECT_FALSE(e.Enganxar(QImage()));
  ASSERT_EQ(f.boxes.shown.size(), 1);
  EXPECT_TRUE(f.boxes.shown[0].startsWith(QStringLiteral("No hi ha un gràfic a la carpeta")));
  EXPECT_FALSE(e.HiHaDibuix());
}

TEST(EdicioCasella, APictureFromElsewhereBringsItsCaptionAndItsSound) {
  Fixture f;
  const QString picture = png(f.other.path(QStringLiteral("gat.png")));
  TestSupport::writeBytes(f.other.path(QStringLiteral("gat.wav")), "RIFF sound");
  // Cell (3, 1) is cell 3; its caption and sound are cleared so that only the chosen picture can
  // fill them.
  EdicioCasella &e = f.obrir(3, 1);
  e.camps.caption.clear();
  e.camps.read.clear();
  ASSERT_TRUE(e.TriarFitxer(picture));
  EXPECT_EQ(e.camps.caption, QStringLiteral("gat"));
  EXPECT_EQ(e.camps.nomFitxer, QStringLiteral("gat.png"));
  // A sound with the picture's base name in the same folder is picked up along with it.
  EXPECT_EQ(e.camps.read, QStringLiteral("gat.wav"));
  ASSERT_EQ(e.Acceptar(), Resultat::Acceptat);
  // On OK both files are copied beside the board with their bytes unchanged.
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gat.png"))),
            TestSupport::readBytes(picture));
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gat.wav"))),
            QByteArray("RIFF sound"));
  const TCasella cell = readCell(f.board, 3);
  EXPECT_EQ(cell.Picture, QStringLiteral("gat.png"));
  EXPECT_EQ(cell.Read, QStringLiteral("gat.wav"));
}

TEST(EdicioCasella, APictureStoredUnderANameOfAnotherKindIsConverted) {
  Fixture f;
  const QString picture = png(f.other.path(QStringLiteral("gat.png")));
  EdicioCasella &e = f.obrir(1, 1);
  ASSERT_TRUE(e.TriarFitxer(picture));
  // The picture was a PNG; typing a `.jpg` name makes OK convert it, so the reader must find JPEG
  // data.
  e.camps.nomFitxer = QStringLiteral("mix.jpg");
  ASSERT_EQ(e.Acceptar(), Resultat::Acceptat);
  EXPECT_EQ(QImageReader(f.dir.path(QStringLiteral("mix.jpg"))).format(), QByteArray("jpeg"));
  // A name without an extension keeps the chosen file's own kind.
  EdicioCasella &e2 = f.obrir(1, 2);
  ASSERT_TRUE(e2.TriarFitxer(picture));
  e2.camps.nomFitxer = QStringLiteral("sense");
  ASSERT_EQ(e2.Acceptar(), Resultat::Acceptat);
  // With no extension typed, the chosen file's own `.png` is appended and its bytes are copied as
  // they are.
  EXPECT_EQ(readCell(f.board, 4).Picture, QStringLiteral("sense.png"));
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("sense.png"))),
            TestSupport::readBytes(picture));
}

TEST(EdicioCasella, ReplacingAPictureAsksFirst) {
  struct Case {
    Answer answer;
    Resultat result;
    bool replaced;
    bool cellWritten;
  };
  // Yes overwrites the file beside the board; No keeps that file and still writes the cell naming
  // it; Cancel refuses and writes neither the picture nor the board.
  const Case cases[] = {
      {Answer::Yes, Resultat::Acceptat, true, true},
      {Answer::No, Resultat::Acceptat, false, true},  // keeps the file there, names it
      {Answer::Cancel, Resultat::Refusat, false, false},
  };
  for (const Case &c : cases) {
    Fixture f;
    TestSupport::writeBytes(f.dir.path(QStringLiteral("gat.png")), "the old picture");
    const QString picture = png(f.other.path(QStringLiteral("gat.png")));
    EdicioCasella &e = f.obrir(1, 1);
    ASSERT_TRUE(e.TriarFitxer(picture));
    const QByteArray boardBefore = TestSupport::readBytes(f.board);
    f.boxes.answer = c.answer;
    EXPECT_EQ(e.Acceptar(), c.result);
    ASSERT_EQ(f.boxes.shown.size(), 1);
    EXPECT_TRUE(f.boxes.lastHadCancel);
    EXPECT_TRUE(
        f.boxes.shown[0].startsWith(QStringLiteral("gat.png\n\nAquest fitxer ja existeix")));
    // "Replaced" means the file no longer holds the bytes written into it at the start of the
    // case.
    EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gat.png"))) != "the old picture",
              c.replaced);
    EXPECT_EQ(TestSupport::readBytes(f.board) != boardBefore, c.cellWritten);
  }
}

TEST(EdicioCasella, APictureAlreadyInTheBoardFolderIsNotCopiedOntoItself) {
  Fixture f;
  // The chosen picture already sits in the board's folder under the same name, so OK asks nothing
  // and leaves its bytes as they were.
  const QString picture = png(f.dir.path(QStringLiteral("aqui.png")));
  const QByteArray bytes = TestSupport::readBytes(picture);
  EdicioCasella &e = f.obrir(1, 1);
  ASSERT_TRUE(e.TriarFitxer(picture));
  ASSERT_EQ(e.Acceptar(), Resultat::Acceptat);
  EXPECT_TRUE(f.boxes.shown.isEmpty());
  EXPECT_EQ(TestSupport::readBytes(picture), bytes);
}

TEST(EdicioCasella, AStoredSoundPathIsSavedBareAndCopiedAskingFirst) {
  Fixture f;
  const QString sound = f.other.path(QStringLiteral("gos.wav"));
  TestSupport::writeBytes(sound, "new sound");
  // A full path from another folder is put straight into the cell, as an older board might hold
  // it.
  f.host.plafo().casella(1, 1).Read = sound;

  // Nothing of that name beside the board: copied without a question.
  ASSERT_EQ(f.obrir(1, 1).Acceptar(), Resultat::Acceptat);
  EXPECT_TRUE(f.boxes.shown.isEmpty());
  // The cell keeps only the file name, and the sound is copied beside the board with no question
  // because no file of that name is there yet.
  EXPECT_EQ(readCell(f.board, 1).Read, QStringLiteral("gos.wav"));
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gos.wav"))), QByteArray("new sound"));

  // A file of that name is there: No keeps the window open and writes nothing.
  TestSupport::writeBytes(f.dir.path(QStringLiteral("gos.wav")), "old sound");
  // Set again because the first OK reloaded the board, which now holds only the bare name.
  f.host.plafo().casella(1, 1).Read = sound;
  const QByteArray boardBefore = TestSupport::readBytes(f.board);
  EdicioCasella &e = f.obrir(1, 1);
  f.boxes.answer = Answer::No;
  // Unlike the picture case, No refuses here, keeps the old sound, writes no board and points at
  // the Read field.
  EXPECT_EQ(e.Acceptar(), Resultat::Refusat);
  EXPECT_EQ(e.campRefusat(), EdicioCasella::Camp::Read);
  // The question about a sound offers no Cancel.
  EXPECT_FALSE(f.boxes.lastHadCancel);
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gos.wav"))), QByteArray("old sound"));
  EXPECT_EQ(TestSupport::readBytes(f.board), boardBefore);
  f.boxes.answer = Answer::Yes;
  EXPECT_EQ(e.Acceptar(), Resultat::Acceptat);
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gos.wav"))), QByteArray("new sound"));
}

TEST(EdicioCasella, ASoundThatIsNowhereKeepsItsBareNameWithoutAMessage) {
  Fixture f;
  // A path to a file that does not exist is reduced to its name without any message or copy.
  f.host.plafo().casella(1, 1).Read = QStringLiteral("C:\\Sons\\absent.wav");
  ASSERT_EQ(f.obrir(1, 1).Acceptar(), Resultat::Acceptat);
  EXPECT_TRUE(f.boxes.shown.isEmpty());
  EXPECT_EQ(readCell(f.board, 1).Read, QStringLiteral("absent.wav"));
}

TEST(EdicioCasella, AFailedWriteIsToldAndLeavesEverythingAsItWas) {
  Fixture f;
  const QString picture = png(f.other.path(QStringLiteral("gat.png")));
  EdicioCasella &e = f.obrir(1, 1);
  ASSERT_TRUE(e.TriarFitxer(picture));
  const auto before = llistat(f.dir.path());
  ReadOnlyFolder readOnly(f.dir.path());
  // Some systems let the test user write into a read-only folder; the test is skipped there
  // instead of failing.
  if (!readOnly.effective()) GTEST_SKIP() << "the folder cannot be made read-only here";
  EXPECT_EQ(e.Acceptar(), Resultat::Refusat);
  ASSERT_EQ(f.boxes.shown.size(), 1);
  // The message names the full target path of the picture that could not be written.
  EXPECT_TRUE(f.boxes.shown[0].contains(f.dir.path(QStringLiteral("gat.png"))))
      << f.boxes.shown[0].toStdString();
  EXPECT_EQ(llistat(f.dir.path()), before);
  // Nothing was written, so the board is not reloaded.
  EXPECT_EQ(f.host.reloads, 0);
}

TEST(EdicioCasella, AMissingBoardFileIsNeverRecreatedWithOneCell) {
  Fixture f;
  EdicioCasella &e = f.obrir(1, 1);
  // The board disappears after the editor opened it; OK must refuse rather than write a new file
  // holding only this cell.
  QFile::remove(f.board);
  EXPECT_EQ(e.Acceptar(), Resultat::Refusat);
  EXPECT_FALSE(QFileInfo::exists(f.board));
  ASSERT_EQ(f.boxes.shown.size(), 1);
  EXPECT_TRUE(f.boxes.shown[0].contains(f.board));
}

TEST(EdicioCasella, EraseEmptiesTheTextsButKeepsColourFontAndVisibility) {
  Fixture f;
  EdicioCasella &e = f.obrir(1, 1);
  e.camps.colorMarc = 4;
  e.camps.visible = false;
  ASSERT_TRUE(e.TriarFitxer(png(f.other.path(QStringLiteral("p.png")))));
  // `Esborrar` clears the caption, sound, file name and picture but leaves the frame colour and
  // visibility as set above.
  e.Esborrar();
  EXPECT_TRUE(e.camps.caption.isEmpty() && e.camps.read.isEmpty() && e.camps.nomFitxer.isEmpty());
  EXPECT_FALSE(e.HiHaDibuix());
  EXPECT_EQ(e.camps.colorMarc, 4);
  EXPECT_FALSE(e.camps.visible);
  ASSERT_EQ(e.Acceptar(), Resultat::Acceptat);
  // The picture chosen before erasing is not copied on OK.
  EXPECT_FALSE(QFileInfo::exists(f.dir.path(QStringLiteral("p.png"))));
}

TEST(EdicioCasella, FieldHelpers) {
  Fixture f;
  EdicioCasella &e = f.obrir(1, 1);
  e.camps.read.clear();
  e.camps.caption = QStringLiteral("aigua");
  // Entering an empty Read field fills it from the caption.
  e.EntrarRead();
  EXPECT_EQ(e.camps.read, QStringLiteral("aigua"));
  // Leaving the caption names the picture only when a new one is set and has no name yet.
  e.SortirCaption();
  EXPECT_TRUE(e.camps.nomFitxer.isEmpty());
  ASSERT_TRUE(e.Enganxar(QImage(2, 2, QImage::Format_RGB32)));
  EXPECT_EQ(e.camps.nomFitxer, QStringLiteral("aigua"));
  // Index 0 clears the function and index 1 chooses "<RETURN>".
  e.FuncioTriada(0);
  EXPECT_TRUE(e.camps.specialFunction.isEmpty());
  e.FuncioTriada(1);
  EXPECT_EQ(e.camps.specialFunction, QStringLiteral("<RETURN>"));
  // A chosen sound names the caption when it is empty.
  e.camps.caption.clear();
  TestSupport::writeBytes(f.other.path(QStringLiteral("hola.mp3")), "x");
  // A sound is not a picture, so `TriarFitxer` returns false; it still fills Read and, with the
  // caption empty, names the caption after the file's base name.
  EXPECT_FALSE(e.TriarFitxer(f.other.path(QStringLiteral("hola.mp3"))));
  EXPECT_EQ(e.camps.read, QStringLiteral("hola.mp3"));
  EXPECT_EQ(e.camps.caption, QStringLiteral("hola"));
}

TEST(EdicioCasella, ADraggedCellFillsTheEditorAndItsPictureIsCopiedOnOk) {
  Fixture f;
  const QString picture = png(f.other.path(QStringLiteral("drag.png")));
  // A drag record with the keys the editor reads; keys absent from it, such as the font size, fall
  // back to the editor's defaults.
  f.host.registre = {{QStringLiteral("CAPTION"), QStringLiteral("de\rlluny")},
                     {QStringLiteral("READ"), QStringLiteral("hola")},
                     {QStringLiteral("LINK"), QStringLiteral("altre.pla")},
                     {QStringLiteral("PICTURE"), picture},
                     {QStringLiteral("SpecialFunction"), QStringLiteral("<CASA>")},
                     {QStringLiteral("Frame cell color"), QStringLiteral("65535")},
                     {QStringLiteral("Font Name"), QStringLiteral("DejaVu Sans")},
                     {QStringLiteral("Font fsBold"), QStringLiteral("true")},
                     {QStringLiteral("Font fsItalic"), QStringLiteral("True")}};
  EdicioCasella &e = f.obrir(1, 2);
  // Opening on a drag ends the drag once.
  EXPECT_EQ(f.host.dragsEnded, 1);
  EXPECT_EQ(e.camps.caption, QStringLiteral("de|lluny"));
  EXPECT_EQ(e.camps.nomFitxer, QStringLiteral("drag.png"));
  EXPECT_TRUE(e.HiHaDibuix());
  // The record's colour value 65535 is expected to select colour index 2, and OK writes 65535 back
  // into the cell.
  EXPECT_EQ(e.camps.colorMarc, 2);
  EXPECT_EQ(e.camps.font.name, QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(e.camps.font.size, 12);  // the record's defaults
  EXPECT_TRUE(e.camps.font.bold);
  EXPECT_FALSE(e.camps.font.italic);  // only "true" exactly
  ASSERT_EQ(e.Acceptar(), Resultat::Acceptat);
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("drag.png"))),
            TestSupport::readBytes(picture));
  const TCasella cell = readCell(f.board, 4);
  EXPECT_EQ(cell.Picture, QStringLiteral("drag.png"));
  EXPECT_EQ(cell.Link, QStringLiteral("altre.pla"));
  EXPECT_EQ(cell.FrameCellColor, 65535);

  // A dragged picture that does not load is not stored.
  f.host.registre[QStringLiteral("PICTURE")] = f.other.path(QStringLiteral("absent.png"));
  EdicioCasella &e2 = f.obrir(2, 2);
  EXPECT_FALSE(e2.HiHaDibuix());
}
