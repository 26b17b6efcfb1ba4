/*
 * Builds the language dialog from the menu registry's language items, two buttons per row with
 * Close last, and reports the choice through triat(). The constructor fills botons_.
 * filesEscaneig() cuts that same list into the two-wide rows the grid shows. activar() rejects on
 * Close, and otherwise records the button's object name and accepts.
 */
#include "menus/touch/TFormLlenguatge.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>

#include "menus/FinestresMenu.h"
#include "menus/MenuItemTable.h"
#include "menus/MenuRegistry.h"
#include "menus/touch/ControlGran.h"

TFormLlenguatge::TFormLlenguatge(MenuRegistry &menus, const QString &actual, QWidget *parent)
    : FinestraGran(parent) {
  setObjectName(QStringLiteral("TFormLlenguatge"));
  QMenu *menu = menus.menu(QStringLiteral("MenuLlengua"));
  setWindowTitle(FinestresMenu::senseAcceleradors(menu ? menu->title() : QString()));
  setFixedSize(640, 360);
  auto *grid = new QGridLayout(this);
  grid->setSpacing(6);
  int n = 0;
  for (const MenuItemTable::Language &l : MenuItemTable::languages()) {
    const QString item = QString::fromLatin1(l.item);
    auto *b = new ControlGran(ControlGran::Aspecte::Boto, item, this);
    QAction *a = menus.action(item);
    b->setText(FinestresMenu::senseAcceleradors(a ? a->text() : item));
    b->setMarcat(item == actual);
    connect(b, &ControlGran::activat, this, [this, b] { executar(b); });
    // n / 2 and n % 2 place the buttons two per row: the fifth language (n = 4) goes to row 2,
    // column 0, and Close continues the same count.
    grid->addWidget(b, n / 2, n % 2);
    botons_.append(b);
    ++n;
  }
  auto *tancar = new ControlGran(ControlGran::Aspecte::Boto, QStringLiteral("BitBtnClose"), this);
  tancar->setText(QStringLiteral("Close"));
  connect(tancar, &ControlGran::activat, this, [this, tancar] { executar(tancar); });
  grid->addWidget(tancar, n / 2, n % 2);
  botons_.append(tancar);
}

QList<QList<ControlGran *>> TFormLlenguatge::filesEscaneig() const {
  QList<QList<ControlGran *>> files;
  for (int i = 0; i < botons_.size(); i += 2) files.append(botons_.mid(i, 2));
  return files;
}

void TFormLlenguatge::activar(ControlGran *control) {
  if (control == botons_.last()) {
    reject();
    return;
  }
  // The object name is the language item itself, so the caller can run triat() as a menu item.
  triat_ = control->objectName();
  accept();
}
