#pragma once

#include <QDialog>
#include <functional>

#include "editing/PlafoNou.h"

class FitxerConfiguracio;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Plafó nou": the new board's file name, grid, frame colour, words and pictogram folder. The
// pictogram folder is kept in the configuration (section "DirectoriRecursos", key "Carpeta")
// and offered again the next time.
class TFormPlafoNou : public QDialog {
  Q_OBJECT

 public:
  explicit TFormPlafoNou(FitxerConfiguracio &config, QWidget *parent = nullptr);

  // What the dialog holds, for the creation that follows an OK.
  PlafoNou::Parametres parametres() const;
  QString nomFitxer() const;
  // Opens `folder` in the folder list; the file list follows.
  void obrirCarpeta(const QString &folder);
  QString carpeta() const { return carpeta_; }

  // The text of a message slot in the interface language; unset or empty keeps the designed
  // text.
  std::function<QString(int slot)> missatge;

  QLineEdit *EditNomFitxer = nullptr;
  QSpinBox *SpinEditColumnes = nullptr;
  QSpinBox *SpinEditFiles = nullptr;
  QComboBox *ComboBoxColor = nullptr;
  QPlainTextEdit *MemoCaptions = nullptr;
  QCheckBox *CheckBoxBuscarPicto = nullptr;
  QLabel *LabelCarpeta = nullptr;
  QListWidget *DirectoryListBox = nullptr;
  QListWidget *LlistaArxius = nullptr;
  QPushButton *BitBtnDAcord = nullptr;
  QPushButton *BitBtnCancelar = nullptr;
  QPushButton *ButtonTeclat = nullptr;

 protected:
  void done(int result) override;

 private:
  void BitBtnDAcordClick();

  FitxerConfiguracio &config_;
  QString carpeta_;
};
