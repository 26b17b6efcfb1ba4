#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "display/OpcionsVisualitzacio.h"

struct TPlafo;

// The board drawn without a window, as the board panel draws it: its pictures loaded from
// `directori`, laid out for a panel of `mida` and painted by `PintorPlafo`. For printing from
// the command line.
namespace PintorImpressio {

QImage PintarPlafo(TPlafo &plafo, const QString &directori, QSize mida,
                   const OpcionsVisualitzacio &opcions);

}  // namespace PintorImpressio
