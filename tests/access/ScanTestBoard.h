#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <ostream>

#include "QtPrinters.h"
#include "access/ScanHighlight.h"
#include "access/ScanState.h"
#include "board/TPlafo.h"

// Readable failure messages for lists of texts (texts themselves: QtPrinters.h).
inline void PrintTo(const QStringList &list, std::ostream *os) {
  *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

// Boards drawn as text, one string per row and one character per column:
//   '#' a caption          '.' an empty cell        'p' a picture and no caption
//   's' a caption with "<saltar escaneig>" (lower case)
//   'h' a caption, hidden ("false")                 'v' a caption, "<SEMPRE VISIBLE>"
namespace ScanTest {

inline TPlafo board(const QStringList &rows) {
  TPlafo plafo;
  plafo.Rows = int(rows.size());
  plafo.Columns = int(rows.value(0).size());
  for (int r = 1; r <= plafo.Rows; ++r) {
    for (int c = 1; c <= plafo.Columns; ++c) {
      TCasella &cell = plafo.casella(c, r);
      const QChar kind = rows[r - 1][c - 1];
      if (kind != u'.' && kind != u'p') cell.Caption = QStringLiteral("c%1%2").arg(c).arg(r);
      if (kind == u'p') cell.TeImatge = true;
      if (kind == u's') cell.SpecialFunction = QStringLiteral("<saltar escaneig>");
      if (kind == u'h') cell.Visible = QStringLiteral("false");
      if (kind == u'v') cell.SpecialFunction = QStringLiteral("<SEMPRE VISIBLE>");
    }
  }
  return plafo;
}

inline ScanGeometry geometry() {
  ScanGeometry g;
  g.AmpladaCasella = 100;
  g.AlcadaCasella = 80;
  g.amplePanelLinea = 33;
  g.daltPanelVostrimal = 65;
  g.amplePanel2 = 60;
  g.alcadaBotoLlegir = 50;
  return g;
}

// Drives the scanning rules and keeps the looks they leave, the way the main window would.
struct Scanner {
  TPlafo plafo;
  ScanState estat;
  ScanHighlight looks;
  ScanInputs in;
  ScanEffects last;

  explicit Scanner(const QStringList &rows, const ScanOptions &opcions = {}) {
    plafo = board(rows);
    in.plafo = &plafo;
    in.opcions = opcions;
    in.geometria = geometry();
    estat.MenuEscaneigAutomatic = true;
  }
  ScanOptions &opcions() { return in.opcions; }

  void apply(const ScanEffects &effects) {
    for (const ScanEffect &e : effects) looks.aplicar(e, plafo);
  }

  QString step() {
    last = estat.CanviLlocEscaneig(in);
    apply(last);
    return describe();
  }
  QStringList steps(int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << step();
    return out;
  }

  // Chooses what is highlighted, as a press does.
  QString press() {
    const ScanChoice choice = estat.ClickEnEscaneigAutomatic(in);
    apply(choice.efectes);
    switch (choice.kind) {
      case ScanChoice::Kind::Res:
        return QStringLiteral("nothing");
      case ScanChoice::Kind::Linia:
        return QStringLiteral("line");
      case ScanChoice::Kind::LlegirMissatge:
        return QStringLiteral("read message");
      case ScanChoice::Kind::Boto:
        return QStringLiteral("button %1").arg(choice.boto);
      case ScanChoice::Kind::Casella:
        return QStringLiteral("cell %1,%2").arg(choice.column).arg(choice.row);
      case ScanChoice::Kind::BarraMissatges:
        return QStringLiteral("message bar");
    }
    return {};
  }

  QPoint pointer() const {
    for (qsizetype i = last.size() - 1; i >= 0; --i)
      if (last[i].kind == ScanEffect::Kind::MoureRatoli) return last[i].punt;
    return QPoint(-1, -1);
  }

  // What the screen shows as highlighted: "row R", "cell C,R", "bar", "button K", "message"
  // (the pointer alone marks the message bar) or "nothing"; anything else is a fault.
  QString describe() const {
    const QList<QPoint> frames = looks.marcsRessaltats();
    QList<int> panels;
    for (int k = 1; k <= 9; ++k)
      if (looks.panellRessaltat(k)) panels << k;
    if (frames.isEmpty()) {
      if (panels.size() == 9) return QStringLiteral("bar");
      if (panels.size() == 1) return QStringLiteral("button %1").arg(panels[0]);
      if (!panels.isEmpty()) return QStringLiteral("some buttons");
      const bool bar = in.opcions.MenuVeureBarraDeBotons;
      if (in.opcions.MenuEscriureElMissatge && estat.LiniaEscaneig == plafo.Rows + (bar ? 1 : 0))
        return QStringLiteral("message");
      return QStringLiteral("nothing");
    }
    if (!panels.isEmpty()) return QStringLiteral("frames and buttons");
    const bool oneCell = in.opcions.MenuSenseEscaneigVertical || !estat.FaseVertical;
    if (oneCell && frames.size() == 1)
      return QStringLiteral("cell %1,%2").arg(frames[0].x()).arg(frames[0].y());
    const int row = frames[0].y();
    bool wholeRow = !oneCell && frames.size() == plafo.Columns;
    for (int i = 0; i < frames.size() && wholeRow; ++i) wholeRow = frames[i] == QPoint(i + 1, row);
    if (wholeRow) return QStringLiteral("row %1").arg(row);
    QStringList list;
    for (const QPoint &f : frames) list << QStringLiteral("%1,%2").arg(f.x()).arg(f.y());
    return QStringLiteral("frames ") + list.join(u' ');
  }
};

}  // namespace ScanTest
