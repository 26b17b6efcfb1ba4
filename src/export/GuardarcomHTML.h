#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "display/LayoutPlafo.h"
#include "export/Exportacio.h"

struct TPlafo;

// One board's page of the web export, written into the board's folder (the export's target).
struct PaginaWeb {
  const TPlafo *plafo = nullptr;
  const LayoutPlafo *layout = nullptr;  // where the board's cells and pictures lie
  QString carpeta;                      // the target folder (absolute)
  QString nomPagina;                    // "index.htm"
  OpcionsExportacio opcions;
  SonsExportacio::Sintetitzador *sintetitzador = nullptr;
  // Called before each synthesis with the progress line.
  std::function<void(const QString &linia)> sintetitzant;
  std::function<bool()> cancellar;
};

struct ResultatPagina {
  bool escrita = false;
  bool cancellada = false;
  QStringList sonsFallits;
};

// The page's text (UTF-8 with mark when saved); the sounds its cells need are made as the
// cells are written. Returns the lines even when cancelled (then `cancellada` is set).
QStringList LiniesPaginaWeb(const PaginaWeb &pagina, ResultatPagina &resultat);

// Writes the page atomically; a cancelled page is not written, and an older page of the
// same name is removed so that no page stands for a board that was not exported.
ResultatPagina GuardarcomHTML(const PaginaWeb &pagina);
