#pragma once

#include <QDialog>

#include "export/Exportacio.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// The web export's dialog: the folder, the options and the window size the pages are laid
// out for. The copy and the pages are made afterwards, under the progress window.
class TFormConvertirAWeb : public QDialog {
  Q_OBJECT

 public:
  TFormConvertirAWeb(const QString &carpeta, const QString &titolPrograma, QWidget *parent);

  QString carpeta() const;
  OpcionsExportacio opcions() const;

  void done(int result) override;

 private:
  void mostrarCarpeta(const QString &carpeta);
  bool resolucioValida(QLineEdit *edit, const QString &missatge);

  QLineEdit *EditCarpeta = nullptr;
  QListWidget *LlistaArxius = nullptr;
  QCheckBox *CheckBoxHTML5 = nullptr;
  QCheckBox *CheckBoxLletraPetita = nullptr;
  QCheckBox *CheckBoxMP3 = nullptr;
  QLineEdit *EditResHor = nullptr;
  QLineEdit *EditResVert = nullptr;
  QPlainTextEdit *MemoAfegirCoementaris = nullptr;
  QString titolPrograma_;
};
