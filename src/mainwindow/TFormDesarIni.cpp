/*
 * Builds and runs the modal window that names an .ini file: a list of the folder's "*.ini" files,
 * a name field and three buttons. Clicking a listed file copies its name into the field, which can
 * still be edited freely. mostrar refills the list, centres the window on the primary screen,
 * focuses the field and blocks until "D'acord" or "Cancel.lar" closes it; nom then returns the
 * field's text as typed, extension or not.
 */
#include "mainwindow/TFormDesarIni.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TFormDesarIni::TFormDesarIni(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormDesarIni"));
  setModal(true);
  resize(453, 322);

  auto *column = new QVBoxLayout(this);
  FileListBox = new QListWidget(this);
  FileListBox->setObjectName(QStringLiteral("FileListBox"));
  column->addWidget(FileListBox, 1);

  auto *nameRow = new QHBoxLayout;
  auto *label = new QLabel(QStringLiteral("Nom:"), this);
  EditNomFitxerINI = new QLineEdit(this);
  EditNomFitxerINI->setObjectName(QStringLiteral("EditNomFitxerINI"));
  label->setBuddy(EditNomFitxerINI);
  nameRow->addWidget(label);
  nameRow->addWidget(EditNomFitxerINI, 1);
  column->addLayout(nameRow);

  auto *buttons = new QHBoxLayout;
  BitBtnDAcord = new QPushButton(QStringLiteral("D'acord"), this);
  BitBtnDAcord->setObjectName(QStringLiteral("BitBtnDAcord"));
  // With auto-default turned off on the other two buttons, focusing them does not take Return away
  // from "D'acord".
  BitBtnDAcord->setDefault(true);
  // Kept for the layout the users know; it has no action.
  BitBtnKeyboard = new QPushButton(QStringLiteral("Keyboard"), this);
  BitBtnKeyboard->setObjectName(QStringLiteral("BitBtnKeyboard"));
  BitBtnKeyboard->setAutoDefault(false);
  BitBtnCancelar = new QPushButton(QStringLiteral("Cancel.lar"), this);
  BitBtnCancelar->setObjectName(QStringLiteral("BitBtnCancelar"));
  BitBtnCancelar->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(BitBtnDAcord);
  buttons->addWidget(BitBtnKeyboard);
  buttons->addWidget(BitBtnCancelar);
  column->addLayout(buttons);

  connect(BitBtnDAcord, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(FileListBox, &QListWidget::itemClicked, this,
          [this](QListWidgetItem *item) { EditNomFitxerINI->setText(item->text()); });
}

bool TFormDesarIni::mostrar(const QString &caption, const QString &folder) {
  setWindowTitle(caption);
  omplirLlista(folder);
  // With no primary screen the window keeps its place; otherwise a 453 x 322 window on a 1920 x
  // 1080 screen has its top-left moved to (959 - 226, 539 - 161) = (733, 378).
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  EditNomFitxerINI->setFocus();
  // Only "D'acord" accepts; "Cancel.lar" and closing the window both give false.
  return exec() == QDialog::Accepted;
}

QString TFormDesarIni::nom() const {
  return EditNomFitxerINI->text();
}

void TFormDesarIni::omplirLlista(const QString &folder) {
  FileListBox->clear();
  QDir dir(folder);
  // The mask "*.ini" matches any letter case, as it does on the system the files come from.
  const QStringList names =
      dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  FileListBox->addItems(names);
}
