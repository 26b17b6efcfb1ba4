// The cell editor's sound recording: the record and stop buttons, the input level, the save
// dialog. The recorder and the file writer are `GravadorSo` and `GravacioSo` (speech/).
#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "editing/TFormEdicioPlafo.h"
#include "platform/MessageBoxes.h"
#include "speech/GravacioSo.h"

namespace {

// The pointer while the microphone listens: a microphone, dark with a light edge so that it
// shows on any background.
QCursor cursorMicro() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  for (const auto &[color, width] : {std::pair{QColor(Qt::white), 5}, {QColor(Qt::black), 2}}) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(color == Qt::black ? QBrush(Qt::black) : Qt::NoBrush);
    p.drawRoundedRect(QRectF(11, 2, 10, 16), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7, 8, 18, 16), 180 * 16, 180 * 16);
    p.drawLine(16, 24, 16, 29);
    p.drawLine(11, 29, 21, 29);
  }
  return QCursor(pm, 16, 16);
}

}  // namespace

void TFormEdicioPlafo::crearGravacio(QHBoxLayout *fila) {
  gravador_ = new GravadorSo(magatzemGravacio_, nullptr, this);
  SpeedButtonParar->hide();
  ProgressBarNivellGravacio = new QProgressBar(this);
  ProgressBarNivellGravacio->setObjectName(QStringLiteral("ProgressBarNivellGravacio"));
  ProgressBarNivellGravacio->setRange(0, 100);
  ProgressBarNivellGravacio->setTextVisible(false);
  ProgressBarNivellGravacio->setFixedWidth(80);
  ProgressBarNivellGravacio->setAccessibleName(QStringLiteral("Nivell del micròfon"));
  ProgressBarNivellGravacio->hide();
  fila->addWidget(ProgressBarNivellGravacio);

  connect(SpeedButtonGravar, &QToolButton::clicked, this,
          &TFormEdicioPlafo::SpeedButtonGravarClick);
  connect(SpeedButtonParar, &QToolButton::clicked, this, &TFormEdicioPlafo::SpeedButtonPararClick);
  connect(gravador_, &GravadorSo::nivell, ProgressBarNivellGravacio, &QProgressBar::setValue);
  connect(gravador_, &GravadorSo::magatzemPle, this, [this] {
    // Stopped as the stop button does (the recording is saved), then told why.
    SpeedButtonPararClick();
    MessageBoxes::current().InformacioAmbTitol(
        QStringLiteral("MORVEK 32 - Informació"),
        QStringLiteral("S'ha acabat la grabació. S'ha omplert tot el buffer disponible"));
  });

  dialegDesarSo = [this] {
    return QFileDialog::getSaveFileName(
        this, QStringLiteral("VOSTRIMAL - Desar recurs .wav"), host_.DirectoriActual(),
        QStringLiteral("Fitxers de so (*.wav);;Tot tipus de fitxers (*)"));
  };
}

void TFormEdicioPlafo::SpeedButtonGravarClick() {
  amagarLlista();
  if (!gravador_->Iniciar()) {
    MessageBoxes::current().Error(QStringLiteral("MORVEK 32 - ERROR"),
                                  QStringLiteral("No és possible obrir el dispositiu d'entrada"));
    return;
  }
  controlsDeGravacio(true);
}

void TFormEdicioPlafo::SpeedButtonPararClick() {
  amagarLlista();
  if (gravador_->Aturar()) desarGravacio();
  controlsDeGravacio(false);
}

void TFormEdicioPlafo::desarGravacio() {
  const QString triat = dialegDesarSo ? dialegDesarSo() : QString();
  if (triat.isEmpty()) return;  // the recording is dropped
  const QString fitxer = GravacioSo::NomAmbExtensio(triat);
  MessageBoxes::current().Simple(QStringLiteral("Nombre del fichero: ") + fitxer);
  const int resultat = GravacioSo::EscriureWav(fitxer, gravador_->CodiFormat(),
                                               gravador_->BytesGravats(), gravador_->Magatzem());
  if (resultat != 0) {
    MessageBoxes::current().Error(QStringLiteral("ERROR"),
                                  GravacioSo::MissatgeEscriureWav(resultat));
    return;
  }
  edicio_.SoGravat(fitxer);
  mostrarCamps();
}

// While the microphone listens nothing else of the cell can change, and the window cannot
// be closed (`reject`), so a recording always ends through the stop button.
void TFormEdicioPlafo::controlsDeGravacio(bool gravant) {
  const QCursor cursor = gravant ? cursorMicro() : QCursor();
  for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(Imatge)}) {
    if (gravant)
      w->setCursor(cursor);
    else
      w->unsetCursor();
  }
  for (QWidget *w : std::initializer_list<QWidget *>{
           EditRead, EditSpecialFunction, EditLink, EditNomFitxer, EditCaption, BitBtnOK,
           BitBtnCancelar, BitBtnCarregar, BitBtnEnganxar, BitBtnEsborrar, Imatge, CheckBoxVincular,
           CheckBoxVicularWav})
    w->setEnabled(!gravant);
  if (gravant) {
    acceptavaDrops_ = acceptDrops();
    setAcceptDrops(false);
  } else {
    setAcceptDrops(acceptavaDrops_);
  }
  SpeedButtonGravar->setVisible(!gravant);
  SpeedButtonParar->setVisible(gravant);
  ProgressBarNivellGravacio->setValue(0);
  ProgressBarNivellGravacio->setVisible(gravant);
  if (gravant) SpeedButtonParar->setFocus();
}

void TFormEdicioPlafo::reject() {
  if (gravador_ && gravador_->Gravant()) return;
  QDialog::reject();
}
