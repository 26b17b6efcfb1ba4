/*
 * Keeps a reference to the exceptions dictionary and initialises it when the window is built. It
 * opens a file dialog that starts in the program's folder and accepts only an existing file, then
 * loads the chosen file into the dictionary. The result is whether a dictionary is in force
 * afterwards, not whether the user picked a file.
 */
#include "speech/TFormDiccionariExcepcions.h"

#include <QFileDialog>

#include "speech/DiccionariExcepcions.h"

TFormDiccionariExcepcions::TFormDiccionariExcepcions(DiccionariExcepcions &excepcions,
                                                     const QString &directoriPrograma,
                                                     QWidget *parent)
    : QWidget(parent), excepcions_(excepcions), directoriPrograma_(directoriPrograma) {
  setObjectName(QStringLiteral("TFormDiccionariExcepcions"));
  excepcions_.Iniciar();
}

bool TFormDiccionariExcepcions::ObrirDiccionari() {
  QFileDialog dialog(parentWidget(), QStringLiteral("VOSTRIMAL - Obrir diccionari d'excepcions"),
                     directoriPrograma_, QStringLiteral("TXT (*.txt);;Tot tipus de fitxers (*)"));
  dialog.setObjectName(QStringLiteral("OpenDiccionariExcepcionsDialog"));
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    excepcions_.CarregarDiccionari(dialog.selectedFiles().constFirst());
  // A cancelled dialog loads nothing, so the answer then reflects the state the dictionary already
  // had; CheckBoxDicExcMouseUp takes it out of force before calling this, so a cancel there gives
  // false.
  return excepcions_.HiHaDiccionariExcepcions();
}
