/*
 * Carries out the message-bar commands: reading the message aloud, erasing its last letter, last
 * word or all of it, adding a chosen cell, and asking a sentence-expansion program for a reading.
 * Each command asks the host for menu ticks to choose between the symbol slots, the text box and a
 * receiving window of another program. For that window it presses keys, copies the selection with
 * Ctrl+Insert and reads the clipboard. Reading commands stop the scan timer while they speak and
 * then restart it. The expansion path writes a request and polls for the reply through
 * `timerVesk_`; a new reading or "Esborrar" stops that wait.
 */
#include "activation/ComandesMissatge.h"

#include <QTimer>

#include "activation/GuardaClics.h"
#include "activation/IntercanviExpansio.h"
#include "activation/NomsMenu.h"
#include "activation/RegistreEscrits.h"
#include "activation/TBarraMissatges.h"
#include "activation/TaulaTokens.h"
#include "activation/TextsLectura.h"
#include "base/Tools.h"
#include "board/FileNames.h"
#include "board/TCasella.h"

namespace {

// The pause after each sound slot played while waiting, before the next slot is read.
constexpr int kPausaEntreFitxesMs = 100;
// The wait after pressing keys in the receiving window, before the next step.
constexpr int kEsperaTeclesMs = 100;
// The longer wait between Ctrl+Insert and reading the clipboard.
constexpr int kEsperaPortaretallsMs = 1000;
// The line "<CALCULAR>" evaluates: the one holding this character, or the last line.
constexpr int kIndexLiniaCalcul = 65535;

}  // namespace

// The alternative folder for the written-text log is fetched once here and used by every later
// erase that logs.
ComandesMissatge::ComandesMissatge(ActivationHost &host, TBarraMissatges &barra,
                                   GuardaClics &guarda, QTimer &timerVesk)
    : host_(host),
      barra_(barra),
      guarda_(guarda),
      timerVesk_(timerVesk),
      parla_(host),
      carpetaAlternativa_(RegistreEscrits::carpetaDadesUsuari()) {
  // Only the interval is set; the timer starts when a reading is handed to the expansion program.
  timerVesk_.setInterval(IntercanviExpansio::kIntervalMs);
}

bool ComandesMissatge::enviantAFinestraExterna() const {
  return host_.Marcat(NomsMenu::EnviarTeclesAFinestraExterna);
}

// Both modes treat the message as plain text rather than as symbol slots.
bool ComandesMissatge::modeTextOExtern() const {
  return host_.Marcat(NomsMenu::MissatgeEscrit) || enviantAFinestraExterna();
}

bool ComandesMissatge::escaneigAutomatic() const {
  return host_.Marcat(NomsMenu::EscaneigAutomatic);
}

// The scan timer runs again unless directed scanning drives the steps itself.
void ComandesMissatge::reprendreEscaneig() {
  // Directed scanning drives its own steps, so only plain automatic scanning gets its timer back.
  if (escaneigAutomatic() && !host_.Marcat(NomsMenu::EscaneigDirigit)) host_.IniciarTimerEscaneig();
}

QString ComandesMissatge::fitxerDeSo(const QString &name) const {
  return FileNames::resolve(name, host_.DirectoriActual());
}

// The caller must already have brought the receiving window to the top. The two keys select a
// span: Ctrl+Home then Ctrl+Shift+End selects everything, and End then Shift+Home selects the
// current line. Callers press End afterwards to drop the selection.
QString ComandesMissatge::copiarDeFinestraExterna(TeclaExterna first, TeclaExterna second) {
  host_.PremerTecles(first);
  host_.PremerTecles(second);
  host_.EsperarMs(kEsperaTeclesMs);
  host_.PremerTecles(TeclaExterna::CtrlInsert);
  host_.EsperarMs(kEsperaPortaretallsMs);
  return host_.LlegirPortaretalls();
}

// --- Reading -----------------------------------------------------------------------------

void ComandesMissatge::SpeedButtonLlegirCommand() {
  // A true answer from the click guard ends the command; the "NomesUnClic" tick is passed along.
  if (guarda_.HeClicatButon(3, host_.Marcat(NomsMenu::NomesUnClic))) return;
  MenuLlegirMissatgeClick();
}

