// The board panel through Qt's accessibility interfaces, as the AT-SPI bridge reads it: its
// cells as push buttons, "Press" and the keyboard choosing through the click's signal, and the
// focused and selected cells following the keyboard and scanning's highlight. (The offscreen
// platform has no accessibility bridge, so the events themselves are checked end to end.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <algorithm>

#include "display/MarcsEscaneig.h"
#include "display/TPanelFitxes.h"
#include "display/TPanelVostrimal.h"

namespace {

class MarcsProva : public MarcsEscaneig {
 public:
  bool marcRessaltat(int column, int row) const override {
    return std::find(ressaltats.begin(), ressaltats.end(), QPoint(column, row)) != ressaltats.end();
  }
  bool casellaAmagada(int, int) const override { return false; }
  std::vector<QPoint> ressaltats;
};

class AccessibleTaulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plafo.Columns = 3;
    plafo.Rows = 2;
    const char *captions[] = {"Jo", "Vull", "Hola", "Menjar", "Amagada", "Adéu"};
    for (int n = 1; n <= 6; ++n) {
      TCasella &cell = plafo.casellaNumero(n);
      cell.Caption = QString::fromUtf8(captions[n - 1]);
      cell.Read = QString::fromUtf8(captions[n - 1]).toLower();
    }
    plafo.casellaNumero(5).Visible = QStringLiteral("false");
    plafo.NomFitxerActual = QStringLiteral("/boards/prova.pla");
    panel = std::make_unique<TPanelVostrimal>(plafo);
    panel->setMarcsEscaneig(&marcs);
    panel->resize(600, 400);
    panel->show();
    panel->CalcularGrandariaPlafons();
    QApplication::processEvents();
  }

  QAccessibleInterface *tauler() { return QAccessible::queryAccessibleInterface(panel.get()); }
  void key(int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(panel.get(), &press);
  }
  QString focused() {
    QAccessibleInterface *cell = tauler()->focusChild();
    return cell && cell->state().focused ? cell->text(QAccessible::Name) : QString();
  }

  TPlafo plafo;
  MarcsProva marcs;
  std::unique_ptr<TPanelVostrimal> panel;
};

TEST_F(AccessibleTaulerTest, TheVisibleCellsArePushButtonsWhereTheyAreDrawn) {
  QAccessibleInterface *board = tauler();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->childCount(), 5);  // the hidden cell is not offered
  const QStringList expected = {"Jo", "Vull", "Hola", "Menjar", QString::fromUtf8("Adéu")};
  for (int i = 0; i < board->childCount(); ++i) {
    QAccessibleInterface *cell = board->child(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Button);
    EXPECT_EQ(cell->text(QAccessible::Name), expected[i]);
    EXPECT_EQ(cell->text(QAccessible::Description), expected[i].toLower());
    EXPECT_EQ(cell->parent(), board);
    EXPECT_EQ(board->indexOfChild(cell), i);
    EXPECT_EQ(board->child(i), cell);  // the same interface every time
    // Its place on the screen is the frame the board draws, and points there find it.
    const QRect global = cell->rect();
    EXPECT_TRUE(QRect(panel->mapToGlobal(QPoint()), panel->size()).contains(global)) << i;
    EXPECT_EQ(board->childAt(global.center().x(), global.center().y()), cell) << i;
  }
  EXPECT_LT(board->child(0)->rect().right(), board->child(1)->rect().left());
  EXPECT_LT(board->child(0)->rect().bottom(), board->child(3)->rect().top());
}

TEST_F(AccessibleTaulerTest, PressChoosesTheCellAsAClickDoes) {
  QSignalSpy clics(panel.get(), &TPanelVostrimal::clicCasella);
  QAccessibleInterface *hola = tauler()->child(2);
  QAccessibleActionInterface *actions = hola->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(clics.count(), 1);
  const auto punt = clics.at(0).at(0).value<PuntCasella>();
  EXPECT_EQ(QPoint(punt.columna, punt.fila), QPoint(3, 1));
  EXPECT_EQ(punt.element, ElementCasella::Caption);  // what a click on the caption gives
}

