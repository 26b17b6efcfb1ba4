/*
 * Turns the configuration file into start-up actions and turns the program's state into the writes
 * that save it. `LlegirGrup` walks `kClaus`, keeps the keys of one group in table order, reads
 * each with its default, and turns the value into `Accio` entries by its `Regla`: tick, untick,
 * run, enable, show, a number or text value, or a special step. It returns that list without
 * applying anything. `EscripturesDesar` walks `kDesar` the same way and returns section, key and
 * value triples built from an `EstatPerDesar`. Reading compares values against the same SI, SÍ and
 * NO strings that saving writes, so a stored value round-trips only when both tables use the same
 * spelling for a key.
 */
#include "app/ConfigurationKeys.h"

#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"

namespace ConfigurationKeys {
namespace {

using Tipus = Accio::Tipus;
using Valor = Accio::Valor;

// Comparisons against these are exact and case-sensitive, so "si" or "Si" never counts as yes.
const QString SI = QStringLiteral("SI");
const QString SIa = QStringLiteral("SÍ");
const QString NO = QStringLiteral("NO");

// How start-up applies a key.
enum class Regla {
  MarcarSiSi,        // value == yes: tick `item`
  ExecutarSiSi,      // value == yes: run `item`
  ExecutarSiNo,      // value == "NO": run `item` (an item ticked by default)
  DesmarcarSiNo,     // value == "NO": untick `item`
  EnterEnRang,       // an integer in [lo, hi] sets `valor`; anything else leaves the default
  EnterOPerDefecte,  // as above, but anything else sets `valor` to `perDefecte`
  Especial,          // see LlegirGrup
};

// One key that start-up reads. `lo`, `hi` and `valorPerDefecte` matter only for the two integer
// rules, and `item` only for the rules that tick, run or untick.
struct Clau {
  int grup;
  const char *seccio;
  const char *clau;
  const char *yes;         // "SÍ" or "SI"
  // Passed to `config.Llegir` as the value a missing key reads as. It need not be valid for the
  // rule: "Dècimes de segon..." defaults to "NO", which fails the integer parse, so
  // `EnterOPerDefecte` falls back to 15.
  const char *perDefecte;  // the reader's default
  Regla regla;
  const char *item = nullptr;
  Valor valor = Valor::Cap;
  // `lo` and `hi` are inclusive bounds.
  int lo = 0, hi = 0, valorPerDefecte = 0;
};

// The default section that most keys live in.
constexpr const char *V = "vostrimal";
constexpr const char *S = "SI";
// Each row picks which spelling means yes for it. A row with `Sa` accepts only "SÍ", so a stored
// "SI" leaves that item as it was.
constexpr const char *Sa = "SÍ";
// The largest int, so with this as `hi` a parsed number is never refused for being too large.
constexpr int kMax = 2147483647;

// The start-up reading order. Keys of one item are read in this order.
const Clau kClaus[] = {
    {1, V, "Llengua", nullptr, "NO", Regla::Especial},

    {2, "MARC", "SEPARACIO ENTRE CASELLES", nullptr, "2", Regla::EnterEnRang, nullptr,
     Valor::SeparacioCaselles, 0, 100},
    {2, "MARC", "GRUIXUDARIA", nullptr, "2", Regla::EnterEnRang, nullptr, Valor::GruixMarc, 1, 100},
    {2, "MARC", "GRUIXUDARIA ESCANEIG", nullptr, "4", Regla::EnterEnRang, nullptr,
     Valor::GruixMarcEscaneig, 1, 1001},

    {3, V, "LLEGIR LA FITXA ON ES TROBA EL MOUSE", S, "NO", Regla::MarcarSiSi,
     "MenuLlegirFitxaOnEsTrobaElMouse"},
    {3, V, "MOSTRAR EL MARC ON ES TROBA EL MOUSE", S, "NO", Regla::MarcarSiSi,
     "MenuMostrarMarcEnLaCasellaOnEsTrobaElMouse"},
    {3, V, "MenuImantarCursorALaCasella", S, "NO", Regla::Especial, "MenuImantarCursorALaCasella"},
    {3, V, "AL CLICAR NO INICIA POSICIO MOUSE", Sa, "0", Regla::MarcarSiSi,
     "MenuAlClicarNoIniciaPosicioMouse"},
    {3, V, "ESCANEIG DIRIGIT", S, "0", Regla::Especial, "MenuEscaneigDirigit"},
    {3, V, "MenuEscaneigAutomaticActivatAmbClicDret", S, "0", Regla::Especial,
     "MenuEscaneigAutomaticActivatAmbClicDretPremut"},
    {3, V, "Parlar", nullptr, "0", Regla::ExecutarSiNo, "MenuParlar"},
    {3, V, "BEEP", Sa, "NO", Regla::MarcarSiSi, "MenuEnEscaneigFerSonarUnBeep"},
    {3, V, "Sense Escaneig vertical", Sa, "0", Regla::ExecutarSiSi, "MenuSenseEscaneigVertical"},
    {3, V, "DecimesDeSegonClicALEstarElMouseDownEnUnaCasella", nullptr, "10",
     Regla::EnterOPerDefecte, nullptr, Valor::DecimesClicMouseDown, 1, kMax, 10},
    {3, V, "Dècimes de segon que dura el pas d'escaneig", nullptr, "NO", Regla::EnterOPerDefecte,
     nullptr, Valor::DecimesPasEscaneig, 1, 100, 15},
    {3, V, "Interval entre clics", nullptr, "0", Regla::EnterEnRang, nullptr,
     Valor::IntervalEntreClics, 1, kMax},
    {3, V, "Milisegons Clic Automatic", nullptr, "0", Regla::EnterEnRang, nullptr,
     Valor::MilisegonsClicAutomatic, 1, kMax},

    {4, V, "Número de fitxes visibles al panell missatges", nullptr, "NO", Regla::EnterOPerDefecte,
     nullptr, Valor::NumeroFitxes, 1, 21, 6},

    {5, "Font", "Name", nullptr, "0", Regla::Especial},
    {5, "Font Missatge", "HiHaFontMissatge", Sa, "NO", Regla::Especial},

    {6, V, "Permet edició", nullptr, "0", Regla::Especial},
    {6, "Arrossegar", "Menú permet arrossegar", Sa, "NO", Regla::ExecutarSiSi,
     "MenuPermetEdiciArrossegarIDeixar"},
    {6, V, "NO MOSTRAR MARCS", Sa, "0", Regla::MarcarSiSi, "MenuNoMostrarMarcs"},

    {7, "Predicció de paraules", "Minúscules", nullptr, "SÍ", Regla::Especial,
     "MenuDiccionariEnMinuscules"},
    {7, "Predicció de paraules", "Utilitzar", Sa, "NO", Regla::Especial},
    {7, "Predicció de paraules", "Posar la paraula suggerida en la casella", Sa, "NO",
     Regla::MarcarSiSi, "MenuPosarLaParaulaSuggeridaEnLaCasella"},

    {8, V, "MenuColorFonsDibuixosNoTransparent", nullptr, "SI", Regla::ExecutarSiNo,
     "MenuColorFonsDibuixosNoTransparent"},
    {8, V, "MenuColorFonsCasellaMateixQueElMarc", S, "NO", Regla::ExecutarSiSi,
     "MenuColorFonsCasellaMateixQueElMarc"},
    {8, V, "MenuColorFonsPlafoIgualQueEl1rMarc", S, "NO", Regla::ExecutarSiSi,
     "MenuColorFonsPlafoIgualQueEl1rMarc"},
    {8, V, "MenuBMPiPNGMesQualitat", S, "SI", Regla::Especial, "MenuBMPiPNGMesQualitat"},
    {8, V, "MenuNoDesactivarBloqNum", S, "NO", Regla::ExecutarSiSi, "MenuNoDesactivarBloqNum"},
    {8, V, "MenuBorrarAutomaticamentBarraMissatges", S, "NO", Regla::ExecutarSiSi,
     "MenuBorrarAutomaticamentBarraMissatges"},

    {9, "VESK DRUMEL", "EXPANSIO", S, "NO", Regla::Especial, "MenuVesk"},

    {10, V, "MenuLlegirAlClicarLaBarraDEscriureMissatgesAmbText", nullptr, "SI",
     Regla::DesmarcarSiNo, "MenuLlegirAlClicarLaBarraDEscriureMissatgesAmbText"},
    {10, V, "MenuDesarArxiuTextLoEscrit.Checked", S, "NO", Regla::MarcarSiSi,
     "MenuDesarArxiuTextLoEscrit"},
    {10, V, "MenuActivarMenusAmbquadresDeDialegAmbLaTeclaWindows", S, "NO", Regla::MarcarSiSi,
     "MenuActivarMenusAmbquadresDeDialegAmbLaTeclaWindows"},
    {10, V, "MenuIniciarAmbLUltimPlafocarregat", S, "NO", Regla::Especial,
     "MenuIniciarAmbLUltimPlafocarregat"},

    {11, V, "Escaneig automàtic", Sa, "0", Regla::ExecutarSiSi, "MenuEscaneigAutomatic"},

    {12, "tts", "Numero sintetitzador", nullptr, "-1", Regla::Especial},

    {13, "Clic", "Activar per so", Sa, "NO", Regla::ExecutarSiSi, "MenuClicActivatPerUnSo"},
    {13, "Clic", "Activar per so escaneig dirigit", S, "NO", Regla::ExecutarSiSi,
     "MenuEnEscaneigDirigitSActivaPerCadascunDelsCanalsEstereoDeSo"},

    {14, V, "Desactivar Esborrar Ultima", Sa, "NO", Regla::ExecutarSiSi,
     "MenuDesactivarEsborrarUltima"},
    {14, V, "Desactivar Esborrar Ultima Paraula", Sa, "NO", Regla::ExecutarSiSi,
     "MenuDesactivarEsborrarUltimaParaula"},
    {14, V, "Desactivar Esborrar", Sa, "NO", Regla::ExecutarSiSi, "MenuDesactivarEsborrar"},
    {14, V, "Desactivar Imprimir", Sa, "NO", Regla::ExecutarSiSi, "MenuDesactivarImprimir"},
    {14, V, "En Escaneig Nomes Mostrar Casella Activa", S, "NO", Regla::ExecutarSiSi,
     "MenuEnEscaneigNomesMostrarCasellaActiva"},
    {14, V, "MenuDesapareixerElCursor", S, "NO", Regla::ExecutarSiSi, "MenuDesapareixerElCursor"},
    {14, V, "MenuLLegirPrimeraCasella", S, "NO", Regla::ExecutarSiSi, "MenuLLegirPrimeraCasella"},
    {14, V, "MenuClicALEstarElMouseDownEnUnaCasella", S, "NO", Regla::ExecutarSiSi,
     "MenuClicALEstarElMouseDownEnUnaCasella"},
    {14, V, "MenuClicAlFerMouseDown", S, "NO", Regla::ExecutarSiSi, "MenuClicAlFerMouseDown"},
    {14, V, "NomDirectoriRecurs", nullptr, "", Regla::Especial},
    {14, V, "MenuNomesUnClic", S, "NO", Regla::ExecutarSiSi, "MenuNomesUnClic"},
    {14, V, "MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption", S, "NO",
     Regla::ExecutarSiSi, "MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption"},
    {14, V, "MenuEnviarCasellesFinestraTipusWordPad", S, "NO", Regla::ExecutarSiSi,
     "MenuEnviarCasellesFinestraTipusWordPad"},
    {14, V, "MenuNoLlegirEstatBarres", S, "NO", Regla::ExecutarSiSi, "MenuNoLlegirEstatBarres"},
    {14, V, "MenuBeepsEnOpcioTabletPCMouseDown", S, "NO", Regla::ExecutarSiSi,
     "MenuBeepsEnOpcioTabletPCMouseDown"},
    {14, V, "MenuClicAlFerMouseUp", S, "NO", Regla::ExecutarSiSi, "MenuClicAlFerMouseUp"},
    {14, V, "MenuIntercanviarBarraMissatgesILaDeBotons", S, "NO", Regla::ExecutarSiSi,
     "MenuIntercanviarBarraMissatgesILaDeBotons"},
    {14, V, "MenuCaptionsASota", nullptr, "SI", Regla::DesmarcarSiNo, "MenuCaptionsASota"},
    {14, V, "MenuSempreMaximitzatTot", S, "NO", Regla::ExecutarSiSi, "MenuSempreMaximitzat"},
    {14, V, "MenuEscaneigNopassarBarraEscriureElMissatge", S, "NO", Regla::ExecutarSiSi,
     "MenuEscaneigNopassarBarraEscriureElMissatge"},
    {14, V, "MenuActivarDesactivarEscaneigAutomatic", S, "NO", Regla::ExecutarSiSi,
     "MenuActivarDesactivarEscaneigAutomatic"},
    {14, V, "MenuNiTeMenees", S, "NO", Regla::Especial, "MenuNiTeMenees"},
    {14, V, "MenuClicAutomaticALEstarEnUnacasella.Checked", S, "NO", Regla::ExecutarSiSi,
     "MenuClicAutomaticALEstarEnUnacasella"},

    {15, V, "MenuNoVeureCaptionNiMenu", S, "NO", Regla::ExecutarSiSi, "MenuNoMenuNoCaption"},
    {15, V, "MenuTreureElCursorEnElsPlafons", S, "NO", Regla::ExecutarSiSi,
     "MenuTreureElCursorEnElsPlafons"},

    {16, V, "MenuEscaneigAuditiu", S, "NO", Regla::ExecutarSiSi, "MenuEscaneigAuditiu"},
};

// Fields not set here keep their value-initialised defaults.
Accio accio(Tipus tipus, const QString &nom) {
  Accio a{};
  a.tipus = tipus;
  a.nom = nom;
  return a;
}
Accio accio(Tipus tipus, const char *nom) {
  return accio(tipus, QString::fromUtf8(nom));
}

// A value action carries no item name; the caller dispatches on `valor`.
Accio valor(Valor v, int enter, const QString &text = QString()) {
  Accio a = accio(Tipus::Valor, QString());
  a.valor = v;
  a.enter = enter;
  a.text = text;
  return a;
}

// A number written by the program; anything else keeps `fallback`.
int enterOr(const QString &text, int fallback) {
  bool ok = false;
  // Surrounding blanks are trimmed, so " 12 " reads as 12. Text such as "12a" fails the parse and
  // gives `fallback`.
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : fallback;
}

// The nine keys of a font section. Missing keys read as "0"; a font without a name keeps the
// built-in one, since "0" is no font and would end up in every board saved afterwards.
CellFont llegirFont(const FitxerConfiguracio &config, const QString &seccio) {
  CellFont font;
  const auto get = [&](const char *key) {
    return config.Llegir(seccio, QString::fromUtf8(key), QStringLiteral("0"));
  };
  font.charset = enterOr(get("Charset"), 0);
  font.color = enterOr(get("Color"), 0);
  font.height = enterOr(get("Height"), 0);
  // `Name` is read with an empty default instead of "0". A missing key and a stored "0" then both
  // leave `font.name` as `CellFont` built it.
  const QString name = config.Llegir(seccio, QStringLiteral("Name"), QString());
  if (!name.isEmpty() && name != QLatin1String("0")) font.name = name;
  font.size = enterOr(get("Size"), 0);
  // Only the exact "SÍ" sets a style. A missing key reads as "0" and leaves it off.
  font.bold = get("Negreta") == SIa;
  font.italic = get("Itàlica") == SIa;
  font.underline = get("Subrratllat") == SIa;
  font.strikeOut = get("Tatxat") == SIa;
  return font;
}

// Dispatches on the key name. Keys containing accents are compared through `QStringLiteral`,
// because `QLatin1String` would read the UTF-8 bytes of this source as Latin-1 and never match.
void especial(const Clau &c, const QString &text, const FitxerConfiguracio &config,
              std::vector<Accio> &out) {
  const QString clau = QString::fromUtf8(c.clau);
  const QString yes = c.yes ? QString::fromUtf8(c.yes) : QString();
  if (clau == QLatin1String("Llengua")) {
    // Spanish first, at every start; then the configured language if it is one of six.
    out.push_back(accio(Tipus::Executar, "MenuCastellano"));
    // "Castellà", the name `LlenguaMarcada` writes for Spanish, is not listed here; Spanish is
    // already run above.
    static const std::pair<const char *, const char *> kLlengues[] = {
        {"Català", "MenuCatala"},       {"Galego", "MenuGalego"},   {"Euskera", "MenuEuskera"},
        {"Portugues", "MenuPortugues"}, {"English", "MenuEnglish"}, {"Frances", "MenuFrances"}};
    for (const auto &[stored, item] : kLlengues)
      if (text == QString::fromUtf8(stored)) out.push_back(accio(Tipus::Executar, item));
  } else if (clau == QLatin1String("MenuImantarCursorALaCasella")) {
    if (text == yes) {
      // The special cursor step is queued before the tick, and callers get the actions in this
      // order.
      out.push_back(accio(Tipus::Especial, kMoureCursorAlCantoIEsperar));
      out.push_back(accio(Tipus::Marcar, c.item));
    }
  } else if (clau == QLatin1String("ESCANEIG DIRIGIT")) {
    if (text == yes) {
      out.push_back(accio(Tipus::Marcar, "MenuEscaneigDirigit"));
      // Ticking directed scanning also enables the mouse-button swap item and unticks editing.
      out.push_back(accio(Tipus::Habilitar, "MenuIntercanviarBotonsDeLaRata"));
      out.push_back(accio(Tipus::Desmarcar, "MenuPermetEdicio"));
    }
  } else if (clau == QLatin1String("MenuEscaneigAutomaticActivatAmbClicDret")) {
    if (text == yes) {
      out.push_back(accio(Tipus::Marcar, c.item));
      out.push_back(accio(Tipus::Desmarcar, "MenuPermetEdicio"));
    }
  } else if (clau == QLatin1String("Name")) {  // section "Font"
    // This action is always added, whatever the key holds, because `llegirFont` reads the whole
    // section itself.
    Accio a = valor(Valor::FontDialog, 0);
    a.font = llegirFont(config, QStringLiteral("Font"));
    out.push_back(a);
  } else if (clau == QLatin1String("HiHaFontMissatge")) {
    if (text == yes) {
      Accio a = valor(Valor::FontMissatge, 0);
      a.font = llegirFont(config, QStringLiteral("Font Missatge"));
      out.push_back(a);
    }
  } else if (clau == QStringLiteral("Permet edició")) {
    // Whatever the value, exactly one of the two items is unticked: "NO" unticks editing, and
    // anything else, the default "0" included, unticks directed scanning.
    out.push_back(accio(Tipus::Desmarcar, text == NO ? "MenuPermetEdicio" : "MenuEscaneigDirigit"));
  } else if (clau == QStringLiteral("Minúscules")) {
    // The default is "SÍ", so only an explicit "NO" unticks lower-case suggestions.
    if (text == NO) out.push_back(accio(Tipus::Desmarcar, c.item));
  } else if (clau == QLatin1String("Utilitzar")) {
    if (text == yes) {
      // The dictionary path may be empty when `Fitxer` is missing; the value action carries it as
      // read.
      const QString fitxer = config.Llegir(QStringLiteral("Predicció de paraules"),
                                           QStringLiteral("Fitxer"), QString());
      out.push_back(valor(Valor::DiccionariInicial, 0, fitxer));
    }
  } else if (clau == QLatin1String("MenuBMPiPNGMesQualitat")) {
    // This row's default and its yes are both "SI", so a missing key ticks both items.
    if (text == yes) {
      out.push_back(accio(Tipus::Marcar, c.item));
      out.push_back(accio(Tipus::Marcar, "MenuColorFonsDibuixosNoTransparent"));
    }
  } else if (clau == QLatin1String("EXPANSIO")) {
    if (text == yes) {
      out.push_back(accio(Tipus::Mostrar, "MenuVesk"));
      // The item is always shown when the key is yes, but it runs only when the separate
      // `MenuVesk` key holds exactly "SI".
      if (config.Llegir(kSeccio, QStringLiteral("MenuVesk"), NO) == SI)
        out.push_back(accio(Tipus::Executar, "MenuVesk"));
    }
  } else if (clau == QLatin1String("MenuIniciarAmbLUltimPlafocarregat")) {
    if (text == yes) {
      out.push_back(accio(Tipus::Marcar, c.item));
      // The stored file name goes along as text and may be empty.
      out.push_back(valor(Valor::NomFitxerInicial, 0,
                          config.Llegir(kSeccio, QStringLiteral("NomFitxerInicial"), QString())));
    }
  } else if (clau == QLatin1String("Numero sintetitzador")) {
    const int numero = enterOr(text, -1);
    out.push_back(valor(Valor::NumeroSintetitzador, numero));
    // This tests the raw text, not `numero`. A missing key reads as "-1", giving value -1 and the
    // choosing step. Unparsable text such as "abc" also gives -1, but without the choosing step.
    if (text == QLatin1String("-1")) out.push_back(accio(Tipus::Especial, kTriarSintetitzador));
  } else if (clau == QLatin1String("NomDirectoriRecurs")) {
    // An empty name adds nothing, so the caller's directory stays.
    if (!text.isEmpty()) out.push_back(valor(Valor::NomDirectoriRecurs, 0, text));
  } else if (clau == QLatin1String("MenuNiTeMenees")) {
    if (text == yes) {
      const QString seccio = QStringLiteral("Posicio Finestra");
      int l = 0, r = 0, t = 0, b = 0;
      const auto get = [&](const char *k, int *v) {
        // Each key defaults to "-1", which the lower bound of 0 refuses. A missing key therefore
        // stops the placement.
        return EnterEnRang(config.Llegir(seccio, QString::fromUtf8(k), QStringLiteral("-1")), 0,
                           kMax, v);
      };
      // The `&&` chain stops at the first key that fails, and then no placement action is queued.
      if (get("Left", &l) && get("Right", &r) && get("Top", &t) && get("Bottom", &b)) {
        Accio a = accio(Tipus::Especial, kColocarFinestra);
        // The width and height are worked back from the one-past-the-end edges that
        // `EscripturesDesar` writes. Example: Left 10 and Right 110 give width 100.
        a.rect = QRect(l, t, r - l, b - t);
        out.push_back(a);
      }
      // The item runs even when the window rectangle could not be read.
      out.push_back(accio(Tipus::Executar, c.item));
    }
  }
}

}  // namespace

// On failure `*value` is left untouched. Example: "101" with range 0..100 returns false.
bool EnterEnRang(const QString &text, int lo, int hi, int *value) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  if (!ok || v < lo || v > hi) return false;
  *value = v;
  return true;
}

