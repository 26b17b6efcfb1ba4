/*
 * Builds the shared parameter dialog from field and button tables, and lets a left-button drag on
 * the dialog's body move the window. construir lays out labelled edits in a grid, then stacks the
 * dialog's own buttons, OK and Cancel to its right; the mouse handlers share the drag offset.
 */
#include "editing/DialegParametres.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

DialegParametres::DialegParametres(QWidget *parent) : QDialog(parent) {
  setModal(true);
}

QPushButton *DialegParametres::boto(const char *caption, const char *name) {
  auto *b = new QPushButton(QString::fromUtf8(caption), this);
  b->setObjectName(QString::fromLatin1(name));
  // Without this, Return could press whichever button has focus instead of only the default OK.
  b->setAutoDefault(false);
  return b;
}

QList<QPushButton *> DialegParametres::construir(const QList<Fila> &files,
                                                 const QList<Boto> &mesBotons) {
  auto *grid = new QGridLayout;
  for (int i = 0; i < files.size(); ++i) {
    const Fila &f = files[i];
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(f.edit));
    if (f.hint) edit->setToolTip(QString::fromLatin1(f.hint));
    edit->setMaximumWidth(120);
    auto *label = new QLabel(QString::fromUtf8(f.text), this);
    label->setObjectName(QString::fromLatin1(f.etiqueta));
    label->setBuddy(edit);
    grid->addWidget(label, i, 0);
    grid->addWidget(edit, i, 1);
    edits << edit;
  }
  QList<QPushButton *> propis;
  for (const Boto &b : mesBotons) propis << boto(b.caption, b.name);
  // Created after the dialog's own buttons, so the keyboard reaches them first, then OK, then
  // Cancel.
  BitBtnDAcord = boto("D'acord", "BitBtnDAcord");
  BitBtnDAcord->setDefault(true);
  BitBtncancelar = boto("Cancel.lar", "BitBtncancelar");
  auto *buttons = new QVBoxLayout;
  for (QPushButton *b : propis) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(BitBtnDAcord);
  buttons->addWidget(BitBtncancelar);
  auto *main = new QHBoxLayout(this);
  main->addLayout(grid, 1);
  main->addLayout(buttons);
  connect(BitBtncancelar, &QPushButton::clicked, this, &QDialog::reject);
  return propis;
}

void DialegParametres::mousePressEvent(QMouseEvent *event) {
  // Keeps the cursor's offset from the frame corner: a press at (300,200) on a frame at (250,180)
  // stores (50,20), so a move to (400,260) puts the frame at (350,240).
  if (event->button() == Qt::LeftButton)
    arrossegant_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
  QDialog::mousePressEvent(event);
}

void DialegParametres::mouseMoveEvent(QMouseEvent *event) {
  // Moves only while the left button is held.
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - arrossegant_);
  QDialog::mouseMoveEvent(event);
}
