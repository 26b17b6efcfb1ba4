#include <gtest/gtest.h>

#include <set>

#include "activation/TaulaTokens.h"

using TaulaTokens::Accio;
using TaulaTokens::Resultat;

namespace {

struct Cas {
  const char16_t *specialFunction;
  std::optional<Accio> accio;
};

// The first row of the chain found in a field, with the forms a board may hold.
const Cas kCasos[] = {
    {u"<CASA>", Accio::Casa},
    {u"<casa>", Accio::Casa},
    {u"xx<Casa>yy", Accio::Casa},
    // Precedence: the chain's order decides, not the order in the field.
    {u"<ESBORRAR ÚLTIM><LLEGIR MISSATGE>", Accio::LlegirMissatge},
    {u"<LLEGIR MISSATGE><CASA>", Accio::Casa},
    {u"<EXECUTAR prog.exe><CASA>", Accio::Casa},
    // Accented and unaccented forms; only a..z fold, so a lower-case accented letter does not.
    {u"<ESBORRAR ÚLTIM>", Accio::EsborrarUltim},
    {u"<ESBORRAR ULTIM>", Accio::EsborrarUltim},
    {u"<esborrar ultim>", Accio::EsborrarUltim},
    {u"<esborrar últim>", std::nullopt},
    {u"<LLEGIR ÚLTIMA PARAULA>", Accio::LlegirUltimaParaula},
    {u"<LLEGIR ULTIMA PARAULA>", Accio::LlegirUltimaParaula},
    // The erase-last-word token exists only without the accent.
    {u"<ESBORRAR ULTIMA PARAULA>", Accio::EsborrarUltimaParaula},
    {u"<ESBORRAR ÚLTIMA PARAULA>", std::nullopt},
    {u"<LLEGIR SÍMBOL ACTUAL>", Accio::LlegirSimbolActual},
    {u"<LLEGIR SIMBOL ACTUAL>", Accio::LlegirSimbolActual},
    {u"<TANCAR APLICACIÓ>", Accio::TancarAplicacio},
    {u"<TANCAR APLICACIO>", Accio::TancarAplicacio},
    {u"<LLEGIR LÍNIA>", Accio::LlegirLinia},
    {u"<LLEGIR LINIA>", Accio::LlegirLinia},
    {u"<menuplawriteonlylettersorwords>", Accio::MenuPlaWriteOnlyLettersOrWords},
    {u"<MenuPlaShowMessageBar>", Accio::MenuPlaShowMessageBar},
    {u"<MenuPlaWriteReadText>", Accio::MenuPlaWriteReadText},
    {u"<BoolNonFocusable>", Accio::BoolNonFocusable},
    {u"<MenuTreureMenus>", Accio::MenuTreureMenus},
    // The longer "<EXECUTAR SPLASH" is tested before "<EXECUTAR".
    {u"<EXECUTAR SPLASH intro.swf>", Accio::ExecutarSplash},
    {u"<EXECUTAR notes.txt>", Accio::Executar},
    // A key combination hides the rows after it, even without its ">".
    {u"<KEY_COMBINATION D17,U17,><RATA VOSTRIMAL>", Accio::KeyCombination},
    {u"<KEY_COMBINATION D17,<EXECUTAR x.exe>", Accio::KeyCombination},
    {u"<SEGUENT PLA JOC DE SABER QUIN ES>", Accio::SeguentPlaJocDeSaberQuinEs},
    {u"<AFEGIR AL DICCIONARI>", Accio::AfegirAlDiccionari},
    {u"<COM1>", Accio::Com1},
    // Tokens that act elsewhere, and plain text, are no chain row.
    {u"<SPACE>", std::nullopt},
    {u"<RETURN>", std::nullopt},
    {u"<SHIFT TAB>", std::nullopt},
    {u"<ORLUNE_REPOSAR>", std::nullopt},
    {u"<ORLUNE_PLA_ANTERIOR>", std::nullopt},
    {u"<NO HE DE CANVIAR DE LLOC>", std::nullopt},
    {u"CASA", std::nullopt},
    {u"", std::nullopt},
};

TEST(TaulaTokens, FirstRowOfTheChainWins) {
  for (const Cas &cas : kCasos) {
    const QString sf = QString::fromUtf16(cas.specialFunction);
    const TaulaTokens::Fila *fila = TaulaTokens::cerca(sf);
    if (!cas.accio) {
      EXPECT_EQ(fila, nullptr) << sf.toStdString();
    } else {
      ASSERT_NE(fila, nullptr) << sf.toStdString();
      EXPECT_EQ(fila->accio, *cas.accio) << sf.toStdString();
    }
  }
}

// The outcome column: which rows write the cell, which only follow the link, which end.
TEST(TaulaTokens, OutcomesOfEveryRow) {
  const std::set<Accio> continua = {Accio::SeguentPlaJocDeSaberQuinEs,
                                    Accio::LlegirUltimaParaula,
                                    Accio::TancarVostrimal,
                                    Accio::MenuTreureMenus,
                                    Accio::ObrirFormMenu,
                                    Accio::KeyCombination};
  int rows = 0;
  for (const TaulaTokens::Fila &fila : TaulaTokens::cadena()) {
    ++rows;
    const QString token = QString::fromUtf16(fila.formes[0]);
    if (fila.accio == Accio::TornarPlafoAnterior) {
      EXPECT_EQ(fila.resultat, Resultat::Atura);
      EXPECT_EQ(fila.senseEfecte, Resultat::Continua);
    } else if (fila.accio == Accio::LlegirLinia) {
      EXPECT_EQ(fila.resultat, Resultat::Gestionada);
      EXPECT_EQ(fila.senseEfecte, Resultat::Atura);
    } else if (continua.count(fila.accio)) {
      EXPECT_EQ(fila.resultat, Resultat::Continua) << token.toStdString();
      EXPECT_EQ(fila.senseEfecte, Resultat::Continua) << token.toStdString();
    } else {
      EXPECT_EQ(fila.resultat, Resultat::Gestionada) << token.toStdString();
      EXPECT_EQ(fila.senseEfecte, Resultat::Gestionada) << token.toStdString();
    }
  }
  EXPECT_EQ(rows, 30);
}

}  // namespace
