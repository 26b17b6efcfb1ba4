#include <QFileInfo>
#include <cstdio>

#include "board/TPlafo.h"
#include "tools/HeadlessLoad.h"
#include "tools/ToolCommands.h"

namespace {

void line(FILE *to, const QString &text) {
  std::fprintf(to, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace

// Loads the board as the program does, without a window: a legacy board is converted in
// place, a board without the UTF-8 mark is re-encoded, a current board is left untouched.
int toolConvert(const QStringList &args) {
  if (args.size() != 1) {
    line(stderr, QStringLiteral("usage: vostrimal-tool convert BOARD"));
    return 64;
  }
  const QString &path = args[0];
  TPlafo plafo;
  const HeadlessLoad::Result result = HeadlessLoad::load(path, plafo);
  const QString recoded =
      result.recoded
          ? QStringLiteral("; the bytes it had are in %1.bak").arg(QFileInfo(path).fileName())
          : QString();
  switch (result.outcome) {
    case HeadlessLoad::Outcome::Current:
      if (result.recodingFailed) {
        // Read in memory as it is; the file on disk is not in the current encoding.
        line(stderr, QStringLiteral("vostrimal-tool: %1 could not be re-encoded as UTF-8 (the "
                                    "file or its folder cannot be written, no copy of it could "
                                    "be kept in %2.bak, or it is a link); left as it is")
                         .arg(path, QFileInfo(path).fileName()));
        return 1;
      }
      line(stdout, result.recoded ? QStringLiteral("%1: re-encoded as UTF-8%2").arg(path, recoded)
                                  : QStringLiteral("%1: already in the current format").arg(path));
      break;
    case HeadlessLoad::Outcome::Converted:
      line(stdout, QStringLiteral("%1: converted to the current format; the legacy file is in "
                                  "BackupOldPla%2")
                       .arg(path, recoded));
      break;
    case HeadlessLoad::Outcome::GridOutOfRange:
      line(stderr,
           QStringLiteral("vostrimal-tool: %1 has a grid outside 1..21; left as it is").arg(path));
      break;
    case HeadlessLoad::Outcome::LegacyRefused:
      if (!result.messageShown)
        line(stderr, QStringLiteral("vostrimal-tool: %1: cell line %2 holds a value that cannot "
                                    "be read; the board was not converted")
                         .arg(path)
                         .arg(result.legacyCellsRead + 1));
      break;
    case HeadlessLoad::Outcome::NoBackup:
      line(stderr, QStringLiteral("vostrimal-tool: %1: no copy could be kept in BackupOldPla; "
                                  "the board was not converted and is left as it is")
                       .arg(path));
      break;
    case HeadlessLoad::Outcome::WriteFailed:
      line(stderr, QStringLiteral("vostrimal-tool: cannot write %1").arg(path));
      break;
    case HeadlessLoad::Outcome::Missing:
    case HeadlessLoad::Outcome::Unreadable:
    case HeadlessLoad::Outcome::NotABoard:
      break;  // the load's own message is on standard error
  }
  return HeadlessLoad::exitCode(result.outcome);
}
