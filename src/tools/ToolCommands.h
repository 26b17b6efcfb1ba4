#pragma once

#include <QStringList>

// One subcommand of vostrimal-tool: gets the arguments after its name, returns the exit code.
using ToolCommand = int (*)(const QStringList &args);

int toolDump(const QStringList &args);
int toolRewrite(const QStringList &args);
int toolCalc(const QStringList &args);
int toolConvert(const QStringList &args);
int toolSwitch(const QStringList &args);
int toolExport(const QStringList &args);
int toolObz(const QStringList &args);
