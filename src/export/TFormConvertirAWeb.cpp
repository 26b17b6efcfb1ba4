/*
 * Collects the folder and options of a web export. The folder field and the "..." chooser both go
 * through mostrarCarpeta, which refills the list with the folder's files. opcions reads the
 * widgets into an OpcionsExportacio. done keeps an accepted dialog open while a resolution is
 * invalid.
 */
#include "export/TFormConvertirAWeb.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MessageBoxes.h"

TFormConvertirAWeb::TFormConvertirAWeb(const QString &carpeta, const QString &titolPrograma,
                                       QWidget *parent)
    : QDialog(parent), titolPrograma_(titolPrograma) {
  setObjectName(QStringLiteral("TFormConvertirAWeb"));
  setWindowTitle(QStringLiteral("Convertir directori a pàgina WEB - ") + titolPrograma);
  resize(815, 511);

  EditCarpeta = new QLineEdit(this);
  EditCarpeta->setObjectName(QStringLiteral("EditCarpeta"));
  auto *triar = new QPushButton(QStringLiteral("..."), this);
  connect(triar, &QPushButton::clicked, this, [this] {
    const QString d = QFileDialog::getExistingDirectory(this, windowTitle(), EditCarpeta->text());
    // A cancelled chooser returns an empty string, so the folder already shown is kept.
    if (!d.isEmpty()) mostrarCarpeta(d);
  });
  connect(EditCarpeta, &QLineEdit::editingFinished, this,
          [this] { mostrarCarpeta(EditCarpeta->text()); });
  LlistaArxius = new QListWidget(this);
  LlistaArxius->setObjectName(QStringLiteral("LlistaArxius"));

  CheckBoxHTML5 = new QCheckBox(QStringLiteral("HTML 5"), this);
  // HTML 5 and MP3 start checked; small letters start unchecked.
  CheckBoxHTML5->setChecked(true);
  CheckBoxLletraPetita = new QCheckBox(QStringLiteral("Lletra petita"), this);
  CheckBoxLletraPetita->setObjectName(QStringLiteral("CheckBoxLletraPetita"));
  CheckBoxMP3 = new QCheckBox(QStringLiteral("MP3"), this);
  CheckBoxMP3->setChecked(true);
  EditResHor = new QLineEdit(this);
  EditResVert = new QLineEdit(this);
  EditResHor->setObjectName(QStringLiteral("EditResHor"));
  EditResVert->setObjectName(QStringLiteral("EditResVert"));
  MemoAfegirCoementaris = new QPlainTextEdit(this);

  auto *botons = new QDialogButtonBox(this);
  auto *dacord = botons->addButton(QStringLiteral("Convertir arxius del directori a pàgina WEB"),
                                   QDialogButtonBox::AcceptRole);
  dacord->setObjectName(QStringLiteral("BitBtnDacord"));
  // As the default button, it is the one Enter triggers, so Enter also passes through the checks
  // in done.
  dacord->setDefault(true);
  botons->addButton(QStringLiteral("Cancel.lar"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("BitBtnCancelar"));
  connect(botons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *fila = new QHBoxLayout;
  fila->addWidget(EditCarpeta);
  fila->addWidget(triar);
  auto *opcions = new QFormLayout;
  opcions->addRow(CheckBoxHTML5);
  opcions->addRow(CheckBoxLletraPetita);
  opcions->addRow(CheckBoxMP3);
  // The labels are named as the caption table names them.
  auto etiqueta = [this](const char *nom, const QString &text) {
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(nom));
    return label;
  };
  opcions->addRow(etiqueta("LabelResHor", QStringLiteral("Resolució horitzontal:")), EditResHor);
  opcions->addRow(etiqueta("LabelResVert", QStringLiteral("Resolució vertical:")), EditResVert);
  auto *mig = new QHBoxLayout;
  mig->addWidget(LlistaArxius, 2);
  mig->addLayout(opcions, 1);
  auto *v = new QVBoxLayout(this);
  v->addLayout(fila);
  v->addLayout(mig);
  v->addWidget(etiqueta("LabelAfegirComentaris",
                        QStringLiteral("Afegir comentaris, informacions de drets d'autor, etc:")));
  v->addWidget(MemoAfegirCoementaris);
  v->addWidget(botons);

  mostrarCarpeta(carpeta);
}

void TFormConvertirAWeb::mostrarCarpeta(const QString &carpeta) {
  EditCarpeta->setText(carpeta);
  LlistaArxius->clear();
  // Only files are listed, sorted by name ignoring case; a folder that does not exist gives an
  // empty list.
  LlistaArxius->addItems(QDir(carpeta).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString TFormConvertirAWeb::carpeta() const {
  return EditCarpeta->text();
}

OpcionsExportacio TFormConvertirAWeb::opcions() const {
  OpcionsExportacio o;
  o.html5 = CheckBoxHTML5->isChecked();
  o.lletraPetita = CheckBoxLletraPetita->isChecked();
  o.mp3 = CheckBoxMP3->isChecked();
  // Both resolutions are set only when both fields hold text. toInt gives 0 for text that is not a
  // number, and done refuses such text on accept.
  if (!EditResHor->text().isEmpty() && !EditResVert->text().isEmpty()) {
    o.resolucioHoritzontal = EditResHor->text().toInt();
    o.resolucioVertical = EditResVert->text().toInt();
  }
  const QString comentaris = MemoAfegirCoementaris->toPlainText();
  // Comment lines are split at '\n'; an empty box leaves comentaris at its default.
  if (!comentaris.isEmpty()) o.comentaris = comentaris.split(u'\n');
  o.titolPrograma = titolPrograma_;
  return o;
}

bool TFormConvertirAWeb::resolucioValida(QLineEdit *edit, const QString &missatge) {
  // An empty field means no resolution, so it passes.
  if (edit->text().isEmpty()) return true;
  bool ok = false;
  const int valor = edit->text().toInt(&ok);
  // The smallest value accepted is 100: "100" passes, and "99" shows the message.
  if (ok && valor >= 100) return true;
  // Text that is not a number gets no message, only the focus, and it still keeps the dialog open.
  if (ok) MessageBoxes::current().Informacio(missatge);
  edit->setFocus();
  return false;
}

void TFormConvertirAWeb::done(int result) {
  // Only acceptance is checked, so cancelling closes whatever the fields hold. The horizontal
  // field is checked first, so at most one message appears.
  if (result == QDialog::Accepted &&
      (!resolucioValida(EditResHor, QStringLiteral("Resolució Horitzontal > 100")) ||
       !resolucioValida(EditResVert, QStringLiteral("Resolució Vertical > 100"))))
    return;
  QDialog::done(result);
}
