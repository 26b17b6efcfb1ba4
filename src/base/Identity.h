#pragma once

#include <QString>

// Fixed texts that name the program.
namespace Identity {

// The caption of every message box the program shows.
inline QString StringVostrimal() { return QStringLiteral("Morvek 2022 - VOSTRIMAL"); }
// The main window's title before the version text is appended.
inline QString TitolProgramaBase() { return QStringLiteral("VOSTRIMAL - Comunicador"); }
inline QString VersionText() { return QStringLiteral("Versió 2.0 Linux"); }
inline QString VersionNumber() { return QStringLiteral("2.0.0"); }
inline QString ReleaseDate() { return QStringLiteral("12/12/2026"); }
inline QString WebAddress() { return QStringLiteral("https://vostrimal.example.org"); }
inline QString CompilerText() { return QStringLiteral("GCC / Qt 6 / CMake"); }
// The main window's title: the base, " - " and the version text.
inline QString TitolPrograma() { return TitolProgramaBase() + QStringLiteral(" - ") + VersionText(); }

}  // namespace Identity
