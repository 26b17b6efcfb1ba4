#pragma once

#include <QList>

#include "menus/FinestresMenu.h"
#include "menus/touch/FinestraGran.h"

class ControlGran;
class MenuRegistry;
class QLabel;

// One of the six menu windows (`TFormMenu`, `TFormMenuEdicio`, ...), built from its table in
// `FinestresMenu`: a navigation row, the window's title, and its buttons and panels in rows of
// four. Every control runs a main-menu item through the menu registry, and every caption, tick
// and enabled state is read from the items each time the window is shown and after each action,
// so the window holds no copy of any option.
class TFormMenuTactil : public FinestraGran {
  Q_OBJECT

 public:
  TFormMenuTactil(FinestresMenu::Finestra finestra, MenuRegistry &menus, HostMenusTactils &host,
                  EstatSequenciaMenus &estat, QWidget *parent);

  FinestresMenu::Finestra finestra() const { return finestra_; }
  // Captions, ticks and enabled states from the main menu; `mostrant`: the window is being
  // shown (the checks read only then are read too).
  void actualitzar(bool mostrant = false);
  // The control of this name (a table control, a navigation button or "BitBtnClose").
  ControlGran *control(const QString &nom) const;

  // The language dialog of "Llengua", replaceable in tests: the chosen language item's name,
  // or an empty text when cancelled.
  std::function<QString(const QString &actual)> dialegLlengua;

 protected:
  QList<QList<ControlGran *>> filesEscaneig() const override;
  void activar(ControlGran *control) override;
  void showEvent(QShowEvent *event) override;

 private:
  void executarControl(const FinestresMenu::Control &c);
  QString captionDe(const QString &nom) const;
  QString llenguaActual() const;

  FinestresMenu::Finestra finestra_;
  MenuRegistry &menus_;
  HostMenusTactils &host_;
  EstatSequenciaMenus &estat_;
  QLabel *titol_ = nullptr;
  QList<ControlGran *> navegacio_;  // the seven buttons, then "Close"
  QList<ControlGran *> controls_;   // in table order
};
