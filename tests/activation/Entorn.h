#pragma once

#include <QTimer>

#include "HostDeProva.h"
#include "activation/Activacio.h"
#include "activation/TBarraMissatges.h"

// One activation wired to a recording host, as the main window wires it.
struct Entorn {
  Entorn() : barra(host.plafo()), activacio(host, barra, timerVesk) {
    host.plafo().Columns = 3;
    host.plafo().Rows = 2;
    host.plafo().NomFitxerActual = QStringLiteral("/boards/inici.pla");
    host.plafo().NomFitxerInicial = QStringLiteral("/boards/inici.pla");
    host.handlers[QStringLiteral("MenuMissatgeEscrit")] = [this] {
      activacio.MenuMissatgeEscritClick();
    };
  }

  static TCasella cel(const QString &caption, const QString &read = QString(),
                      const QString &link = QString(), const QString &sf = QString()) {
    TCasella c;
    c.Caption = caption;
    c.Read = read;
    c.Link = link;
    c.SpecialFunction = sf;
    return c;
  }

  // Puts the cell at (column, row) and chooses it.
  void tria(int column, int row, const TCasella &cell) {
    host.posarCasella(column, row, cell);
    activacio.PlafonsSHaClicat(column, row);
  }

  HostDeProva host;
  TBarraMissatges barra;
  QTimer timerVesk;
  Activacio activacio;
};
