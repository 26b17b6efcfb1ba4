#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>

#include "QtPrinters.h"
#include "activation/ActivationHost.h"
#include "board/TCasella.h"
#include "board/TPlafo.h"

// The main window's services as a recording double: every call that has an effect outside
// activation is written to `crides` ("name" or "name:argument"), and the state the main window
// would hold is plain fields the tests set. Menu ticks live in `marcats`; running a menu item
// switches its tick and then runs the handler the test registered for it, as the menu does.
class HostDeProva : public ActivationHost {
 public:
  // The board is reset first, so tests start from an empty board. `MenuParlar` and
  // `MenuEscriureElMissatge` start ticked, so code that reads those ticks sees them on unless a
  // test removes them.
  HostDeProva() {
    plafo_.reiniciar();
    marcats << QStringLiteral("MenuParlar") << QStringLiteral("MenuEscriureElMissatge");
  }

  // --- test controls ---
  QStringList crides;
  // Names of the ticked menu items. `Marcat` reads this set, and both `Marcar` and `ExecutarMenu`
  // change it.
  QSet<QString> marcats;
  // Keyed by menu item name. `ExecutarMenu` calls the matching entry, and a name without an entry
  // only flips its tick.
  QHash<QString, std::function<void()>> handlers;
  bool carregaAcabada = true;
  bool hePassatLaPantallaInicial = true;
  bool hiHaSo = true;
  QString directoriActual = QStringLiteral("/boards");
  QString directoriPrograma = QStringLiteral("/program/");
  QString nomFitxerAnterior;
  QString textFitxerActual;
  // Fake clock in milliseconds, returned by `TicksMs`. Only `EsperarMs` advances it: from 10000,
  // `EsperarMs(250)` leaves 10250.
  qint64 ara = 10000;
  // One-shot flag: `ConsumirPressioCompletada` returns it once and clears it.
  bool pressioCompletada = false;
  bool enviaTecla = false;     // EnviarTecla finds a key token
  QSet<QString> mp3QueFalten;  // full paths of ".mp3" files that do not exist
  bool escaneigALaFilaDelMissatge = false;
  bool barraDeMenusVisible = true;
  QString portaretalls;
  // Returned by `BuscarFinestra` only for the exact title "Rata Virtual". Zero stands for "no
  // window found".
  quint64 finestraRata = 0;
  // Compared through `EsFinestraPrincipal`, where only handle 1 counts as the main window.
  quint64 finestraEnPrimerPla = 0;
  bool programesArrenquen = true;  // IniciarPrograma starts what it is given
  // Runs inside a wait, as a choice arriving while the user interface keeps running.
  std::function<void(int)> durantEspera;
  // What each load does to the board (a path -> the board's text).
  std::function<void(const QString &)> enCarregar;

  // Writes straight into the board that the activation code reaches through `plafo()`.
  void posarCasella(int column, int row, const TCasella &cell) {
    plafo_.casella(column, row) = cell;
  }
  // Exact match only, so a call that records an argument must be looked up with it, e.g.
  // "EsperarMs:250".
  bool hiHa(const QString &call) const { return crides.contains(call); }
  // Counts entries equal to the prefix or to the prefix followed by ':'. `compta("EsperarMs")`
  // counts every wait whatever its length, while `compta("Esperar")` counts none, because after
  // "Esperar" comes 'M', not ':'.
  int compta(const QString &prefix) const {
    int n = 0;
    for (const QString &c : crides)
      if (c == prefix || c.startsWith(prefix + u':')) ++n;
    return n;
  }

  // --- ActivationHost ---
  TPlafo &plafo() override { return plafo_; }
  bool CarregaAcabada() const override { return carregaAcabada; }
  bool HePassatLaPantallaInicial() const override { return hePassatLaPantallaInicial; }
  bool HiHaSo() const override { return hiHaSo; }
  QString DirectoriActual() const override { return directoriActual; }
  QString DirectoriPrograma() const override { return directoriPrograma; }
  QString NomFitxerAnterior() const override { return nomFitxerAnterior; }
  void CarregarDades(const QString &path) override {
    crides << QStringLiteral("CarregarDades:") + path;
    if (path.isEmpty()) return;
    if (enCarregar) enCarregar(path);
    plafo_.NomFitxerActual = path;
    textFitxerActual = QStringLiteral("text of ") + path;
  }
  QString TextFitxerActual() const override { return textFitxerActual; }
  void setTextFitxerActual(const QString &text) override { textFitxerActual = text; }
  qint64 TicksMs() const override { return ara; }
  // The clock moves before the hook runs, so the hook sees the time after the wait. The hook is
  // cleared before it is called, so a wait made inside it does not run it again.
  void EsperarMs(int ms) override {
    crides << QStringLiteral("EsperarMs:%1").arg(ms);
    ara += ms;
    if (durantEspera) {
      auto hook = durantEspera;
      durantEspera = nullptr;  // one nested choice per wait is enough for the tests
      hook(ms);
    }
  }

