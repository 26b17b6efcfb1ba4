#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// "Paràmetres": the timing and geometry values of the program, checked in a fixed order; the
// first value out of range is told, reset and focused. The main window fills the fields and
// applies them (TFormPrincipal_Parametres.cpp).
class TFormParametres : public QDialog {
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

  // The text of a message slot in the interface language; empty keeps the designed text.
  std::function<QString(int slot)> missatge;
  // The colour dialog: the chosen colour (0x00BBGGRR), or nothing.
  std::function<std::optional<int>(int color)> dialegColor;

  QList<QLineEdit *> edits;  // in checking order, named as the table names them
  QPushButton *BitBtnDAcord = nullptr;
  QPushButton *BitBtncancelar = nullptr;
  QPushButton *BitBtnColorMarcEscaneig = nullptr;
  QPushButton *ButtonTeclat = nullptr;

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

 private:
  void BitBtnDAcordClick();

  int ColorMarcEscaneigCanviParametres = 255;
  QString directoriPrograma_;
  QPoint arrossegant_;
};