std::vector<Accio> LlegirGrup(int grup, const FitxerConfiguracio &config) {
  std::vector<Accio> out;
  // A group's actions come out in table order, and callers receive them in that order.
  for (const Clau &c : kClaus) {
    if (c.grup != grup) continue;
    const QString text = config.Llegir(QString::fromUtf8(c.seccio), QString::fromUtf8(c.clau),
                                       QString::fromUtf8(c.perDefecte));
    // A null `yes` becomes an empty string. The rules that use `yes` all have it set in `kClaus`.
    const QString yes = c.yes ? QString::fromUtf8(c.yes) : QString();
    switch (c.regla) {
      case Regla::MarcarSiSi:
        if (text == yes) out.push_back(accio(Tipus::Marcar, c.item));
        break;
      case Regla::ExecutarSiSi:
        if (text == yes) out.push_back(accio(Tipus::Executar, c.item));
        break;
      case Regla::ExecutarSiNo:
        if (text == NO) out.push_back(accio(Tipus::Executar, c.item));
        break;
      case Regla::DesmarcarSiNo:
        if (text == NO) out.push_back(accio(Tipus::Desmarcar, c.item));
        break;
      case Regla::EnterEnRang:
      case Regla::EnterOPerDefecte: {
        int v = 0;
        // Example: "Número de fitxes..." defaults to "NO", which fails, so `EnterOPerDefecte`
        // gives 6; "30" is above 21 and also gives 6; "8" gives 8. Under `EnterEnRang`, "Interval
        // entre clics" defaulting to "0" is below 1, so no action is added and the caller's own
        // default stays.
        if (EnterEnRang(text, c.lo, c.hi, &v))
          out.push_back(valor(c.valor, v));
        else if (c.regla == Regla::EnterOPerDefecte)
          out.push_back(valor(c.valor, c.valorPerDefecte));
        break;
      }
      case Regla::Especial:
        especial(c, text, config, out);
        break;
    }
  }
  return out;
}