  bool Marcat(const QString &menu) const override { return marcats.contains(menu); }
  void Marcar(const QString &menu, bool checked) override {
    if (checked)
      marcats.insert(menu);
    else
      marcats.remove(menu);
  }
  // The tick flips before the handler runs, so the handler sees the new state. Executing the same
  // item twice restores the original tick.
  void ExecutarMenu(const QString &menu) override {
    crides << QStringLiteral("ExecutarMenu:") + menu;
    Marcar(menu, !Marcat(menu));
    if (handlers.contains(menu)) handlers[menu]();
  }

  void TancarFinestraPrincipal() override { crides << QStringLiteral("TancarFinestraPrincipal"); }
  void setTitol(const QString &title) override { crides << QStringLiteral("setTitol:") + title; }
  void MostrarGlifParlar(bool parlar) override {
    crides << QStringLiteral("MostrarGlifParlar:%1").arg(parlar);
  }
  void setPucGuardarPosicioFinestra(bool allowed) override {
    crides << QStringLiteral("setPucGuardarPosicioFinestra:%1").arg(allowed);
  }
  void CanviarNoFocusable() override { crides << QStringLiteral("CanviarNoFocusable"); }
  bool BarraDeMenusVisible() const override { return barraDeMenusVisible; }
  void MostrarMenusIBarraDeCaption() override {
    crides << QStringLiteral("MostrarMenusIBarraDeCaption");
  }
  void PremerRetorn() override { crides << QStringLiteral("PremerRetorn"); }
  void DesarConfiguracio() override { crides << QStringLiteral("DesarConfiguracio"); }
  void DesactivarBloqNum() override { crides << QStringLiteral("DesactivarBloqNum"); }

  void ReiniciarPosicioEscaneig() override { crides << QStringLiteral("ReiniciarPosicioEscaneig"); }
  void AturarTimerEscaneig() override { crides << QStringLiteral("AturarTimerEscaneig"); }
  void IniciarTimerEscaneig() override { crides << QStringLiteral("IniciarTimerEscaneig"); }
  void RestaurarMarc(int column, int row) override {
    crides << QStringLiteral("RestaurarMarc:%1,%2").arg(column).arg(row);
  }
  void setNoCanviarDeLloc(int column, int row) override {
    crides << QStringLiteral("setNoCanviarDeLloc:%1,%2").arg(column).arg(row);
  }
  bool EscaneigALaFilaDelMissatge() const override { return escaneigALaFilaDelMissatge; }
  void ClickEnEscaneigAutomatic() override { crides << QStringLiteral("ClickEnEscaneigAutomatic"); }
  void setLecturaPermesa(bool allowed) override {
    crides << QStringLiteral("setLecturaPermesa:%1").arg(allowed);
  }
  // Returns the flag and clears it, so a second call gives false until the test sets
  // `pressioCompletada` again.
  bool ConsumirPressioCompletada() override {
    const bool was = pressioCompletada;
    pressioCompletada = false;
    return was;
  }

  void LlegirSync(const QString &text) override { crides << QStringLiteral("LlegirSync:") + text; }
  void LlegirAsync(const QString &text) override {
    crides << QStringLiteral("LlegirAsync:") + text;
  }
  void AturarSo() override { crides << QStringLiteral("AturarSo"); }
  void ReproduirWav(const QString &file, bool esperar) override {
    crides << QStringLiteral("ReproduirWav:%1,%2").arg(file).arg(esperar);
  }
  // Playback fails only for paths listed in `mp3QueFalten`, so tests can make a missing sound file
  // take the failure branch.
  bool ReproduirMp3(const QString &file, bool esperar) override {
    crides << QStringLiteral("ReproduirMp3:%1,%2").arg(file).arg(esperar);
    return !mp3QueFalten.contains(file);
  }

