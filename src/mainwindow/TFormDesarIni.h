#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

// The window that names a configuration file in the program folder, for saving and for
// opening one: the "*.ini" files there, a name field and three buttons.
class TFormDesarIni : public QDialog {
  Q_OBJECT

 public:
  explicit TFormDesarIni(QWidget *parent = nullptr);

  // Shows the window modally with `caption`, listing the "*.ini" files of `folder`; true when
  // the user confirmed ("D'acord").
  bool mostrar(const QString &caption, const QString &folder);
  // The name field's text.
  QString nom() const;

  QListWidget *FileListBox = nullptr;
  QLineEdit *EditNomFitxerINI = nullptr;
  QPushButton *BitBtnDAcord = nullptr;
  QPushButton *BitBtnKeyboard = nullptr;
  QPushButton *BitBtnCancelar = nullptr;

 private:
  void omplirLlista(const QString &folder);
};
