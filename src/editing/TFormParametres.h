#pragma once

#include <QList>
#include <functional>
#include <optional>

#include "editing/DialegParametres.h"

class QLineEdit;
class QPushButton;

// "Paràmetres": the timing and geometry values of the program, checked in a fixed order; the
// first value out of range is told, reset and focused. The main window fills the fields and
// applies them (TFormPrincipal_Parametres.cpp).
class TFormParametres : public DialegParametres {
  Q_OBJECT

 public:
  explicit TFormParametres(const QString &directoriPrograma, QWidget *parent = nullptr);

  // The texts of the fields in checking order (ReglesParametres::CampsParametres) and the
  // scan-frame colour (0x00BBGGRR).
  struct Valors {
    QStringList texts;
    int colorMarcEscaneig = 255;
  };
  // Shows the dialog modally with `valors`; the accepted values, or nothing after Cancel.
  std::optional<Valors> Mostrar(const Valors &valors);

  // The colour dialog: the chosen colour (0x00BBGGRR), or nothing.
  std::function<std::optional<int>(int color)> dialegColor;

  QPushButton *BitBtnColorMarcEscaneig = nullptr;
  QPushButton *ButtonTeclat = nullptr;

 private:
  void BitBtnDAcordClick();

  int ColorMarcEscaneigCanviParametres = 255;
  QString directoriPrograma_;
};
