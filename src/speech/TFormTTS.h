#pragma once

#include <QDialog>

class Parla;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class TFormDiccionariExcepcions;

// The speech window: the voice list, the speed bar and the exceptions check box. It shows the
// state of the speech service and forwards the user's choices to it; closing it writes the
// choice to the configuration. Created once at start-up; shown modally.
class TFormTTS : public QDialog {
  Q_OBJECT

 public:
  TFormTTS(Parla &parla, TFormDiccionariExcepcions &excepcions, QWidget *parent = nullptr);
  ~TFormTTS() override;

  QListWidget *ListBoxMotorsDeVeu = nullptr;
  QSlider *tbRate = nullptr;
  QLabel *lblRate = nullptr;
  QCheckBox *CheckBoxDicExc = nullptr;
  // What the speech-dispatcher group is waiting for, or that its server does not answer;
  // hidden once its voices are listed.
  QLabel *LabelEstatServidor = nullptr;
  QPushButton *ButtonDAcord = nullptr;
  // The test field and its buttons, hidden for good when the window is created.
  QLineEdit *EditText = nullptr;
  QPushButton *ButtonParlar = nullptr;
  QPushButton *ButtonCalla = nullptr;
  QPushButton *ButtonWav = nullptr;

  // Shows the window modally ("Synthesizer TTS", and at start-up when no engine was chosen).
  int MostrarModal();

  void done(int result) override;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void ListBoxMotorsDeVeuClick(int row);
  // Shows the service's list, selection and server state.
  void MostrarLlista();
  void MostrarEstat();
  void tbRateChange(int position);
  void CheckBoxDicExcMouseUp(bool checked);

  Parla &parla_;
  TFormDiccionariExcepcions &excepcions_;
};
