#pragma once

#include <QList>

#include "editing/DialegParametres.h"

class QLineEdit;
class QPushButton;

// "Paràmetres AndroidVostrimal": the settings file "AndroidVostrimal.ini" in the program's
// folder, which the Android edition reads. The file keeps its shape: the first two lines as
// they are, the keys from the third line on, no section header on disk (the header the INI
// reader needs exists only in memory here, so no state of the file ever carries it).
class TFormParametresAndroiVostrimal : public DialegParametres {
  Q_OBJECT

 public:
  explicit TFormParametresAndroiVostrimal(const QString &directoriPrograma,
                                          QWidget *parent = nullptr);

  // Reads the file into the fields (defaults for missing keys or a missing file) and shows
  // the dialog modally; true when the values were accepted and written.
  bool Mostrar();
  QString fitxer() const;

 private:
  void BitBtnDAcordClick();

  QString directoriPrograma_;
};
