#pragma once

#include <QString>
#include <QWidget>

class DiccionariExcepcions;

// The hidden window of the pronunciation exceptions: created at start-up (which loads the
// configured file), it is never shown itself; it only lets the user choose a file.
class TFormDiccionariExcepcions : public QWidget {
  Q_OBJECT

 public:
  TFormDiccionariExcepcions(DiccionariExcepcions &excepcions, const QString &directoriPrograma,
                            QWidget *parent = nullptr);

  DiccionariExcepcions &excepcions() { return excepcions_; }

  // Lets the user choose an exceptions file and loads it; true when the list is now in force.
  bool ObrirDiccionari();

 private:
  DiccionariExcepcions &excepcions_;
  QString directoriPrograma_;
};
