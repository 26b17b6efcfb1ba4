/*
 * Carries out the choice of a board cell, a message-bar slot or a button-bar command.
 * PlafonsSHaClicat runs a numbered series of checks. It then speaks the cell, runs its
 * special-function token from TaulaTokens through ExecutarToken and ExecutarAccio, follows its
 * link and writes it with PasEscriure. guarda_ keeps the click-interval and one-click state that
 * cells and buttons share, and missatge_ does the message-bar edits. stringUndo_ holds a board
 * text that MenuUndoClick swaps with the file on disk. Every window, sound and system action goes
 * through host_.
 */
#include "activation/Activacio.h"

#include <QDir>
#include <QFileInfo>

#include "activation/ActivationHost.h"
#include "activation/NomsMenu.h"
#include "activation/ParametresToken.h"
#include "activation/TBarraMissatges.h"
#include "activation/TextsLectura.h"
#include "base/AtomicWrite.h"
#include "base/TextEncoding.h"
#include "base/Tools.h"
#include "board/FileNames.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "platform/MessageBoxes.h"

namespace {

using TaulaTokens::Accio;
using TaulaTokens::Resultat;

// Waits handed to host_.EsperarMs, in milliseconds.
constexpr int kEsperaUndoMs = 500;
constexpr int kEsperaSplashObertMs = 3000;
constexpr int kEsperaSplashTancarMs = 5000;
constexpr int kEsperaSplashProgramaMs = 1000;

// Window title RataVostrimal looks for to decide whether the virtual mouse runs.
const QString kRataVirtual = QStringLiteral("Rata Virtual");

// The board file's text as the undo keeps it: UTF-8 with the byte-order mark, CR LF lines,
// replacing the file in one step.
bool EscriureTextFitxer(const QString &path, const QString &text) {
  // CR LF is first collapsed to LF so that existing CR LF pairs are not doubled: "a\r\nb\nc"
  // becomes "a\nb\nc", then "a\r\nb\r\nc".
  QString crlf = text;
  crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  crlf.replace(u'\n', QStringLiteral("\r\n"));
  return AtomicWrite::replaceFile(path, QByteArray("\xEF\xBB\xBF") + crlf.toUtf8());
}

// Only the first '#' goes: "x#y#z" becomes "xy#z".
QString sensePrimerCoixinet(QString link) {
  const qsizetype hash = link.indexOf(u'#');
  if (hash >= 0) link.remove(hash, 1);
  return link;
}

}  // namespace

Activacio::Activacio(ActivationHost &host, TBarraMissatges &barra, QTimer &timerVesk)
    : host_(host),
      barra_(barra),
      guarda_(host.TicksMs()),
      missatge_(host, barra, guarda_, timerVesk),
      parla_(host) {}

bool Activacio::marcat(const QString &menu) const {
  return host_.Marcat(menu);
}

