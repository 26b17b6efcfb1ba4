// The eye tracker: the gaze message's parser as a table, and the gaze highlight's moves over a
// 3 x 2 board of 100 x 80 frames.
#include <gtest/gtest.h>

#include <QString>

#include "access/MiradaTobii.h"

namespace {

using namespace MiradaTobii;
using T = ModesRatoli::Tipus;
using Accio = ModesRatoli::Accio;

const QSize kPantalla(1024, 768);

TEST(MiradaTobiiTest, GazeMessages) {
  struct Case {
    QString text;
    std::optional<QPoint> punt;
  };
  const QString p = QStringLiteral("##tobiimorvek##");
  const std::vector<Case> cases = {
      {p + "300,5;200,0", QPoint(300, 200)},
      {p + "300,999;200,", QPoint(300, 200)},
      {p + "0,0;0,0", QPoint(0, 0)},
      {p + "-40,2;-7,9", QPoint(-40, -7)},  // no lower bound: it matches no cell
      {p + "1024,0;768,0", QPoint(1024, 768)},
      {p + "12,3;45,6;7,8", QPoint(12, 45)},  // the y part "45,6;7,8" is cut at its comma
      {" " + p + "300,5;200,0", std::nullopt},
      {p + "300;200", std::nullopt},
      {p, std::nullopt},
      {p + "a;b", std::nullopt},
      {p + "a,1;b,2", std::nullopt},
      {p + "300,5", std::nullopt},
      {p + ",5;200,0", std::nullopt},
      {p + "1025,0;10,0", std::nullopt},
      {p + "10,0;769,0", std::nullopt},
      {p + QString(30, u'9') + ",0;10,0", std::nullopt},
      {p + "10,0;" + QString(30, u'1') + ",0", std::nullopt},
      {QStringLiteral("##TOBIIMORVEK##300,5;200,0"), std::nullopt},
      {QStringLiteral("hello"), std::nullopt},
      {QString(), std::nullopt},
      {p + QString(1 << 20, u'7') + ",0;1,0", std::nullopt},
      {QString(1 << 20, u'#'), std::nullopt},
  };
  for (const Case &c : cases)
    EXPECT_EQ(LlegirMissatge(c.text, kPantalla), c.punt) << c.text.left(60).toStdString();
}

Entrada tauler() {
  Entrada in;
  in.columnes = 3;
  in.files = 2;
  in.marc = [](int c, int r) { return QRect(10 + (c - 1) * 100, 20 + (r - 1) * 80, 100, 80); };
  return in;
}

TEST(MiradaTobiiTest, TheFrameHoldsOnlyPointsStrictlyInside) {
  const Entrada in = tauler();
  struct Case {
    QPoint p;
    ModesRatoli::Casella c;
  };
  const std::vector<Case> cases = {
      {{50, 50}, {1, 1}},   {{150, 150}, {2, 2}}, {{10, 50}, {}}, {{11, 21}, {1, 1}},
      {{110, 50}, {}},      {{111, 50}, {2, 1}},  {{50, 20}, {}}, {{50, 100}, {}},
      {{309, 179}, {3, 2}}, {{310, 50}, {}},      {{-5, -5}, {}}, {{5000, 50}, {}},
  };
  for (const Case &c : cases) EXPECT_EQ(CasellaA(c.p, in), c.c) << c.p.x() << "," << c.p.y();
}

TEST(MiradaTobiiTest, TheHighlightFollowsTheGaze) {
  ModesRatoli modes;
  Entrada in = tauler();
  Resultat r = VostrimalTobiiMove({50, 50}, in, modes);
  EXPECT_EQ(r.accions, (ModesRatoli::Accions{{T::Emmarcar, {1, 1}}}));
  EXPECT_EQ(modes.CasellaDelRatoli(), (ModesRatoli::Casella{1, 1}));

  // The same point again, and another point of the same cell: nothing.
  EXPECT_TRUE(VostrimalTobiiMove({50, 50}, in, modes).accions.empty());
  EXPECT_TRUE(VostrimalTobiiMove({60, 60}, in, modes).accions.empty());

  // A new cell: the old frame back, the new one highlighted.
  r = VostrimalTobiiMove({150, 50}, in, modes);
  EXPECT_EQ(r.accions, (ModesRatoli::Accions{{T::RestaurarMarc, {1, 1}}, {T::Emmarcar, {2, 1}}}));

  // Between cells and off the board the last highlight stays.
  EXPECT_TRUE(VostrimalTobiiMove({110, 50}, in, modes).accions.empty());
  EXPECT_TRUE(VostrimalTobiiMove({-40, -7}, in, modes).accions.empty());
  EXPECT_EQ(modes.CasellaDelRatoli(), (ModesRatoli::Casella{2, 1}));
  EXPECT_EQ(modes.DarreraPosicioRatoli(), QPoint(-40, -7));
}

TEST(MiradaTobiiTest, ReadingFollowsThePointersRule) {
  ModesRatoli modes;
  Entrada in = tauler();
  in.llegir = true;
  in.lecturaPermesa = false;  // a choice has just been made: one reading is skipped
  Resultat r = VostrimalTobiiMove({50, 50}, in, modes);
  EXPECT_EQ(r.accions, (ModesRatoli::Accions{{T::Emmarcar, {1, 1}}, {T::PermetreLectura, {}}}));
  in.lecturaPermesa = true;
  r = VostrimalTobiiMove({150, 50}, in, modes);
  EXPECT_EQ(r.accions, (ModesRatoli::Accions{{T::RestaurarMarc, {1, 1}},
                                             {T::Emmarcar, {2, 1}},
                                             {T::Llegir, {2, 1}},
                                             {T::PermetreLectura, {}}}));
  // Speech off: the sound of the cell plays whatever the reading rule says.
  in.parlar = false;
  in.lecturaPermesa = false;
  r = VostrimalTobiiMove({250, 50}, in, modes);
  EXPECT_EQ(r.accions.back(), (Accio{T::Llegir, {3, 1}}));
}

TEST(MiradaTobiiTest, WhileScanningRunsGazeChangesNoFrameAndReadsNothing) {
  ModesRatoli modes;
  Entrada in = tauler();
  in.escaneig = true;
  in.llegir = true;
  in.imant = true;
  const Resultat r = VostrimalTobiiMove({50, 50}, in, modes);
  EXPECT_TRUE(r.accions.empty());
  EXPECT_FALSE(r.moureRatoliA.has_value());
  // The cell is still recorded: the pointer and the gaze share it.
  EXPECT_EQ(modes.CasellaDelRatoli(), (ModesRatoli::Casella{1, 1}));
}

TEST(MiradaTobiiTest, TheMagnetDrawsThePointerButNeitherFramesNorReads) {
  ModesRatoli modes;
  Entrada in = tauler();
  in.imant = true;
  in.llegir = true;
  const Resultat r = VostrimalTobiiMove({50, 50}, in, modes);
  EXPECT_TRUE(r.accions.empty());
  ASSERT_TRUE(r.moureRatoliA.has_value());
  EXPECT_EQ(*r.moureRatoliA, QRect(10, 20, 100, 80).center());
  // Off every cell the magnet draws nothing.
  EXPECT_FALSE(VostrimalTobiiMove({110, 50}, in, modes).moureRatoliA.has_value());
}

TEST(MiradaTobiiTest, ThePointerAndTheGazeTakeTheHighlightFromEachOther) {
  ModesRatoli modes;
  ModesRatoli::Opcions o;
  o.marc = true;
  modes.setOpcions(o);
  // The pointer frames cell (2, 1) ...
  modes.Moure({500, 500}, {2, 1}, {true, false}, false, true);
  // ... and the gaze moving to (1, 1) restores it.
  const Resultat r = VostrimalTobiiMove({50, 50}, tauler(), modes);
  EXPECT_EQ(r.accions, (ModesRatoli::Accions{{T::RestaurarMarc, {2, 1}}, {T::Emmarcar, {1, 1}}}));
}

TEST(MiradaTobiiTest, AWindowIsCentredWithHalvesToEven) {
  struct Case {
    QSize pantalla, finestra;
    QPoint lloc;
  };
  const std::vector<Case> cases = {
      {{1024, 768}, {400, 300}, {312, 234}},
      {{1024, 768}, {401, 301}, {312, 234}},   // 311.5 -> 312, 233.5 -> 234
      {{1024, 768}, {403, 299}, {310, 234}},   // 310.5 -> 310, 234.5 -> 234
      {{800, 600}, {1001, 700}, {-100, -50}},  // -100.5 -> -100
      {{800, 600}, {1003, 600}, {-102, 0}},    // -101.5 -> -102
  };
  for (const Case &c : cases) EXPECT_EQ(Centrada(c.pantalla, c.finestra), c.lloc);
}

}  // namespace
