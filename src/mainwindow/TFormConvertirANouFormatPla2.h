#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;

// Converts a folder of boards: loads every listed file whose name ends in "pla", which turns
// each legacy board into the current format on the way.
class TFormConvertirANouFormatPla2 : public QDialog {
  Q_OBJECT

 public:
  // `carregar` loads one board (the main window's CarregarDades).
  explicit TFormConvertirANouFormatPla2(std::function<void(const QString &)> carregar,
                                        QWidget *parent = nullptr);

  // Shows the window modally on `folder`.
  void mostrar(const QString &folder);
  void setCarpeta(const QString &folder);
  const QString &carpeta() const { return carpeta_; }

  QComboBox *DriveComboBox = nullptr;
  QListWidget *DirectoryListBox = nullptr;
  QListWidget *FileListBox = nullptr;
  QPushButton *BitBtnConvertir = nullptr;
  QPushButton *BitBtnCancelar = nullptr;

  // The button "Convertir arxius del directori a nou format .PLA".
  void Convertir();

 private:
  std::function<void(const QString &)> carregar_;
  QString carpeta_;
};