void Activacio::PlafonsSHaClicat(int column, int row) {
  // Columns 1..kMaxGrid and rows 0..kMaxGrid are accepted. Row 0, rows past plafo.Rows and columns
  // past plafo.Columns are message-bar slots and reach step 12.
  if (column < 1 || column > TPlafo::kMaxGrid || row < 0 || row > TPlafo::kMaxGrid) return;
  TPlafo &plafo = host_.plafo();
  const bool casellaDelPlafo = row >= 1 && row <= plafo.Rows;

  // 1. Hidden cell (message-bar slots are never hidden).
  if (casellaDelPlafo && !plafo.casella(column, row).visible()) return;
  // 2. Board not ready.
  if (!host_.CarregaAcabada()) return;
  // 3. Editing by click.
  if (marcat(NomsMenu::EdicioAmbElClicEsquerra)) {
    host_.ObrirEditorCasella(column, row);
    return;
  }
  // 4. Dwell-down mode: only a press that lasted long enough counts.
  if (marcat(NomsMenu::ClicALEstarElMouseDownEnUnaCasella) && !host_.ConsumirPressioCompletada())
    return;
  // 5. Minimum interval; a refused attempt also restarts the scan step.
  if (guarda_.IntervalEntreClics() > 0 && guarda_.MassaAviat(host_.TicksMs())) {
    // In automatic scanning the timer is restarted, so the step starts over. Directed scanning has
    // it stopped and not started again.
    const bool escaneig = marcat(NomsMenu::EscaneigAutomatic);
    if (escaneig) host_.AturarTimerEscaneig();
    if (escaneig && !marcat(NomsMenu::EscaneigDirigit)) host_.IniciarTimerEscaneig();
    return;
  }
  // 6. One click in a row.
  if (marcat(NomsMenu::NomesUnClic)) {
    guarda_.OblidarUltimBoto();
    // row 0 also satisfies row <= Rows, so message-bar slots are checked by MateixaCasella too;
    // rows past Rows are not.
    if (row <= plafo.Rows && guarda_.MateixaCasella(column, row)) return;
  }
  // 7. Empty cell: a cell holding only a special function does nothing.
  const bool dinsLaGraella = casellaDelPlafo && column <= plafo.Columns;
  // Message-bar slots and columns past plafo.Columns skip this test.
  if (dinsLaGraella) {
    const TCasella &c = plafo.casella(column, row);
    if (c.Caption.isEmpty() && c.Read.isEmpty() && c.Link.isEmpty() && !c.TeImatge) return;
  }
  // 8. Start-up screen not passed, or drag-and-drop editing.
  if (!host_.HePassatLaPantallaInicial() || marcat(NomsMenu::PermetEdiciArrossegarIDeixar)) return;
  // 9. Number lock.
  host_.DesactivarBloqNum();
  // 10. Guessing game.
  if (marcat(NomsMenu::ExerciciDeSaberQuinEs)) {
    host_.JocCasellaTriada(column, row);
    return;
  }
  // 11. Scan position.
  const bool noIniciaPosicio = marcat(NomsMenu::AlClicarNoIniciaPosicioMouse);
  // With "Al clicar no inicia posició" ticked, both this reset and step 13's highlight restore are
  // skipped.
  if (!noIniciaPosicio) host_.ReiniciarPosicioEscaneig();
  // 12. Locate the cell; a message-bar slot reads the message.
  if (!dinsLaGraella) {
    missatge_.MenuLlegirMissatgeClick();
    return;
  }
  // A copy: a board loaded during one of the waits below replaces the cells.
  const TCasella cell = plafo.casella(column, row);
  const QString &sf = cell.SpecialFunction;
  // 13. Scan highlight.
  if (!noIniciaPosicio && marcat(NomsMenu::EscaneigAutomatic)) host_.RestaurarMarc(column, row);
  // 14. Rest token.
  if (Tools::ConteToken(TaulaTokens::OrluneReposar, sf)) {
    // Rest toggles even while resting. The rest cell's reading does not wait for a WAV to finish.
    // While resting, the earlier steps (editing, the guessing game, message-bar reading) still
    // act.
    enRepos_ = !enRepos_;
    if (!cell.Read.isEmpty() && marcat(NomsMenu::Parlar)) ParlarCasella(cell, false);
    return;
  }
  // 15. Rest mode.
  if (enRepos_) return;
  // 16. Speak the cell.
  if (!cell.Read.isEmpty() && marcat(NomsMenu::Parlar)) ParlarCasella(cell, true);
  // 17. Special functions: the two independent tests, then the first token of the chain.
  if (Tools::ConteToken(TaulaTokens::NoHeDeCanviarDeLloc, sf))
    host_.setNoCanviarDeLloc(column, row);
  if (Tools::ConteToken(TaulaTokens::PararEscaneig, sf) && marcat(NomsMenu::EscaneigAutomatic))
    host_.ExecutarMenu(NomsMenu::EscaneigAutomatic);
  Resultat resultat = Resultat::Continua;
  // A field with no table row continues. Atura ends the choice, and Gestionada skips the write.
  if (const TaulaTokens::Fila *fila = TaulaTokens::cerca(sf)) resultat = ExecutarToken(*fila, cell);
  if (resultat == Resultat::Atura) return;
  bool gestionada = resultat == Resultat::Gestionada;
  // 18. Link: without "#" the board opens now and nothing is written; with "#" it opens after
  // the cell has been written.
  QString enllacDiferit;
  // A link without '#' loads now and counts as handled, so nothing is written. A '#' link loads
  // after the write and is dropped when a token has already handled the cell.
  if (!cell.Link.isEmpty()) {
    if (!cell.Link.contains(u'#')) {
      CarregarEnllac(cell.Link);
      gestionada = true;
    } else {
      enllacDiferit = cell.Link;
    }
  }
  // 19. The cell has just been spoken: the reading under the pointer skips once.
  host_.setLecturaPermesa(false);
  // 20. Write.
  if (!gestionada) PasEscriure(cell, column, row);
  // 21. The "#" link.
  if (!enllacDiferit.isEmpty() && !gestionada) CarregarEnllac(sensePrimerCoixinet(enllacDiferit));
}

