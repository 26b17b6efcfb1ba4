// The interface languages on the real main window, the open-or-new dialog and the windows the
// main window opens: what the user sees after choosing a language, at once and at the next
// start.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <set>

#include "TestSupport.h"
#include "activation/TBarraMissatges.h"
#include "app/Startup.h"
#include "app/TFormPreguntarObrirONou.h"
#include "base/FitxerConfiguracio.h"
#include "base/Identity.h"
#include "board/BoardFile.h"
#include "editing/TFormEdicioPlafo.h"
#include "editing/TFormParametres.h"
#include "editing/TFormParametresAndroiVostrimal.h"
#include "editing/TFormPlafoNou.h"
#include "export/TFormCancelarConversioPaginaWeb.h"
#include "export/TFormConvertirAWeb.h"
#include "export/TFormConvertirEdicio.h"
#include "game/TFormJocDeSaberQuinEs.h"
#include "i18n/AplicarCaptions.h"
#include "i18n/IdiomaInterficie.h"
#include "i18n/Llengua.h"
#include "i18n/TaulaCaptions.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuItemTable.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"
#include "prediction/TFormGeneradorDeDiccionaris.h"
#include "prediction/TFormPulsador.h"

namespace {

// Every lookup in these tests goes through the program's own caption table, so each expected text
// comes from the same data the windows are translated from.
const TaulaCaptions &taula() {
  return TaulaCaptions::delPrograma();
}

// Looks up the row named fila in the given language. A missing row, or a language the row leaves
// unset, gives an empty QString through value_or instead of an empty optional.
QString text(const char *fila, Llengua llengua) {
  return taula().text(QString::fromUtf8(fila), llengua).value_or(QString());
}

struct Finestra {
  // The ini file is written only when bytes are given. Otherwise Obrir opens a path with no file
  // in it. The window gets the folder with a trailing slash as its base path.
  explicit Finestra(const TestSupport::TempFolder &dir, const QByteArray &ini = {}) {
    if (!ini.isEmpty()) TestSupport::writeBytes(dir.path(QStringLiteral("vostrimal.ini")), ini);
    config.Obrir(dir.path(QStringLiteral("vostrimal.ini")));
    form = std::make_unique<TFormPrincipal>(config, dir.path() + u'/');
  }
  // The action is dereferenced without a check, so name must be an item the menu registry knows.
  QString accio(const char *name) const {
    return form->menus().action(QString::fromUtf8(name))->text();
  }
  // Switches the language by running the language's menu item, the same path as a user's click,
  // rather than by calling the translator directly.
  void triar(Llengua llengua) {
    form->menus().run(QString::fromUtf8(Llengues::dades(llengua).item));
  }
  RecordingMessageBoxes boxes;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

// Writes a board of 3 columns by 2 rows to casa.pla in the folder, with the caption "hola" in cell
// (1, 1), and returns its path. A failed write is recorded, but the path is still returned.
QString escriurePlafo(const TestSupport::TempFolder &dir) {
  TPlafo plafo;
  plafo.reiniciar();
  plafo.Columns = 3;
  plafo.Rows = 2;
  plafo.casella(1, 1).Caption = QStringLiteral("hola");
  FitxerIniPla file;
  const QString path = dir.path(QStringLiteral("casa.pla"));
  EXPECT_TRUE(BoardFile::EscriurePla(plafo, file, path));
  return path;
}

// One window is switched through every language in turn without being rebuilt, so each case also
// checks that nothing of the language before it is left behind.
TEST(IdiomaPrincipal, EachLanguageItemSwitchesTheWholeWindowAtOnce) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  struct Cas {
    Llengua llengua;
    const char *casa;
    const char *fitxer;
    const char *ajuda;
    const char *eliminarFila;
  } casos[] = {
      {Llengua::Catala, "Inici", "&Fitxer", "Aju&da", "Eliminar última fila"},
      {Llengua::Castella, "Inicio", "&Archivo", "Ayu&da", "Eliminar última fila"},
      {Llengua::Euskera, "Hasi", "&Fitxategia", "&Zeri buruz", "Eliminar última fila"},
      {Llengua::Galego, "Inicio", "&Arquivo", "Acerca &de", "Eliminar última fila"},
      {Llengua::Portugues, "Início", "&Ficheiro", "&Sobre", "Eliminar última linha"},
      {Llengua::English, "Home", "&File", "&Help", "Remove last row"},
      {Llengua::Frances, "Début", "&Fichier", "Ai&de", "Supprimer la dernière ligne"},
  };
  for (const Cas &c : casos) {
    // The language code labels any failure, so a failing expectation names the language it came
    // from.
    SCOPED_TRACE(Llengues::dades(c.llengua).codi);
    f.triar(c.llengua);
    EXPECT_EQ(f.form->SpeedButtonCasa->text(), QString::fromUtf8(c.casa));
    EXPECT_EQ(f.form->MenuFitxer->title(), QString::fromUtf8(c.fitxer));
    EXPECT_EQ(f.form->MenuAjuda->title(), QString::fromUtf8(c.ajuda));
    // The help menu stays the eighth entry of the bar.
    EXPECT_EQ(f.form->menuBar()->actions().value(7), f.form->MenuAjuda->menuAction());
    // Four languages share the same text here, so this row checks Portuguese, English and French
    // apart from the rest.
    EXPECT_EQ(f.accio("MenuEliminarUnaFila"), QString::fromUtf8(c.eliminarFila));
    // These rows are compared with the table itself rather than with literals, so they follow any
    // change in the data.
    EXPECT_EQ(f.accio("MenuEscaneigAutomatic"),
              text("TFormPrincipal.MenuEscaneigAutomatic", c.llengua));
    EXPECT_EQ(f.form->SpeedButtonLlegir->text(),
              text("TFormPrincipal.SpeedButtonLlegir", c.llengua));
    EXPECT_EQ(f.form->MenuLlengua->title(), text("TFormPrincipal.MenuLlengua", c.llengua));
    // Message slot 22 is read through the window, which shows that its message strings change
    // together with the controls.
    EXPECT_EQ(f.form->Missatge(22), text("StringsMissatges:22", c.llengua));
    // Every target of the main window exists.
    EXPECT_TRUE(f.form->idioma().noTrobats().isEmpty())
        << f.form->idioma().noTrobats().join(u' ').toStdString();
    // Only this language is ticked, and every language keeps its own name.
    for (const Llengues::Dades &d : Llengues::totes()) {
      // isChecked is true only for the item of the language just chosen, which is checked against
      // every language.
      EXPECT_EQ(f.form->menus().isChecked(QString::fromUtf8(d.item)), d.llengua == c.llengua)
          << d.item;
      // A language item's caption is its designed caption from the menu table in every interface
      // language, so each name stays readable to a user of that language.
      EXPECT_EQ(f.accio(d.item), QString::fromUtf8(MenuItemTable::find(d.item)->caption));
    }
    // Each caption of the button bar is whole on its 50-pixel button (the hidden black
    // background button aside).
    for (QToolButton *b : f.form->PanelCommands->findChildren<QToolButton *>()) {
      // SpeedButtonFonsNegre is the one button left out of the width check.
      if (b == f.form->SpeedButtonFonsNegre) continue;
      // The text may use the button's width less 6 pixels, so on a 50-pixel button a caption may
      // take at most 44 pixels.
      EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 6)
          << b->text().toStdString();
      // The font may shrink to fit but not below 8 pixels.
      EXPECT_GE(b->font().pixelSize(), 8) << b->text().toStdString();
    }
    // Captions that stay as designed.
    EXPECT_EQ(f.form->SpeedButtonAnterior->text(), QStringLiteral("Anterior"));
    // MenuUndo has no text in any language, so its designed caption survives every switch.
    EXPECT_EQ(f.accio("MenuUndo"), QStringLiteral("Undo"));
  }
}

