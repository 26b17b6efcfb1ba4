#pragma once

#include <QString>

// The sample boards installed with the program. The installed copies are read-only, and a
// board is written back as it is used (the window's place, the cell editor), so the first start
// offers to copy them into the program folder and open the home board from there.
namespace PlafonsExemple {

// The installed samples' folder, found from the executable's folder
// ("<prefix>/bin" -> "<prefix>/share/vostrimal/samples"), or empty when the program was not
// installed with them (a build tree).
QString carpetaInstallada(const QString &executableDir);

// Where the copies go: a folder of the program folder (which ends with "/").
QString carpetaCopia(const QString &directoriPrograma);

// The offer is made once: on a first start (no configuration yet) with no board to open.
bool oferir(bool configuracioExistia, bool plafoObert, const QString &carpetaInstallada);

// Copies every board and picture from `origen` into `desti` (created when missing). A file
// already in `desti` is kept as it is: boards the user has changed are never overwritten.
// Returns the home board to open, or empty when a file could not be copied (nothing half
// written is left: each copy is written atomically).
QString copiar(const QString &origen, const QString &desti);

inline const QString kPlafoInicial = QStringLiteral("inici.pla");

}  // namespace PlafonsExemple
