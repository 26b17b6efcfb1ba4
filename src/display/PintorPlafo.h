#pragma once

#include <QPainter>
#include <QRect>

#include "board/TPlafo.h"
#include "display/ImatgesPlafo.h"
#include "display/LayoutPlafo.h"
#include "display/MarcsEscaneig.h"
#include "display/MesuraCaptionsQt.h"
#include "display/OpcionsVisualitzacio.h"

// Draws cells from the layout's rectangles: the frame (its line `GruixMarc` wide inside the
// frame's rectangle, its inside in the brush colour), then the caption with the cell's font,
// alignment and word wrap on a transparent background, then the picture. Needs no widget, so
// the board can be drawn into any picture.
namespace PintorPlafo {

void pintarCasella(QPainter &p, const CasellaLayout &cl, const TCasella &cell,
                   ImatgesPlafo &imatges, const MesuraCaptionsQt &captions, int column, int row,
                   const OpcionsVisualitzacio &o, qreal dpr);

// The board panel: its background and lowered edge, then rows 1..Rows of every column. With
// `marcs`, a highlighted frame takes the scanning look (`GruixMarcEscaneig` wide, in
// `ColorMarcEscaneig`) and a hidden cell keeps only its frame.
void pintarPlafo(QPainter &p, const QRect &panel, const LayoutPlafo &layout, const TPlafo &plafo,
                 ImatgesPlafo &imatges, const MesuraCaptionsQt &captions,
                 const OpcionsVisualitzacio &o, qreal dpr, const MarcsEscaneig *marcs = nullptr);

// The message bar's symbol slots (row 0) on the background colour.
void pintarFitxes(QPainter &p, const QRect &panel, const LayoutPlafo &layout, const TPlafo &plafo,
                  ImatgesPlafo &imatges, const MesuraCaptionsQt &captions,
                  const OpcionsVisualitzacio &o, qreal dpr);

}  // namespace PintorPlafo
