/*
 * Maps this program's token actions to OBF actions, and converts colours between the program's
 * integer form and CSS text. kTaula pairs each token action with an OBF action and a token. kFiles
 * holds the same rows without the token actions, for taula() and tokenDe(). colorDeCss() accepts
 * rgb() and rgba(), hex forms and a short list of names, and returns red + 256 x green + 65536 x
 * blue.
 */
#include "obf/ObfActions.h"

#include <QRegularExpression>
#include <array>

#include "activation/TaulaTokens.h"

namespace ObfActions {
namespace {

using TaulaTokens::Accio;

struct Correspondencia {
  Accio accio;
  Fila fila;
};

// The back button of other programs ("<TORNAR PLAFO ANTERIOR>") has no action in the format,
// so that token travels only in the extension keys, as every other one does.
constexpr std::array<Correspondencia, 4> kTaula = {{
    {Accio::Casa, {":home", u"<CASA>"}},
    {Accio::LlegirMissatge, {":speak", u"<LLEGIR MISSATGE>"}},
    {Accio::EsborrarUltim, {":backspace", u"<ESBORRAR ULTIM>"}},
    {Accio::EsborrarTot, {":clear", u"<ESBORRAR TOT>"}},
}};

// Copies the rows out of kTaula when the program starts, so kFiles and kTaula share one order.
std::array<Fila, kTaula.size()> files() {
  std::array<Fila, kTaula.size()> out{};
  for (size_t i = 0; i < kTaula.size(); ++i) out[i] = kTaula[i].fila;
  return out;
}

const std::array<Fila, kTaula.size()> kFiles = files();

struct NomColor {
  const char *nom;
  int valor;
};
// Values use rgb()'s layout with red in the lowest byte: "red" is 0x0000FF, the same as rgb(255,
// 0, 0).
constexpr NomColor kNoms[] = {
    {"black", 0x000000},   {"white", 0xFFFFFF},  {"red", 0x0000FF},    {"green", 0x008000},
    {"blue", 0xFF0000},    {"yellow", 0x00FFFF}, {"orange", 0x00A5FF}, {"purple", 0x800080},
    {"gray", 0x808080},    {"grey", 0x808080},   {"pink", 0xCBC0FF},   {"brown", 0x2A2AA5},
    {"lime", 0x00FF00},    {"aqua", 0xFFFF00},   {"cyan", 0xFFFF00},   {"fuchsia", 0xFF00FF},
    {"magenta", 0xFF00FF}, {"navy", 0x800000},   {"teal", 0x808000},   {"maroon", 0x000080},
    {"olive", 0x008080},   {"silver", 0xC0C0C0},
};

int rgb(int r, int g, int b) {
  // Example: rgb(255, 128, 0) = 255 + 32768 = 33023.
  return r + 256 * g + 65536 * b;
}

// A component of rgb(): an integer or a percentage, clamped to 0..255.
std::optional<int> component(QString text) {
  text = text.trimmed();
  bool ok = false;
  if (text.endsWith(u'%')) {
    const double v = text.chopped(1).toDouble(&ok);
    if (!ok) return std::nullopt;
    // Rounded, then clamped: "50%" gives int(127.5 + 0.5) = 128, and "150%" gives 255.
    return std::clamp(int(v * 255.0 / 100.0 + 0.5), 0, 255);
  }
  const double v = text.toDouble(&ok);
  if (!ok) return std::nullopt;
  // Plain numbers are rounded and clamped too: "12.6" gives 13, "-3" gives 0, and "300" gives 255.
  return std::clamp(int(v + 0.5), 0, 255);
}

}  // namespace

std::span<const Fila> taula() {
  return kFiles;
}

QString accioDe(const QString &specialFunction) {
  // The special function is looked up in the token chain first. The matching row's action picks
  // the OBF action, so a function whose row has no entry in kTaula gives an empty text.
  const TaulaTokens::Fila *fila = TaulaTokens::cerca(specialFunction);
  if (!fila) return {};
  for (const Correspondencia &c : kTaula)
    if (c.accio == fila->accio) return QString::fromLatin1(c.fila.action);
  return {};
}

QString tokenDe(const QString &action) {
  // An exact, case-sensitive match on the action text.
  for (const Fila &f : kFiles)
    if (action == QLatin1String(f.action)) return QString::fromUtf16(f.token);
  return {};
}

QString colorCss(int color) {
  // The low byte is red: 33023 gives "rgb(255, 128, 0)".
  return QStringLiteral("rgb(%1, %2, %3)")
      .arg(color & 0xFF)
      .arg((color >> 8) & 0xFF)
      .arg((color >> 16) & 0xFF);
}

std::optional<int> colorDeCss(const QString &css) {
  const QString text = css.trimmed().toLower();
  // Longer texts are refused before the regular expression runs.
  if (text.size() > 64) return std::nullopt;
  static const QRegularExpression funcio(
      QStringLiteral("^rgba?\\(([^,()]+),([^,()]+),([^,()]+)(,[^,()]+)?\\)$"));
  // Spaces are removed before matching, so "rgb( 1 , 2 , 3 )" matches; the optional fourth group,
  // alpha, is matched and ignored.
  const QRegularExpressionMatch m = funcio.match(QString(text).remove(u' '));
  if (m.hasMatch()) {
    const auto r = component(m.captured(1));
    const auto g = component(m.captured(2));
    const auto b = component(m.captured(3));
    if (!r || !g || !b) return std::nullopt;
    return rgb(*r, *g, *b);
  }
  if (text.startsWith(u'#')) {
    const QString hex = text.mid(1);
    bool ok = false;
    const uint v = hex.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    if (hex.size() == 3 || hex.size() == 4) {
      const int shift = hex.size() == 4 ? 4 : 0;  // #rgba: alpha dropped
      const int r = int((v >> (8 + shift)) & 0xF), g = int((v >> (4 + shift)) & 0xF),
                b = int((v >> shift) & 0xF);
      // Each hex digit is widened by * 17: "#f80" gives rgb(255, 136, 0).
      return rgb(r * 17, g * 17, b * 17);
    }
    if (hex.size() == 6 || hex.size() == 8) {
      // With 8 digits the last two, alpha, are shifted away: "#ff800080" gives rgb(255, 128, 0).
      const int shift = hex.size() == 8 ? 8 : 0;
      return rgb(int((v >> (16 + shift)) & 0xFF), int((v >> (8 + shift)) & 0xFF),
                 int((v >> shift) & 0xFF));
    }
    // Any other digit count, such as 5, is refused.
    return std::nullopt;
  }
  // The text was lower-cased above, so "Navy" matches "navy".
  for (const NomColor &n : kNoms)
    if (text == QLatin1String(n.nom)) return n.valor;
  return std::nullopt;
}

}  // namespace ObfActions
