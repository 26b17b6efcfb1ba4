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

  QListWidget *ListBoxMotorsDeVeu = nullptr;
  QSlider *tbRate = nullptr;
  QLabel *lblRate = nullptr;
  QCheckBox *CheckBoxDicExc = nullptr;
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
  void tbRateChange(int position);
  void CheckBoxDicExcMouseUp(bool checked);

  Parla &parla_;
  TFormDiccionariExcepcions &excepcions_;
};