void ComandesMissatge::MenuLlegirMissatgeClick() {
  // 1. A new reading stops waiting for an earlier expansion.
  timerVesk_.stop();

  // 2. The sentence-expansion program reads instead.
  if (host_.Marcat(NomsMenu::Vesk)) {
    // Each non-empty slot adds its key and a '/', so the slots "a", "" and "b" give the key of
    // "a", '/', the key of "b", '/'.
    QString peticio;
    for (int n = 1; n <= barra_.NumFitxes(); ++n) {
      const QString &read = barra_.Fitxa(n).Read;
      if (!read.isEmpty()) peticio += TextsLectura::ClauExpansio(read) + u'/';
    }
    IntercanviExpansio(host_.DirectoriPrograma()).EscriurePeticio(peticio);
    // `TimerVeskTimer` stops it once a reply is read.
    timerVesk_.start();
    return;
  }

  // 3.
  if (!host_.HiHaSo()) return;

  // 4.
  host_.DesactivarBloqNum();
  // Step 3 returns before this, so a missing sound leaves the scan timer untouched.
  if (escaneigAutomatic()) host_.AturarTimerEscaneig();

  if (modeTextOExtern()) {
    // 5. The receiving window's text, unless the user is reading our own bar while scanning.
    const bool llegintLaBarra = host_.Marcat(NomsMenu::EscriureElMissatge) &&
                                barra_.Habilitat(TBarraMissatges::Boto::Llegir) &&
                                !barra_.Text().isEmpty() && host_.EscaneigALaFilaDelMissatge();
    if (enviantAFinestraExterna() && !llegintLaBarra) {
      host_.PortarFinestraExternaAlDavant();
      // The whole text of the receiving window is spoken; End then collapses the selection.
      parla_.Parlar(copiarDeFinestraExterna(TeclaExterna::CtrlHome, TeclaExterna::CtrlShiftEnd));
      host_.PremerTecles(TeclaExterna::End);
    } else {
      parla_.Parlar(barra_.Text());
    }
  } else if (!host_.Marcat(NomsMenu::LlegirNomesMissatgesSintetics)) {
    // 6.
    llegirFitxes();
  } else {
    // 7.
    llegirFitxesSintetiques();
  }

  // 8.
  reprendreEscaneig();
  // Left out when the "AlClicarNoIniciaPosicioMouse" tick asks to keep the scan where it is.
  if (!host_.Marcat(NomsMenu::AlClicarNoIniciaPosicioMouse)) host_.ReiniciarPosicioEscaneig();
}

bool ComandesMissatge::reproduirFitxaISilenci(const QString &text) {
  // True means the slot was a sound and was handled, so the caller does not speak its text.
  if (TextsLectura::EsWav(text)) {
    host_.ReproduirWav(fitxerDeSo(text), true);
    host_.EsperarMs(kPausaEntreFitxesMs);
    return true;
  }
  if (TextsLectura::EsMp3(text)) {
    // A missing ".mp3" is skipped without the pause.
    if (host_.ReproduirMp3(fitxerDeSo(text), true)) host_.EsperarMs(kPausaEntreFitxesMs);
    return true;
  }
  return false;
}

// One utterance or sound per slot. A choice made during a pause may change the bar, so the
// count is read again at every slot.
void ComandesMissatge::llegirFitxes() {
  // Empty slots are skipped; each other slot is either played or spoken and waited for before the
  // next.
  for (int n = 1; n <= barra_.NumFitxes(); ++n) {
    const QString &read = barra_.Fitxa(n).Read;
    if (read.isEmpty()) continue;
    const QString text = TextsLectura::TreureClaus(read);
    if (!reproduirFitxaISilenci(text)) parla_.ParlarSync(text);
  }
}

