/*
 * A modal dialog that collects the settings for a new board: file name, grid size, frame colour,
 * one word or phrase per line, and a pictogram folder picked by browsing. The constructor builds
 * the widgets and connects them, then opens the folder saved in the configuration. obrirCarpeta
 * refills the folder label, the subfolder list and the file list whenever the folder changes.
 * After an accept, callers read parametres() and nomFitxer(). done() stores the current folder
 * under the same section and key the constructor reads, whether the dialog was accepted or
 * rejected.
 */
#include "editing/TFormPlafoNou.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/FitxerConfiguracio.h"
#include "board/ColorIndex.h"
#include "board/TPlafo.h"
#include "platform/MessageBoxes.h"

namespace {

// The configuration section that the constructor reads with key "Carpeta" and that done() writes
// back.
const QString kSeccio = QStringLiteral("DirectoriRecursos");
// The slot number passed to `missatge` when the file name is empty.
constexpr int kCalNom = 0;  // message slot

// Both grid spin boxes get the same range of 1 to TPlafo::kMaxGrid, and the tooltip shows those
// limits. The spin box clamps typed values to that range, so parametres() never sees 0.
QSpinBox *spin(const char *name, QWidget *parent) {
  auto *s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(1, TPlafo::kMaxGrid);
  s->setToolTip(QStringLiteral("Mín: 1 Màx: ") + QString::number(TPlafo::kMaxGrid));
  return s;
}

}  // namespace

TFormPlafoNou::TFormPlafoNou(FitxerConfiguracio &config, QWidget *parent)
    : QDialog(parent), config_(config) {
  setObjectName(QStringLiteral("TFormPlafoNou"));
  setWindowTitle(QStringLiteral("Plafó nou"));
  setModal(true);

  EditNomFitxer = new QLineEdit(this);
  EditNomFitxer->setObjectName(QStringLiteral("EditNomFitxer"));
  SpinEditColumnes = spin("SpinEditColumnes", this);
  SpinEditFiles = spin("SpinEditFiles", this);
  ComboBoxColor = new QComboBox(this);
  ComboBoxColor->setObjectName(QStringLiteral("ComboBoxColor"));
  // Each item's position in the combo box is its ColorIndex index, and parametres() passes that
  // position on as the frame colour.
  for (int i = 0; i < ColorIndex::kCount; ++i) ComboBoxColor->addItem(ColorIndex::NomDeIndex(i));
  ComboBoxColor->setCurrentIndex(0);
  MemoCaptions = new QPlainTextEdit(this);
  MemoCaptions->setObjectName(QStringLiteral("MemoCaptions"));
  MemoCaptions->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Keyboard users leave the list with Tab, as from every other field.
  MemoCaptions->setTabChangesFocus(true);
  CheckBoxBuscarPicto = new QCheckBox(QStringLiteral("Buscar picto"), this);
  CheckBoxBuscarPicto->setObjectName(QStringLiteral("CheckBoxBuscarPicto"));
  // This runs before the toggled connection below exists, so no slot fires here. The two lists
  // keep their default enabled state, which matches the box being checked.
  CheckBoxBuscarPicto->setChecked(true);
  LabelCarpeta = new QLabel(this);
  LabelCarpeta->setObjectName(QStringLiteral("LabelCarpeta"));
  DirectoryListBox = new QListWidget(this);
  DirectoryListBox->setObjectName(QStringLiteral("DirectoryListBox"));
  LlistaArxius = new QListWidget(this);
  LlistaArxius->setObjectName(QStringLiteral("LlistaArxius"));
  BitBtnDAcord = new QPushButton(QStringLiteral("D'acord"), this);
  BitBtnDAcord->setObjectName(QStringLiteral("BitBtnDAcord"));
  // Enter in any field triggers D'acord. The other buttons turn auto-default off so they don't
  // take Enter over when they have focus.
  BitBtnDAcord->setDefault(true);
  BitBtnCancelar = new QPushButton(QStringLiteral("Cancel.lar"), this);
  BitBtnCancelar->setObjectName(QStringLiteral("BitBtnCancelar"));
  BitBtnCancelar->setAutoDefault(false);
  ButtonTeclat = new QPushButton(QStringLiteral("Keyboard"), this);
  ButtonTeclat->setObjectName(QStringLiteral("ButtonTeclat"));
  ButtonTeclat->setAutoDefault(false);
  ButtonTeclat->hide();  // the on-screen keyboard program does not exist on this platform

  // The labels are named as the caption table names them.
  auto *form = new QFormLayout;
  // Making the label the buddy of its field lets the label's "&" shortcut move focus to that
  // field.
  auto fila = [this, form](const char *nom, const QString &text, QWidget *camp) {
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(nom));
    label->setBuddy(camp);
    form->addRow(label, camp);
  };
  fila("Label3", QStringLiteral("&Nom del fitxer:"), EditNomFitxer);
  fila("Label1", QStringLiteral("Número de &columnes:"), SpinEditColumnes);
  fila("Label2", QStringLiteral("Número de &files:"), SpinEditFiles);
  fila("Label4", QStringLiteral("C&olor dels marcs:"), ComboBoxColor);
  auto *words = new QVBoxLayout;
  words->addWidget(new QLabel(QStringLiteral("Paraules o frases del plafó:"), this));
  words->addWidget(MemoCaptions);
  auto *folders = new QVBoxLayout;
  folders->addWidget(CheckBoxBuscarPicto);
  folders->addWidget(new QLabel(QStringLiteral("Carpeta pictogrames:"), this));
  folders->addWidget(LabelCarpeta);
  auto *lists = new QHBoxLayout;
  lists->addWidget(DirectoryListBox);
  lists->addWidget(LlistaArxius);
  folders->addLayout(lists);
  auto *buttons = new QVBoxLayout;
  buttons->addWidget(BitBtnDAcord);
  buttons->addWidget(BitBtnCancelar);
  buttons->addWidget(ButtonTeclat);
  buttons->addStretch();
  // The word list and the folder column share the extra width equally (stretch 1). The form and
  // the buttons keep their natural widths.
  auto *main = new QHBoxLayout(this);
  main->addLayout(form);
  main->addLayout(words, 1);
  main->addLayout(folders, 1);
  main->addLayout(buttons);
  resize(1113, 327);

  connect(CheckBoxBuscarPicto, &QCheckBox::toggled, this, [this](bool on) {
    DirectoryListBox->setEnabled(on);
    LlistaArxius->setEnabled(on);
  });
  // Activating an entry (double-click or Enter) opens that subfolder. For "..", the joined path is
  // normalised by absolutePath in obrirCarpeta, so "/a/b" plus ".." becomes "/a".
  connect(DirectoryListBox, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
    obrirCarpeta(QDir(carpeta_).absoluteFilePath(item->text()));
  });
  connect(BitBtnDAcord, &QPushButton::clicked, this, &TFormPlafoNou::BitBtnDAcordClick);
  connect(BitBtnCancelar, &QPushButton::clicked, this, &QDialog::reject);

  // This must come last, because obrirCarpeta fills the label and lists created above. A saved
  // folder that is empty or is no longer a directory falls back to the home folder.
  const QString saved = config_.Llegir(kSeccio, QStringLiteral("Carpeta"), QString());
  obrirCarpeta(!saved.isEmpty() && QFileInfo(saved).isDir() ? saved : QDir::homePath());
}

