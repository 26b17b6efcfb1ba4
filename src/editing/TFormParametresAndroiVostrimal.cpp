#include "editing/TFormParametresAndroiVostrimal.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/ReglesParametres.h"
#include "platform/MessageBoxes.h"

using ReglesParametres::CampsAndroid;
using ReglesParametres::FitxerAndroid;

namespace {

constexpr std::pair<const char *, const char *> kEtiquetes[] = {
    {"LabelMiPasEscaneig", "Mil·lèssimes de segon que dura el pas d'escaneig:"},
    {"LabelNumeroFitxesBarraMissatges", "Número de caselles visibles al panell missatges:"},
    {"LabelGruixudariaMarc", "Gruixudària marcs:"},
    {"LabelTempsTimerMenu", "Temps Timer Menú (milèssimes de segon):"},
    {"LabelAmpladaButoMenu", "Amplada butó activar menú (píxels):"},
    {"LabelAlturaFontEditorText", "Altura font editor de text:"},
    {"LabelBarraMenuSistemaAndroid", "Altura barra menú sistema Android:"},
};

// The hints: the range each field takes.
constexpr const char *kHints[] = {"499 < x < 10001", "0 < x < 22",   "0 < x < 11",
                                  "999 < x < 10000", "49 < x < 401", "5 < x < 201",
                                  "-1 < x < 201"};

QPushButton *boto(const char *caption, const char *name, QWidget *parent) {
  auto *b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TFormParametresAndroiVostrimal::TFormParametresAndroiVostrimal(const QString &directoriPrograma,
                                                               QWidget *parent)
    : QDialog(parent), directoriPrograma_(directoriPrograma) {
  setObjectName(QStringLiteral("TFormParametresAndroiVostrimal"));
  setWindowTitle(QStringLiteral("Paràmetres AndroidVostrimal"));
  setModal(true);
  auto *grid = new QGridLayout;
  const auto camps = CampsAndroid();
  for (std::size_t i = 0; i < camps.size(); ++i) {
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(camps[i].camp.edit));
    edit->setToolTip(QString::fromLatin1(kHints[i]));
    edit->setMaximumWidth(120);
    auto *label = new QLabel(QString::fromUtf8(kEtiquetes[i].second), this);
    label->setObjectName(QString::fromLatin1(kEtiquetes[i].first));
    label->setBuddy(edit);
    grid->addWidget(label, static_cast<int>(i), 0);
    grid->addWidget(edit, static_cast<int>(i), 1);
    edits << edit;
  }
  BitBtnDAcord = boto("D'acord", "BitBtnDAcord", this);
  BitBtnDAcord->setDefault(true);
  BitBtncancelar = boto("Cancel.lar", "BitBtncancelar", this);
  auto *buttons = new QVBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnDAcord);
  buttons->addWidget(BitBtncancelar);
  auto *main = new QHBoxLayout(this);
  main->addLayout(grid, 1);
  main->addLayout(buttons);
  connect(BitBtnDAcord, &QPushButton::clicked, this,
          &TFormParametresAndroiVostrimal::BitBtnDAcordClick);
  connect(BitBtncancelar, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(707, 316);
}

QString TFormParametresAndroiVostrimal::fitxer() const {
  return QDir(directoriPrograma_).filePath(QString::fromLatin1(FitxerAndroid::kNom));
}

bool TFormParametresAndroiVostrimal::Mostrar() {
  FitxerAndroid f;
  f.llegir(fitxer());
  const auto camps = CampsAndroid();
  for (std::size_t i = 0; i < camps.size(); ++i)
    edits[static_cast<qsizetype>(i)]->setText(
        f.valor(QString::fromLatin1(camps[i].clau), QString::fromLatin1(camps[i].camp.reset)));
  return exec() == QDialog::Accepted;
}

void TFormParametresAndroiVostrimal::BitBtnDAcordClick() {
  const auto camps = CampsAndroid();
  QStringList texts;
  for (QLineEdit *e : edits) texts << e->text();
  const int refusat = ReglesParametres::PrimerRefusat(camps, texts);
  if (refusat >= 0) {
    const ReglesParametres::Camp &c = camps[static_cast<std::size_t>(refusat)].camp;
    QString text = c.slot >= 0 && missatge ? missatge(c.slot) : QString();
    if (text.isEmpty()) text = QString::fromUtf8(c.missatge);
    MessageBoxes::current().Informacio(text + QString::fromLatin1(c.sufix));
    edits[refusat]->setText(QString::fromLatin1(c.reset));
    edits[refusat]->setFocus();
    return;
  }
  // Read again just before writing: only the seven values change, every other line stays.
  FitxerAndroid f;
  f.llegir(fitxer());
  for (std::size_t i = 0; i < camps.size(); ++i)
    f.posar(QString::fromLatin1(camps[i].clau), texts[static_cast<qsizetype>(i)]);
  if (!f.desar(fitxer())) {
    MessageBoxes::current().Informacio(
        QStringLiteral("No he pogut desar el fitxer. Podria ser disc ple o protegit o ...?") +
        QStringLiteral("\n\n") + QDir::toNativeSeparators(fitxer()));
    return;
  }
  accept();
}

void TFormParametresAndroiVostrimal::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton)
    arrossegant_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
  QDialog::mousePressEvent(event);
}

void TFormParametresAndroiVostrimal::mouseMoveEvent(QMouseEvent *event) {
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - arrossegant_);
  QDialog::mouseMoveEvent(event);
}