// "Llegir. Només missatges sintètics o .WAV": a message that starts with a sound plays only
// its sounds; any other is spoken as one utterance.
void ComandesMissatge::llegirFitxesSintetiques() {
  // Only the first slot decides. With a ".wav" first and a plain word second, the word is neither
  // played nor spoken.
  if (barra_.NumFitxes() >= 1 &&
      TextsLectura::EsWav(TextsLectura::TreureClaus(barra_.Fitxa(1).Read))) {
    for (int n = 1; n <= barra_.NumFitxes(); ++n) {
      const QString &read = barra_.Fitxa(n).Read;
      if (!read.isEmpty()) reproduirFitxaISilenci(TextsLectura::TreureClaus(read));
    }
    return;
  }
  // With the slots "hola" and "tu" the utterance is "hola. tu. "; with concatenation ticked it is
  // "holatu".
  const QString separador =
      host_.Marcat(NomsMenu::ConcatenarElMissatge) ? QString() : QStringLiteral(". ");
  QString frase;
  for (int n = 1; n <= barra_.NumFitxes(); ++n) {
    const QString &read = barra_.Fitxa(n).Read;
    if (!read.isEmpty()) frase += TextsLectura::TreureClaus(read) + separador;
  }
  if (!frase.isEmpty()) parla_.ParlarSync(frase);
}

void ComandesMissatge::SpeedButtonLlegirUltimaParaulaCommand() {
  if (guarda_.HeClicatButon(3, host_.Marcat(NomsMenu::NomesUnClic))) return;
  if (!host_.HiHaSo()) return;

  if (modeTextOExtern()) {
    // 1.
    if (escaneigAutomatic()) host_.AturarTimerEscaneig();
    // The receiving window's last word is read only when our own text box is empty.
    if (enviantAFinestraExterna() && barra_.Text().isEmpty()) {
      host_.PortarFinestraExternaAlDavant();
      parla_.Parlar(copiarDeFinestraExterna(TeclaExterna::End, TeclaExterna::ShiftCtrlLeft));
      host_.PremerTecles(TeclaExterna::End);
    } else {
      // Our own text box: the last word is read straight from it.
      parla_.Parlar(barra_.UltimaParaula());
      // The caret goes to the end of the text.
      barra_.setPosicioCursor(int(barra_.Text().size()));
    }
    reprendreEscaneig();
    host_.ReiniciarPosicioEscaneig();
    return;
  }

  // 2. The last symbol, as choosing its cell would say it (without waiting for a sound).
  const int n = barra_.NumFitxes();
  // Nothing happens with no slots, an empty last slot or "Parlar" unticked; otherwise any playing
  // sound is stopped first.
  if (n < 1) return;
  const QString read = barra_.Fitxa(n).Read;
  if (read.isEmpty() || !host_.Marcat(NomsMenu::Parlar)) return;
  host_.AturarSo();
  const QString text = TextsLectura::TextAParlar(read);
  // A sound found here plays without waiting.
  if (TextsLectura::EsWav(read))
    host_.ReproduirWav(fitxerDeSo(text), false);
  else if (TextsLectura::EsMp3(TextsLectura::TreureClaus(read)))
    host_.ReproduirMp3(fitxerDeSo(text), false);
  else
    parla_.Parlar(text);
}

void ComandesMissatge::EditEscriureClick() {
  if (host_.Marcat(NomsMenu::LlegirAlClicarLaBarraDEscriureMissatgesAmbText))
    MenuLlegirMissatgeClick();
}

void ComandesMissatge::LlegirLinia() {
  // Outside text modes there are no lines, so the whole message is read.
  if (!modeTextOExtern()) {
    MenuLlegirMissatgeClick();
    return;
  }
  if (escaneigAutomatic()) host_.AturarTimerEscaneig();
  if (enviantAFinestraExterna()) {
    host_.PortarFinestraExternaAlDavant();
    // End then Shift+Home selects the line holding the caret.
    parla_.Parlar(copiarDeFinestraExterna(TeclaExterna::End, TeclaExterna::ShiftHome));
    host_.PremerTecles(TeclaExterna::End);
  } else {
    // Our own text box: the caret's line, the caret left where it was.
    parla_.Parlar(barra_.LiniaDelCursor());
  }
  reprendreEscaneig();
  host_.ReiniciarPosicioEscaneig();
}

