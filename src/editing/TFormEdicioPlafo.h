#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

#include "board/CellFont.h"
#include "editing/EdicioCasella.h"

class GravadorSo;
class MagatzemGravacio;
class CercaImatgesEditor;
class QCheckBox;
class QHBoxLayout;
class QProgressBar;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// The cell editor window: shows the fields of `EdicioCasella` and forwards what the user does.
// One exists in the program; the main window opens it for a cell with `Editar`.
class TFormEdicioPlafo : public QDialog {
  Q_OBJECT

 public:
  // A recording is gathered in `magatzemGravacio`, the program's one store, which outlives the
  // window.
  TFormEdicioPlafo(HostEdicio &host, const QString &directoriPrograma,
                   MagatzemGravacio &magatzemGravacio, QWidget *parent = nullptr);

  // Opens the window modally for the cell; true when the user accepted (the cell is written
  // and the board reloaded). False at once for a cell outside the grid.
  bool Editar(int column, int row);
  EdicioCasella &edicio() { return edicio_; }

  // The dialogs and the clipboard, replaceable in tests.
  std::function<QString()> dialegRecurs;    // "&Obrir...": a file, or empty
  std::function<QString()> dialegExecutar;  // "<EXECUTAR ...>": a program, or empty
  std::function<std::optional<CellFont>(const CellFont &)> dialegFont;
  std::function<QImage()> imatgePortaretalls;
  // The key-combination recorder: the combination's text, or empty when it was cancelled.
  // Until the recorder exists it answers empty, which changes nothing.
  std::function<QString()> gravarCombinacioDeTecles;

  QLineEdit *EditCaption = nullptr;
  QLineEdit *EditRead = nullptr;
  QLineEdit *EditSpecialFunction = nullptr;
  QLineEdit *EditLink = nullptr;
  QLineEdit *EditNomFitxer = nullptr;
  QLabel *Imatge = nullptr;
  QComboBox *ComboBoxColorMarcCasellaIndividual = nullptr;
  QCheckBox *CheckBoxVisible = nullptr;
  QCheckBox *CheckBoxVincular = nullptr;
  QCheckBox *CheckBoxVicularWav = nullptr;
  QListWidget *ListBoxFuncioEspecial = nullptr;
  QPushButton *BitBtnOK = nullptr;
  QPushButton *BitBtnCancelar = nullptr;
  QPushButton *BitBtnEsborrar = nullptr;
  QPushButton *BitBtnEnganxar = nullptr;
  QPushButton *BitBtnCarregar = nullptr;
  QPushButton *BitBtnFont = nullptr;
  QPushButton *ButtonTeclat = nullptr;
  QPushButton *BitBtnArasaac = nullptr;
  QPushButton *BitBtnWeb = nullptr;
  QPushButton *BitBtnGlobalSymbols = nullptr;
  QToolButton *SpeedButtonGravar = nullptr;
  QToolButton *SpeedButtonParar = nullptr;

  // Pictures from outside the file dialog (TFormEdicioPlafo_Imatges.cpp): files dropped on the
  // window, and the picture search behind the three search buttons.
  CercaImatgesEditor &cercaImatges() { return *cerca_; }
  // The first file of a drop onto the window.
  void DeixarFitxer(const QString &path);

 protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dragMoveEvent(QDragMoveEvent *event) override;
  void dropEvent(QDropEvent *event) override;

 private:
  void crearControls();
  void mostrarCamps();
  void mostrarImatge(const QString &path);
  void mostrarImatge(const QImage &image);
  void amagarLlista();
  void BitBtnOKClick();
  void BitBtnCarregarClick();
  void BitBtnEnganxarClick();
  void BitBtnEsborrarClick();
  void BitBtnFontClick();
  void ButtonTeclatClick();
  void ListBoxFuncioEspecialClick(int index);
  void EditSpecialFunctionChange(const QString &text);

  void crearCercaImatges();
  // File drops over the fields belong to the window, not to the fields' text.
  bool filtreDeixar(QObject *watched, QEvent *event);
  CercaImatgesEditor *cerca_ = nullptr;

  EdicioCasella edicio_;
  HostEdicio &host_;
  QString directoriPrograma_;

  // Sound recording (TFormEdicioPlafo_Gravacio.cpp).
 public:
  // The save dialog of a recording: a file name, or empty when cancelled.
  std::function<QString()> dialegDesarSo;
  GravadorSo &gravador() { return *gravador_; }
  QProgressBar *ProgressBarNivellGravacio = nullptr;
  void reject() override;  // refused while recording

 private:
  void crearGravacio(QHBoxLayout *fila);
  void SpeedButtonGravarClick();
  void SpeedButtonPararClick();
  void desarGravacio();
  void controlsDeGravacio(bool gravant);
  MagatzemGravacio &magatzemGravacio_;
  GravadorSo *gravador_ = nullptr;
  bool acceptavaDrops_ = false;
};
