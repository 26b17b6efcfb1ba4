#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "app/ValorsConfiguracio.h"
#include "board/CellFont.h"

class FitxerConfiguracio;

// The configuration keys of vostrimal.ini as data: what start-up reads, in which order, and
// what it does with each value; what `DesarConfiguracio` writes, in which order. The rules
// need no display: start-up turns the file into a list of actions that the main window
// carries out on its menu registry and its values.
namespace ConfigurationKeys {

inline const QString kSeccio = QStringLiteral("vostrimal");

// One thing start-up does with a value it has read.
struct Accio {
  enum class Tipus {
    Marcar,     // tick the item (its command does not run)
    Desmarcar,  // untick the item
    Executar,   // run the item's command, as the user would
    Habilitar,  // enable the item
    Mostrar,    // show the item
    Valor,      // set one of the values below
    Especial,   // a step of its own, named in `nom`
  };
  enum class Valor {
    Cap,
    SeparacioCaselles,
    GruixMarc,
    GruixMarcEscaneig,
    DecimesClicMouseDown,
    DecimesPasEscaneig,  // text of `TextDecimesScan`
    IntervalEntreClics,
    MilisegonsClicAutomatic,
    NumeroFitxes,  // text of `EditNumeroFitxesMissatges`, `MaxFitxes`
    FontDialog,
    FontMissatge,
    DiccionariInicial,
    NomDirectoriRecurs,
    NomFitxerInicial,
    NumeroSintetitzador,
  };

  Tipus tipus;
  QString nom;  // the menu item, or the special step
  Valor valor = Valor::Cap;
  int enter = 0;
  QString text;
  CellFont font;
  QRect rect;

  bool operator==(const Accio &) const = default;
};

// Special steps.
inline const QString kMoureCursorAlCantoIEsperar =
    QStringLiteral("MoureCursorAlCanto");  // pointer to (0, 0), 100 ms
inline const QString kColocarFinestra = QStringLiteral("ColocarFinestra");        // `rect`
inline const QString kTriarSintetitzador = QStringLiteral("TriarSintetitzador");  // TFormTTS

// The start-up reading order has sixteen items, read at different steps of start-up. Returns
// what item `grup` (1..16) asks for, reading `config`.
std::vector<Accio> LlegirGrup(int grup, const FitxerConfiguracio &config);

// Yes/no values: a reader compares exactly, so "SI" is no for a key whose yes is "SÍ".
inline QString SiNo(bool value, const QString &yes) {
  return value ? yes : QStringLiteral("NO");
}

// An integer within [lo, hi], or nothing (the text may hold blanks around it).
bool EnterEnRang(const QString &text, int lo, int hi, int *value);

// The state `DesarConfiguracio` writes.
struct EstatPerDesar {
  std::function<bool(const QString &)> marcat;  // the tick of a menu item
  ValorsConfiguracio valors;
  QString textDecimesScan;
  QString textNumeroFitxes;
  // The click guard's minimum interval between clicks.
  int intervalEntreClicsMs = 0;
  QRect finestra;  // the window's outer rectangle
  QString nomFitxerInicial;
};

struct Escriptura {
  QString seccio;
  QString clau;
  QString valor;
  bool operator==(const Escriptura &) const = default;
};

// Everything `DesarConfiguracio` writes, in its order.
std::vector<Escriptura> EscripturesDesar(const EstatPerDesar &estat);

// The value "Llengua" receives: the stored name of the first ticked language item, in the
// order Catalan, Spanish, Galician, Portuguese, Basque, English, French.
QString LlenguaMarcada(const std::function<bool(const QString &)> &marcat);

// The path of a configuration file chosen by name in the program folder: ".ini" is appended
// unless the name's extension, in capitals, is already "INI".
QString CamiFitxerIni(const QString &directoriPrograma, const QString &nom);

}  // namespace ConfigurationKeys
