/*
 * Runs an export job on a worker thread while a modal progress window is shown. Progress reaches
 * the window through a queued signal. Cancelling only clears the atomic flag that the job's cancel
 * hook reads, and the window closes when the thread finishes.
 */
#include "export/TFormCancelarConversioPaginaWeb.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

TFormCancelarConversioPaginaWeb::TFormCancelarConversioPaginaWeb(QString titol, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TFormCancelarConversioPaginaWeb"));
  setWindowTitle(titol);
  resize(794, 121);
  LabelFitxerConvertint = new QLabel(this);
  LabelFitxerConvertint->setObjectName(QStringLiteral("LabelFitxerConvertint"));
  barra_ = new QProgressBar(this);
  auto *cancelar = new QPushButton(QStringLiteral("Cancel·lar"), this);
  cancelar->setObjectName(QStringLiteral("BitBtnCancelar"));
  connect(cancelar, &QPushButton::clicked, this, &TFormCancelarConversioPaginaWeb::reject);
  auto *v = new QVBoxLayout(this);
  v->addWidget(LabelFitxerConvertint);
  v->addWidget(barra_);
  v->addWidget(cancelar, 0, Qt::AlignHCenter);
  connect(
      this, &TFormCancelarConversioPaginaWeb::progresRebut, this,
      [this](const ProgresExportacio &p) {
        barra_->setRange(0, p.total);
        // The bar shows index - 1 as done: with index 3 of a total of 10, it stands at 2.
        barra_->setValue(p.index - 1);
        LabelFitxerConvertint->setText(p.linia.isEmpty() ? p.fitxer : p.linia);
      },
      Qt::QueuedConnection);
}

TFormCancelarConversioPaginaWeb::~TFormCancelarConversioPaginaWeb() = default;

void TFormCancelarConversioPaginaWeb::reject() {
  // Closing the window cancels; it closes itself once the export has stopped.
  ConvertintWeb = false;
  LabelFitxerConvertint->setText(QStringLiteral("..."));
}

ResultatExportacio TFormCancelarConversioPaginaWeb::executar(
    std::function<ResultatExportacio(Exportacio &)> feina) {
  ConvertintWeb = true;
  LabelFitxerConvertint->clear();
  ResultatExportacio resultat;
  Exportacio exportacio;
  exportacio.progres = [this](const ProgresExportacio &p) { emit progresRebut(p); };
  exportacio.cancellar = [this] { return !ConvertintWeb.load(); };
  QThread *fil = QThread::create([&] { resultat = feina(exportacio); });
  // finished is delivered through exec's event loop, so a job that ends before exec starts still
  // closes the window. QDialog::done is called directly because reject here does not close.
  connect(fil, &QThread::finished, this, [this] { QDialog::done(QDialog::Accepted); });
  fil->start();
  exec();
  // wait makes the job's write to resultat complete before it is read and before the thread is
  // deleted.
  fil->wait();
  delete fil;
  return resultat;
}
