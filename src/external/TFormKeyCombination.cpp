#include "external/TFormKeyCombination.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "external/TeclesToken.h"

namespace {

// The key's Windows code: from the keysym the X server gave, or, where there is none (a
// synthetic event), from Qt's key for letters, digits and function keys.
int codiVirtual(const QKeyEvent &event) {
  if (event.nativeVirtualKey() != 0) {
    const int codi = TeclesToken::CodiVirtualDeKeysym(event.nativeVirtualKey());
    if (codi > 0) return codi;
  }
  const int key = event.key();
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Shift:
      return 0x10;
    case Qt::Key_Control:
      return 0x11;
    case Qt::Key_Alt:
      return 0x12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 0x0D;
    case Qt::Key_Escape:
      return 0x1B;
    case Qt::Key_Tab:
      return 0x09;
    case Qt::Key_Space:
      return 0x20;
    default:
      return -1;
  }
}

}  // namespace

TFormKeyCombination::TFormKeyCombination(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormKeyCombination"));
  setWindowTitle(QStringLiteral("KEY COMBINATION"));
  MemoKeys = new QPlainTextEdit(this);
  MemoKeys->setObjectName(QStringLiteral("MemoKeys"));
  MemoKeys->setReadOnly(true);
  MemoKeys->setEnabled(false);
  MemoKeys->installEventFilter(this);

  SpeedButtonGravar = new QToolButton(this);
  SpeedButtonGravar->setObjectName(QStringLiteral("SpeedButtonGravar"));
  SpeedButtonGravar->setText(QStringLiteral("●"));
  SpeedButtonGravar->setToolTip(QStringLiteral("Gravar"));
  SpeedButtonParar = new QToolButton(this);
  SpeedButtonParar->setObjectName(QStringLiteral("SpeedButtonParar"));
  SpeedButtonParar->setText(QStringLiteral("■"));
  SpeedButtonParar->setToolTip(QStringLiteral("Parar"));
  SpeedButtonParar->hide();
  // Keys go to the list while recording, never to a button.
  SpeedButtonGravar->setFocusPolicy(Qt::NoFocus);
  SpeedButtonParar->setFocusPolicy(Qt::NoFocus);

  BitBtnOK = new QPushButton(QStringLiteral("D'acord"), this);
  BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
  BitBtnOK->setEnabled(false);
  BitBtnCancel = new QPushButton(QStringLiteral("Cancel.lar"), this);
  BitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));

  auto *botons = new QHBoxLayout;
  botons->addWidget(SpeedButtonGravar);
  botons->addWidget(SpeedButtonParar);
  botons->addStretch();
  botons->addWidget(BitBtnOK);
  botons->addWidget(BitBtnCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(MemoKeys);
  layout->addLayout(botons);

  connect(SpeedButtonGravar, &QToolButton::clicked, this, [this] { SpeedButtonGravarClick(); });
  connect(SpeedButtonParar, &QToolButton::clicked, this, [this] { SpeedButtonPararClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(320, 260);
}

void TFormKeyCombination::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Each opening starts from an empty list.
  if (!gravant_) {
    gravador_.Comencar();
    MemoKeys->clear();
    BitBtnOK->setEnabled(false);
  }
}

void TFormKeyCombination::SpeedButtonGravarClick() {
  gravador_.Comencar();
  MemoKeys->clear();
  SpeedButtonGravar->hide();
  SpeedButtonParar->show();
  BitBtnOK->setEnabled(false);
  BitBtnCancel->setEnabled(false);
  MemoKeys->setEnabled(true);
  gravant_ = true;
  MemoKeys->setFocus();
}

void TFormKeyCombination::SpeedButtonPararClick() {
  gravant_ = false;
  SpeedButtonParar->hide();
  SpeedButtonGravar->show();
  BitBtnCancel->setEnabled(true);
  MemoKeys->setEnabled(false);
  if (!gravador_.Entrades().isEmpty()) {
    BitBtnOK->setEnabled(true);
    BitBtnOK->setFocus();
  }
}

bool TFormKeyCombination::eventFilter(QObject *watched, QEvent *event) {
  if (watched != MemoKeys || !gravant_) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();  // every key is recorded, shortcuts included
    return true;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return QDialog::eventFilter(watched, event);
  const auto *key = static_cast<QKeyEvent *>(event);
  if (!key->isAutoRepeat()) {
    const int codi = codiVirtual(*key);
    const QString entrada =
        event->type() == QEvent::KeyPress ? gravador_.Premuda(codi) : gravador_.Deixada(codi);
    if (!entrada.isEmpty()) MemoKeys->appendPlainText(entrada);
  }
  return true;
}
