#pragma once

#include <QString>

struct TPlafo;

// The program's board load without a window, as vostrimal-tool runs it: a missing file is
// reported, a ".pla" file without the UTF-8 mark gets its ".bak" copy and is re-encoded, a file
// that is not a ".pla" is refused, a current board is read, and a legacy board goes to the
// legacy reader, which converts it in place (copy in "BackupOldPla"). Messages go through
// MessageBoxes::current(), which in the tool is standard error.
namespace HeadlessLoad {

enum class Outcome {
  Current,         // a current board, read (re-encoded first when it lacked the mark)
  Converted,       // a legacy board, read and written over in the current format
  Missing,         // no such file
  Unreadable,      // the file cannot be read
  NotABoard,       // not a ".pla", or a ".pla" that is neither a current nor a legacy board
  GridOutOfRange,  // a current board whose grid lies outside 1..21: left as it is
  LegacyRefused,   // a legacy board the reader refused, or in which it met an unreadable value
  WriteFailed,     // a legacy board read but not written in the current format
  NoBackup,        // a legacy board read, but left as it is: no copy could be kept
};

struct Result {
  Outcome outcome = Outcome::Missing;
  bool recoded = false;  // the ".bak" copy was made and the file re-encoded
  // A ".pla" without the UTF-8 mark that could not be re-encoded (no ".bak" could be made,
  // the file cannot be written, or it is a link): it was read as it is, in memory.
  bool recodingFailed = false;
  bool messageShown = false;
  int legacyCellsRead = 0;  // for LegacyRefused: cell lines read before it stopped
};

// Loads `path` into `plafo` (a fresh board: no window options carried over).
Result load(const QString &path, TPlafo &plafo);

// The exit code of vostrimal-tool for an outcome: 0 loaded or converted, 1 missing,
// unreadable or not written, 2 not a board, 3 grid outside 1..21, 4 a legacy board refused.
int exitCode(Outcome outcome);

}  // namespace HeadlessLoad