// Loads a board, shows the text box, toggles two options and types a message. It then records
// every check item's state and switches through every language, expecting none of these to change.
TEST(IdiomaPrincipal, SwitchingKeepsTheMessageTheBoardAndEveryOption) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  const QString plafo = escriurePlafo(dir);
  ASSERT_TRUE(f.form->CarregarDades(plafo));
  MenuRegistry &m = f.form->menus();
  // Each run toggles the item, so these three calls turn the text box and both options on from
  // their start state.
  m.run(QStringLiteral("MenuEscriureElMissatge"));  // the text box is shown
  m.run(QStringLiteral("MenuCentrarcaptions"));
  m.run(QStringLiteral("MenuDesarArxiuTextLoEscrit"));
  f.form->EditEscriure->setPlainText(QStringLiteral("bon dia a tothom"));

  std::map<QString, bool> ticks;
  // Language items are left out because perItem gives them a language, and their ticks change on
  // purpose with each switch.
  for (const MenuItemTable::Item &item : MenuItemTable::items())
    if (item.kind == MenuItemTable::Kind::Check && !Llengues::perItem(QString::fromUtf8(item.name)))
      ticks[QString::fromUtf8(item.name)] = m.isChecked(QString::fromUtf8(item.name));

  for (const Llengues::Dades &d : Llengues::totes()) {
    SCOPED_TRACE(d.codi);
    f.triar(d.llengua);
    EXPECT_EQ(f.form->EditEscriure->toPlainText(), QStringLiteral("bon dia a tothom"));
    // The message bar shows the same text as the edit box, so a switch must not reset either of
    // them.
    EXPECT_EQ(f.form->barraMissatges()->Text(), QStringLiteral("bon dia a tothom"));
    // The board is neither reloaded nor closed, so its file name and cell caption stay as they
    // were loaded.
    EXPECT_EQ(f.form->plafo().NomFitxerActual, plafo);
    EXPECT_EQ(f.form->plafo().casella(1, 1).Caption, QStringLiteral("hola"));
    for (const auto &[name, ticked] : ticks)
      EXPECT_EQ(m.isChecked(name), ticked) << name.toStdString();
  }
}