// The first ticked item in `kOrdre` wins, so with several ticked, Catalan comes first. With none
// ticked the result is "Castellà".
QString LlenguaMarcada(const std::function<bool(const QString &)> &marcat) {
  static const std::pair<const char *, const char *> kOrdre[] = {
      {"MenuCatala", "Català"},       {"MenuCastellano", "Castellà"}, {"MenuGalego", "Galego"},
      {"MenuPortugues", "Portugues"}, {"MenuEuskera", "Euskera"},     {"MenuEnglish", "English"},
      {"MenuFrances", "Frances"}};
  for (const auto &[item, stored] : kOrdre)
    if (marcat(QString::fromUtf8(item))) return QString::fromUtf8(stored);
  return QStringLiteral("Castellà");
}

namespace {

// What `DesarConfiguracio` writes for one key.
enum class Font {
  // Used for the two drag keys, so every save stores them as off.
  No,    // always "NO"
  Item,  // the tick of `item`, as `yes` or "NO"
  Llengua,
  Text,  // a value, below
  PosicioFinestra,
  FontDialog,
};

// One key that saving writes. `item` and `yes` are used only by `Font::Item`.
struct Desada {
  const char *seccio;
  const char *clau;
  Font font;
  const char *item = nullptr;
  const char *yes = nullptr;
};

// The order of the writes. The start-up keys missing here, such as "BEEP" and the "MARC" section,
// are not produced by `EscripturesDesar`.
const Desada kDesar[] = {
    {"Arrossegar", "ESTIC ARROSSEGANT", Font::No},
    {V, "Llengua", Font::Llengua},
    {V, "Parlar", Font::Item, "MenuParlar", Sa},
    {V, "Escriure Missatge", Font::Item, "MenuEscriureElMissatge", Sa},
    {V, "Veure barra de botons", Font::Item, "MenuVeureBarraDeBotons", Sa},
    {V, "Escaneig automàtic", Font::Item, "MenuEscaneigAutomatic", Sa},
    {"Font", "", Font::FontDialog},
    {V, "Milisegons Clic Automatic", Font::Text},
    {V, "Interval entre clics", Font::Text},
    {V, "Dècimes de segon que dura el pas d'escaneig", Font::Text},
    {V, "DecimesDeSegonClicALEstarElMouseDownEnUnaCasella", Font::Text},
    {V, "Adaptar imatges", Font::Item, "MenuAdaptarImatges", Sa},
    {V, "Número de fitxes visibles al panell missatges", Font::Text},
    {V, "Missatge escrit", Font::Item, "MenuMissatgeEscrit", Sa},
    {V, "Sense Escaneig vertical", Font::Item, "MenuSenseEscaneigVertical", Sa},
    {V, "Centrar captions", Font::Item, "MenuCentrarcaptions", Sa},
    {V, "Imatge proporcional", Font::Item, "MenuImatgeProporcional", Sa},
    {V, "Permet edició", Font::Item, "MenuPermetEdicio", Sa},
    {"Arrossegar", "Menú permet arrossegar", Font::No},
    {V, "Enviar Tecles A Finestra Externa", Font::Item, "MenuEnviarTeclesAFinestraExterna", Sa},
    {"Posicio Finestra", "", Font::PosicioFinestra},
    {V, "Desactivar Esborrar Ultima", Font::Item, "MenuDesactivarEsborrarUltima", Sa},
    {V, "Desactivar Esborrar Ultima Paraula", Font::Item, "MenuDesactivarEsborrarUltimaParaula",
     Sa},
    {V, "Desactivar Esborrar", Font::Item, "MenuDesactivarEsborrar", Sa},
    {V, "Desactivar Imprimir", Font::Item, "MenuDesactivarImprimir", Sa},
    {V, "En Escaneig Nomes Mostrar Casella Activa", Font::Item,
     "MenuEnEscaneigNomesMostrarCasellaActiva", S},
    {V, "MenuDesapareixerElCursor", Font::Item, "MenuDesapareixerElCursor", S},
    {V, "MenuLLegirPrimeraCasella", Font::Item, "MenuLLegirPrimeraCasella", S},
    {V, "MenuColorFonsDibuixosNoTransparent", Font::Item, "MenuColorFonsDibuixosNoTransparent", S},
    {V, "MenuColorFonsCasellaMateixQueElMarc", Font::Item, "MenuColorFonsCasellaMateixQueElMarc",
     S},
    {V, "MenuColorFonsPlafoIgualQueEl1rMarc", Font::Item, "MenuColorFonsPlafoIgualQueEl1rMarc", S},
    {V, "MenuClicALEstarElMouseDownEnUnaCasella", Font::Item,
     "MenuClicALEstarElMouseDownEnUnaCasella", S},
    {V, "MenuClicAlFerMouseDown", Font::Item, "MenuClicAlFerMouseDown", S},
    {V, "NomDirectoriRecurs", Font::Text},
    {V, "MenuNomesUnClic", Font::Item, "MenuNomesUnClic", S},
    {V, "ESCANEIG DIRIGIT", Font::Item, "MenuEscaneigDirigit", S},
    {V, "MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption", Font::Item,
     "MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption", S},
    {V, "MenuEnviarCasellesFinestraTipusWordPad", Font::Item,
     "MenuEnviarCasellesFinestraTipusWordPad", S},
    {V, "MenuNoLlegirEstatBarres", Font::Item, "MenuNoLlegirEstatBarres", S},
    {V, "MenuAccelerarCarregaJpeg", Font::Item, "MenuAccelerarCarregaJpeg", S},
    {V, "MenuNiTeMenees", Font::Item, "MenuNiTeMenees", S},
    {V, "MenuBeepsEnOpcioTabletPCMouseDown", Font::Item, "MenuBeepsEnOpcioTabletPCMouseDown", S},
    {V, "MenuClicAlFerMouseUp", Font::Item, "MenuClicAlFerMouseUp", S},
    {V, "MenuIntercanviarBarraMissatgesILaDeBotons", Font::Item,
     "MenuIntercanviarBarraMissatgesILaDeBotons", S},
    {V, "MenuCaptionsASota", Font::Item, "MenuCaptionsASota", S},
    {V, "MenuSempreMaximitzatTot", Font::Item, "MenuSempreMaximitzat", S},
    {V, "MenuEscaneigNopassarBarraEscriureElMissatge", Font::Item,
     "MenuEscaneigNopassarBarraEscriureElMissatge", S},
    {V, "MenuNoVeureCaptionNiMenu", Font::Item, "MenuNoMenuNoCaption", S},
    {V, "MenuBMPiPNGMesQualitat", Font::Item, "MenuBMPiPNGMesQualitat", S},
    {V, "MenuNoDesactivarBloqNum", Font::Item, "MenuNoDesactivarBloqNum", S},
    {V, "MenuBorrarAutomaticamentBarraMissatges", Font::Item,
     "MenuBorrarAutomaticamentBarraMissatges", S},
    {V, "MenuVesk", Font::Item, "MenuVesk", S},
    {V, "NomFitxerInicial", Font::Text},
    {V, "MenuTreureElCursorEnElsPlafons", Font::Item, "MenuTreureElCursorEnElsPlafons", S},
    {V, "MenuEscaneigAuditiu", Font::Item, "MenuEscaneigAuditiu", S},
    {V, "MenuActivarDesactivarEscaneigAutomatic", Font::Item,
     "MenuActivarDesactivarEscaneigAutomatic", S},
    {V, "MenuClicAutomaticALEstarEnUnacasella.Checked", Font::Item,
     "MenuClicAutomaticALEstarEnUnacasella", S},
};

// Gives the value for each `Font::Text` key. Two come from the state's text fields, so the field
// text is written as it is. An unmatched key gives an empty string.
QString text(const QString &clau, const EstatPerDesar &e) {
  const ValorsConfiguracio &v = e.valors;
  if (clau == QLatin1String("Milisegons Clic Automatic"))
    return QString::number(v.MilisegonsClicAutomatic);
  // This value comes from `intervalEntreClicsMs` in the state, not from `valors`.
  if (clau == QLatin1String("Interval entre clics")) return QString::number(e.intervalEntreClicsMs);
  if (clau == QStringLiteral("Dècimes de segon que dura el pas d'escaneig"))
    return e.textDecimesScan;
  if (clau == QLatin1String("DecimesDeSegonClicALEstarElMouseDownEnUnaCasella"))
    return QString::number(v.DecimesClicMouseDown);
  if (clau == QStringLiteral("Número de fitxes visibles al panell missatges"))
    return e.textNumeroFitxes;
  if (clau == QLatin1String("NomDirectoriRecurs")) return v.NomDirectoriRecurs;
  if (clau == QLatin1String("NomFitxerInicial")) return e.nomFitxerInicial;
  return QString();
}

}  // namespace

