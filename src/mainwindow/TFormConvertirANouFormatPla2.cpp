/*
 * Builds the folder-conversion dialog and runs it: a volume picker and folder list on the left,
 * the folder's files on the right, and two buttons below. setCarpeta is the one place that fills
 * both lists and records carpeta_, the absolute folder against which Convertir and the folder
 * double-click resolve names. Convertir hands each listed name ending in "pla" to the carregar_
 * callback, then refills the lists and closes the dialog as accepted.
 */
#include "mainwindow/TFormConvertirANouFormatPla2.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

TFormConvertirANouFormatPla2::TFormConvertirANouFormatPla2(
    std::function<void(const QString &)> carregar, QWidget *parent)
    : QDialog(parent), carregar_(std::move(carregar)) {
  setObjectName(QStringLiteral("TFormConvertirANouFormatPla2"));
  setWindowTitle(QStringLiteral("Convertir a nou format PLA"));
  setModal(true);
  setFixedSize(413, 271);

  auto *column = new QVBoxLayout(this);
  auto *lists = new QHBoxLayout;
  auto *left = new QVBoxLayout;
  // Mounted volumes stand in for the drives of the system the boards come from.
  DriveComboBox = new QComboBox(this);
  DriveComboBox->setObjectName(QStringLiteral("DriveComboBox"));
  // Volumes that are not valid or not ready are left out, so each entry is the root path of a
  // usable volume.
  for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) DriveComboBox->addItem(volume.rootPath());
  DirectoryListBox = new QListWidget(this);
  DirectoryListBox->setObjectName(QStringLiteral("DirectoryListBox"));
  left->addWidget(DriveComboBox);
  left->addWidget(DirectoryListBox, 1);
  FileListBox = new QListWidget(this);
  FileListBox->setObjectName(QStringLiteral("FileListBox"));
  lists->addLayout(left, 1);
  lists->addWidget(FileListBox, 1);
  column->addLayout(lists, 1);

  auto *buttons = new QHBoxLayout;
  BitBtnConvertir =
      new QPushButton(QStringLiteral("Convertir arxius del directori a nou format .PLA"), this);
  BitBtnConvertir->setObjectName(QStringLiteral("BitBtnConvertir"));
  BitBtnCancelar = new QPushButton(QStringLiteral("Cancel.lar"), this);
  BitBtnCancelar->setObjectName(QStringLiteral("BitBtnCancelar"));
  buttons->addWidget(BitBtnConvertir, 1);
  buttons->addWidget(BitBtnCancelar);
  column->addLayout(buttons);

  connect(BitBtnConvertir, &QPushButton::clicked, this, &TFormConvertirANouFormatPla2::Convertir);
  connect(BitBtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  // The chosen entry is a root path, opened as the new folder.
  connect(DriveComboBox, &QComboBox::activated, this,
          [this](int index) { setCarpeta(DriveComboBox->itemText(index)); });
  // ".." is always the first entry, so double-clicking it goes up: "/data/boards" with ".." gives
  // "/data/boards/..", which setCarpeta's absolutePath turns into "/data".
  connect(DirectoryListBox, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    setCarpeta(QDir(carpeta_).absoluteFilePath(item->text()));
  });
}

void TFormConvertirANouFormatPla2::mostrar(const QString &folder) {
  // An empty folder falls back to the process's current directory; exec blocks until one of the
  // buttons closes the dialog.
  setCarpeta(folder.isEmpty() ? QDir::currentPath() : folder);
  exec();
}

void TFormConvertirANouFormatPla2::setCarpeta(const QString &folder) {
  QDir dir(folder);
  carpeta_ = dir.absolutePath();
  DirectoryListBox->clear();
  DirectoryListBox->addItem(QStringLiteral(".."));
  // NoDotAndDotDot keeps the system's own "." and ".." out, so the hand-added ".." is not listed
  // twice.
  DirectoryListBox->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
  FileListBox->clear();
  // "Tot tipus de fitxers (*.*)".
  FileListBox->addItems(dir.entryList(QDir::Files, QDir::Name));
}

void TFormConvertirANouFormatPla2::Convertir() {
  // Disabled while the loads run so the button cannot start a second pass over the same files.
  BitBtnConvertir->setEnabled(false);
  QStringList names;
  // The names are copied before any load, so the loop works through a fixed list while carregar_
  // runs.
  for (int i = 0; i < FileListBox->count(); ++i) names << FileListBox->item(i)->text();
  for (const QString &name : names) {
    // Only the last three characters are tested, ignoring case: "a.PLA" and "xpla" are loaded,
    // "b.pla2" is not.
    if (name.right(3).toLower() != QLatin1String("pla")) continue;
    // Each load makes the board's folder current; the list's folder is that folder.
    carregar_(QDir(carpeta_).absoluteFilePath(name));
  }
  // Refilling shows the folder as it stands after the loads, just before the dialog closes as
  // accepted.
  setCarpeta(carpeta_);
  BitBtnConvertir->setEnabled(true);
  accept();
}