// Catalan after English leaves no English behind; the one item only French and Portuguese set
// keeps the last caption it received.
TEST(IdiomaPrincipal, BackToCatalanRestoresTheDesignedCaptions) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  // French is chosen first because it gives MenuDesarArxiuTextLoEscrit a caption. English and
  // Catalan give it none, so the French text must still be there after both of them.
  f.triar(Llengua::Frances);
  f.triar(Llengua::English);
  f.triar(Llengua::Catala);
  for (const MenuItemTable::Item &item : MenuItemTable::items()) {
    if (item.kind == MenuItemTable::Kind::Separator) continue;
    // For every other non-separator item, the expected text is the designed caption from the menu
    // table.
    const QString esperat =
        qstrcmp(item.name, "MenuDesarArxiuTextLoEscrit") == 0
            ? text("TFormPrincipal.MenuDesarArxiuTextLoEscrit", Llengua::Frances)
            : QString::fromUtf8(item.caption);
    EXPECT_EQ(f.accio(item.name), esperat) << item.name;
  }
  EXPECT_EQ(f.form->SpeedButtonCasa->text(), QStringLiteral("Inici"));
  // "Paraula" is the designed caption of this button, which Catalan restores after French and
  // English.
  EXPECT_EQ(f.form->SpeedButtonEsborrarUltimaParaula->text(), QStringLiteral("Paraula"));
}

