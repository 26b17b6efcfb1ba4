#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QRadioButton;

// Asked at start-up when no board was named: open a board, make a new one, or cancel.
// The language buttons apply an interface language at once.
class TFormPreguntarObrirONou : public QDialog {
  Q_OBJECT

 public:
  explicit TFormPreguntarObrirONou(const QString &caption, QWidget *parent = nullptr);

  // Ticks the radio button of a configured language name ("Català", "Galego", "Euskera",
  // "Portugues", "English", "Frances"); anything else ticks "Castellano".
  void marcarLlengua(const QString &configName);

  QPushButton *ButtonObrir = nullptr;  // "BitBtnObrir" to the interface languages
  QPushButton *ButtonNou = nullptr;    // "BitBtnEntrenar"
  QPushButton *ButtonCancelar = nullptr;
  QLabel *LabelQueVolsFer = nullptr;
  QList<QRadioButton *> RadioLlengues;

 signals:
  void obrirFitxer();
  void crearPlafoNou();
  // The configuration name of the language chosen ("Castellà" for Spanish).
  void llenguaTriada(const QString &configName);
};
