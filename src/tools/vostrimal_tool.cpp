// vostrimal-tool: the program's board and text rules from the command line.
#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "tools/ToolCommands.h"

namespace {

// `name` is compared exactly with the first argument. `usage` is the help text, which may span
// several lines with its own indentation. `run` gets only the arguments after the name.
struct Entry {
  const char *name;
  const char *usage;
  ToolCommand run;
};

// The table order is the order of the help lines; the first entry whose name matches is run.
const Entry kCommands[] = {
    {"dump", "dump BOARD          print the board as JSON", toolDump},
    {"rewrite", "rewrite BOARD OUT   read BOARD and write it again as OUT", toolRewrite},
    {"calc", "calc TEXT           evaluate TEXT as the calculator cell does", toolCalc},
    {"convert",
     "convert BOARD       load BOARD as the program does: a legacy board is converted in\n"
     "                      place (copy in BackupOldPla), a board without the UTF-8 mark is\n"
     "                      re-encoded (old bytes in BOARD.bak); nothing is converted\n"
     "                      without its copy; exit 0 done, 1 missing, unreadable, not a\n"
     "                      regular file, above 64 MB, or not converted or re-encoded\n"
     "                      (unwritable, no copy), 2 not a board, 3 grid outside 1..21,\n"
     "                      4 a legacy board refused (not converted)",
     toolConvert},
    {"switch",
     "switch              click as a switch in the running program (the window named in its\n"
     "                      configuration); exit 1 when no window is known or it is gone",
     toolSwitch},
    {"export",
     "export web|android|java|mac FOLDER [--html4] [--wav] [--small] [--voice V]\n"
     "                      write FOLDER's boards into \"<name> to WEB\" (\"to Android\",\n"
     "                      \"to JAVA\", \"to Mac\") inside it; exit 0 done, 1 the folder\n"
     "                      cannot be read, 5 some boards or files not converted (listed\n"
     "                      on standard error)",
     toolExport},
    {"print",
     "print BOARD OUT.pdf [--size WxH]\n"
     "                      print BOARD to a PDF file as the program prints it (landscape,\n"
     "                      the board drawn for a window of the board's stored size, or WxH);\n"
     "                      exit 0 done, 1 unreadable or not written, 2 not a board, 3 grid\n"
     "                      outside 1..21",
     toolPrint},
    {"obz",
     "obz export BOARD OUT.obz [--locale CODE]\n"
     "                      BOARD and every board its links reach (in its folder and below)\n"
     "                      as one Open Board package, with their pictures and sounds;\n"
     "                      exit 0 done, 1 unreadable or not written, 2 not a current\n"
     "                      board, 5 written with warnings (listed on standard error)\n"
     "  obz import IN.obz|IN.obf OUTDIR\n"
     "                      every board of the file as a .pla in OUTDIR (the first board's\n"
     "                      path on standard output); nothing in OUTDIR is replaced; exit 0\n"
     "                      done, 1 unreadable or not written, 2 not Open Board, 3 a grid\n"
     "                      outside 1..21 (nothing written), 5 written with warnings",
     toolObz},
};

// Lists every entry's help and returns 64, so callers can return its result directly.
int usage() {
  std::fprintf(stderr, "usage: vostrimal-tool COMMAND ...\n");
  for (const Entry &e : kCommands) std::fprintf(stderr, "  %s\n", e.usage);
  return 64;
}

}  // namespace

int main(int argc, char **argv) {
  // Printing draws text and pictures, which needs the GUI library; no display is needed.
  std::unique_ptr<QCoreApplication> app;
  // The kind of application must be chosen before one exists, so the raw argv is tested instead of
  // the parsed list.
  if (argc > 1 && std::strcmp(argv[1], "print") == 0) {
    // A platform the user already set is kept. The variable must be set before QGuiApplication is
    // built, because the platform is chosen during construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  // The first element is the program name, which `mid(1)` drops.
  const QStringList args = app->arguments().mid(1);
  if (args.isEmpty()) return usage();
  for (const Entry &e : kCommands) {
    // For example, "vostrimal-tool calc 2 + 3" calls toolCalc with {"2", "+", "3"}.
    if (args[0] == QLatin1String(e.name)) return e.run(args.mid(1));
  }
  // An unknown command prints the full help and gives 64.
  return usage();
}
