// The caption table as a translator leaves it: complete, readable, without clashing shortcuts,
// and keeping the texts that are given.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <map>
#include <set>

#include "i18n/Llengua.h"
#include "i18n/StringsMissatges.h"
#include "i18n/TaulaCaptions.h"
#include "menus/MenuItemTable.h"

namespace {

// Every lookup goes to the table the program ships, not to one built for a test.
const TaulaCaptions &taula() {
  return TaulaCaptions::delPrograma();
}

// Main window rows are named "TFormPrincipal." followed by the control's name.
QString principal(const char *name) {
  return QStringLiteral("TFormPrincipal.") + QLatin1String(name);
}

// The letter after a single "&" (lower case), or a null character.
QChar accelerador(const QString &text) {
  // The loop stops one short of the end, so a trailing "&" has no letter after it and yields a
  // null character. An empty text yields one as well.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    // "&&" is a literal ampersand and is skipped as a pair. For example, "A&&B &c" yields 'c' and
    // "Aju&da" yields 'd'.
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

TEST(TaulaCaptions, TheProgramsTableReadsWithoutErrors) {
  // The program's table must have no reading errors and at least one row.
  EXPECT_TRUE(taula().errors().isEmpty()) << taula().errors().join(u'\n').toStdString();
  EXPECT_FALSE(taula().files().empty());
}

TEST(TaulaCaptions, ReadingReportsEachFaultyRowByLine) {
  // The header fixes the column order: the target, then ca, es, eu, gl, pt, en and fr.
  const QByteArray capcalera = "target\tca\tes\teu\tgl\tpt\ten\tfr\n";
  struct Cas {
    const char *linia;
    const char *error;
  } casos[] = {
      {"TFormPrincipal.MenuFitxer\tF\tA\t\tA\tF\tF\tF", "has no eu text"},
      {"TFormPrincipal.MenuFitxer\tF\tA\tF", "4 columns instead of 8"},
      {"TFormPrincipal Menu\ta\tb\tc\td\te\tf\tg", "is not a target"},
      {"TFormPlafoNou.Label1:size\ta\tb\tc\td\te\tf\tg", "is not a target"},
      {"StringsMissatges:x\ta\tb\tc\td\te\tf\tg", "is not a target"},
      {"TFormPlafoNou\ta\tb\tc\td\te\tf\tg", "is not a target"},
  };
  for (const Cas &c : casos) {
    SCOPED_TRACE(c.linia);
    const TaulaCaptions t = TaulaCaptions::llegir(capcalera + "# comment\n\n" + c.linia + "\n");
    ASSERT_EQ(t.errors().size(), 1);
    EXPECT_TRUE(t.errors()[0].startsWith(QStringLiteral("line 4: ")));
    EXPECT_TRUE(t.errors()[0].contains(QLatin1String(c.error))) << t.errors()[0].toStdString();
    // A faulty row is reported and dropped, so it adds no row to the table.
    EXPECT_TRUE(t.files().empty());
  }

  const TaulaCaptions duplicada =
      TaulaCaptions::llegir(capcalera + "A.B\ta\tb\tc\td\te\tf\tg\r\nA.B\ta\tb\tc\td\te\tf\tg\r\n");
  ASSERT_EQ(duplicada.errors().size(), 1);
  EXPECT_TRUE(duplicada.errors()[0].contains(QLatin1String("already on line 2")));
  // The first copy is kept, so the table holds exactly one row.
  EXPECT_EQ(duplicada.files().size(), 1u);

  const TaulaCaptions senseCapcalera =
      TaulaCaptions::llegir("target\tca\tes\teu\tgl\tpt\tfr\ten\nA.B\ta\tb\tc\td\te\tf\tg\n");
  EXPECT_TRUE(senseCapcalera.errors().value(0).contains(QLatin1String("header")));
}

TEST(TaulaCaptions, CellsKeepTheirBlanksAndNotSetIsNoText) {
  const TaulaCaptions t = TaulaCaptions::llegir(
      "target\tca\tes\teu\tgl\tpt\ten\tfr\n"
      "StringsMissatges:2\t preguntes, \t(not set)\tc\td\te\tf\tg\n");
  ASSERT_TRUE(t.errors().isEmpty());
  const FilaCaption &fila = t.files().at(0);
  EXPECT_EQ(fila.objectiu.tipus, ObjectiuCaption::Tipus::Missatge);
  EXPECT_EQ(fila.objectiu.index, 2);
  // Leading and trailing spaces of a cell are kept exactly as written.
  EXPECT_EQ(fila.textos[0], QStringLiteral(" preguntes, "));
  EXPECT_FALSE(fila.textos[1].has_value());
}

// Targets take the forms "Window.Control" for a text, ":title", ":hint", ":n" for a list item, and
// "StringsMissatges:n" for a message. An index of -1 means the target has none.
TEST(TaulaCaptions, TargetNotation) {
  using T = ObjectiuCaption::Tipus;
  struct Cas {
    const char *nom;
    const char *finestra;
    const char *control;
    T tipus;
    int index;
  } casos[] = {
      {"TFormPrincipal.SpeedButtonCasa", "TFormPrincipal", "SpeedButtonCasa", T::Text, -1},
      {"TFormPlafoNou:title", "TFormPlafoNou", "", T::Titol, -1},
      {"TFormEdicioPlafo.SpeedButtonGravar:hint", "TFormEdicioPlafo", "SpeedButtonGravar", T::Hint,
       -1},
      {"TFormPlafoNou.ComboBoxColor:15", "TFormPlafoNou", "ComboBoxColor", T::Element, 15},
      {"StringsMissatges:39", "", "", T::Missatge, 39},
  };
  for (const Cas &c : casos) {
    SCOPED_TRACE(c.nom);
    const auto o = ObjectiuCaption::llegir(QString::fromUtf8(c.nom));
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->finestra, QLatin1String(c.finestra));
    EXPECT_EQ(o->control, QLatin1String(c.control));
    EXPECT_EQ(o->tipus, c.tipus);
    EXPECT_EQ(o->index, c.index);
  }
}

TEST(TaulaCaptions, EveryMenuItemOfTheRegistryHasARow) {
  // Every item of the main menu other than a separator needs a row, so a new item cannot go
  // untranslated.
  for (const MenuItemTable::Item &item : MenuItemTable::items()) {
    if (item.kind == MenuItemTable::Kind::Separator) continue;
    EXPECT_NE(taula().fila(principal(item.name)), nullptr) << item.name;
  }
}

TEST(TaulaCaptions, EveryMainWindowRowNamesAMenuItemOrAButtonOfTheBar) {
  const std::set<QString> botons = {QStringLiteral("SpeedButtonCasa"),
                                    QStringLiteral("SpeedButtonAnterior"),
                                    QStringLiteral("SpeedButtonLlegirUltimaParaula"),
                                    QStringLiteral("SpeedButtonLlegir"),
                                    QStringLiteral("SpeedButtonEsborraUltim"),
                                    QStringLiteral("SpeedButtonEsborrarUltimaParaula"),
                                    QStringLiteral("SpeedButtonEsborrar"),
                                    QStringLiteral("SpeedButtonNoParlar"),
                                    QStringLiteral("SpeedButtonImprimir"),
                                    QStringLiteral("SpeedButtonGazePointer"),
                                    QStringLiteral("SpeedButtonFonsNegre")};
  // Hidden labels that carry a message's text in the interface language.
  const std::set<QString> etiquetes = {QStringLiteral("LabelErrorImpressio")};
  for (const FilaCaption &fila : taula().files()) {
    if (fila.objectiu.finestra != QLatin1String("TFormPrincipal")) continue;
    // find takes a C string, and the UTF-8 bytes are held in a local so that constData stays valid
    // during the call.
    const QByteArray control = fila.objectiu.control.toUtf8();
    EXPECT_TRUE(MenuItemTable::find(control.constData()) || botons.count(fila.objectiu.control) ||
                etiquetes.count(fila.objectiu.control))
        << fila.nom.toStdString();
  }
}

// Windows still to come keep their rows for when they are built; a misspelt window name would
// leave its rows unused.
TEST(TaulaCaptions, EveryRowBelongsToAKnownWindow) {
  // Message rows are skipped because they name no window. Every other row must name one of these
  // ten windows.
  const std::set<QString> finestres = {QStringLiteral("TFormPrincipal"),
                                       QStringLiteral("TFormPreguntarObrirONou"),
                                       QStringLiteral("TFormPlafoNou"),
                                       QStringLiteral("TFormEdicioPlafo"),
                                       QStringLiteral("TFormGeneradorDeDiccionaris"),
                                       QStringLiteral("TFormParametres"),
                                       QStringLiteral("TFormConvertirAWeb"),
                                       QStringLiteral("TFormCancelarConversioPaginaWeb"),
                                       QStringLiteral("TFormParametresAndroiVostrimal"),
                                       QStringLiteral("TFormJocDeSaberQuinEs")};
  for (const FilaCaption &fila : taula().files()) {
    if (fila.objectiu.tipus == ObjectiuCaption::Tipus::Missatge) continue;
    EXPECT_TRUE(finestres.count(fila.objectiu.finestra)) << fila.nom.toStdString();
  }
}

TEST(TaulaCaptions, MessageSlotsAndColourNamesAreComplete) {
  // Slots run from 0 to 40. Slots 25 and 40 must have no row, and every other slot needs a text in
  // all seven languages.
  for (int slot = 0; slot <= 40; ++slot) {
    const FilaCaption *fila = taula().fila(QStringLiteral("StringsMissatges:%1").arg(slot));
    if (slot == 25 || slot == 40) {
      EXPECT_EQ(fila, nullptr) << slot;
      continue;
    }
    ASSERT_NE(fila, nullptr) << slot;
    for (const auto &text : fila->textos) EXPECT_TRUE(text.has_value()) << slot;
  }
  // The colour list has 16 items, indices 0 to 15, and each needs a text in every language.
  for (int index = 0; index < 16; ++index) {
    const FilaCaption *fila =
        taula().fila(QStringLiteral("TFormPlafoNou.ComboBoxColor:%1").arg(index));
    ASSERT_NE(fila, nullptr) << index;
    for (const auto &text : fila->textos) EXPECT_TRUE(text.has_value()) << index;
  }
}

// Within one menu (or one dialog), no two entries may share their shortcut letter in any
// language, or Alt + letter would reach only one of them.
TEST(TaulaCaptions, NoShortcutClashesWithinAMenuInAnyLanguage) {
  // group -> the rows in it; the main menu's groups are its menus (the bar is "").
  std::map<QString, std::vector<QString>> grups;
  // When a language leaves a main-menu row unset, the item keeps its designed caption, so that
  // caption is the one whose shortcut counts.
  std::map<QString, QString> dissenyat;  // the caption a row leaves as it is
  // The main menu's items are grouped by their parent menu. The top-level menus share the group
  // "TFormPrincipal/", because the bar's parent is "".
  for (const MenuItemTable::Item &item : MenuItemTable::items()) {
    if (item.kind == MenuItemTable::Kind::Separator) continue;
    grups[QStringLiteral("TFormPrincipal/") + QLatin1String(item.parent)].push_back(
        principal(item.name));
    dissenyat[principal(item.name)] = QString::fromUtf8(item.caption);
  }
  // The dictionary editor's two menus and its menu bar.
  const QString generar = QStringLiteral("TFormGeneradorDeDiccionaris.MenuGenerarFitxerDiccionari");
  const QString editar = QStringLiteral("TFormGeneradorDeDiccionaris.MenuEditarfitxerDiccionari");
  // The two dictionary menus sit side by side on their bar, so their titles form one group.
  grups[QStringLiteral("Diccionaris/")] = {generar, editar};
  for (const FilaCaption &fila : taula().files()) {
    const ObjectiuCaption &o = fila.objectiu;
    // Main window rows and the two dictionary menu titles are already grouped above.
    if (o.finestra == QLatin1String("TFormPrincipal") || fila.nom == generar || fila.nom == editar)
      continue;
    // Only caption rows are checked. Titles, hints, list items and messages are not checked.
    if (o.tipus != ObjectiuCaption::Tipus::Text) continue;
    if (o.finestra == QLatin1String("TFormGeneradorDeDiccionaris")) {
      // Three items of the dictionary editor belong to its first menu, and every other caption
      // belongs to its second menu.
      const bool delPrimer = o.control == QLatin1String("MenuObrir") ||
                             o.control == QLatin1String("MenuGenerarUnFitxerDiccionari") ||
                             o.control == QLatin1String("MenuSortir");
      grups[delPrimer ? generar : editar].push_back(fila.nom);
    } else {
      // In every other window, all captions form a single group.
      grups[o.finestra].push_back(fila.nom);
    }
  }
  // Captions of a dialog that no language changes.
  const std::map<QString, QString> fixos = {
      {QStringLiteral("TFormEdicioPlafo"), QStringLiteral("ag")},        // &Arasaac, &Google
      {QStringLiteral("TFormPreguntarObrirONou"), QStringLiteral("c")},  // &Cancel.lar
  };

  for (const Llengues::Dades &llengua : Llengues::totes()) {
    for (const auto &[grup, noms] : grups) {
      // The seen letters start afresh for each group in each language, seeded with the letters of
      // the dialog's fixed captions.
      QHash<QChar, QString> vistos;
      if (fixos.count(grup))
        for (QChar c : fixos.at(grup)) vistos.insert(c, QStringLiteral("(fixed)"));
      for (const QString &nom : noms) {
        const FilaCaption *fila = taula().fila(nom);
        ASSERT_NE(fila, nullptr) << nom.toStdString();
        // Llengues::columna turns the language into its index among the seven text columns.
        const auto &text = fila->textos[static_cast<size_t>(Llengues::columna(llengua.llengua))];
        // Outside the main menu, dissenyat has no entry for the row, so operator[] gives an empty
        // caption and the row is skipped.
        const QString caption = text ? *text : dissenyat[nom];
        const QChar lletra = accelerador(caption);
        if (lletra.isNull()) continue;
        EXPECT_FALSE(vistos.contains(lletra))
            << llengua.codi << ": '" << QString(lletra).toStdString() << "' of "
            << nom.toStdString() << " is also " << vistos.value(lletra).toStdString();
        // Each row's letter is recorded under its name, so a later clash in the group can report
        // which row took the letter first.
        vistos.insert(lletra, nom);
      }
    }
  }
}

TEST(TaulaCaptions, TheLanguagesAreTheMenusLanguageItems) {
  // Both lists must have the same length and order, because they are compared index by index.
  const auto items = MenuItemTable::languages();
  const auto llengues = Llengues::totes();
  ASSERT_EQ(items.size(), llengues.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_STREQ(items[i].item, llengues[i].item);
    EXPECT_STREQ(items[i].stored, llengues[i].valorDesat);
    EXPECT_EQ(Llengues::perItem(QString::fromUtf8(items[i].item)), llengues[i].llengua);
    EXPECT_EQ(Llengues::perValorDesat(QString::fromUtf8(items[i].stored)), llengues[i].llengua);
  }
  // A stored value that belongs to no language gives an empty optional rather than a default
  // language.
  EXPECT_FALSE(Llengues::perValorDesat(u"NO").has_value());
}

// Texts that are given, not translated here: a change to the data must not lose them.
TEST(TaulaCaptions, GivenTextsAreKeptExactly) {
  // A null entry means that the row must leave that language unset.
  const char *ns = nullptr;  // (not set)
  struct Cas {
    const char *fila;
    // The seven entries follow the table's column order, which is also the order of
    // Llengues::totes used to label failures.
    std::array<const char *, 7> textos;  // ca es eu gl pt en fr
  } casos[] = {
      {"TFormPrincipal.SpeedButtonCasa",
       {"Inici", "Inicio", "Hasi", "Inicio", "Início", "Home", "Début"}},
      {"TFormPrincipal.MenuFitxer",
       {"&Fitxer", "&Archivo", "&Fitxategia", "&Arquivo", "&Ficheiro", "&File", "&Fichier"}},
      {"TFormPrincipal.MenuLlengua",
       {"&Llengua", "&Lenguaje", "&Hizkuntza", "&Linguaxe", "&Idioma", "&Language", "&Langue"}},
      {"TFormPrincipal.MenuParlant",
       {"Aju&da", "Ayu&da", "&Zeri buruz", "Acerca &de", "&Sobre", "&Help", "Ai&de"}},
      {"TFormPrincipal.MenuEliminarUnaFila",
       {"Eliminar última fila", "Eliminar última fila", "Eliminar última fila",
        "Eliminar última fila", "Eliminar última linha", "Remove last row",
        "Supprimer la dernière ligne"}},
      {"TFormPlafoNou:title",
       {"Plafó nou", "Plafón nuevo", "Plafoi berria", "Plafón novo", "Tabela nova", "New Plafon",
        "Nouveau clavier"}},
      {"TFormEdicioPlafo.BitBtnOK", {"D'acord", "Aceptar", "Ados", "Aceptar", "OK", "OK", "Ok"}},
      {"StringsMissatges:0",
       {"Cal escriure el nom d'un fitxer", "Debe escribirse el nombre de un archivo",
        "Debe escribirse el nombre de un archivo", "Debe escribirse el nombre de un archivo",
        "Deve escrever o nome do ficheiro", "You need write the name of a file",
        "Vous devez indiquer le nom de ce clavier"}},
      {"StringsMissatges:27",
       {"Aquest fitxer ja existeix", "Este archivo ya existe", "Este archivo ya existe",
        "Este archivo ya existe", "O ficheiro já existe", "This file already exists",
        "Ce fichier existe déjà"}},
      {"StringsMissatges:18",
       {"Hi ha un PICTURE=\"\" mal formatat", "Hay un PICTURE=\"\" mal formatado",
        "Hay un PICTURE=\"\" mal formatado", "Hay un PICTURE=\"\" mal formatado",
        "Há um PICTURE=\"\" mal formatado", "There is a PICTURE=\"\" improperly formatted",
        "Il y a une PICTURE=\"\" au mauvais format"}},
      {"TFormConvertirAWeb:title",
       {"Convertir directori a pàgina WEB - ", "Convertir directorio a página WEB - ",
        "Convertir directorio a página WEB - ", "Convertir directorio a página WEB - ",
        "Converter pasta em página WEB - ", "Convert directory to web page - ",
        "Convertir un répertoire en page - "}},
      {"TFormPrincipal.MenuDesarArxiuTextLoEscrit",
       {ns, ns, ns, ns, "Guardar o texto da barra de escrita num ficheiro", ns,
        "Guardar en un archivo lo escrito en la barra de escribir mensajes"}},
      {"TFormPlafoNou.ComboBoxColor:12",
       {"Granate", "Granate", "Granate", "Granate", "Vermelho escuro", "Granate", "Rouge Foncé"}},
      {"TFormPrincipal.MenuUndo", {ns, ns, ns, ns, ns, ns, ns}},
      {"TFormPrincipal.MenuCatala", {ns, ns, ns, ns, ns, ns, ns}},
  };
  // Each row must exist, and each of its seven columns must match exactly, blanks and punctuation
  // included.
  for (const Cas &c : casos) {
    SCOPED_TRACE(c.fila);
    const FilaCaption *fila = taula().fila(QString::fromUtf8(c.fila));
    ASSERT_NE(fila, nullptr);
    for (size_t i = 0; i < c.textos.size(); ++i) {
      // A given text must match the cell exactly. A null entry requires that the cell holds no
      // text.
      if (c.textos[i])
        EXPECT_EQ(fila->textos[i], QString::fromUtf8(c.textos[i])) << Llengues::totes()[i].codi;
      else
        EXPECT_FALSE(fila->textos[i].has_value()) << Llengues::totes()[i].codi;
    }
  }
}

TEST(StringsMissatges, FollowTheLanguageAppliedAndStartInCatalan) {
  // A new message set answers in Catalan before any language is applied.
  StringsMissatges missatges(taula());
  EXPECT_EQ(missatges.text(22), QStringLiteral("No trobo aquest fitxer"));
  missatges.aplicar(Llengua::English);
  EXPECT_EQ(missatges.text(22), QStringLiteral("I can not find this file"));
  // Slot 1 keeps its trailing space, because messages are read with their blanks.
  EXPECT_EQ(missatges.text(1), QStringLiteral("Of "));
  missatges.aplicar(Llengua::Euskera);
  // The table's Basque text for slot 22 is the same as its Spanish text, so Euskera gives that
  // sentence.
  EXPECT_EQ(missatges.text(22), QStringLiteral("No encuentro este archivo"));
  // The slots that have no row, and the indices outside 0 to 40, give an empty text rather than a
  // failure.
  for (int slot : {25, 40, -1, 41}) EXPECT_TRUE(missatges.text(slot).isEmpty()) << slot;
}

}  // namespace
