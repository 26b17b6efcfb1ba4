#pragma once

#include <QStringList>

struct TPlafo;

// One subcommand of vostrimal-tool: gets the arguments after its name, returns the exit code.
using ToolCommand = int (*)(const QStringList &args);

int toolDump(const QStringList &args);
int toolRewrite(const QStringList &args);
int toolCalc(const QStringList &args);
int toolConvert(const QStringList &args);
int toolSwitch(const QStringList &args);
int toolExport(const QStringList &args);
int toolPrint(const QStringList &args);

// Reads a board as `dump` does (a ".pla" through a temporary copy, so the file is never changed);
// the exit code: 0 read, 1 unreadable, 2 not a board, 3 grid outside 1..21, 4 legacy refused.
int readBoardForTool(const QString &path, TPlafo &plafo);
int toolObz(const QStringList &args);
