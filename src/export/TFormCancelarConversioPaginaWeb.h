#pragma once

#include <QDialog>
#include <atomic>
#include <memory>

#include "export/Exportacio.h"

class QLabel;
class QProgressBar;
class QThread;

// The progress window of an export: the board being written, what is being spoken, and a
// button that cancels. The export runs on a thread of its own, so the window (and the
// cancel button) answers at once even while a long text is being synthesized.
class TFormCancelarConversioPaginaWeb : public QDialog {
  Q_OBJECT

 public:
  TFormCancelarConversioPaginaWeb(QString titol, QWidget *parent);
  ~TFormCancelarConversioPaginaWeb() override;

  // Shows the window modally while `feina` runs, which gets the export to run with its
  // progress and cancel hooks set; returns when it has ended.
  ResultatExportacio executar(std::function<ResultatExportacio(Exportacio &)> feina);

  void reject() override;

 signals:
  void progresRebut(const ProgresExportacio &p);

 private:
  QLabel *LabelFitxerConvertint = nullptr;
  QProgressBar *barra_ = nullptr;
  std::atomic<bool> ConvertintWeb{false};
};
