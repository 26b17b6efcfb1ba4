/*
 * Declares the main-menu item names as shared string constants, so that activation code can test
 * or switch a tick by name without holding the menu itself. For example, ReglaDeParla reads
 * EscaneigAutomatic this way. Every value is its constant's own name with "Menu" in front, so
 * renaming a menu item means changing the string here, not the constant.
 */
#pragma once

#include <QString>

// The menu items whose ticks activation and the message bar read or switch, by the names the
// main menu gives them.
namespace NomsMenu {

// `inline` gives one shared object per constant across every translation unit that includes this
// header.
inline const QString EdicioAmbElClicEsquerra = QStringLiteral("MenuEdicioAmbElClicEsquerra");
inline const QString ClicALEstarElMouseDownEnUnaCasella =
    QStringLiteral("MenuClicALEstarElMouseDownEnUnaCasella");
inline const QString NomesUnClic = QStringLiteral("MenuNomesUnClic");
inline const QString PermetEdiciArrossegarIDeixar =
    QStringLiteral("MenuPermetEdiciArrossegarIDeixar");
inline const QString ExerciciDeSaberQuinEs = QStringLiteral("MenuExerciciDeSaberQuinEs");
inline const QString AlClicarNoIniciaPosicioMouse =
    QStringLiteral("MenuAlClicarNoIniciaPosicioMouse");
// ReglaDeParla::Parlar reads this tick on each call to choose between synchronous and asynchronous
// speech.
inline const QString EscaneigAutomatic = QStringLiteral("MenuEscaneigAutomatic");
inline const QString EscaneigDirigit = QStringLiteral("MenuEscaneigDirigit");
inline const QString Parlar = QStringLiteral("MenuParlar");
inline const QString EnviarTeclesAFinestraExterna =
    QStringLiteral("MenuEnviarTeclesAFinestraExterna");
inline const QString EnviarUnaTeclaFINAbansDEnviarLaTecla =
    QStringLiteral("MenuEnviarUnaTeclaFINAbansDEnviarLaTecla");
inline const QString EscriureElMissatge = QStringLiteral("MenuEscriureElMissatge");
inline const QString MissatgeEscrit = QStringLiteral("MenuMissatgeEscrit");
inline const QString EscriureTextALlegir = QStringLiteral("MenuEscriureTextALlegir");
inline const QString UtilitzarPredictorDeParaules =
    QStringLiteral("MenuUtilitzarPredictorDeParaules");
inline const QString NoMenuNoCaption = QStringLiteral("MenuNoMenuNoCaption");
inline const QString BorrarAutomaticamentBarraMissatges =
    QStringLiteral("MenuBorrarAutomaticamentBarraMissatges");
inline const QString LlegirAlClicarLaBarraDEscriureMissatgesAmbText =
    QStringLiteral("MenuLlegirAlClicarLaBarraDEscriureMissatgesAmbText");
inline const QString DesarArxiuTextLoEscrit = QStringLiteral("MenuDesarArxiuTextLoEscrit");
inline const QString LlegirNomesMissatgesSintetics =
    QStringLiteral("MenuLlegirNomesMissatgesSintetics");
inline const QString ConcatenarElMissatge = QStringLiteral("MenuConcatenarElMissatge");
inline const QString Vesk = QStringLiteral("MenuVesk");
// These are the four "Desactivar" ticks; ComandesMissatge::MenuDesactivarBotoClick is called after
// one of them is switched.
inline const QString DesactivarEsborrarUltima = QStringLiteral("MenuDesactivarEsborrarUltima");
inline const QString DesactivarEsborrarUltimaParaula =
    QStringLiteral("MenuDesactivarEsborrarUltimaParaula");
inline const QString DesactivarEsborrar = QStringLiteral("MenuDesactivarEsborrar");
inline const QString DesactivarImprimir = QStringLiteral("MenuDesactivarImprimir");

}  // namespace NomsMenu
