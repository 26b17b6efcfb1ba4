#pragma once

#include "menus/touch/FinestraGran.h"

class ControlGran;
class MenuRegistry;

// The language dialog of the options window: the seven interface languages as large buttons,
// captioned by their menu items, the current one checked. Choosing one closes the dialog.
class TFormLlenguatge : public FinestraGran {
  Q_OBJECT

 public:
  TFormLlenguatge(MenuRegistry &menus, const QString &actual, QWidget *parent);
  // The chosen language item ("MenuCatala", ...), empty until one is chosen.
  const QString &triat() const { return triat_; }
  ControlGran *boto(int index) const { return botons_.value(index); }

 protected:
  QList<QList<ControlGran *>> filesEscaneig() const override;
  void activar(ControlGran *control) override;

 private:
  QList<ControlGran *> botons_;  // in the order of the languages, then "Close"
  QString triat_;
};
