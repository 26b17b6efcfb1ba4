/*
 * Compares two boards field by field in a fixed order and reports only the first mismatch, as a
 * readable path with both values, so a failing test names exactly what differs. An anonymous
 * Differ keeps the first message it records, and each later call sees that message and returns at
 * once. firstDifference feeds it the board-level fields, then the grid font, then every cell of
 * rows 0..kMaxGrid and columns 1..kMaxGrid, and returns the message, which is empty when nothing
 * differed.
 */
#include "BoardComparison.h"

namespace {

// Turns a value into text for the message. Strings are quoted, with each carriage return shown as
// \r so a break stays visible on one line. Bools become true or false, and any other type must be
// one that QString::number accepts.
template <typename T>
QString show(const T &value) {
  if constexpr (std::is_same_v<T, QString>) {
    // A copy is made because value is const and QString::replace changes the string in place.
    QString shown = value;
    return u'"' + shown.replace(u'\r', QStringLiteral("\\r")) + u'"';
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
  } else {
    return QString::number(value);
  }
}

// Keeps only the first difference it meets, so the report points at the earliest mismatching field
// in call order rather than the last one.
class Differ {
 public:
  template <typename T>
  void field(const QString &where, const T &a, const T &b) {
    // The emptiness check comes first, so once a difference is recorded no further values are
    // compared or formatted.
    if (!found.isEmpty() || a == b) return;
    found = where + QStringLiteral(": ") + show(a) + QStringLiteral(" != ") + show(b);
  }

  // Compares the nine CellFont fields under the given prefix, giving messages such as
  // "GridFont.size: 12 != 14".
  void font(const QString &where, const CellFont &a, const CellFont &b) {
    field(where + QStringLiteral(".charset"), a.charset, b.charset);
    field(where + QStringLiteral(".color"), a.color, b.color);
    field(where + QStringLiteral(".height"), a.height, b.height);
    field(where + QStringLiteral(".name"), a.name, b.name);
    field(where + QStringLiteral(".size"), a.size, b.size);
    field(where + QStringLiteral(".bold"), a.bold, b.bold);
    field(where + QStringLiteral(".italic"), a.italic, b.italic);
    field(where + QStringLiteral(".underline"), a.underline, b.underline);
    field(where + QStringLiteral(".strikeOut"), a.strikeOut, b.strikeOut);
  }

  // Stays empty until a difference is met, so an empty result means every compared field matched.
  QString found;
};

}  // namespace

QString firstDifference(const TPlafo &a, const TPlafo &b) {
  Differ d;
  d.field(QStringLiteral("Columns"), a.Columns, b.Columns);
  d.field(QStringLiteral("Rows"), a.Rows, b.Rows);
  d.field(QStringLiteral("FrameColor"), a.FrameColor, b.FrameColor);
  d.font(QStringLiteral("GridFont"), a.GridFont, b.GridFont);
  d.field(QStringLiteral("Left"), a.Left, b.Left);
  d.field(QStringLiteral("Top"), a.Top, b.Top);
  d.field(QStringLiteral("Width"), a.Width, b.Width);
  d.field(QStringLiteral("Height"), a.Height, b.Height);
  d.field(QStringLiteral("CenterCaptions"), a.CenterCaptions, b.CenterCaptions);
  d.field(QStringLiteral("WordWrap"), a.WordWrap, b.WordWrap);
  d.field(QStringLiteral("ShowButtonBar"), a.ShowButtonBar, b.ShowButtonBar);
  d.field(QStringLiteral("ShowMessageBar"), a.ShowMessageBar, b.ShowMessageBar);
  d.field(QStringLiteral("WriteOnlyLettersOrWords"), a.WriteOnlyLettersOrWords,
          b.WriteOnlyLettersOrWords);
  d.field(QStringLiteral("MenuEscriureTextALlegir"), a.MenuEscriureTextALlegir,
          b.MenuEscriureTextALlegir);
  d.field(QStringLiteral("AlwaysVisible"), a.AlwaysVisible, b.AlwaysVisible);
  d.field(QStringLiteral("SendToExternWindow"), a.SendToExternWindow, b.SendToExternWindow);
  d.field(QStringLiteral("MenuPlaForcingBeOnTop"), a.MenuPlaForcingBeOnTop,
          b.MenuPlaForcingBeOnTop);
  d.field(QStringLiteral("MenuPlaPosition"), a.MenuPlaPosition, b.MenuPlaPosition);
  d.field(QStringLiteral("NomFitxerActual"), a.NomFitxerActual, b.NomFitxerActual);
  d.field(QStringLiteral("NomFitxerInicial"), a.NomFitxerInicial, b.NomFitxerInicial);
  d.field(QStringLiteral("Carregant"), a.Carregant, b.Carregant);
  // Row 0 is included as well as every row and column up to kMaxGrid inclusive, so cells outside
  // the boards' current Columns and Rows are compared too, not just the visible grid.
  for (int row = 0; row <= TPlafo::kMaxGrid; ++row) {
    for (int column = 1; column <= TPlafo::kMaxGrid; ++column) {
      const TCasella &x = a.casella(column, row);
      const TCasella &y = b.casella(column, row);
      // Cells are labelled column first, for example "cell(2,1).Caption".
      const QString at = QStringLiteral("cell(%1,%2).").arg(column).arg(row);
      d.field(at + QStringLiteral("Picture"), x.Picture, y.Picture);
      d.field(at + QStringLiteral("Caption"), x.Caption, y.Caption);
      d.field(at + QStringLiteral("Read"), x.Read, y.Read);
      d.field(at + QStringLiteral("Link"), x.Link, y.Link);
      d.field(at + QStringLiteral("SpecialFunction"), x.SpecialFunction, y.SpecialFunction);
      d.field(at + QStringLiteral("FrameCellColor"), x.FrameCellColor, y.FrameCellColor);
      d.font(at + QStringLiteral("Font"), x.Font, y.Font);
      d.field(at + QStringLiteral("Visible"), x.Visible, y.Visible);
      d.field(at + QStringLiteral("TeImatge"), x.TeImatge, y.TeImatge);
    }
  }
  return d.found;
}