void Activacio::ParlarCasella(const TCasella &cell, bool esperarWav) {
  // Any sound still playing is stopped first. Only a WAV may be waited for; an MP3 never is. The
  // MP3 test looks at the reading with its braces removed.
  host_.AturarSo();
  const QString text = TextsLectura::TextAParlar(cell.Read);
  const QString so = FileNames::resolve(text, host_.DirectoriActual());
  if (TextsLectura::EsWav(cell.Read))
    host_.ReproduirWav(so, esperarWav);
  else if (TextsLectura::EsMp3(TextsLectura::TreureClaus(cell.Read)))
    host_.ReproduirMp3(so, false);
  else
    parla_.Parlar(text);
}

void Activacio::CarregarEnllac(const QString &link) {
  // The freshly loaded board's text becomes the undo text, so an undo goes back to the board as it
  // was loaded.
  host_.CarregarDades(FileNames::resolve(link, host_.DirectoriActual()));
  stringUndo_ = host_.TextFitxerActual();
}

// --- The chain ---------------------------------------------------------------------------

Resultat Activacio::ExecutarToken(const TaulaTokens::Fila &fila, const TCasella &cell) {
  // A successful action gives the row's result. An action that could not run gives the row's
  // senseEfecte.
  return ExecutarAccio(fila.accio, cell) ? fila.resultat : fila.senseEfecte;
}