// Start-up applies Spanish, then the configured language.
TEST(IdiomaPrincipal, StartUpAppliesSpanishThenTheConfiguredLanguage) {
  // Each case gives the ini contents, the expected File menu title and Home button caption, and
  // the language item that must be ticked.
  struct Cas {
    const char *ini;
    const char *fitxer;
    const char *casa;
    const char *marcat;
  } casos[] = {
      {"[vostrimal]\r\nParlar=SI\r\n", "&Archivo", "Inicio", "MenuCastellano"},
      {"[vostrimal]\r\nLlengua=English\r\n", "&File", "Home", "MenuEnglish"},
      {"[vostrimal]\r\nLlengua=Català\r\n", "&Fitxer", "Inici", "MenuCatala"},
      {"[vostrimal]\r\nLlengua=Euskera\r\n", "&Fitxategia", "Hasi", "MenuEuskera"},
      {"[vostrimal]\r\nLlengua=Castellà\r\n", "&Archivo", "Inicio", "MenuCastellano"},
      {"[vostrimal]\r\nLlengua=english\r\n", "&Archivo", "Inicio", "MenuCastellano"},
  };
  // The first case has no Llengua key and ends in Spanish. The lowercase "english" is not
  // recognised and also ends in Spanish, so stored values must match case exactly.
  for (const Cas &c : casos) {
    SCOPED_TRACE(c.ini);
    // A fresh folder for each case keeps one case's ini file from reaching the next one.
    TestSupport::TempFolder dir;
    Finestra f(dir, c.ini);
    f.form->LlegirConfiguracio(1, 1);
    EXPECT_EQ(f.form->MenuFitxer->title(), QString::fromUtf8(c.fitxer));
    EXPECT_EQ(f.form->SpeedButtonCasa->text(), QString::fromUtf8(c.casa));
    EXPECT_TRUE(f.form->menus().isChecked(QString::fromUtf8(c.marcat)));
  }
}

TEST(IdiomaPrincipal, TheChosenLanguageIsStoredForTheNextStart) {
  TestSupport::TempFolder dir;
  {
    Finestra f(dir);
    f.triar(Llengua::Galego);
    f.form->DesarConfiguracio();
  }
  Finestra f(dir);
  // The value stored for Galician is "Galego", read directly from the config file before any
  // language is applied.
  EXPECT_EQ(f.config.Llegir(QStringLiteral("vostrimal"), QStringLiteral("Llengua"), QString()),
            QStringLiteral("Galego"));
  // Reading the configuration applies the stored language, so the File menu shows the Galician
  // title.
  f.form->LlegirConfiguracio(1, 1);
  EXPECT_EQ(f.form->MenuFitxer->title(), QStringLiteral("&Arquivo"));
}

// After switching to English, loading a missing board must put up exactly one message, in English.
// The return value of CarregarDades is not checked.
TEST(IdiomaPrincipal, MessagesSpeakTheLanguage) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  f.triar(Llengua::English);
  f.form->CarregarDades(dir.path(QStringLiteral("no-such-board.pla")));
  EXPECT_EQ(f.boxes.shown, QStringList{QStringLiteral("I can not find this file")});
}

TEST(IdiomaPrincipal, TheOpenOrNewDialogsButtonsSwitchTheLanguage) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  TFormPreguntarObrirONou preguntar(QStringLiteral("VOSTRIMAL - Comunicador"));
  // Connects the dialog's language radios to the main window, so that a click in the dialog
  // switches the window's language.
  Startup::connectarIdioma(*f.form, preguntar);

  for (QRadioButton *radio : preguntar.RadioLlengues) {
    // Each radio carries the stored value of its language in the property "configName".
    const QString stored = radio->property("configName").toString();
    SCOPED_TRACE(stored.toStdString());
    // value() throws std::bad_optional_access if a radio carries a value that no language stores,
    // which ends the test with an error.
    const Llengua llengua = Llengues::perValorDesat(stored).value();
    radio->click();
    // One click must tick the main window's language item, translate the main window, and
    // translate the dialog's own two buttons.
    EXPECT_TRUE(f.form->menus().isChecked(QString::fromUtf8(Llengues::dades(llengua).item)));
    EXPECT_EQ(f.form->SpeedButtonCasa->text(), text("TFormPrincipal.SpeedButtonCasa", llengua));
    EXPECT_EQ(preguntar.ButtonObrir->text(), text("TFormPreguntarObrirONou.BitBtnObrir", llengua));
    EXPECT_EQ(preguntar.ButtonNou->text(), text("TFormPreguntarObrirONou.BitBtnEntrenar", llengua));
    EXPECT_TRUE(f.form->idioma().noTrobats().isEmpty())
        << f.form->idioma().noTrobats().join(u' ').toStdString();
  }
  // Choosing again the language already chosen keeps its tick.
  preguntar.RadioLlengues.back()->click();
  // After the loop, the last radio clicked is the French one, so clicking it again must leave
  // French ticked instead of toggling it off.
  EXPECT_TRUE(f.form->menus().isChecked(QStringLiteral("MenuFrances")));
}

