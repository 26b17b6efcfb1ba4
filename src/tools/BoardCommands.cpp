#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "base/RegularFile.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "board/BoardJson.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "tools/HeadlessLoad.h"
#include "tools/ToolCommands.h"

namespace {

void errorLine(const QString &text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Exit codes: 0 read, 1 unreadable, 2 not a board, 3 grid outside 1..21.
int readBoard(const QString &path, TPlafo &plafo) {
  const QFileInfo info(path);
  if (!info.exists() || info.isDir() || !info.isReadable()) {
    errorLine(QStringLiteral("vostrimal-tool: cannot read %1").arg(path));
    return 1;
  }
  FitxerIniPla file;
  switch (BoardFile::LlegirPla(plafo, file, path)) {
    case BoardFile::ReadResult::Read:
      plafo.Carregant = false;  // the load ends here
      return 0;
    case BoardFile::ReadResult::Unreadable:
      errorLine(QStringLiteral("vostrimal-tool: cannot read %1").arg(path));
      return 1;
    case BoardFile::ReadResult::NotABoard:
      errorLine(QStringLiteral("vostrimal-tool: %1 is not a Vostrimal board file").arg(path));
      return 2;
    case BoardFile::ReadResult::GridOutOfRange:
      errorLine(QStringLiteral("vostrimal-tool: %1 has a grid outside 1..21").arg(path));
      return 3;
  }
  return 1;
}

// A ".pla" board is read the way the program loads it, from a copy in a temporary folder, so
// that the original is never re-encoded or converted: a legacy board is converted there and
// the converted copy read back, as it will read once the program has opened it.
// Exit codes as `readBoard`, and 4 for a legacy board the legacy reader refuses.
int readBoardCopy(const QString &path, TPlafo &plafo) {
  const QFileInfo info(path);
  QTemporaryDir folder;
  const QString copy = folder.filePath(info.fileName());
  // Only a regular file is copied: copying a FIFO would block for ever, a device never end.
  const RegularFile::Lectura in = RegularFile::read(path);
  if (in.estat == RegularFile::Estat::TooLarge) {
    errorLine(QStringLiteral("vostrimal-tool: %1 is larger than 64 MB; no board is").arg(path));
    return 1;
  }
  QFile out(copy);
  if (!in.ok() || !folder.isValid() || !out.open(QIODevice::WriteOnly) ||
      out.write(in.bytes) != in.bytes.size() || !out.flush()) {
    errorLine(QStringLiteral("vostrimal-tool: cannot read %1").arg(path));
    return 1;
  }
  out.close();
  QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  const HeadlessLoad::Result result = HeadlessLoad::load(copy, plafo);
  switch (result.outcome) {
    case HeadlessLoad::Outcome::Current:
      return 0;
    case HeadlessLoad::Outcome::Converted:
      plafo = TPlafo{};
      return readBoard(copy, plafo);
    case HeadlessLoad::Outcome::GridOutOfRange:
      errorLine(QStringLiteral("vostrimal-tool: %1 has a grid outside 1..21").arg(path));
      break;
    case HeadlessLoad::Outcome::LegacyRefused:
      if (!result.messageShown)
        errorLine(QStringLiteral("vostrimal-tool: %1: cell line %2 holds a value that cannot be "
                                 "read")
                      .arg(path)
                      .arg(result.legacyCellsRead + 1));
      break;
    default:
      break;
  }
  return HeadlessLoad::exitCode(result.outcome);
}

}  // namespace

int toolDump(const QStringList &args) {
  if (args.size() != 1) {
    errorLine(QStringLiteral("usage: vostrimal-tool dump BOARD"));
    return 64;
  }
  TPlafo plafo;
  const int code =
      Tools::EsFitxerPla(args[0]) ? readBoardCopy(args[0], plafo) : readBoard(args[0], plafo);
  if (code != 0) return code;
  const QByteArray json = BoardJson::toJson(plafo) + '\n';
  std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
  return 0;
}

int toolRewrite(const QStringList &args) {
  if (args.size() != 2) {
    errorLine(QStringLiteral("usage: vostrimal-tool rewrite BOARD OUT"));
    return 64;
  }
  // Read the way the program and `dump` read it: a board without the UTF-8 mark is
  // re-encoded (in a copy) first, a legacy board converted.
  TPlafo plafo;
  const int code =
      Tools::EsFitxerPla(args[0]) ? readBoardCopy(args[0], plafo) : readBoard(args[0], plafo);
  if (code != 0) return code;
  FitxerIniPla file;
  if (!BoardFile::EscriurePla(plafo, file, args[1])) {
    errorLine(QStringLiteral("vostrimal-tool: cannot write %1").arg(args[1]));
    return 1;
  }
  return 0;
}

int readBoardForTool(const QString &path, TPlafo &plafo) {
  return Tools::EsFitxerPla(path) ? readBoardCopy(path, plafo) : readBoard(path, plafo);
}