// Returns false only for TornarPlafoAnterior with no previous board and LlegirLinia without sound;
// every other action returns true.
bool Activacio::ExecutarAccio(Accio accio, const TCasella &cell) {
  const QString &sf = cell.SpecialFunction;
  switch (accio) {
    case Accio::Casa:
      SpeedButtonCasaCommand();
      return true;
    case Accio::AjustarFinestraReceptora:
      host_.AjustarFinestraReceptora();
      return true;
    case Accio::SeguentPlaJocDeSaberQuinEs:
      host_.setIniciarJocDespresDeCarregar();
      return true;
    case Accio::EscaneigAutomatic:
      host_.ExecutarMenu(NomsMenu::EscaneigAutomatic);
      return true;
    case Accio::Calcular:
      missatge_.CalcularLinia();
      return true;
    case Accio::LlegirUltimaParaula:
      missatge_.SpeedButtonLlegirUltimaParaulaCommand();
      return true;
    case Accio::LlegirMissatge:
      missatge_.MenuLlegirMissatgeClick();
      return true;
    case Accio::EsborrarUltim:
      missatge_.SpeedButtonEsborraUltimCommand();
      return true;
    case Accio::EsborrarUltimaParaula:
      missatge_.SpeedButtonEsborrarUltimaParaulaCommand();
      return true;
    case Accio::EsborrarTot:
      missatge_.MenuEsborrarMissatgeClick();
      return true;
    case Accio::LlegirSimbolActual:
      MenuParlarClick();
      return true;
    case Accio::Imprimir:
      SpeedButtonImprimirCommand();
      return true;
    case Accio::EnviarFinAbans:
      host_.ExecutarMenu(NomsMenu::EnviarUnaTeclaFINAbansDEnviarLaTecla);
      return true;
    case Accio::TancarVostrimal:
      host_.TancarFinestraPrincipal();
      return true;
    case Accio::MenuPlaWriteOnlyLettersOrWords:
      host_.ExecutarMenu(NomsMenu::MissatgeEscrit);
      return true;
    case Accio::MenuPlaShowMessageBar:
      host_.ExecutarMenu(NomsMenu::EscriureElMissatge);
      return true;
    case Accio::MenuPlaWriteReadText:
      host_.ExecutarMenu(NomsMenu::EscriureTextALlegir);
      return true;
    case Accio::BoolNonFocusable:
      host_.CanviarNoFocusable();
      return true;
    case Accio::MenuTreureMenus:
      // The first use hides the menus by their command. Once they are hidden, a use shows the
      // menus again and reloads the current board if the menu bar is not visible.
      if (!marcat(NomsMenu::NoMenuNoCaption)) {
        host_.ExecutarMenu(NomsMenu::NoMenuNoCaption);
      } else if (!host_.BarraDeMenusVisible()) {
        host_.MostrarMenusIBarraDeCaption();
        host_.CarregarDades(host_.plafo().NomFitxerActual);
      }
      return true;
    case Accio::TornarPlafoAnterior: {
      const QString anterior = host_.NomFitxerAnterior();
      if (anterior.isEmpty()) return false;
      host_.CarregarDades(anterior);
      return true;
    }
    case Accio::ObrirFormMenu:
      host_.setPucGuardarPosicioFinestra(false);
      host_.MenuPerForms();
      return true;
    case Accio::TancarAplicacio:
      host_.TancarFinestraExterna();
      return true;
    case Accio::Com1:
      // One byte per character: the devices on the other end read the Windows code page.
      host_.EscriureAlPortSerie(TextEncoding::toWindows1252(cell.Caption + QStringLiteral("\r\n")));
      return true;
    case Accio::OrluneVostrimal:
      // The cell's link, without its first '#', becomes the current board, which
      // MenuTornarAOrluneVostrimalClick hands to the sibling program.
      if (!cell.Link.isEmpty())
        host_.plafo().NomFitxerActual =
            FileNames::resolve(sensePrimerCoixinet(cell.Link), host_.DirectoriActual());
      MenuTornarAOrluneVostrimalClick();
      return true;
    case Accio::ExecutarSplash:
      ExecutarSplash(sf);
      return true;
    case Accio::KeyCombination:
      KeyCombination(sf);
      return true;
    case Accio::Executar:
      Executar(sf);
      return true;
    case Accio::RataVostrimal:
      RataVostrimal();
      return true;
    case Accio::LlegirLinia:
      if (!host_.HiHaSo()) return false;
      missatge_.LlegirLinia();
      return true;
    case Accio::AfegirAlDiccionari:
      host_.AfegirAlDiccionari();
      return true;
  }
  return true;
}

