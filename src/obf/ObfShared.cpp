/*
 * The conversions both Open Board directions share: ids as text, caption line breaks, the Read an
 * imported button gets, what an empty grid place is, and the board and font fields kept under the
 * extension keys. Writing builds JSON objects straight from the structs. Reading goes through
 * llegirEnter and llegirBoolea, which change a field only when its key holds a value of the right
 * type and range, so a missing or malformed key keeps the value the struct already had. The option
 * flags are listed once in kOpcions, so plafoJson and plafoDeJson walk the same keys.
 */
#include "obf/ObfShared.h"

#include <QDir>
#include <QFileInfo>
#include <climits>
#include <cmath>

#include "board/ColorIndex.h"
#include "board/TPlafo.h"

namespace ObfShared {

QString idText(const QJsonValue &value) {
  if (value.isString()) return value.toString();
  if (value.isDouble()) {
    const double d = value.toDouble();
    // Whole numbers below 9e15 are printed as integers, so 7.0 gives "7"; the bound keeps them
    // inside qint64 and below 2^53, where a double holds every integer exactly. Other numbers,
    // such as 2.5, are printed with 17 significant digits.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
      return QString::number(qint64(d));
    return QString::number(d, 'g', 17);
  }
  // Null, bool, array and object ids all give an empty string.
  return {};
}

QString labelDeCaption(const QString &caption) {
  QString out = caption;
  out.replace(u'\r', u'\n');
  return out;
}

QString captionDeLabel(const QString &label) {
  QString out = label;
  // CR LF is replaced first so the pair becomes one CR, not two: "a\r\nb" gives "a\rb". Any lone
  // LF left after that also becomes CR.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  out.replace(u'\n', u'\r');
  return out;
}

QString readDeCamps(const QString &label, const QString *vocalization, bool teAccio,
                    const QString &nomSo) {
  // The sound file name wins. A vocalization that is present, even an empty one, wins over the
  // label.
  if (!nomSo.isEmpty()) return nomSo;
  if (vocalization) return *vocalization;
  if (teAccio) return {};
  QString spoken = label;
  // Line breaks become spaces, so "Bon\r\ndia" is read as "Bon dia"; CR LF is replaced first so
  // the pair gives one space.
  spoken.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  spoken.replace(u'\n', u' ');
  spoken.replace(u'\r', u' ');
  return spoken;
}

TCasella casellaBuida(const TPlafo &plafo) {
  TCasella cell;
  cell.FrameCellColor = ColorIndex::ColorDeIndex(plafo.FrameColor);
  cell.Font = plafo.GridFont;
  cell.Visible = QStringLiteral("true");
  return cell;
}

bool esBuida(const TCasella &cell, const TPlafo &plafo) {
  // The comparison is against the empty cell of this same board. A cell with no content that keeps
  // the board's frame colour, grid font and Visible "true" therefore counts as empty.
  const TCasella buida = casellaBuida(plafo);
  return cell.Picture.isEmpty() && cell.Caption.isEmpty() && cell.Read.isEmpty() &&
         cell.Link.isEmpty() && cell.SpecialFunction.isEmpty() &&
         cell.FrameCellColor == buida.FrameCellColor && cell.Font == buida.Font &&
         cell.Visible == buida.Visible;
}

QString relatiuA(const QString &folder, const QString &path) {
  // Links resolved, so that a link inside the folder to a file outside it counts as outside.
  const auto canonical = [](const QString &p) {
    const QFileInfo info(p);
    const QString c = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, and then the unresolved absolute
    // path is used.
    return QDir::cleanPath(c.isEmpty() ? info.absoluteFilePath() : c);
  };
  const QString base = canonical(folder);
  const QString file = canonical(path);
  // The added "/" keeps "/a/bc" from counting as below "/a/b". The folder itself gives empty.
  if (!file.startsWith(base + u'/')) return {};
  return file.mid(base.size() + 1);
}

namespace {

void llegirEnter(const QJsonObject &json, const char *key, int &value) {
  const QJsonValue v = json.value(QLatin1String(key));
  if (!v.isDouble()) return;
  const double d = v.toDouble();
  // A non-finite or out-of-range number leaves the value unchanged. A fraction is truncated toward
  // zero, so 3.7 gives 3.
  if (std::isfinite(d) && d >= double(INT_MIN) && d <= double(INT_MAX)) value = int(d);
}

void llegirBoolea(const QJsonObject &json, const char *key, bool &value) {
  const QJsonValue v = json.value(QLatin1String(key));
  if (v.isBool()) value = v.toBool();
}

struct Opcio {
  const char *key;
  bool TPlafo::*field;
};
// Each entry pairs a JSON key with a pointer to a bool member of TPlafo, so an option added here
// is both written and read.
constexpr Opcio kOpcions[] = {
    {"center_captions", &TPlafo::CenterCaptions},
    {"word_wrap", &TPlafo::WordWrap},
    {"show_button_bar", &TPlafo::ShowButtonBar},
    {"show_message_bar", &TPlafo::ShowMessageBar},
    {"write_only_letters_or_words", &TPlafo::WriteOnlyLettersOrWords},
    {"menu_escriure_text_a_llegir", &TPlafo::MenuEscriureTextALlegir},
    {"always_visible", &TPlafo::AlwaysVisible},
    {"send_to_extern_window", &TPlafo::SendToExternWindow},
    {"menu_pla_forcing_be_on_top", &TPlafo::MenuPlaForcingBeOnTop},
};

}  // namespace

QJsonObject fontJson(const CellFont &f) {
  return QJsonObject{
      {"charset", f.charset}, {"color", f.color},         {"height", f.height},
      {"name", f.name},       {"size", f.size},           {"bold", f.bold},
      {"italic", f.italic},   {"underline", f.underline}, {"strike_out", f.strikeOut}};
}

void fontDeJson(const QJsonObject &json, CellFont &f) {
  llegirEnter(json, "charset", f.charset);
  llegirEnter(json, "color", f.color);
  llegirEnter(json, "height", f.height);
  if (json.value(QLatin1String("name")).isString())
    f.name = json.value(QLatin1String("name")).toString();
  llegirEnter(json, "size", f.size);
  llegirBoolea(json, "bold", f.bold);
  llegirBoolea(json, "italic", f.italic);
  llegirBoolea(json, "underline", f.underline);
  llegirBoolea(json, "strike_out", f.strikeOut);
}

QJsonObject plafoJson(const TPlafo &p) {
  QJsonObject json{{"left", p.Left},
                   {"top", p.Top},
                   {"width", p.Width},
                   {"height", p.Height},
                   {"frame_color", p.FrameColor},
                   {"grid_font", fontJson(p.GridFont)},
                   {"menu_pla_position", p.MenuPlaPosition}};
  for (const Opcio &o : kOpcions) json.insert(QLatin1String(o.key), p.*o.field);
  return json;
}

void plafoDeJson(const QJsonObject &json, TPlafo &p) {
  llegirEnter(json, "left", p.Left);
  llegirEnter(json, "top", p.Top);
  llegirEnter(json, "width", p.Width);
  llegirEnter(json, "height", p.Height);
  llegirEnter(json, "frame_color", p.FrameColor);
  // A missing or non-object grid_font gives an empty object, which leaves the font unchanged.
  fontDeJson(json.value(QLatin1String("grid_font")).toObject(), p.GridFont);
  llegirEnter(json, "menu_pla_position", p.MenuPlaPosition);
  for (const Opcio &o : kOpcions) llegirBoolea(json, o.key, p.*o.field);
}

}  // namespace ObfShared