void ComandesMissatge::CalcularLinia() {
  QString resultat;
  if (enviantAFinestraExterna()) {
    host_.PortarFinestraExternaAlDavant();
    // The result goes to the clipboard and is pasted with Shift+Insert while the expression's line
    // is still selected, then End moves past it.
    const QString expressio = copiarDeFinestraExterna(TeclaExterna::End, TeclaExterna::ShiftHome);
    resultat = host_.Calcular(expressio);
    host_.CopiarAlPortaretalls(resultat);
    host_.EsperarMs(kEsperaTeclesMs);
    host_.PremerTecles(TeclaExterna::ShiftInsert);
    host_.EsperarMs(kEsperaTeclesMs);
    host_.PremerTecles(TeclaExterna::End);
  } else if (host_.Marcat(NomsMenu::MissatgeEscrit)) {
    // The line found is computed and its text replaced by the result.
    const int line = barra_.LiniaDeIndex(kIndexLiniaCalcul);
    resultat = host_.Calcular(barra_.Linia(line));
    barra_.SubstituirLinia(line, resultat);
  } else {
    // With neither mode ticked nothing is computed or spoken.
    return;
  }
  if (host_.Marcat(NomsMenu::Parlar)) parla_.Parlar(resultat);
}

// --- Erasing -----------------------------------------------------------------------------

void ComandesMissatge::SpeedButtonEsborraUltimCommand() {
  // Guard as in the reading commands.
  if (guarda_.HeClicatButon(4, host_.Marcat(NomsMenu::NomesUnClic))) return;
  // 1.
  host_.DesactivarBloqNum();
  if (modeTextOExtern()) {
    // 2.
    if (!barra_.Text().isEmpty()) {
      // Text in our own box takes precedence; the receiving window gets Backspace only when the
      // box is empty.
      barra_.EsborrarUltimaLletra();
    } else if (enviantAFinestraExterna()) {
      host_.PortarFinestraExternaAlDavant();
      host_.PremerTecles(TeclaExterna::Backspace);
    }
    // The caret goes to the end after either path.
    barra_.setPosicioCursor(int(barra_.Text().size()));
  } else {
    // 3.
    barra_.EsborrarUltimaFitxa();
  }
  // 4.
  if (!host_.Marcat(NomsMenu::AlClicarNoIniciaPosicioMouse)) host_.ReiniciarPosicioEscaneig();
  // Erasing clears the predictor's word and marks it as not found; a full erase passes true
  // instead.
  host_.ReiniciarParaulaPredictor(false);
}

void ComandesMissatge::SpeedButtonEsborrarUltimaParaulaCommand() {
  if (guarda_.HeClicatButon(5, host_.Marcat(NomsMenu::NomesUnClic))) return;
  host_.DesactivarBloqNum();
  if (modeTextOExtern()) {
    if (!barra_.Text().isEmpty()) {
      barra_.EsborrarUltimaParaula();
    } else if (enviantAFinestraExterna()) {
      host_.PortarFinestraExternaAlDavant();
      host_.EsperarMs(kEsperaTeclesMs);
      host_.PremerTecles(TeclaExterna::ShiftCtrlLeft);
      host_.EsperarMs(kEsperaTeclesMs);
      host_.PremerTecles(TeclaExterna::Delete);
      // A zero wait still lets pending interface events run.
      host_.EsperarMs(0);
    }
    barra_.setPosicioCursor(int(barra_.Text().size()));
  } else {
    barra_.EsborrarUltimaFitxa();
  }
  if (!host_.Marcat(NomsMenu::AlClicarNoIniciaPosicioMouse)) host_.ReiniciarPosicioEscaneig();
  host_.ReiniciarParaulaPredictor(false);
}

void ComandesMissatge::SpeedButtonEsborrarClick() {
  timerVesk_.stop();
  MenuEsborrarMissatgeClick();
}