void Activacio::ExecutarSplash(const QString &field) {
  const std::optional<QString> parameter = ParametresToken::ExecutarSplash(field);
  if (!parameter) return;
  // The type comes from the last three characters, upper-cased: "...demo.swf" gives "SWF". The
  // path is everything after the parameter's first character.
  const QString tipus = Tools::MajusculesAscii(parameter->right(3));
  if (tipus == u"EXE" || tipus == u"SWF") {
    // The splash opens in its own window; whatever window it brought to the front is closed
    // after a while, unless it is ours.
    host_.ObrirAmbElSistema(FileNames::resolve(parameter->mid(1), host_.DirectoriActual()),
                            QString());
    host_.EsperarMs(kEsperaSplashObertMs);
    // The front window is captured 3 s after opening and closed 5 s later, so the choice blocks
    // for about 8 s. A zero handle or the main window is left open.
    const quint64 finestra = host_.FinestraEnPrimerPla();
    host_.EsperarMs(kEsperaSplashTancarMs);
    if (finestra != 0 && !host_.EsFinestraPrincipal(finestra)) host_.TancarFinestra(finestra);
    return;
  }
  QStringList arguments;
  // splash.exe gets everything after the first character as one argument, and only when there is
  // such a rest.
  if (parameter->size() > 1) arguments << parameter->mid(1);
  host_.IniciarPrograma(QDir(host_.DirectoriPrograma()).filePath(QStringLiteral("splash.exe")),
                        arguments);
  host_.EsperarMs(kEsperaSplashProgramaMs);
}

void Activacio::Executar(const QString &field) {
  const std::optional<QString> parameter = ParametresToken::Executar(field);
  if (!parameter) return;
  const ParametresToken::Execucio execucio =
      ParametresToken::DividirExecutar(*parameter, host_.DirectoriActual());
  // Parameters are passed only when the file is a program.
  host_.ObrirAmbElSistema(execucio.fitxer, execucio.esPrograma ? execucio.parametres : QString());
}

void Activacio::KeyCombination(const QString &field) {
  // Keys are sent only with "send keys to the external window" ticked, each as a press or release
  // in the order parsed.
  if (!marcat(NomsMenu::EnviarTeclesAFinestraExterna)) return;
  const std::optional<QString> list = ParametresToken::KeyCombination(field);
  if (!list) return;
  host_.PortarFinestraExternaAlDavant();
  for (const ParametresToken::TeclaCombinacio &key : ParametresToken::LlegirKeyCombination(*list))
    host_.PremerTeclaVirtual(key.codi, key.premuda);
}

// Scanning and the virtual-mouse program take turns.
void Activacio::RataVostrimal() {
  // Scanning on: it is switched off, and the virtual mouse is closed if found or started
  // otherwise. Scanning off: only a running virtual mouse is closed, and scanning is switched on.
  if (marcat(NomsMenu::EscaneigAutomatic)) {
    host_.ExecutarMenu(NomsMenu::EscaneigAutomatic);
    if (const quint64 rata = host_.BuscarFinestra(kRataVirtual))
      host_.TancarFinestra(rata);
    else
      host_.IniciarPrograma(
          QDir(host_.DirectoriPrograma()).filePath(QStringLiteral("RataVostrimal.exe")),
          {QStringLiteral("NOABOUT")});
    return;
  }
  if (const quint64 rata = host_.BuscarFinestra(kRataVirtual)) {
    host_.TancarFinestra(rata);
    host_.ExecutarMenu(NomsMenu::EscaneigAutomatic);
  }
}

// --- The write step ----------------------------------------------------------------------

