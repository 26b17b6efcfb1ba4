/*
 * Checks that MenuRegistry creates one QAction for each named MenuItemTable entry, with the
 * table's name and caption and inside the parent menu the table gives. It also checks that run()
 * flips a check item's tick before the item's handler fires, that some check items write their own
 * config keys, and that the position items keep exactly one tick between them. Each test builds
 * its own registry over a plain owner widget, so no state carries from one test to the next.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QWidget>

#include "menus/MenuItemTable.h"
#include "menus/MenuRegistry.h"

namespace {

TEST(MenuRegistry, EveryItemIsCreatedOnceInTheMenuTheTableNames) {
  QWidget owner;
  MenuRegistry registry(&owner);
  QSet<QString> names;
  for (const auto &item : MenuItemTable::items()) {
    const QString name = QString::fromUtf8(item.name);
    // Separators are skipped before the duplicate check, so the uniqueness rule applies only to
    // named items and not to separator rows.
    if (item.kind == MenuItemTable::Kind::Separator) continue;
    EXPECT_FALSE(names.contains(name)) << name.toStdString() << " twice";
    names.insert(name);
    QAction *action = registry.action(name);
    ASSERT_NE(action, nullptr) << name.toStdString();
    EXPECT_EQ(action->objectName(), name);
    EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
    // An empty parent string, with its first byte zero, marks an item that has no parent menu to
    // look up.
    if (*item.parent) {
      QMenu *parent = registry.menu(QString::fromUtf8(item.parent));
      ASSERT_NE(parent, nullptr) << item.parent;
      EXPECT_TRUE(parent->actions().contains(action)) << name.toStdString();
    }
  }
}

TEST(MenuRegistry, RunSwitchesTheTickBeforeTheCommandActs) {
  QWidget owner;
  MenuRegistry registry(&owner);
  bool seen = false;
  // The handler records the tick as it stands while the handler runs. MenuParlar starts ticked, so
  // a false value in seen shows the tick was already cleared before the command acted.
  registry.onRun(QStringLiteral("MenuParlar"),
                 [&] { seen = registry.isChecked(QStringLiteral("MenuParlar")); });
  EXPECT_TRUE(registry.isChecked(QStringLiteral("MenuParlar")));  // on by default
  registry.run(QStringLiteral("MenuParlar"));
  EXPECT_FALSE(registry.isChecked(QStringLiteral("MenuParlar")));
  EXPECT_FALSE(seen);
  EXPECT_EQ(registry.action(QStringLiteral("MenuEscaneigAutomatic"))->shortcut().toString(),
            QStringLiteral("Ctrl+S"));
  EXPECT_EQ(registry.action(QStringLiteral("MenuNoMenuNoCaption"))->shortcut().toString(),
            QStringLiteral("F5"));
}

TEST(MenuRegistry, OwnKeysAreWrittenWithTheirYes) {
  QWidget owner;
  MenuRegistry registry(&owner);
  QStringList writes;
  // Each write is recorded as section/key=value, so the expected list fixes the key text and the
  // exact spelling of each item's value.
  registry.connectOwnKeys([&](const QString &s, const QString &k, const QString &v) {
    writes << s + u'/' + k + u'=' + v;
  });
  registry.run(QStringLiteral("MenuEnEscaneigFerSonarUnBeep"));
  registry.run(QStringLiteral("MenuLlegirFitxaOnEsTrobaElMouse"));
  registry.run(QStringLiteral("MenuLlegirAlClicarLaBarraDEscriureMissatgesAmbText"));
  // The expected values use three different spellings, accented SÍ, plain SI and NO. The third
  // entry uses the item's own name as its key.
  EXPECT_EQ(writes,
            (QStringList{QStringLiteral("vostrimal/BEEP=SÍ"),
                         QStringLiteral("vostrimal/LLEGIR LA FITXA ON ES TROBA EL MOUSE=SI"),
                         QStringLiteral(
                             "vostrimal/MenuLlegirAlClicarLaBarraDEscriureMissatgesAmbText=NO")}));
}

TEST(MenuRegistry, GroupsKeepOneTick) {
  QWidget owner;
  MenuRegistry registry(&owner);
  // checkOnly ticks one item of the group. Counting the ticks across positionItems shows that
  // every other position item was cleared.
  registry.checkOnly(QStringLiteral("MenuPositionBottomRight"));
  int ticked = 0;
  for (const char *item : MenuItemTable::positionItems())
    ticked += registry.isChecked(QString::fromUtf8(item)) ? 1 : 0;
  EXPECT_EQ(ticked, 1);
  EXPECT_TRUE(registry.isChecked(QStringLiteral("MenuPositionBottomRight")));
}

}  // namespace