void TFormPlafoNou::obrirCarpeta(const QString &folder) {
  // The folder is stored as an absolute path, which is what done() saves and what parametres()
  // hands out.
  carpeta_ = QDir(folder).absolutePath();
  LabelCarpeta->setText(carpeta_);
  DirectoryListBox->clear();
  QDir dir(carpeta_);
  // A root folder has no parent, so ".." is offered only below the root.
  if (!dir.isRoot()) DirectoryListBox->addItem(QStringLiteral(".."));
  DirectoryListBox->addItems(
      dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
  LlistaArxius->clear();
  LlistaArxius->addItems(PlafoNou::FitxersPictogrames(carpeta_));
}

PlafoNou::Parametres TFormPlafoNou::parametres() const {
  PlafoNou::Parametres p;
  p.columnes = SpinEditColumnes->value();
  p.files = SpinEditFiles->value();
  // currentIndex() is -1 when the combo has no current item. Clamping it keeps the colour at 0 or
  // above.
  p.colorMarc = std::max(0, ComboBoxColor->currentIndex());
  const QString text = MemoCaptions->toPlainText();
  // Splitting an empty string would give one empty word, so empty text leaves the list empty.
  // Otherwise each line becomes one entry, and blank lines in between become empty entries.
  if (!text.isEmpty()) p.paraules = text.split(u'\n');
  p.buscarPicto = CheckBoxBuscarPicto->isChecked();
  p.carpetaPictos = carpeta_;
  return p;
}

QString TFormPlafoNou::nomFitxer() const {
  return EditNomFitxer->text();
}

// With no file name, the dialog shows a message and stays open with focus on the name field. The
// text comes from `missatge` for slot kCalNom; if that is unset or returns empty, the built-in
// Catalan sentence is used.
void TFormPlafoNou::BitBtnDAcordClick() {
  if (EditNomFitxer->text().isEmpty()) {
    const QString text = missatge ? missatge(kCalNom) : QString();
    MessageBoxes::current().Informacio(
        text.isEmpty() ? QStringLiteral("Cal escriure el nom d'un fitxer") : text);
    EditNomFitxer->setFocus();
    return;
  }
  accept();
}

// accept() and reject() both end here, so the folder being browsed is saved however the dialog
// closes.
void TFormPlafoNou::done(int result) {
  // The "Unitat" key of Windows drive letters has no meaning here; the folder says it all.
  config_.Escriure(kSeccio, QStringLiteral("Carpeta"), carpeta_);
  QDialog::done(result);
}