// Registration on its own, with stand-ins shaped as the new-board window and the cell editor:
// the colour names reach both lists, and a window registered later speaks the language.
TEST(IdiomaInterficie, ColourNamesFillTheNewBoardListAndReachTheCellEditor) {
  // Registration matches windows and controls by objectName, so plain widgets with these names
  // receive the same rows as the real windows.
  QWidget plafoNou;
  plafoNou.setObjectName(QStringLiteral("TFormPlafoNou"));
  auto *colors = new QComboBox(&plafoNou);
  colors->setObjectName(QStringLiteral("ComboBoxColor"));
  // Nine colour names are put in, but after applying a language the list holds 16, the number of
  // colour rows in the table.
  colors->addItems({QStringLiteral("Negre"), QStringLiteral("Lila"), QStringLiteral("Groc"),
                    QStringLiteral("Verd"), QStringLiteral("Taronja"), QStringLiteral("Blau"),
                    QStringLiteral("Blanc"), QStringLiteral("Vermell"), QStringLiteral("Morat")});
  QWidget editor;
  editor.setObjectName(QStringLiteral("TFormEdicioPlafo"));
  auto *marc = new QComboBox(&editor);
  // The frame colour list starts empty. Applying a language fills it with the same 16 names the
  // new-board list receives.
  marc->setObjectName(QStringLiteral("ComboBoxColorMarcCasellaIndividual"));

  // This translator is separate from any main window and works over the program's table.
  IdiomaInterficie idioma(taula());
  idioma.registrar(&plafoNou);
  idioma.registrar(&editor);
  // A single call translates both windows registered before it.
  idioma.aplicar(Llengua::Portugues);
  ASSERT_EQ(colors->count(), 16);
  EXPECT_EQ(colors->itemText(0), QStringLiteral("Negro"));
  EXPECT_EQ(colors->itemText(15), QStringLiteral("Verde escuro"));
  EXPECT_EQ(plafoNou.windowTitle(), QStringLiteral("Tabela nova"));
  ASSERT_EQ(marc->count(), 16);
  EXPECT_EQ(marc->itemText(12), QStringLiteral("Vermelho escuro"));

  // A window registered after the choice speaks the language at once; the web dialog's title
  // ends with the program's title.
  QWidget web;
  web.setObjectName(QStringLiteral("TFormConvertirAWeb"));
  // This window is registered after aplicar, and it is translated during registrar. The callback
  // supplies the text appended to the title row.
  idioma.registrar(&web, [] { return QStringLiteral("VOSTRIMAL"); });
  EXPECT_EQ(web.windowTitle(), QStringLiteral("Converter pasta em página WEB - VOSTRIMAL"));
}

// Runs `inspeccionar` on the modal window `obrir` opens, then closes that window.
void ambFinestraModal(const std::function<void()> &obrir,
                      const std::function<void(QWidget *)> &inspeccionar) {
  // vista records whether the inspection ran, so a window that never opened shows up as a failure
  // rather than as a silent pass.
  bool vista = false;
  QTimer timer;
  // obrir blocks inside the dialog's own event loop, so a timer that is started first is what lets
  // the check run while the dialog is open.
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // Until a QDialog is the active modal widget, each tick does nothing and the timer keeps
    // polling every 10 ms.
    if (!modal) return;
    // The timer stops before inspecting, so the inspection runs once even if the dialog stays open
    // a little longer.
    timer.stop();
    vista = true;
    inspeccionar(modal);
    // Rejecting the dialog ends its event loop, so obrir returns and the function can go on. The
    // dialog is rejected even if an ASSERT inside inspeccionar returned early from the lambda.
    modal->reject();
  });
  timer.start();
  obrir();
  EXPECT_TRUE(vista) << "no modal window opened";
}

