/*
 * Tests FinestraExterna, which tracks a foreign window in the foreground and sends it keys, text,
 * pasted pictures and a placement, against two recording doubles: EntornDeProva answers for the
 * main window's menus and state, and RecordingFinestresExternes keeps every window action as a
 * string, in order. Most tests first make a window active and call CercaHandleFinestra through
 * trobar, so the tracker adopts it, then drive one public method and compare the recorded list.
 * Waits are written into that same list, so a test either matches them exactly or drops them with
 * accionsSenseEsperes. Menu items are named by strings and are ticked or disabled through two
 * sets.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QTimer>

#include "board/TCasella.h"
#include "external/EntornFinestraExterna.h"
#include "external/FinestraExterna.h"
#include "platform/Keysyms.h"
#include "platform/RecordingFinestresExternes.h"

namespace {

// Menu item names, used as keys in marcats and deshabilitats: kEnviar switches sending on, kFixar
// pins the receiving window, kAjustar places both windows, kFinAbans sends End before text,
// kWordPad pastes with Ctrl+V and kForcing brings the board back after each sending.
const QString kEnviar = QStringLiteral("MenuEnviarTeclesAFinestraExterna");
const QString kWordPad = QStringLiteral("MenuEnviarCasellesFinestraTipusWordPad");
const QString kFixar = QStringLiteral("MenuFixarLaFinestraReceptora");
const QString kAjustar = QStringLiteral("MenuAjustarlagrandriadelafinestrareceptora");
const QString kFinAbans = QStringLiteral("MenuEnviarUnaTeclaFINAbansDEnviarLaTecla");
const QString kForcing = QStringLiteral("MenuForcingBeOnTop");

// Window handles: kPrincipal and kEditor count as this program's own through EsFinestraPropia,
// while kReceptora and kTercera are foreign windows titled in the fixture.
constexpr quint64 kPrincipal = 1;
constexpr quint64 kEditor = 2;  // another window of this program
constexpr quint64 kReceptora = 10;
constexpr quint64 kTercera = 11;

// The main window's side, recorded.
class EntornDeProva : public EntornFinestraExterna {
 public:
  QSet<QString> marcats;
  // An item is enabled unless it is in this set, so a fresh double has every item enabled.
  QSet<QString> deshabilitats;
  QString titol;
  // Counts EscriureCaption calls.
  int captionsEscrits = 0;
  // Main window rectangle, moved by MoureFinestraPrincipal and checked after the Ajustar menu.
  QRect principal{100, 100, 400, 300};
  bool enviant = false;
  // When true, CopiarImatgeCasella still records the cell but reports failure.
  bool copiaFalla = false;
  QStringList copiades;
  QStringList errors;
  int comandesHabilitades = 0;
  QStringList *registre = nullptr;  // waits go into the double's list, in order

  bool Marcat(const QString &m) const override { return marcats.contains(m); }
  void Marcar(const QString &m, bool on) override {
    if (on)
      marcats.insert(m);
    else
      marcats.remove(m);
  }
  bool Habilitat(const QString &m) const override { return !deshabilitats.contains(m); }
  void Habilitar(const QString &m, bool on) override {
    if (on)
      deshabilitats.remove(m);
    else
      deshabilitats.insert(m);
  }
  quint64 FinestraPrincipal() const override { return kPrincipal; }
  bool EsFinestraPropia(quint64 f) const override { return f == kPrincipal || f == kEditor; }
  void setTitol(const QString &t) override { titol = t; }
  void EscriureCaption() override { ++captionsEscrits; }
  QRect RectanglePrincipal() const override { return principal; }
  void MoureFinestraPrincipal(const QPoint &p) override { principal.moveTopLeft(p); }
  void setEnviant(bool on) override { enviant = on; }
  void EsperarMs(int ms) override {
    // With no list attached, waits are simply not recorded.
    if (registre) *registre << QStringLiteral("espera %1").arg(ms);
  }
  // Records the cell as "column,row", then reports success unless copiaFalla is set.
  bool CopiarImatgeCasella(int c, int r) override {
    copiades << QStringLiteral("%1,%2").arg(c).arg(r);
    return !copiaFalla;
  }
  void MostrarError(const QString &text) override { errors << text; }
  void HabilitarComandesBarra() override { ++comandesHabilitades; }
};

// A cell with only a caption and an optional special-function token set.
TCasella cell(const QString &caption, const QString &special = {}) {
  TCasella c;
  c.Caption = caption;
  c.SpecialFunction = special;
  return c;
}

class FinestraExternaTest : public ::testing::Test {
 protected:
  // Titles for all four handles; registre points at the recorded actions so waits land between
  // window actions; kEnviar starts ticked, so sending counts as switched on.
  FinestraExternaTest() {
    finestres.titols = {{kPrincipal, QStringLiteral("VOSTRIMAL")},
                        {kEditor, QStringLiteral("Edició de casella")},
                        {kReceptora, QStringLiteral("Document - Editor")},
                        {kTercera, QStringLiteral("Calculadora")}};
    entorn.registre = &finestres.accions;
    entorn.marcats.insert(kEnviar);
  }
  // The receiving window comes to the front and a tick finds it.
  void trobar(quint64 f = kReceptora) {
    finestres.activa = f;
    finestra.CercaHandleFinestra();
    // Clears what the search recorded, so each test's expected list starts with its own calls.
    finestres.accions.clear();
  }
  // The recorded actions without any "espera" entry, for tests that check only the order of window
  // actions.
  QStringList accionsSenseEsperes() const {
    QStringList out;
    for (const QString &a : finestres.accions)
      if (!a.startsWith(u"espera")) out << a;
    return out;
  }

  RecordingFinestresExternes finestres;
  EntornDeProva entorn;
  QTimer timer;
  // Declared after finestres, entorn and timer, so those members are built before finestra is
  // constructed with them.
  FinestraExterna finestra{entorn, finestres, timer};
};

// Expected action for a key combination: "tecles " and the keysyms in hexadecimal joined by '+'.
QString tecles(std::initializer_list<quint32> keys) {
  QStringList out;
  for (quint32 k : keys) out << QString::number(k, 16);
  return QStringLiteral("tecles ") + out.join(u'+');
}

}  // namespace

// Clicking with kEnviar ticked starts a 100 ms timer, sets sending and enables kFinAbans and
// kWordPad; clicking again with it unticked stops the timer, unticks kFixar, disables four items,
// writes the caption once, forgets the window and records "tornar codis".
TEST_F(FinestraExternaTest, SwitchingOnAndOff) {
  entorn.deshabilitats = {kFinAbans, kWordPad};
  finestra.MenuEnviarTeclesAFinestraExternaClick();
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), 100);
  EXPECT_TRUE(entorn.enviant);
  EXPECT_TRUE(entorn.Habilitat(kFinAbans));
  EXPECT_TRUE(entorn.Habilitat(kWordPad));

  trobar();
  EXPECT_EQ(finestra.HWindowExtern(), kReceptora);
  entorn.marcats.insert(kFixar);
  entorn.marcats.remove(kEnviar);
  finestra.MenuEnviarTeclesAFinestraExternaClick();
  EXPECT_FALSE(timer.isActive());
  EXPECT_FALSE(entorn.enviant);
  EXPECT_FALSE(entorn.Marcat(kFixar));
  for (const QString &m : {kFixar, kAjustar, kFinAbans, kWordPad})
    EXPECT_FALSE(entorn.Habilitat(m)) << m.toStdString();
  EXPECT_EQ(entorn.captionsEscrits, 1);
  EXPECT_EQ(finestra.HWindowExtern(), 0u);
  EXPECT_TRUE(finestres.accions.contains(QStringLiteral("tornar codis")));

  // A disabled item that ends up ticked is unticked again.
  entorn.marcats.insert(kEnviar);
  // kEnviar is ticked but disabled, so the click must leave it unticked and the timer stopped.
  entorn.deshabilitats.insert(kEnviar);
  finestra.MenuEnviarTeclesAFinestraExternaClick();
  EXPECT_FALSE(entorn.Marcat(kEnviar));
  EXPECT_FALSE(timer.isActive());
}

// Adopting a foreign window writes "VOSTRIMAL - " plus its title as the caption and enables kFixar
// and kAjustar.
TEST_F(FinestraExternaTest, TrackingFollowsTheForegroundWindow) {
  trobar();
  EXPECT_EQ(finestra.HWindowExtern(), kReceptora);
  EXPECT_EQ(entorn.titol, QStringLiteral("VOSTRIMAL - Document - Editor"));
  EXPECT_TRUE(entorn.Habilitat(kFixar));
  EXPECT_TRUE(entorn.Habilitat(kAjustar));

  // This program's own windows, the excluded titles and untitled windows are never taken.
  finestres.titols[20] = QStringLiteral("Rata Virtual");
  finestres.titols[21] = QStringLiteral("x Morvek - VOSTRIMAL x");
  finestres.titols[22] = QString();
  // Handle 0 stands for no active window; in every case the tracked window stays kReceptora.
  for (quint64 f : {kPrincipal, kEditor, quint64(20), quint64(21), quint64(22), quint64(0)}) {
    finestres.activa = f;
    finestra.CercaHandleFinestra();
    EXPECT_EQ(finestra.HWindowExtern(), kReceptora) << f;
  }
  // An untitled foreign window brings the receiving window back in front.
  EXPECT_TRUE(finestres.accions.contains(QStringLiteral("davant 10")));
  EXPECT_EQ(entorn.titol, QStringLiteral("VOSTRIMAL - Document - Editor"));

  // A title that starts with "VOSTRIMAL" is the caption as it is.
  finestres.titols[kTercera] = QStringLiteral("VOSTRIMAL ajuda");
  // No prefix is added here: the caption is exactly the foreign title.
  trobar(kTercera);
  EXPECT_EQ(entorn.titol, QStringLiteral("VOSTRIMAL ajuda"));
}

// With kFixar ticked another window in front does not replace the tracked one, and the tracked one
// is made active again.
TEST_F(FinestraExternaTest, AFixedReceivingWindowStaysAndComesBack) {
  trobar();
  entorn.marcats.insert(kFixar);
  finestres.activa = kTercera;
  finestra.CercaHandleFinestra();
  EXPECT_EQ(finestra.HWindowExtern(), kReceptora);
  EXPECT_EQ(finestres.activa, kReceptora);  // raised again

  finestra.EnviarTeclaOText(cell(QStringLiteral("hola")), QStringLiteral("hola"));
  EXPECT_TRUE(finestres.accions.contains(QStringLiteral("text hola")));

  // Once it has been closed, the next foreground window takes its place.
  finestres.titols.remove(kReceptora);
  finestres.activa = kTercera;
  finestra.CercaHandleFinestra();
  // Two ticks are run before checking; the test asserts only the state after both.
  finestra.CercaHandleFinestra();
  EXPECT_EQ(finestra.HWindowExtern(), kTercera);
  EXPECT_FALSE(entorn.Marcat(kFixar));
}

// Without a tracked window EnviarTecla returns false and records no window action.
TEST_F(FinestraExternaTest, KeyOnlySending) {
  // No receiving window: nothing sent.
  EXPECT_FALSE(finestra.EnviarTecla(cell(QStringLiteral("x"), QStringLiteral("<RETURN>"))));
  EXPECT_TRUE(accionsSenseEsperes().isEmpty());

  trobar();
  EXPECT_TRUE(finestra.EnviarTecla(cell(QStringLiteral("x"), QStringLiteral("<SHIFT TAB>"))));
  // The exact sequence: raise, wait 0, wait 100, then Shift and Tab pressed as one combination.
  EXPECT_EQ(finestres.accions,
            (QStringList{QStringLiteral("davant 10"), QStringLiteral("espera 0"),
                         QStringLiteral("espera 100"), tecles({Keysym::ShiftL, Keysym::Tab})}));

  // A cell without a key token sends nothing (its caption goes to the message bar).
  finestres.accions.clear();
  EXPECT_FALSE(finestra.EnviarTecla(cell(QStringLiteral("hola"))));
  EXPECT_EQ(accionsSenseEsperes(), QStringList{QStringLiteral("davant 10")});
  // For EnviarTecla, <FI> is a key token.
  EXPECT_TRUE(finestra.EnviarTecla(cell(QStringLiteral("x"), QStringLiteral("<FI>"))));
}

TEST_F(FinestraExternaTest, AltF4GoesToTheReceivingWindowInFront) {
  trobar();
  const TCasella altF4 = cell(QStringLiteral("tancar"), QStringLiteral("<ALT F4>"));
  EXPECT_TRUE(finestra.EnviarTecla(altF4));
  EXPECT_TRUE(finestres.accions.contains(tecles({Keysym::AltL, Keysym::F(4)})));
}

// NoEsDeixa records the raise but leaves activa unchanged, unlike the base double, which the
// fixed-window test shows making the raised window active; with the main window still active,
// EnviarTecla returns false and neither call records keys or text.
TEST_F(FinestraExternaTest, AltF4NeverReachesTheBoard) {
  // A receiving window that cannot be raised: the board stays in front.
  class NoEsDeixa : public RecordingFinestresExternes {
   public:
    void PortarAlDavant(quint64 f) override { accions << QStringLiteral("davant %1").arg(f); }
  };
  NoEsDeixa altres;
  altres.titols = finestres.titols;
  FinestraExterna f(entorn, altres, timer);
  altres.activa = kReceptora;
  f.CercaHandleFinestra();
  altres.activa = kPrincipal;
  const TCasella altF4 = cell(QStringLiteral("tancar"), QStringLiteral("<ALT F4>"));
  EXPECT_FALSE(f.EnviarTecla(altF4));
  f.EnviarTeclaOText(altF4, QStringLiteral("tancar"));
  for (const QString &a : altres.accions) {
    EXPECT_FALSE(a.startsWith(u"tecles")) << a.toStdString();
    EXPECT_FALSE(a.startsWith(u"text")) << a.toStdString();
  }
}

// The caption text is typed literally, and the command bar is re-enabled once per sending.
TEST_F(FinestraExternaTest, KeyOrTextSending) {
  trobar();
  // A caption is typed as written; a key token written in the caption is text.
  finestra.EnviarTeclaOText(cell(QStringLiteral("<RETURN> Àngel €")),
                            QStringLiteral("<RETURN> Àngel €"));
  EXPECT_EQ(accionsSenseEsperes(),
            (QStringList{QStringLiteral("davant 10"), QStringLiteral("text <RETURN> Àngel €")}));
  EXPECT_EQ(entorn.comandesHabilitades, 1);

  // End first when asked; the caller's text in place of the caption.
  finestres.accions.clear();
  entorn.marcats.insert(kFinAbans);
  // With kFinAbans ticked, End is pressed before the text, and the second argument replaces the
  // caption.
  finestra.EnviarTeclaOText(
      cell(QStringLiteral("enviar"), QStringLiteral("<MISSATGE A FINESTRA EXTERNA>")),
      QStringLiteral("bon dia"));
  EXPECT_EQ(accionsSenseEsperes(), (QStringList{QStringLiteral("davant 10"), tecles({Keysym::End}),
                                                QStringLiteral("text bon dia")}));

  // A key token instead of the text; "<FI>" is not one here.
  finestres.accions.clear();
  finestra.EnviarTeclaOText(cell(QStringLiteral("intro"), QStringLiteral("<RETURN>")),
                            QStringLiteral("intro"));
  // <RETURN> sends the key instead of text, whereas <FI> is typed as the text "fi".
  EXPECT_EQ(accionsSenseEsperes(),
            (QStringList{QStringLiteral("davant 10"), tecles({Keysym::Return})}));
  finestres.accions.clear();
  finestra.EnviarTeclaOText(cell(QStringLiteral("fi"), QStringLiteral("<FI>")),
                            QStringLiteral("fi"));
  EXPECT_TRUE(finestres.accions.contains(QStringLiteral("text fi")));
}

// With the window closed and none active, every sending call does nothing: no actions, no copied
// picture, no error box, and the tracked handle drops to 0.
TEST_F(FinestraExternaTest, AReceivingWindowClosedBetweenTwoCellsGetsNothing) {
  trobar();
  finestres.titols.remove(kReceptora);
  finestres.activa = 0;
  finestra.EnviarTeclaOText(cell(QStringLiteral("hola")), QStringLiteral("hola"));
  EXPECT_FALSE(finestra.EnviarTecla(cell(QStringLiteral("x"), QStringLiteral("<RETURN>"))));
  finestra.EnganxarImatge(1, 1);
  finestra.PortarFinestraExternaAlDavant();
  finestra.PremerTecles(TeclaExterna::Delete);
  finestra.PremerTeclaVirtual(0x41, true);
  EXPECT_TRUE(accionsSenseEsperes().isEmpty());
  EXPECT_TRUE(entorn.copiades.isEmpty());
  EXPECT_TRUE(entorn.errors.isEmpty());
  EXPECT_EQ(finestra.HWindowExtern(), 0u);
}

// With kForcing ticked, the last window action of both calls raises handle 1, the main window,
// even when EnviarTecla finds no key token to send.
TEST_F(FinestraExternaTest, ForcingBeOnTopBringsTheBoardBackAfterEverySending) {
  entorn.marcats.insert(kForcing);
  trobar();
  finestra.EnviarTeclaOText(cell(QStringLiteral("a")), QStringLiteral("a"));
  EXPECT_EQ(accionsSenseEsperes().last(), QStringLiteral("davant 1"));
  finestres.accions.clear();
  finestra.EnviarTecla(cell(QStringLiteral("a")));
  EXPECT_EQ(accionsSenseEsperes().last(), QStringLiteral("davant 1"));
}

// Default paste: the cell picture is copied, the window raised, Shift+Insert pressed after the
// waits, then End after another 100 ms wait.
TEST_F(FinestraExternaTest, PicturePasting) {
  trobar();
  finestra.EnganxarImatge(2, 3);
  EXPECT_EQ(entorn.copiades, QStringList{QStringLiteral("2,3")});
  EXPECT_EQ(finestres.accions,
            (QStringList{QStringLiteral("davant 10"), QStringLiteral("espera 0"),
                         QStringLiteral("espera 100"), tecles({Keysym::ShiftL, Keysym::Insert}),
                         QStringLiteral("espera 100"), tecles({Keysym::End})}));

  // The WordPad-type option pastes with Ctrl+V.
  finestres.accions.clear();
  entorn.marcats.insert(kWordPad);
  finestra.EnganxarImatge(2, 3);
  EXPECT_EQ(accionsSenseEsperes(),
            (QStringList{QStringLiteral("davant 10"), tecles({Keysym::ControlL, 'v'}),
                         tecles({Keysym::End})}));

  // A clipboard that fails: one error box, nothing pasted.
  finestres.accions.clear();
  // When copying fails, one error box is shown and no window action is recorded.
  entorn.copiaFalla = true;
  finestra.EnganxarImatge(2, 3);
  EXPECT_EQ(entorn.errors.size(), 1);
  EXPECT_TRUE(finestres.accions.isEmpty());
}

TEST_F(FinestraExternaTest, KeyCombinationsAndClosing) {
  trobar();
  // Each virtual code is pressed down or released as asked through its keysym; 0xFF has no keysym
  // and records nothing.
  finestra.PremerTeclaVirtual(0x11, true);
  finestra.PremerTeclaVirtual(0x43, true);
  finestra.PremerTeclaVirtual(0x43, false);
  finestra.PremerTeclaVirtual(0x11, false);
  finestra.PremerTeclaVirtual(0xFF, true);  // no such key: skipped
  EXPECT_EQ(finestres.accions,
            (QStringList{QStringLiteral("tecla ffe3 avall"), QStringLiteral("tecla 63 avall"),
                         QStringLiteral("tecla 63 amunt"), QStringLiteral("tecla ffe3 amunt")}));

  finestres.accions.clear();
  // The window is raised first, then closed.
  finestra.TancarFinestraExterna();
  EXPECT_EQ(finestres.accions,
            (QStringList{QStringLiteral("davant 10"), QStringLiteral("tancar 10")}));
}

// Worked numbers: with a 1280x1000 maximised area, the receiving window keeps its 501x700 size at
// x (1280-501)/2 = 389, y 0, and the 401x300 main window goes to x (1280-401)/2 = 439, y 1000-300
// = 700; the receiving window is placed twice, then raised.
TEST_F(FinestraExternaTest, AjustarPlacesBothWindows) {
  trobar();
  finestres.midaMaximitzada = QSize(1280, 1000);
  finestres.rectangles[kReceptora] = QRect(50, 60, 501, 700);
  entorn.principal = QRect(0, 0, 401, 300);
  finestra.MenuAjustarFinestraReceptoraClick();
  // Bottom centre; integer division.
  EXPECT_EQ(entorn.principal, QRect(439, 700, 401, 300));
  EXPECT_EQ(finestres.accions,
            (QStringList{QStringLiteral("colocar 10 389,0 501x700"),
                         QStringLiteral("colocar 10 389,0 501x700"), QStringLiteral("davant 10")}));

  // Only while sending is on.
  entorn.marcats.remove(kEnviar);
  entorn.principal = QRect(0, 0, 401, 300);
  finestra.MenuAjustarFinestraReceptoraClick();
  EXPECT_EQ(entorn.principal.topLeft(), QPoint(0, 0));
}
