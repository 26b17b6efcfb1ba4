#include "export/TFormConvertirEdicio.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MessageBoxes.h"

namespace {

struct Textos {
  TipusExportacio tipus;
  const char *objecte;
  const char *titol;
  const char *boto;
};

const Textos kTextos[] = {
    {TipusExportacio::Android, "TFormConvertirAAndroidVostrimal",
     "Convertir a ANDROID VOSTRIMAL - Projecte MORVEK",
     "Convertir arxius del directori a ANDROID VOSTRIMAL"},
    {TipusExportacio::Java, "TFormConvertirAJavaVostrimal",
     "Convertir a JAVA VOSTRIMAL - Projecte MORVEK",
     "Convertir arxius del directori a JAVA VOSTRIMAL"},
    {TipusExportacio::Mac, "TFormConvertirAMacVostrimal",
     "Convertir a MAC WINE VOSTRIMAL - Projecte MORVEK",
     "Convertir arxius del directori a MAC VOSTRIMAL"},
};

const Textos &textos(TipusExportacio t) {
  for (const Textos &x : kTextos)
    if (x.tipus == t) return x;
  return kTextos[0];
}

}  // namespace

TFormConvertirEdicio::TFormConvertirEdicio(TipusExportacio tipus, const QString &carpeta,
                                           QWidget *parent)
    : QDialog(parent), tipus_(tipus) {
  const Textos &t = textos(tipus);
  setObjectName(QLatin1String(t.objecte));
  setWindowTitle(QString::fromUtf8(t.titol));
  resize(829, 429);
  EditCarpeta = new QLineEdit(this);
  auto *triar = new QPushButton(QStringLiteral("..."), this);
  connect(triar, &QPushButton::clicked, this, [this] {
    const QString d = QFileDialog::getExistingDirectory(this, windowTitle(), EditCarpeta->text());
    if (!d.isEmpty()) mostrarCarpeta(d);
  });
  connect(EditCarpeta, &QLineEdit::editingFinished, this,
          [this] { mostrarCarpeta(EditCarpeta->text()); });
  LlistaArxius = new QListWidget(this);
  LlistaArxius->setObjectName(QStringLiteral("LlistaArxius"));
  auto *botons = new QDialogButtonBox(this);
  BitBtnDacord = botons->addButton(QString::fromUtf8(t.boto), QDialogButtonBox::ActionRole);
  BitBtnDacord->setObjectName(QStringLiteral("BitBtnDacord"));
  botons->addButton(QStringLiteral("Cancel.lar"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("BitBtnCancelar"));
  connect(BitBtnDacord, &QPushButton::clicked, this, &TFormConvertirEdicio::BitBtnDacordClick);
  connect(botons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *fila = new QHBoxLayout;
  fila->addWidget(EditCarpeta);
  fila->addWidget(triar);
  auto *v = new QVBoxLayout(this);
  v->addLayout(fila);
  v->addWidget(LlistaArxius);
  v->addWidget(botons);
  mostrarCarpeta(carpeta);
}

void TFormConvertirEdicio::mostrarCarpeta(const QString &carpeta) {
  EditCarpeta->setText(carpeta);
  LlistaArxius->clear();
  LlistaArxius->addItems(QDir(carpeta).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void TFormConvertirEdicio::BitBtnDacordClick() {
  if (!convertir) return;
  BitBtnDacord->setEnabled(false);
  const ResultatExportacio r = convertir(tipus_, EditCarpeta->text());
  BitBtnDacord->setEnabled(true);
  if (!r.carpetaLlegible) return;
  if (!r.fallits.isEmpty()) MessageBoxes::current().Informacio(r.fallits.join(u'\n'));
  mostrarCarpeta(r.carpetaDesti);
}
