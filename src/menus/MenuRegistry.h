#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main menu's items, created once from `MenuItemTable` and reached by name. An option's
// state is its action's tick and lives nowhere else: the menu bar shows these actions, and the
// touch menus read and run the same ones.
class MenuRegistry : public QObject {
  Q_OBJECT

 public:
  // Creates every menu and item; `owner` parents the menus.
  explicit MenuRegistry(QWidget *owner);
  ~MenuRegistry() override;

  // nullptr for a name the table does not hold.
  QAction *action(const QString &name) const;
  QMenu *menu(const QString &name) const;

  bool isChecked(const QString &name) const;
  // Sets the tick without running the item's command.
  void setChecked(const QString &name, bool checked);
  // Ticks `name` and unticks the other items of its group (positions, languages).
  void checkOnly(const QString &name);
  void setEnabled(const QString &name, bool enabled);
  void setVisible(const QString &name, bool visible);
  // Runs the item's command as the user would: a tick item switches its tick first.
  void run(const QString &name);

  // Runs `handler` after the item's command has switched its tick.
  void onRun(const QString &name, std::function<void()> handler);
  // Items whose command writes its own configuration key get `write(section, key, value)`
  // after every run, with the key's yes-text or "NO".
  void connectOwnKeys(
      const std::function<void(const QString &, const QString &, const QString &)> &write);

  // Puts the top-level menus into the bar, in table order.
  void fillMenuBar(QMenuBar *bar) const;

 private:
  QHash<QString, QAction *> actions_;
  QHash<QString, QMenu *> menus_;
  QList<QMenu *> topLevel_;
};