// If the window has no label by that name, the result is "(no name)" rather than an empty string,
// so a failed comparison names the missing label.
QString etiqueta(QWidget *finestra, const char *nom) {
  auto *label = finestra->findChild<QLabel *>(QLatin1String(nom));
  return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(nom));
}

// Every row of the windows the main window opens names a control that exists in the real
// window, with the right kind: a renamed control would otherwise lose its translations
// silently.
TEST(IdiomaFinestres, EveryTargetOfTheLaterWindowsExistsInTheRealWindow) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  // These four dialogs are built here with the main window as parent. The other four windows are
  // taken from the main window.
  TFormConvertirAWeb web(dir.path(), Identity::TitolPrograma(), f.form.get());
  TFormCancelarConversioPaginaWeb progres(QString(), f.form.get());
  TFormParametres parametres(dir.path(), f.form.get());
  TFormParametresAndroiVostrimal android(dir.path(), f.form.get());
  const std::vector<QWidget *> finestres = {&f.form->formEdicio(),
                                            &f.form->formPlafoNou(),
                                            f.form->FormGeneradorDeDiccionaris,
                                            &web,
                                            &progres,
                                            f.form->FormJocDeSaberQuinEs,
                                            &parametres,
                                            &android};

  // These are the windows that have at least one row other than a message row.
  std::set<QString> ambFiles;
  for (const FilaCaption &fila : taula().files())
    if (fila.objectiu.tipus != ObjectiuCaption::Tipus::Missatge)
      ambFiles.insert(fila.objectiu.finestra);
  // The main window and the open-or-new dialog are checked in other tests, so only the windows
  // opened from the main window remain.
  for (const char *nom : {"TFormPrincipal", "TFormPreguntarObrirONou"})
    ambFiles.erase(QLatin1String(nom));
  std::set<QString> noms;
  for (QWidget *w : finestres) noms.insert(w->objectName());
  // Set equality means that every window the table names is built here, and that no window built
  // here is missing from the table.
  EXPECT_EQ(noms, ambFiles);

  for (const Llengues::Dades &d : Llengues::totes()) {
    SCOPED_TRACE(d.codi);
    for (QWidget *w : finestres) {
      // aplicar returns the names of targets it could not find in the widget, so an empty list
      // means every row found its control.
      const QStringList noTrobats = AplicarCaptions::aplicar(w, taula(), d.llengua);
      EXPECT_TRUE(noTrobats.isEmpty()) << noTrobats.join(u' ').toStdString();
    }
    // The windows the main window keeps are registered with it.
    f.triar(d.llengua);
    EXPECT_TRUE(f.form->idioma().noTrobats().isEmpty())
        << f.form->idioma().noTrobats().join(u' ').toStdString();
  }
}