TEST_F(AccessibleTaulerTest, ArrowsMoveTheFocusedCellAndEnterOrSpaceChoose) {
  // A window with a text box before the board: Tab enters the board on its first cell.
  QWidget window;
  auto *layout = new QVBoxLayout(&window);
  auto *text = new QLineEdit(&window);
  layout->addWidget(text);
  panel->setParent(&window);
  layout->addWidget(panel.get());
  window.resize(600, 460);
  window.show();
  QApplication::setActiveWindow(&window);
  text->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(panel->casellaActual(), QPoint());  // nothing current: Enter chooses nothing
  QSignalSpy clics(panel.get(), &TPanelVostrimal::clicCasella);
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(text, &tab);
  QApplication::processEvents();
  ASSERT_TRUE(panel->hasFocus());
  EXPECT_EQ(panel->casellaActual(), QPoint(1, 1));
  key(Qt::Key_Right);
  key(Qt::Key_Down);  // (2,2) is hidden: stays on (2,1)
  EXPECT_EQ(panel->casellaActual(), QPoint(2, 1));
  key(Qt::Key_Right);
  key(Qt::Key_Down);
  EXPECT_EQ(panel->casellaActual(), QPoint(3, 2));
  EXPECT_EQ(focused(), QString::fromUtf8("Adéu"));
  key(Qt::Key_Return);
  key(Qt::Key_Left);
  key(Qt::Key_Left);
  key(Qt::Key_Space);
  ASSERT_EQ(clics.count(), 2);
  const auto primer = clics.at(0).at(0).value<PuntCasella>();
  const auto segon = clics.at(1).at(0).value<PuntCasella>();
  EXPECT_EQ(QPoint(primer.columna, primer.fila), QPoint(3, 2));
  EXPECT_EQ(QPoint(segon.columna, segon.fila), QPoint(1, 2));
  panel->setParent(nullptr);  // the fixture owns it
}

TEST_F(AccessibleTaulerTest, ScanningsHighlightMovesTheFocusAndSelection) {
  QAccessibleInterface *board = tauler();
  // One cell at a time: each becomes the focused cell.
  for (const auto &[cell, name] : {std::pair{QPoint(3, 2), "Adéu"}, {QPoint(2, 1), "Vull"}}) {
    marcs.ressaltats = {cell};
    panel->marcsCanviats();
    EXPECT_EQ(panel->casellaActual(), cell);
    EXPECT_EQ(focused(), QString::fromUtf8(name));
  }
  EXPECT_TRUE(board->child(1)->state().selected);
  EXPECT_FALSE(board->child(4)->state().focused);
  // A row highlighted: its cells are selected, and the focus stays where it was.
  marcs.ressaltats = {{1, 1}, {2, 1}, {3, 1}};
  panel->marcsCanviats();
  EXPECT_TRUE(board->child(0)->state().selected);
  EXPECT_TRUE(board->child(2)->state().selected);
  EXPECT_FALSE(board->child(3)->state().selected);
  EXPECT_EQ(focused(), QStringLiteral("Vull"));
}

TEST_F(AccessibleTaulerTest, ASmallerBoardLeavesCellsBeyondItsGridInvalid) {
  QAccessibleInterface *adeu = tauler()->child(4);
  ASSERT_TRUE(adeu->isValid());
  plafo.Columns = 2;
  plafo.Rows = 1;
  plafo.NomFitxerActual = QStringLiteral("/boards/petit.pla");
  panel->CalcularGrandariaPlafons();
  EXPECT_FALSE(adeu->isValid());
  EXPECT_EQ(tauler()->childCount(), 2);
  EXPECT_TRUE(adeu->text(QAccessible::Name).isEmpty());
}

TEST_F(AccessibleTaulerTest, TheMessageBarsSymbolsAreButtonsToo) {
  QWidget barra;
  barra.resize(600, 80);
  TPanelFitxes fitxes(*panel, &barra);
  plafo.casella(1, 0).Caption = QStringLiteral("Jo");
  plafo.casella(2, 0).Caption = QStringLiteral("Vull");
  plafo.casella(3, 0).Caption = QStringLiteral("erased, beyond the symbols");
  panel->setBarraMissatges(&barra);
  panel->setNumFitxes(2, 3);
  barra.show();
  panel->CalcularGrandariaPlafons();
  QApplication::processEvents();

  QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(&fitxes);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->childCount(), 2);
  EXPECT_EQ(bar->child(0)->text(QAccessible::Name), QStringLiteral("Jo"));
  EXPECT_EQ(bar->child(1)->text(QAccessible::Name), QStringLiteral("Vull"));
  EXPECT_EQ(bar->child(1)->role(), QAccessible::Button);

  QSignalSpy clics(&fitxes, &TPanelFitxes::clicCasella);
  bar->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(clics.count(), 1);
  const auto punt = clics.at(0).at(0).value<PuntCasella>();
  EXPECT_EQ(QPoint(punt.columna, punt.fila), QPoint(2, 0));
}

}  // namespace