  // Records the cell's `SpecialFunction` text. Whether a key token was found comes from
  // `enviaTecla`.
  bool EnviarTecla(const TCasella &cell) override {
    crides << QStringLiteral("EnviarTecla:") + cell.SpecialFunction;
    return enviaTecla;
  }
  void EnviarTeclaOText(const TCasella &, const QString &text) override {
    crides << QStringLiteral("EnviarTeclaOText:") + text;
  }
  void EnganxarImatge(int column, int row) override {
    crides << QStringLiteral("EnganxarImatge:%1,%2").arg(column).arg(row);
  }
  void PortarFinestraExternaAlDavant() override {
    crides << QStringLiteral("PortarFinestraExternaAlDavant");
  }
  // The recorded name is the array entry at the enum's numeric value. Adding or reordering
  // `TeclaExterna` values needs this list changed in the same order.
  void PremerTecles(TeclaExterna keys) override {
    static const char *names[] = {"End",         "ShiftHome", "CtrlInsert",
                                  "ShiftInsert", "CtrlHome",  "CtrlShiftEnd",
                                  "Delete",      "Backspace", "ShiftCtrlLeft"};
    crides << QStringLiteral("PremerTecles:") + QLatin1String(names[int(keys)]);
  }
  void PremerTeclaVirtual(int code, bool premuda) override {
    // Records 'D' for a press and 'U' for a release, followed by the code: `PremerTeclaVirtual(17,
    // true)` gives "PremerTeclaVirtual:D17".
    crides << QStringLiteral("PremerTeclaVirtual:%1%2").arg(QChar(premuda ? u'D' : u'U')).arg(code);
  }
  void AjustarFinestraReceptora() override { crides << QStringLiteral("AjustarFinestraReceptora"); }
  void TancarFinestraExterna() override { crides << QStringLiteral("TancarFinestraExterna"); }
  QString LlegirPortaretalls() override { return portaretalls; }
  // Also stores the text, so a later `LlegirPortaretalls` returns what was copied.
  void CopiarAlPortaretalls(const QString &text) override {
    crides << QStringLiteral("CopiarAlPortaretalls:") + text;
    portaretalls = text;
  }

  quint64 BuscarFinestra(const QString &titlePart) override {
    return titlePart == u"Rata Virtual" ? finestraRata : 0;
  }
  quint64 FinestraEnPrimerPla() override { return finestraEnPrimerPla; }
  bool EsFinestraPrincipal(quint64 window) override { return window == 1; }
  void TancarFinestra(quint64 window) override {
    crides << QStringLiteral("TancarFinestra:%1").arg(window);
  }
  bool ObrirAmbElSistema(const QString &file, const QString &parameters) override {
    crides << QStringLiteral("ObrirAmbElSistema:%1|%2").arg(file, parameters);
    return true;
  }
  bool IniciarPrograma(const QString &program, const QStringList &arguments) override {
    // The program and each argument are joined with '|': program "a" with arguments {"x","y"}
    // records "IniciarPrograma:a|x|y".
    crides << QStringLiteral("IniciarPrograma:%1|%2").arg(program, arguments.join(u'|'));
    return programesArrenquen;
  }
  void EscriureAlPortSerie(const QByteArray &bytes) override {
    // Bytes are recorded as lower-case hex: the bytes 0x01 0xFF record "01ff".
    crides << QStringLiteral("EscriureAlPortSerie:") + QString::fromLatin1(bytes.toHex());
  }

  void ObrirEditorCasella(int column, int row) override {
    crides << QStringLiteral("ObrirEditorCasella:%1,%2").arg(column).arg(row);
  }
  void JocCasellaTriada(int column, int row) override {
    crides << QStringLiteral("JocCasellaTriada:%1,%2").arg(column).arg(row);
  }
  void setIniciarJocDespresDeCarregar() override {
    crides << QStringLiteral("setIniciarJocDespresDeCarregar");
  }
  // Returns "5" only for "2+3" and "?" for anything else, so tests can tell a computed result from
  // a failed one.
  QString Calcular(const QString &expression) override {
    crides << QStringLiteral("Calcular:") + expression;
    return expression == u"2+3" ? QStringLiteral("5") : QStringLiteral("?");
  }
  void RutaPredictor(int column, int row) override {
    crides << QStringLiteral("RutaPredictor:%1,%2").arg(column).arg(row);
  }
  void NetejarCasellesPrediccio() override { crides << QStringLiteral("NetejarCasellesPrediccio"); }
  void ReiniciarParaulaPredictor(bool heTrobat) override {
    crides << QStringLiteral("ReiniciarParaulaPredictor:%1").arg(heTrobat);
  }
  void AfegirAlDiccionari() override { crides << QStringLiteral("AfegirAlDiccionari"); }
  void ImprimirMissatge() override { crides << QStringLiteral("ImprimirMissatge"); }
  void MenuPerForms() override { crides << QStringLiteral("MenuPerForms"); }

 private:
  TPlafo plafo_;
};
