/*
 * Builds every menu, separator and action of the main menu in one pass over `MenuItemTable` and
 * keeps them in name-keyed hashes; the other methods look items up by name and do nothing for a
 * name they lack. Ticks live only on the `QAction`s, so `setChecked`, `checkOnly`, `run` and the
 * handlers added by `onRun` and `connectOwnKeys` all act on the very objects the menu bar shows.
 * `fillMenuBar` uses `topLevel_`, which only the constructor fills.
 */
#include "menus/MenuRegistry.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "menus/MenuItemTable.h"

MenuRegistry::MenuRegistry(QWidget *owner) : QObject(owner) {
  using MenuItemTable::Kind;
  for (const MenuItemTable::Item &item : MenuItemTable::items()) {
    const QString name = QString::fromUtf8(item.name);
    const QString caption = QString::fromUtf8(item.caption);
    // Only a menu that came earlier in the table can be found here; with none found, a `Menu` item
    // becomes top level.
    QMenu *parent = menus_.value(QString::fromUtf8(item.parent), nullptr);
    switch (item.kind) {
      case Kind::Menu: {
        // Menus are parented to `owner`, while actions below are parented to the registry, so each
        // is destroyed with its own parent.
        auto *menu = new QMenu(caption, owner);
        menu->setObjectName(name);
        menus_.insert(name, menu);
        // A menu's own action is stored under the menu's name, so `action`, `setVisible` and
        // `setEnabled` reach whole submenus too.
        actions_.insert(name, menu->menuAction());
        menu->menuAction()->setObjectName(name);
        if (parent)
          parent->addMenu(menu);
        else
          topLevel_.append(menu);
        break;
      }
      case Kind::Separator: {
        QAction *separator = parent->addSeparator();
        // Unnamed separators are not registered and cannot be shown or hidden later.
        if (!name.isEmpty()) {
          separator->setObjectName(name);
          actions_.insert(name, separator);
        }
        separator->setVisible(item.visible);
        break;
      }
      case Kind::Command:
      case Kind::Check: {
        auto *action = new QAction(caption, this);
        action->setObjectName(name);
        if (item.kind == Kind::Check) {
          action->setCheckable(true);
          action->setChecked(item.checked);
        }
        // The shortcut is parsed from its portable text, e.g. "Ctrl+S".
        if (item.shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        action->setVisible(item.visible);
        action->setEnabled(item.enabled);
        parent->addAction(action);
        actions_.insert(name, action);
        break;
      }
    }
  }
}

MenuRegistry::~MenuRegistry() = default;

QAction *MenuRegistry::action(const QString &name) const {
  return actions_.value(name, nullptr);
}

QMenu *MenuRegistry::menu(const QString &name) const {
  return menus_.value(name, nullptr);
}

bool MenuRegistry::isChecked(const QString &name) const {
  const QAction *a = action(name);
  return a && a->isChecked();
}

void MenuRegistry::setChecked(const QString &name, bool checked) {
  if (QAction *a = action(name)) a->setChecked(checked);
}

void MenuRegistry::checkOnly(const QString &name) {
  const MenuItemTable::Item *item = MenuItemTable::find(name.toUtf8().constData());
  if (!item) return;
  // Every table item with an equal group string, compared by content, is unticked first, `name`
  // included; with no group only `name` is ticked. `setChecked` does not trigger, so no handler
  // runs.
  if (item->group) {
    for (const MenuItemTable::Item &other : MenuItemTable::items())
      if (other.group && qstrcmp(other.group, item->group) == 0)
        setChecked(QString::fromUtf8(other.name), false);
  }
  setChecked(name, true);
}

void MenuRegistry::setEnabled(const QString &name, bool enabled) {
  if (QAction *a = action(name)) a->setEnabled(enabled);
}

void MenuRegistry::setVisible(const QString &name, bool visible) {
  if (QAction *a = action(name)) a->setVisible(visible);
}

void MenuRegistry::run(const QString &name) {
  // `trigger` switches a checkable action's tick before `triggered` is emitted, so connected
  // handlers see the new state.
  if (QAction *a = action(name)) a->trigger();
}

void MenuRegistry::onRun(const QString &name, std::function<void()> handler) {
  QAction *a = action(name);
  Q_ASSERT_X(a, "MenuRegistry::onRun", qPrintable(name));
  // The registry as context object drops the connection when it is destroyed.
  if (a) connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
}

void MenuRegistry::connectOwnKeys(
    const std::function<void(const QString &, const QString &, const QString &)> &write) {
  for (const MenuItemTable::Item &item : MenuItemTable::items()) {
    if (!item.ownKey.key) continue;
    QAction *a = action(QString::fromUtf8(item.name));
    const QString section = QString::fromUtf8(item.ownKey.section);
    const QString key = QString::fromUtf8(item.ownKey.key);
    const QString yes = QString::fromUtf8(item.ownKey.yes);
    // The tick is read when the item runs, after the switch: a ticked item writes (section, key,
    // yes), an unticked one "NO". `write` is captured by copy, so the caller's function need not
    // outlive this call.
    connect(a, &QAction::triggered, this, [a, write, section, key, yes] {
      write(section, key, a->isChecked() ? yes : QStringLiteral("NO"));
    });
  }
}

void MenuRegistry::fillMenuBar(QMenuBar *bar) const {
  for (QMenu *menu : topLevel_) bar->addMenu(menu);
}