void Activacio::PasEscriure(const TCasella &cell, int column, int row) {
  const QString &sf = cell.SpecialFunction;
  const bool extern_ = marcat(NomsMenu::EnviarTeclesAFinestraExterna);
  const bool barraVisible = marcat(NomsMenu::EscriureElMissatge);

  // Route 1: typing into the receiving window with the message bar hidden.
  if (extern_ && !barraVisible) {
    // Text mode, or any special function other than SempreVisible, sends the caption. A cell with
    // no special function pastes its picture, and a SempreVisible cell outside text mode does
    // nothing.
    if (marcat(NomsMenu::MissatgeEscrit) || (!sf.isEmpty() && sf != TaulaTokens::SempreVisible))
      host_.EnviarTeclaOText(cell, cell.Caption);
    else if (sf.isEmpty())
      host_.EnganxarImatge(column, row);
    return;
  }
  // Route 2: nowhere to write.
  if (!barraVisible) return;

  // Route 3: the message bar.
  const bool missatgeAFinestra = Tools::ConteToken(TaulaTokens::MissatgeAFinestraExterna, sf);
  bool escrit = false;
  // 3.1: EnviarTecla reports whether the cell was sent as a key; if not, the later routes are
  // tried.
  if (extern_) escrit = host_.EnviarTecla(cell);   // 3.1
  if (!escrit && !extern_ && missatgeAFinestra) {  // 3.2
    host_.NetejarCasellesPrediccio();
    escrit = true;
  }
  if (!escrit && extern_ && missatgeAFinestra) {  // 3.3
    // 3.3 sends the whole message-bar text, then empties the bar.
    host_.EnviarTeclaOText(cell, barra_.Text());
    barra_.BuidarText();
    host_.NetejarCasellesPrediccio();
    escrit = true;
  }
  if (!escrit && Tools::ConteToken(TaulaTokens::Return, sf)) {  // 3.4
    host_.PremerRetorn();
    escrit = true;
  }
  if (!escrit && marcat(NomsMenu::UtilitzarPredictorDeParaules)) {  // 3.5
    host_.RutaPredictor(column, row);
    escrit = true;
  }
  if (!escrit) missatge_.AfegirText(cell);  // 3.6
  // 3.7 runs whichever earlier route wrote.
  missatge_.Afegir(cell, column, row);      // 3.7
}

// --- Shared commands ---------------------------------------------------------------------

bool Activacio::HeClicatButon(int number) {
  // number is the button-bar position: Casa 1, Parlar 7, Imprimir 8.
  return guarda_.HeClicatButon(number, marcat(NomsMenu::NomesUnClic));
}

void Activacio::SpeedButtonCasaCommand() {
  if (HeClicatButon(1)) return;
  // Home reloads the initial board, takes its text as the undo text and starts the scan over.
  host_.CarregarDades(host_.plafo().NomFitxerInicial);
  Undo();
  host_.ReiniciarPosicioEscaneig();
}

void Activacio::SpeedButtonAnteriorClick() {
  const QString anterior = host_.NomFitxerAnterior();
  if (!anterior.isEmpty()) host_.CarregarDades(anterior);
}

void Activacio::MenuParlarClick() {
  if (HeClicatButon(7)) return;
  const bool parlar = !marcat(NomsMenu::Parlar);
  host_.Marcar(NomsMenu::Parlar, parlar);
  host_.MostrarGlifParlar(parlar);
  host_.ReiniciarPosicioEscaneig();
}

void Activacio::SpeedButtonImprimirCommand() {
  if (HeClicatButon(8)) return;
  host_.ImprimirMissatge();
}

void Activacio::Undo() {
  stringUndo_ = host_.TextFitxerActual();
}

// The undo is a swap: the file gets stringUndo_ and stringUndo_ gets the text it replaced, so a
// second undo restores it. The board is reloaded after a 500 ms wait.
void Activacio::MenuUndoClick() {
  const QString path = host_.plafo().NomFitxerActual;
  if (stringUndo_.isEmpty() || path.isEmpty()) return;
  const QString actual = host_.TextFitxerActual();
  // A failed write leaves both texts where they were, so nothing is lost.
  if (!EscriureTextFitxer(path, stringUndo_)) return;
  host_.setTextFitxerActual(stringUndo_);
  stringUndo_ = actual;
  host_.EsperarMs(kEsperaUndoMs);
  host_.CarregarDades(path);
}

