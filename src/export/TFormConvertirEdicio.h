#pragma once

#include <QDialog>
#include <functional>

#include "export/Exportacio.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// The dialogs of the Android, Java and Mac conversions: a folder, its files, and the button
// that converts them into "<name> to Android" ("to JAVA", "to Mac"). The dialog stays open
// afterwards and shows the target folder's files.
class TFormConvertirEdicio : public QDialog {
  Q_OBJECT

 public:
  TFormConvertirEdicio(TipusExportacio tipus, const QString &carpeta, QWidget *parent);

  // Runs the conversion (the main window shows its progress window around it).
  std::function<ResultatExportacio(TipusExportacio, const QString &carpeta)> convertir;

 private:
  void mostrarCarpeta(const QString &carpeta);
  void BitBtnDacordClick();

  TipusExportacio tipus_;
  QLineEdit *EditCarpeta = nullptr;
  QListWidget *LlistaArxius = nullptr;
  QPushButton *BitBtnDacord = nullptr;
};