TEST(IdiomaFinestres, TheCellEditorAndTheNewBoardWindowSpeakEnglishAndFrench) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  ASSERT_TRUE(f.form->CarregarDades(escriurePlafo(dir)));
  struct Cas {
    Llengua llengua;
    const char *titolNou, *columnes, *cancelar, *ok, *textMostrat, *obrir, *granate, *negre;
    const char *titolEditor, *calNom, *senseGrafic;
  } casos[] = {
      {Llengua::English, "New Plafon", "Number of &columns:", "Cancel", "OK",
       "&Text shown:", "&Open...", "Granate", "Black", "Editing a plafo. Box: 2 , 1",
       "You need write the name of a file", "There is not a graphic in the clipboard"},
      {Llengua::Frances, "Nouveau clavier", "Nombre de &colonnes :", "Annuler", "Ok",
       "&Texte affiché :", "&Ouvrir...", "Rouge Foncé", "Noir", "Édition d'un clavier. Case: 2 , 1",
       "Vous devez indiquer le nom de ce clavier", "Il n'y a pas d'image dans le presse papier"},
  };
  TFormPlafoNou &nou = f.form->formPlafoNou();
  TFormEdicioPlafo &editor = f.form->formEdicio();
  // The editor's clipboard reader always returns a null image here, so the paste below finds no
  // picture whatever the system clipboard holds.
  editor.imatgePortaretalls = [] { return QImage(); };
  for (const Cas &c : casos) {
    SCOPED_TRACE(Llengues::dades(c.llengua).codi);
    f.triar(c.llengua);
    EXPECT_EQ(nou.windowTitle(), QString::fromUtf8(c.titolNou));
    EXPECT_EQ(etiqueta(&nou, "Label1"), QString::fromUtf8(c.columnes));
    EXPECT_EQ(nou.BitBtnCancelar->text(), QString::fromUtf8(c.cancelar));
    ASSERT_EQ(nou.ComboBoxColor->count(), 16);
    EXPECT_EQ(nou.ComboBoxColor->itemText(12), QString::fromUtf8(c.granate));
    // Captions that stay as designed.
    EXPECT_EQ(nou.CheckBoxBuscarPicto->text(), QStringLiteral("Buscar picto"));

    EXPECT_EQ(editor.BitBtnOK->text(), QString::fromUtf8(c.ok));
    EXPECT_EQ(editor.BitBtnCarregar->text(), QString::fromUtf8(c.obrir));
    EXPECT_EQ(etiqueta(&editor, "Label3"), QString::fromUtf8(c.textMostrat));
    EXPECT_EQ(editor.BitBtnArasaac->text(), QStringLiteral("&Arasaac..."));
    // The frame colours come from the new-board window's list.
    ASSERT_EQ(editor.ComboBoxColorMarcCasellaIndividual->count(), 16);
    EXPECT_EQ(editor.ComboBoxColorMarcCasellaIndividual->itemText(0), QString::fromUtf8(c.negre));
    EXPECT_EQ(editor.ComboBoxColorMarcCasellaIndividual->itemText(12),
              QString::fromUtf8(c.granate));

    // Their messages come from the message slots.
    ASSERT_TRUE(editor.edicio().Obrir(2, 1));
    EXPECT_EQ(editor.edicio().Titol(), QString::fromUtf8(c.titolEditor));
    // The list is cleared so that exactly the two messages from the next clicks are counted.
    f.boxes.shown.clear();
    nou.EditNomFitxer->clear();
    // With the file name empty, OK must refuse and show the "need a name" message.
    nou.BitBtnDAcord->click();
    // With no picture on the clipboard, pasting shows the second message.
    editor.BitBtnEnganxar->click();
    ASSERT_EQ(f.boxes.shown.size(), 2);
    EXPECT_EQ(f.boxes.shown[0], QString::fromUtf8(c.calNom));
    // Only the start of this message is checked, so further text may follow it.
    EXPECT_TRUE(f.boxes.shown[1].startsWith(QString::fromUtf8(c.senseGrafic)))
        << f.boxes.shown[1].toStdString();

    // A pasted picture without a name, then under the name of a file already there.
    EdicioCasella &e = editor.edicio();
    // With caption and file name empty, a pasted picture has no name, so accepting is refused and
    // shows message slot 26.
    e.camps.caption.clear();
    e.camps.nomFitxer.clear();
    QImage imatge(4, 4, QImage::Format_RGB32);
    imatge.fill(Qt::red);
    ASSERT_TRUE(e.Enganxar(imatge));
    f.boxes.shown.clear();
    EXPECT_EQ(e.Acceptar(), EdicioCasella::Resultat::Refusat);
    // A file with this name now exists in the folder, so accepting under that name asks about
    // overwriting it.
    TestSupport::writeBytes(dir.path(QStringLiteral("gat.png")), "a picture");
    e.camps.nomFitxer = QStringLiteral("gat.png");
    // Cancel is the answer given to the overwrite question, so the second attempt is also refused.
    f.boxes.answer = MessageBoxes::Answer::Cancel;
    EXPECT_EQ(e.Acceptar(), EdicioCasella::Resultat::Refusat);
    ASSERT_EQ(f.boxes.shown.size(), 2);
    EXPECT_EQ(f.boxes.shown[0], text("StringsMissatges:26", c.llengua));
    // The question is the file name, then slot 27, then slot 28, joined by blank lines.
    EXPECT_EQ(f.boxes.shown[1],
              QStringLiteral("gat.png\n\n") + text("StringsMissatges:27", c.llengua) +
                  QStringLiteral("\n\n") + text("StringsMissatges:28", c.llengua));
  }
}

