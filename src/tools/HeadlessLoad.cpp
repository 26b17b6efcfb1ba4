/*
 * Runs the program's board load with no window and sorts how it ended into an Outcome, which
 * `exitCode` turns into the tool's exit code. The checks run in a fixed order: the file must exist
 * and not be a folder; a ".pla" must pass the regular-file and size check; the file is re-encoded
 * if needed; a non-".pla" is refused; then the current reader runs. The legacy reader is tried
 * only when the current reader answers NotABoard. Every message goes through `show` or the legacy
 * reader, and `messageShown` records it so the calling commands do not print a second line.
 */
#include "tools/HeadlessLoad.h"

#include <QFileInfo>

#include "base/RegularFile.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "board/BoardRecoding.h"
#include "board/FitxerIniPla.h"
#include "board/LegacyBoardReader.h"
#include "board/TPlafo.h"
#include "platform/MessageBoxes.h"

namespace HeadlessLoad {

Result load(const QString &path, TPlafo &plafo) {
  Result result;
  // `show` is the only path for this function's own messages, so `messageShown` is true exactly
  // when one of them, or the legacy reader's, went out.
  auto show = [&result](const QString &text) {
    MessageBoxes::current().Informacio(text);
    result.messageShown = true;
  };

  const QFileInfo info(path);
  // A folder gets the same message and Missing outcome as an absent path.
  if (!info.exists() || info.isDir()) {
    show(LegacyBoardReader::textCatala(LegacyBoardReader::kNoTroboFitxer));
    result.outcome = Outcome::Missing;
    return result;
  }

  // A FIFO would block the load for ever, a device or a huge file exhaust the memory.
  if (Tools::EsFitxerPla(path)) {
    // Only a ".pla" is checked here; any other file reaches the extension test after re-encoding
    // and ends as NotABoard.
    const RegularFile::Estat estat = RegularFile::check(path);
    if (estat == RegularFile::Estat::NotRegular || estat == RegularFile::Estat::TooLarge) {
      show(estat == RegularFile::Estat::TooLarge
               ? QStringLiteral("%1 is larger than 64 MB; no board is").arg(path)
               : QStringLiteral("%1 is not a regular file").arg(path));
      result.outcome = Outcome::Unreadable;
      return result;
    }
  }

  // Re-encoding comes before the read, so the reader sees the re-encoded bytes. A failed
  // re-encoding does not stop the load: the file is still read as it is.
  const BoardRecoding::Resultat recoding = BoardRecoding::RecodificarSiCal(path);
  // Any other result from the re-encoding leaves both flags false.
  result.recoded = recoding == BoardRecoding::Resultat::Recodificat;
  result.recodingFailed = recoding == BoardRecoding::Resultat::NoRecodificat;

  if (!Tools::EsFitxerPla(path)) {
    show(LegacyBoardReader::textCatala(LegacyBoardReader::kNoEsFormatVostrimal));
    result.outcome = Outcome::NotABoard;
    return result;
  }

  FitxerIniPla file;
  switch (BoardFile::LlegirPla(plafo, file, path)) {
    case BoardFile::ReadResult::Read:
      result.outcome = Outcome::Current;
      break;
    case BoardFile::ReadResult::Unreadable:
      show(LegacyBoardReader::textCatala(LegacyBoardReader::kNoTroboFitxer));
      result.outcome = Outcome::Unreadable;
      break;
    // No message is shown for a grid out of range; the tool commands print their own line for it.
    case BoardFile::ReadResult::GridOutOfRange:
      result.outcome = Outcome::GridOutOfRange;
      break;
    // The current reader's NotABoard means only "not current", so the legacy reader decides. Its
    // results are tested in order: its "not a Vostrimal format" message wins over all else, then
    // an unconverted board, then a missing backup copy, and only then `desat` chooses Converted or
    // WriteFailed.
    case BoardFile::ReadResult::NotABoard: {
      LegacyBoardReader reader(plafo, file);
      const LegacyBoardReader::Resultat legacy = reader.CarregarDadesFitxerAntic(path);
      // The legacy reader shows its own messages; a non-empty one counts as shown.
      result.messageShown = !legacy.missatge.isEmpty();
      result.legacyCellsRead = legacy.casellesLlegides;
      if (legacy.missatgeSlot == LegacyBoardReader::kNoEsFormatVostrimal)
        result.outcome = Outcome::NotABoard;
      else if (legacy.estat != LegacyBoardReader::Estat::Convertit)
        result.outcome = Outcome::LegacyRefused;
      else if (legacy.senseCopia)
        result.outcome = Outcome::NoBackup;
      else
        result.outcome = legacy.desat ? Outcome::Converted : Outcome::WriteFailed;
      break;
    }
  }
  // The flag is cleared on every path that reached the reader, failures included; the early
  // returns above leave it as the caller set it.
  plafo.Carregant = false;  // the load ends here, whatever its outcome
  return result;
}

// Several outcomes share a code. For example, NoBackup and WriteFailed both give 1, like Missing,
// so only the printed message tells them apart.
int exitCode(Outcome outcome) {
  switch (outcome) {
    case Outcome::Current:
    case Outcome::Converted:
      return 0;
    case Outcome::Missing:
    case Outcome::Unreadable:
    case Outcome::WriteFailed:
    case Outcome::NoBackup:
      return 1;
    case Outcome::NotABoard:
      return 2;
    case Outcome::GridOutOfRange:
      return 3;
    case Outcome::LegacyRefused:
      return 4;
  }
  // Reached only for a value outside the listed enumerators.
  return 1;
}

}  // namespace HeadlessLoad
