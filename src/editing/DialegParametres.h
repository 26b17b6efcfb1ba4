#pragma once

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;

// What the two parameter dialogs share: a column of labelled fields in checking order, OK and
// Cancel on the right under any buttons of their own, and a window that also moves when its
// body is dragged.
class DialegParametres : public QDialog {
  Q_OBJECT

 public:
  QList<QLineEdit *> edits;  // in checking order, named as the field tables name them
  QPushButton *BitBtnDAcord = nullptr;
  QPushButton *BitBtncancelar = nullptr;
  // The text of a message slot in the interface language; empty keeps the designed text.
  std::function<QString(int slot)> missatge;

 protected:
  explicit DialegParametres(QWidget *parent);

  struct Fila {
    const char *etiqueta;  // the label's name, as the caption table knows it
    const char *text;      // its designed (Catalan) text
    const char *edit;      // the line edit's name
    const char *hint = nullptr;
  };
  struct Boto {
    const char *caption;
    const char *name;
  };
  // Builds the rows, then the dialog's own buttons (returned, in order) above OK and Cancel;
  // the keyboard goes through them in that order. Cancel rejects; OK is the caller's to connect.
  QList<QPushButton *> construir(const QList<Fila> &files, const QList<Boto> &mesBotons = {});
  // A button that Return does not press unless it is the default one.
  QPushButton *boto(const char *caption, const char *name);

  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

 private:
  QPoint arrossegant_;
};