// A cell editor opened after the language was chosen speaks it at once, colours included.
TEST(IdiomaFinestres, AnEditorOpenedLaterSpeaksTheLanguageChosenBefore) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  // The language is chosen before the editor is fetched from the main window. Its buttons and its
  // frame colours already carry Portuguese.
  f.triar(Llengua::Portugues);
  TFormEdicioPlafo &editor = f.form->formEdicio();
  EXPECT_EQ(editor.BitBtnCancelar->text(), QStringLiteral("Cancelar"));
  ASSERT_EQ(editor.ComboBoxColorMarcCasellaIndividual->count(), 16);
  EXPECT_EQ(editor.ComboBoxColorMarcCasellaIndividual->itemText(15),
            QStringLiteral("Verde escuro"));
}

TEST(IdiomaFinestres, TheDictionaryEditorAndTheWebExportFollowTheLanguage) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  f.triar(Llengua::English);
  TFormGeneradorDeDiccionaris &diccionaris = *f.form->FormGeneradorDeDiccionaris;
  // The dictionary editor's menu and action are found by object name. They must exist before their
  // texts can be checked.
  auto *editar = diccionaris.findChild<QMenu *>(QStringLiteral("MenuEditarfitxerDiccionari"));
  ASSERT_NE(editar, nullptr);
  EXPECT_EQ(editar->title(), QStringLiteral("Edit dictionary file"));
  auto *arrel = diccionaris.findChild<QAction *>(QStringLiteral("MenuCercarArrelDeParaula"));
  ASSERT_NE(arrel, nullptr);
  EXPECT_EQ(arrel->text(), QStringLiteral("Find a word root..."));
  // The root question asks in the language (message slot 37).
  ambFinestraModal([&] { arrel->trigger(); },
                   [](QWidget *w) {
                     // If the cast fails, the ASSERT leaves only this lambda, and ambFinestraModal
                     // still rejects the dialog.
                     auto *pregunta = qobject_cast<QInputDialog *>(w);
                     ASSERT_NE(pregunta, nullptr);
                     EXPECT_EQ(pregunta->labelText(),
                               QStringLiteral("Find the following root word"));
                   });

  // The web dialog, from its menu item: the title ends with the program's.
  ambFinestraModal(
      [&] { f.form->menus().run(QStringLiteral("MenuConvertirAWeb")); },
      [](QWidget *w) {
        // The title row ends in " - ", and the program's title from Identity completes it.
        EXPECT_EQ(w->windowTitle(),
                  QStringLiteral("Convert directory to web page - ") + Identity::TitolPrograma());
        EXPECT_EQ(etiqueta(w, "LabelResHor"), QStringLiteral("Horizontal resolution:"));
        auto *lletra = w->findChild<QCheckBox *>(QStringLiteral("CheckBoxLletraPetita"));
        ASSERT_NE(lletra, nullptr);
        EXPECT_EQ(lletra->text(), QStringLiteral("Small letters"));
      });
}

}  // namespace
