/*
 * Gathers what the legacy-board tests share. LegacyLoad holds a board, its ini file, the window
 * state and a temporary folder. It runs LegacyBoardReader on a path with a Finestra whose hooks
 * each append one line of text to hooks, so a test can compare the order and the arguments of the
 * calls as a list of strings. isCurrentFormat and readCurrent read a file back through
 * BoardFile::LlegirPla to check what a conversion left on disk.
 */
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "TestSupport.h"
#include "board/BoardFile.h"
#include "board/BoardJson.h"
#include "board/FitxerIniPla.h"
#include "board/LegacyBoardReader.h"
#include "board/TPlafo.h"

// Shared by the legacy tests: a load with every hook recorded as one line of text.
struct LegacyLoad {
  using Reader = LegacyBoardReader;

  TestSupport::TempFolder folder;
  TPlafo plafo;
  FitxerIniPla fitxer;
  QStringList hooks;
  Reader::EstatFinestra estat;

  // Each call builds fresh hooks that capture this, so the LegacyLoad must outlive any reader that
  // holds them.
  Reader::Finestra finestra() {
    Reader::Finestra f;
    f.reiniciarPosicioEscaneig = [this] { hooks << QStringLiteral("reiniciar"); };
    f.carregaAcabada = [this](bool on) { hooks << QStringLiteral("carregaAcabada %1").arg(on); };
    f.nomFitxerAnterior = [this](const QString &p) { hooks << QStringLiteral("anterior ") + p; };
    f.habilitarFontICentrar = [this] { hooks << QStringLiteral("habilitar"); };
    f.aplicarOpcio = [this](Reader::Opcio o, bool on) {
      // names is indexed by the integer value of Opcio, so its order must follow the enum's order
      // and hold an entry for each value.
      static const char *const names[] = {
          "CentrarCaptions", "BarraDeBotons",         "BarraMissatges", "WordWrap",
          "MissatgeEscrit",  "EnviarFinestraExterna", "Maximitzar",     "SempreVisible"};
      hooks << QStringLiteral("%1 %2").arg(QLatin1String(names[static_cast<int>(o)])).arg(on);
    };
    f.fontDeCaptions = [this](const CellFont &font) {
      hooks << QStringLiteral("font ") + font.name;
    };
    f.prohibirGuardarPosicio = [this] { hooks << QStringLiteral("prohibir"); };
    f.mostrarPlafo = [this](const Reader::Colocacio &p) {
      hooks << QStringLiteral("mostrar %1 %2 %3 %4")
                   .arg(p.left)
                   .arg(p.top)
                   .arg(p.width)
                   .arg(p.height);
    };
    f.acabarCarrega = [this] { hooks << QStringLiteral("acabar"); };
    f.directoriActual = [this](const QString &d) { hooks << QStringLiteral("directori ") + d; };
    f.senseDialegObert = [this](bool on) { hooks << QStringLiteral("dialeg %1").arg(on); };
    return f;
  }

  // Each run builds a new reader over the same plafo, fitxer and estat, so what one run leaves in
  // them is the starting point of the next.
  Reader::Resultat run(const QString &path) {
    Reader reader(plafo, fitxer, finestra(), estat);
    return reader.CarregarDadesFitxerAntic(path);
  }

  // Copies a fixture of tests/fixtures/legacy into the folder.
  QString copy(const QString &name, const QString &as = QString()) {
    return folder.copyFixture(QStringLiteral("legacy/") + name, as);
  }

  // The backup of path is expected in a BackupOldPla subfolder beside it, under the same file
  // name.
  QString backupOf(const QString &path) const {
    return QFileInfo(path).dir().filePath(QStringLiteral("BackupOldPla/") +
                                          QFileInfo(path).fileName());
  }
};

// Whether the file on disk is a board in the current format.
inline bool isCurrentFormat(const QString &path) {
  TPlafo plafo;
  FitxerIniPla file;
  // Only ReadResult::Read counts; any other result gives false.
  return BoardFile::LlegirPla(plafo, file, path) == BoardFile::ReadResult::Read;
}

// The board of a current-format file.
inline TPlafo readCurrent(const QString &path) {
  TPlafo plafo;
  FitxerIniPla file;
  // The result is not checked, so callers check isCurrentFormat first, as the fuzz test does.
  BoardFile::LlegirPla(plafo, file, path);
  plafo.Carregant = false;
  return plafo;
}