void ComandesMissatge::MenuEsborrarMissatgeClick() {
  if (guarda_.HeClicatButon(6, host_.Marcat(NomsMenu::NomesUnClic))) return;
  // 1.
  host_.DesactivarBloqNum();
  // 2. The log keeps what was written; its errors never keep the message from being erased.
  const bool buit = barra_.Text().isEmpty();
  // `buit` is taken before the erase because step 4 needs to know whether the bar was already
  // empty.
  if (!buit && host_.Marcat(NomsMenu::DesarArxiuTextLoEscrit))
    RegistreEscrits(host_.DirectoriPrograma(), carpetaAlternativa_).Afegir(barra_.Text());
  // 3.
  barra_.EsborrarBarraMissatges();
  // 4. An empty bar erases the receiving window's whole text instead.
  if (buit && enviantAFinestraExterna()) {
    // Ctrl+Home, Ctrl+Shift+End selects the receiving window's whole text, which Delete then
    // removes.
    host_.PortarFinestraExternaAlDavant();
    host_.PremerTecles(TeclaExterna::CtrlHome);
    host_.PremerTecles(TeclaExterna::CtrlShiftEnd);
    host_.EsperarMs(kEsperaTeclesMs);
    host_.PremerTecles(TeclaExterna::Delete);
  }
  // 5.
  if (!host_.Marcat(NomsMenu::AlClicarNoIniciaPosicioMouse)) host_.ReiniciarPosicioEscaneig();
  // A full erase marks the predictor's word as found, unlike the other two erase commands.
  host_.ReiniciarParaulaPredictor(true);
}

// --- Adding ------------------------------------------------------------------------------

void ComandesMissatge::AfegirText(const TCasella &cell) {
  // "EscriureTextALlegir" writes the spoken text instead of the caption; a Space token overrides
  // both with a single space.
  QString text = host_.Marcat(NomsMenu::EscriureTextALlegir) ? cell.Read : cell.Caption;
  if (Tools::ConteToken(TaulaTokens::Space, cell.SpecialFunction)) text = QStringLiteral(" ");
  barra_.AfegirText(text);
}

void ComandesMissatge::Afegir(const TCasella &cell, int column, int row) {
  // 1. Text mode never erases the hidden symbols.
  if (host_.Marcat(NomsMenu::BorrarAutomaticamentBarraMissatges) &&
      !host_.Marcat(NomsMenu::MissatgeEscrit) && barra_.Plena())
    MenuEsborrarMissatgeClick();
  // 2. / 3.
  if (!barra_.AfegirFitxa(cell, column, row)) return;
  // The commands are enabled only while "Últim" is still disabled, in practice on the first slot
  // added.
  if (!barra_.Habilitat(TBarraMissatges::Boto::EsborraUltim))
    barra_.HabilitarComandes(host_.HiHaSo());
}

void ComandesMissatge::AplicarModeText(bool modeText) {
  barra_.setModeText(modeText, host_.HiHaSo());
}

void ComandesMissatge::MenuDesactivarBotoClick(const QString &menu) {
  using B = TBarraMissatges::Boto;
  // The tick is read after the menu item has switched it; a name matching none of the four items
  // is ignored.
  const bool desactivat = host_.Marcat(menu);
  if (menu == NomsMenu::DesactivarEsborrarUltima)
    barra_.setDesactivat(B::EsborraUltim, desactivat);
  else if (menu == NomsMenu::DesactivarEsborrarUltimaParaula)
    barra_.setDesactivat(B::EsborrarUltimaParaula, desactivat);
  else if (menu == NomsMenu::DesactivarEsborrar)
    barra_.setDesactivat(B::Esborrar, desactivat);
  else if (menu == NomsMenu::DesactivarImprimir)
    barra_.setDesactivat(B::Imprimir, desactivat);
}

// --- Sentence expansion --------------------------------------------------------------------

void ComandesMissatge::TimerVeskTimer() {
  // Called at each interval; with no reply yet the timer keeps running, and a reply becomes the
  // window title and is spoken.
  const std::optional<QString> resposta =
      IntercanviExpansio(host_.DirectoriPrograma()).LlegirResposta();
  if (!resposta) return;
  timerVesk_.stop();
  host_.setTitol(*resposta);
  parla_.Parlar(*resposta);
}