void Activacio::EscriureOpcioPla(const QString &key, bool value) {
  const QString path = host_.plafo().NomFitxerActual;
  // Only an existing, readable board gets the key: writing into a file that could not be read
  // would replace the whole board with this one key.
  if (!QFileInfo::exists(path)) return;
  FitxerIniPla fitxer;
  if (!fitxer.ObrirFitxerPla(path)) return;
  // The key is written only when the file read without error; the file is closed either way.
  if (!fitxer.errorDeLectura()) fitxer.EscriureBoolea(QStringLiteral("Menu Options 2"), key, value);
  fitxer.TancarFitxerPla();
}

void Activacio::MenuMissatgeEscritClick() {
  const bool modeText = marcat(NomsMenu::MissatgeEscrit);
  missatge_.AplicarModeText(modeText);
  TPlafo &plafo = host_.plafo();
  plafo.WriteOnlyLettersOrWords = modeText;
  // Without a board file the option changes only in memory. After a write, Undo takes the new
  // text, so an undo does not drop the option.
  if (plafo.NomFitxerActual.isEmpty()) return;
  EscriureOpcioPla(QStringLiteral("Write only letters or words"), modeText);
  Undo();
}

void Activacio::MenuEscriureTextALlegirClick() {
  const bool textALlegir = marcat(NomsMenu::EscriureTextALlegir);
  TPlafo &plafo = host_.plafo();
  plafo.MenuEscriureTextALlegir = textALlegir;
  if (plafo.NomFitxerActual.isEmpty()) return;
  EscriureOpcioPla(QStringLiteral("MenuEscriureTextALlegir"), textALlegir);
  Undo();
}

void Activacio::MenuTornarAOrluneVostrimalClick() {
  // The sibling program by its usual name, or by the name a build for this system has.
  const QDir folder(host_.DirectoriPrograma());
  QString programa = folder.filePath(QStringLiteral("OrluneVostrimal.exe"));
  // Falls back to the name without ".exe".
  if (!QFileInfo::exists(programa)) programa = folder.filePath(QStringLiteral("OrluneVostrimal"));
  if (!QFileInfo::exists(programa)) {
    MessageBoxes::current().Informacio(
        QStringLiteral("OrluneVostrimal doesn't exists in Vostrimal folder: ") +
        host_.DirectoriPrograma());
    return;
  }
  // The configuration is saved before the sibling starts; the window closes only if the start
  // succeeded.
  host_.DesarConfiguracio();
  // Closing without a program to take over would leave the user with none.
  if (host_.IniciarPrograma(programa, {host_.plafo().NomFitxerActual}))
    host_.TancarFinestraPrincipal();
}

void Activacio::BotoClicat(Boto boto) {
  // While automatic scanning is on, every button except Anterior chooses what is highlighted;
  // Anterior still goes back a board.
  if (boto != Boto::Anterior && marcat(NomsMenu::EscaneigAutomatic)) {
    host_.ClickEnEscaneigAutomatic();
    return;
  }
  switch (boto) {
    case Boto::Casa:
      SpeedButtonCasaCommand();
      break;
    case Boto::Anterior:
      SpeedButtonAnteriorClick();
      break;
    case Boto::LlegirUltimaParaula:
      missatge_.SpeedButtonLlegirUltimaParaulaCommand();
      break;
    case Boto::Llegir:
      missatge_.SpeedButtonLlegirCommand();
      break;
    case Boto::EsborraUltim:
      missatge_.SpeedButtonEsborraUltimCommand();
      break;
    case Boto::EsborrarUltimaParaula:
      missatge_.SpeedButtonEsborrarUltimaParaulaCommand();
      break;
    case Boto::Esborrar:
      missatge_.SpeedButtonEsborrarClick();
      break;
    case Boto::NoParlar:
      MenuParlarClick();
      break;
    case Boto::Imprimir:
      SpeedButtonImprimirCommand();
      break;
    case Boto::EditEscriure:
      missatge_.EditEscriureClick();
      break;
    // The message-bar panel has no action here.
    case Boto::PanelMissatges:
      break;
  }
}