// Only builds the list of writes; writing them is left to the caller.
std::vector<Escriptura> EscripturesDesar(const EstatPerDesar &e) {
  std::vector<Escriptura> out;
  for (const Desada &d : kDesar) {
    const QString seccio = QString::fromUtf8(d.seccio);
    const QString clau = QString::fromUtf8(d.clau);
    switch (d.font) {
      case Font::No:
        out.push_back({seccio, clau, NO});
        break;
      case Font::Item:
        out.push_back(
            {seccio, clau, SiNo(e.marcat(QString::fromUtf8(d.item)), QString::fromUtf8(d.yes))});
        break;
      case Font::Llengua:
        out.push_back({seccio, clau, LlenguaMarcada(e.marcat)});
        break;
      case Font::Text:
        out.push_back({seccio, clau, text(clau, e)});
        break;
      case Font::PosicioFinestra:
        // The outer rectangle; right and bottom lie one past the last pixel.
        out.push_back({seccio, QStringLiteral("Left"), QString::number(e.finestra.left())});
        // `QRect::right()` would give left + width - 1, so the edge is computed directly. Example:
        // left 10 and width 100 store Right 110.
        out.push_back({seccio, QStringLiteral("Right"),
                       QString::number(e.finestra.left() + e.finestra.width())});
        out.push_back({seccio, QStringLiteral("Top"), QString::number(e.finestra.top())});
        out.push_back({seccio, QStringLiteral("Bottom"),
                       QString::number(e.finestra.top() + e.finestra.height())});
        break;
      case Font::FontDialog: {
        const CellFont &f = e.valors.FontDialog;
        out.push_back({seccio, QStringLiteral("Charset"), QString::number(f.charset)});
        out.push_back({seccio, QStringLiteral("Color"), QString::number(f.color)});
        out.push_back({seccio, QStringLiteral("Height"), QString::number(f.height)});
        // An empty name is written as empty, and `llegirFont` reads an empty name back as no font,
        // keeping the built-in one.
        out.push_back({seccio, QStringLiteral("Name"), f.name});
        out.push_back({seccio, QStringLiteral("Size"), QString::number(f.size)});
        out.push_back({seccio, QStringLiteral("Negreta"), SiNo(f.bold, SIa)});
        out.push_back({seccio, QStringLiteral("Itàlica"), SiNo(f.italic, SIa)});
        out.push_back({seccio, QStringLiteral("Subrratllat"), SiNo(f.underline, SIa)});
        out.push_back({seccio, QStringLiteral("Tatxat"), SiNo(f.strikeOut, SIa)});
        break;
      }
    }
  }
  return out;
}

QString CamiFitxerIni(const QString &directoriPrograma, const QString &nom) {
  // The two parts are joined as they are, so `directoriPrograma` has to end with a separator
  // already.
  QString path = directoriPrograma + nom;
  if (Tools::MajusculesAscii(Tools::ExtensioDe(nom)) != QLatin1String("INI"))
    path += QStringLiteral(".ini");
  return path;
}

}  // namespace ConfigurationKeys
