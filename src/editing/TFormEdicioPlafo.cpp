/*
 * Runs the modal dialog that edits one board cell. It lays out the fields, the preview and the
 * buttons, and forwards each edit to the EdicioCasella in edicio_, which holds the cell's state
 * and rules. After each action mostrarCamps copies that state back into the widgets. Editar opens
 * the cell and runs the dialog, and showEvent fills it in. An event filter on the focusable
 * widgets drives the special-function pick list and the caption and read-text hooks. File, font,
 * clipboard and key-recording steps go through replaceable std::function members, so the handlers
 * never open those dialogs directly.
 */
#include "editing/TFormEdicioPlafo.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/Tools.h"
#include "board/ColorIndex.h"
#include "display/CarregarImatge.h"
#include "display/FontCasella.h"
#include "editing/FontDialeg.h"
#include "editing/FuncionsEspecials.h"

namespace {

// Side of the square preview label. Pictures are scaled to 4 pixels less, leaving room for the
// frame.
constexpr int kMidaImatge = 244;

// The first filter lists every resource kind together, so it is the default selection.
const QString kFiltreRecursos = QStringLiteral(
    "Recursos (*.bmp *.wmf *.jpg *.png *.ico *.gif *.wav *.mp3);;BitMaps (*.bmp);;"
    "Windows Meta File (*.wmf);;Imatges jpeg (*.jpg);;Imatges png (*.png);;Icones (*.ico);;"
    "Imatges gif (*.gif);;Fitxers de so (*.wav);;Fitxers de so (*.mp3);;"
    "Tot tipus de fitxers (*)");

// The label's name is the one the caption table uses for it.
QLineEdit *campAmbEtiqueta(QGridLayout *grid, int row, const QString &label, const char *name,
                           const char *nomEtiqueta, QWidget *parent) {
  // The label goes in column 0 and the edit in column 1. Making the edit the label's buddy lets
  // the "&" mnemonic focus the edit.
  auto *edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  auto *l = new QLabel(label, parent);
  l->setObjectName(QString::fromLatin1(nomEtiqueta));
  l->setBuddy(edit);
  grid->addWidget(l, row, 0);
  grid->addWidget(edit, row, 1);
  return edit;
}

QPushButton *boto(const QString &caption, const char *name, QWidget *parent) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  // With autoDefault off, Enter in a field goes to BitBtnOK, the only default button.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TFormEdicioPlafo::TFormEdicioPlafo(HostEdicio &host, const QString &directoriPrograma,
                                   MagatzemGravacio &magatzemGravacio, QWidget *parent)
    : QDialog(parent),
      edicio_(host),
      host_(host),
      directoriPrograma_(directoriPrograma),
      magatzemGravacio_(magatzemGravacio) {
  setObjectName(QStringLiteral("TFormEdicioPlafo"));
  setWindowTitle(QStringLiteral("Edició d'un Plafó"));
  setModal(true);
  crearControls();
  crearCercaImatges();
  // The on-screen keyboard is an outside program; without it the button would do nothing.
  ButtonTeclat->setVisible(
      QFileInfo(directoriPrograma_ + QStringLiteral("KeyboardVostrimal.exe")).isExecutable());
  setFixedSize(867, 437);
}

void TFormEdicioPlafo::crearControls() {
  auto *grid = new QGridLayout;
  EditCaption =
      campAmbEtiqueta(grid, 0, QStringLiteral("&Text mostrat:"), "EditCaption", "Label3", this);
  EditRead =
      campAmbEtiqueta(grid, 1, QStringLiteral("Text a &llegir:"), "EditRead", "Label2", this);
  EditSpecialFunction = campAmbEtiqueta(grid, 2, QStringLiteral("Funció especial:"),
                                        "EditSpecialFunction", "Label6", this);
  EditLink = campAmbEtiqueta(grid, 3, QStringLiteral("Lin&k:"), "EditLink", "Label1", this);
  EditNomFitxer =
      campAmbEtiqueta(grid, 4, QStringLiteral("&Nom del fitxer:"), "EditNomFitxer", "Label4", this);

  ComboBoxColorMarcCasellaIndividual = new QComboBox(this);
  ComboBoxColorMarcCasellaIndividual->setObjectName(
      QStringLiteral("ComboBoxColorMarcCasellaIndividual"));
  ComboBoxColorMarcCasellaIndividual->setToolTip(QStringLiteral("Color marc individual"));
  // The combo index is the colour index, so items must be added in index order from 0.
  for (int i = 0; i < ColorIndex::kCount; ++i)
    ComboBoxColorMarcCasellaIndividual->addItem(ColorIndex::NomDeIndex(i));
  auto *colorLabel = new QLabel(QStringLiteral("Color marc:"), this);
  colorLabel->setObjectName(QStringLiteral("Label5"));
  colorLabel->setBuddy(ComboBoxColorMarcCasellaIndividual);
  CheckBoxVisible = new QCheckBox(QStringLiteral("Visible"), this);
  CheckBoxVisible->setObjectName(QStringLiteral("CheckBoxVisible"));
  CheckBoxVisible->setChecked(true);
  // The link modes are never shown: a name with a folder decides them.
  CheckBoxVincular = new QCheckBox(QStringLiteral("Vincular"), this);
  CheckBoxVincular->setObjectName(QStringLiteral("CheckBoxVincular"));
  CheckBoxVincular->setToolTip(QStringLiteral("Vincular la imatge on és, sense copiar-la"));
  CheckBoxVincular->hide();
  CheckBoxVicularWav = new QCheckBox(this);
  CheckBoxVicularWav->setObjectName(QStringLiteral("CheckBoxVicularWav"));
  CheckBoxVicularWav->setToolTip(QStringLiteral("Vincular el so on és, sense copiar-lo"));
  CheckBoxVicularWav->hide();
  BitBtnFont = boto(QStringLiteral("Font"), "BitBtnFont", this);
  auto *colorRow = new QHBoxLayout;
  colorRow->addWidget(ComboBoxColorMarcCasellaIndividual);
  colorRow->addWidget(CheckBoxVisible);
  colorRow->addWidget(BitBtnFont);
  colorRow->addStretch();
  grid->addWidget(colorLabel, 5, 0);
  grid->addLayout(colorRow, 5, 1);
  grid->setRowStretch(6, 1);

  Imatge = new QLabel(this);
  Imatge->setObjectName(QStringLiteral("Imatge"));
  Imatge->setFixedSize(kMidaImatge, kMidaImatge);
  Imatge->setAlignment(Qt::AlignCenter);
  Imatge->setFrameShape(QFrame::StyledPanel);
  Imatge->installEventFilter(this);

  BitBtnCarregar = boto(QStringLiteral("&Obrir..."), "BitBtnCarregar", this);
  BitBtnEnganxar = boto(QStringLiteral("&Enganxar"), "BitBtnEnganxar", this);
  BitBtnEsborrar = boto(QStringLiteral("Es&borrar"), "BitBtnEsborrar", this);
  BitBtnArasaac = boto(QStringLiteral("&Arasaac..."), "BitBtnArasaac", this);
  BitBtnWeb = boto(QStringLiteral("&Google..."), "BitBtnWeb", this);
  BitBtnGlobalSymbols = boto(QStringLiteral("&Globalsymbols..."), "BitBtnGlobalSymbols", this);
  SpeedButtonGravar = new QToolButton(this);
  SpeedButtonGravar->setObjectName(QStringLiteral("SpeedButtonGravar"));
  SpeedButtonGravar->setText(QStringLiteral("●"));
  SpeedButtonGravar->setToolTip(
      QStringLiteral("Clica per gravar un missatge en un fitxer .wav directament"));
  SpeedButtonParar = new QToolButton(this);
  SpeedButtonParar->setObjectName(QStringLiteral("SpeedButtonParar"));
  SpeedButtonParar->setText(QStringLiteral("■"));
  SpeedButtonParar->setToolTip(QStringLiteral("Parar gravació del missatge"));
  ButtonTeclat = boto(QStringLiteral("Keyboard"), "ButtonTeclat", this);
  BitBtnOK = new QPushButton(QStringLiteral("D'acord"), this);
  BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
  BitBtnOK->setDefault(true);
  BitBtnCancelar = boto(QStringLiteral("Cancel.lar"), "BitBtnCancelar", this);

  auto *buttons = new QVBoxLayout;
  for (QWidget *w : std::initializer_list<QWidget *>{BitBtnCarregar, BitBtnEnganxar, BitBtnEsborrar,
                                                     BitBtnArasaac, BitBtnWeb, BitBtnGlobalSymbols})
    buttons->addWidget(w);
  auto *recording = new QHBoxLayout;
  recording->addWidget(SpeedButtonGravar);
  recording->addWidget(SpeedButtonParar);
  crearGravacio(recording);
  recording->addStretch();
  buttons->addLayout(recording);
  buttons->addWidget(ButtonTeclat);
  buttons->addStretch();
  buttons->addWidget(BitBtnOK);
  buttons->addWidget(BitBtnCancelar);

  auto *main = new QHBoxLayout(this);
  main->addLayout(grid, 1);
  main->addWidget(Imatge, 0, Qt::AlignTop);
  main->addLayout(buttons);

  // Shown over the fields below the special function, as a drop-down of its own.
  ListBoxFuncioEspecial = new QListWidget(this);
  ListBoxFuncioEspecial->setObjectName(QStringLiteral("ListBoxFuncioEspecial"));
  for (const char *entry : FuncionsEspecials::Llista())
    ListBoxFuncioEspecial->addItem(QString::fromUtf8(entry));
  ListBoxFuncioEspecial->hide();

  // Fields into the editor's state as they are typed.
  EdicioCasella::Camps &c = edicio_.camps;
  // Only textEdited is used, so text set by code does not write back into the state. The captured
  // reference stays valid because edicio_ lives as long as the dialog.
  connect(EditCaption, &QLineEdit::textEdited, this, [&c](const QString &t) { c.caption = t; });
  connect(EditRead, &QLineEdit::textEdited, this, [&c](const QString &t) { c.read = t; });
  connect(EditLink, &QLineEdit::textEdited, this, [&c](const QString &t) { c.link = t; });
  connect(EditNomFitxer, &QLineEdit::textEdited, this, [&c](const QString &t) { c.nomFitxer = t; });
  // textChanged fires for code changes as well, which lets EditSpecialFunctionChange run after a
  // pick from the list.
  connect(EditSpecialFunction, &QLineEdit::textChanged, this,
          &TFormEdicioPlafo::EditSpecialFunctionChange);
  connect(ComboBoxColorMarcCasellaIndividual, &QComboBox::currentIndexChanged, this,
          [&c](int index) { c.colorMarc = std::max(0, index); });
  connect(CheckBoxVisible, &QCheckBox::toggled, this, [&c](bool on) { c.visible = on; });
  connect(CheckBoxVincular, &QCheckBox::toggled, this,
          [this](bool on) { edicio_.setVincular(on); });
  connect(CheckBoxVicularWav, &QCheckBox::toggled, this,
          [this](bool on) { edicio_.setVincularWav(on); });
  connect(ListBoxFuncioEspecial, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    ListBoxFuncioEspecialClick(ListBoxFuncioEspecial->row(item));
  });
  connect(ListBoxFuncioEspecial, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
    ListBoxFuncioEspecialClick(ListBoxFuncioEspecial->row(item));
  });

  connect(BitBtnOK, &QPushButton::clicked, this, &TFormEdicioPlafo::BitBtnOKClick);
  connect(BitBtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtnCarregar, &QPushButton::clicked, this, &TFormEdicioPlafo::BitBtnCarregarClick);
  connect(BitBtnEnganxar, &QPushButton::clicked, this, &TFormEdicioPlafo::BitBtnEnganxarClick);
  connect(BitBtnEsborrar, &QPushButton::clicked, this, &TFormEdicioPlafo::BitBtnEsborrarClick);
  connect(BitBtnFont, &QPushButton::clicked, this, &TFormEdicioPlafo::BitBtnFontClick);
  connect(ButtonTeclat, &QPushButton::clicked, this, &TFormEdicioPlafo::ButtonTeclatClick);

  // Focus moves hide the pick list and run the field helpers.
  for (QWidget *w : findChildren<QWidget *>())
    if (w != ListBoxFuncioEspecial && w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
  EditSpecialFunction->installEventFilter(this);

  // Each handler checks that its function is set before calling it, so any of these can be
  // replaced or cleared.
  dialegRecurs = [this] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("VOSTRIMAL - Obrir"),
                                        host_.DirectoriActual(), kFiltreRecursos);
  };
  dialegExecutar = [this] {
    return QFileDialog::getOpenFileName(
        this, QStringLiteral("VOSTRIMAL - Obrir fitxer a executar"), QString(),
        QStringLiteral("Tot tipus de fitxers (*);;Executables(*.exe)"));
  };
  dialegFont = [this](const CellFont &font) -> std::optional<CellFont> {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, FontCasella::aQFont(font), this);
    if (!ok) return std::nullopt;
    return FontDialeg::DeQFont(chosen, font);
  };
  imatgePortaretalls = [] { return QGuiApplication::clipboard()->image(); };
  // An empty result leaves "<KEY_COMBINATION ...>" in the field unchanged.
  gravarCombinacioDeTecles = [] { return QString(); };
}

bool TFormEdicioPlafo::Editar(int column, int row) {
  // A cell that cannot be opened returns false without showing the dialog.
  if (!edicio_.Obrir(column, row)) return false;
  setWindowTitle(edicio_.Titol());
  // True only when the dialog closes through accept(), which BitBtnOKClick calls.
  return exec() == QDialog::Accepted;
}

void TFormEdicioPlafo::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Mostrar runs before the fields are copied, so the widgets show the state it prepares.
  edicio_.Mostrar();
  amagarLlista();
  mostrarCamps();
  mostrarImatge(edicio_.ImatgeDeLaCasella());
  EditCaption->setFocus();
}

void TFormEdicioPlafo::mostrarCamps() {
  const EdicioCasella::Camps &c = edicio_.camps;
  // The blockers stop the refresh from firing handlers. Otherwise setting the special function
  // could reopen a program dialog, and setting the combo or check boxes would write back into the
  // state.
  const QSignalBlocker b1(EditCaption), b2(EditRead), b3(EditSpecialFunction), b4(EditLink),
      b5(EditNomFitxer), b6(ComboBoxColorMarcCasellaIndividual), b7(CheckBoxVisible),
      b8(CheckBoxVincular), b9(CheckBoxVicularWav);
  auto set = [](QLineEdit *edit, const QString &text) {
    if (edit->text() != text) edit->setText(text);
  };
  set(EditCaption, c.caption);
  set(EditRead, c.read);
  set(EditSpecialFunction, c.specialFunction);
  set(EditLink, c.link);
  set(EditNomFitxer, c.nomFitxer);
  ComboBoxColorMarcCasellaIndividual->setCurrentIndex(c.colorMarc);
  CheckBoxVisible->setChecked(c.visible);
  CheckBoxVincular->setChecked(edicio_.Vincular());
  CheckBoxVicularWav->setChecked(edicio_.VincularWav());
}

void TFormEdicioPlafo::mostrarImatge(const QString &path) {
  if (path.isEmpty()) {
    mostrarImatge(QImage());
    return;
  }
  // Shows whatever image the loader returns, with default load options.
  mostrarImatge(CarregarImatge(path, OpcionsCarrega{}).imatge);
}

void TFormEdicioPlafo::mostrarImatge(const QImage &image) {
  if (image.isNull()) {
    Imatge->clear();
    return;
  }
  // Example: a 480×240 picture is shown at 240×120, centred in the label.
  Imatge->setPixmap(QPixmap::fromImage(image.scaled(
      kMidaImatge - 4, kMidaImatge - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFormEdicioPlafo::amagarLlista() {
  ListBoxFuncioEspecial->hide();
}

bool TFormEdicioPlafo::eventFilter(QObject *watched, QEvent *event) {
  // When filtreDeixar handles the event, it is consumed and none of the steps below run.
  if (filtreDeixar(watched, event)) return true;
  if (watched == EditSpecialFunction && event->type() == QEvent::MouseButtonPress) {
    const QRect field = EditSpecialFunction->geometry();
    // The list is placed just under the field, at most 260 pixels tall and never past 4 pixels
    // above the dialog's bottom. Each press on the field toggles it.
    const int top = EditSpecialFunction->mapTo(this, QPoint(0, field.height())).y();
    ListBoxFuncioEspecial->setGeometry(EditSpecialFunction->mapTo(this, QPoint(0, 0)).x(), top,
                                       field.width(), std::min(260, height() - top - 4));
    ListBoxFuncioEspecial->setVisible(ListBoxFuncioEspecial->isHidden());
    ListBoxFuncioEspecial->raise();
    // Returning false lets the field still receive the click and place its caret.
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress && watched == Imatge) amagarLlista();
  if (event->type() == QEvent::FocusIn && watched != EditSpecialFunction) {
    amagarLlista();
    if (watched == EditRead) {
      // EntrarRead may fill in the read text, so the fields are refreshed before the text is
      // selected.
      edicio_.EntrarRead();
      mostrarCamps();
      // After the click that gave the focus has placed the caret.
      QTimer::singleShot(0, EditRead, [edit = EditRead] { edit->selectAll(); });
    }
  }
  if (event->type() == QEvent::FocusOut && watched == EditCaption) {
    // SortirCaption may derive other fields from the caption, so the widgets are refreshed
    // afterwards.
    edicio_.SortirCaption();
    mostrarCamps();
  }
  return QDialog::eventFilter(watched, event);
}

void TFormEdicioPlafo::ListBoxFuncioEspecialClick(int index) {
  // The row index is the index into FuncionsEspecials::Llista, since the list was filled in that
  // order.
  edicio_.FuncioTriada(index);
  amagarLlista();
  // Choosing the entry the field already holds asks again (a recorder that was cancelled
  // can be tried once more).
  if (EditSpecialFunction->text() == edicio_.camps.specialFunction)
    EditSpecialFunctionChange(edicio_.camps.specialFunction);
  else
    EditSpecialFunction->setText(edicio_.camps.specialFunction);
  EditSpecialFunction->setFocus();
  EditSpecialFunction->end(false);
}

void TFormEdicioPlafo::EditSpecialFunctionChange(const QString &text) {
  edicio_.camps.specialFunction = text;
  // Setting the filled-in token fires textChanged again. That call matches neither token and only
  // stores the text. Example: choosing C:/x.exe stores "<EXECUTAR C:/x.exe>".
  if (text == QLatin1String("<EXECUTAR ...>")) {
    const QString program = dialegExecutar ? dialegExecutar() : QString();
    if (!program.isEmpty())
      EditSpecialFunction->setText(QStringLiteral("<EXECUTAR ") + program + u'>');
  } else if (text == QLatin1String("<KEY_COMBINATION ...>")) {
    const QString keys = gravarCombinacioDeTecles ? gravarCombinacioDeTecles() : QString();
    if (!keys.isEmpty())
      EditSpecialFunction->setText(QStringLiteral("<KEY_COMBINATION ") + keys + u'>');
  }
  amagarLlista();
}

void TFormEdicioPlafo::BitBtnOKClick() {
  amagarLlista();
  const EdicioCasella::Resultat result = edicio_.Acceptar();
  // Acceptar may change fields, so the widgets are refreshed whatever the result.
  mostrarCamps();
  if (result == EdicioCasella::Resultat::Acceptat) {
    accept();
    return;
  }
  // Results other than Acceptat and Refusat leave the dialog open with no focus change.
  if (result != EdicioCasella::Resultat::Refusat) return;
  switch (edicio_.campRefusat()) {
    case EdicioCasella::Camp::NomFitxer:
      EditNomFitxer->setFocus();
      break;
    case EdicioCasella::Camp::Read:
      EditRead->setFocus();
      break;
    case EdicioCasella::Camp::Cap:
      break;
  }
}

void TFormEdicioPlafo::BitBtnCarregarClick() {
  amagarLlista();
  const QString path = dialegRecurs ? dialegRecurs() : QString();
  if (path.isEmpty()) return;
  if (edicio_.TriarFitxer(path)) {
    // The preview shows nothing while the picture decodes.
    mostrarImatge(QImage());
    // repaint paints at once, so the cleared preview shows before the synchronous decode in
    // mostrarImatge.
    Imatge->repaint();
    mostrarImatge(path);
  }
  // The fields are refreshed even when TriarFitxer refuses, since it may still have changed them.
  mostrarCamps();
}

void TFormEdicioPlafo::BitBtnEnganxarClick() {
  amagarLlista();
  const QImage image = imatgePortaretalls ? imatgePortaretalls() : QImage();
  // The preview changes only when the editor takes the image.
  if (edicio_.Enganxar(image)) mostrarImatge(image);
  mostrarCamps();
}

void TFormEdicioPlafo::BitBtnEsborrarClick() {
  amagarLlista();
  edicio_.Esborrar();
  mostrarImatge(QImage());
  mostrarCamps();
}

void TFormEdicioPlafo::BitBtnFontClick() {
  if (!dialegFont) return;
  // A cancelled font dialog leaves the cell's font as it was.
  if (const std::optional<CellFont> font = dialegFont(edicio_.camps.font))
    edicio_.camps.font = *font;
}

void TFormEdicioPlafo::ButtonTeclatClick() {
  // The dialog moves to the top of the screen and keeps its horizontal position.
  move(x(), 0);
  const QString program = directoriPrograma_ + QStringLiteral("KeyboardVostrimal.exe");
  if (QFileInfo(program).isExecutable()) QProcess::startDetached(program, {});
  // After the pause the dialog raises and activates itself again, whether or not the keyboard
  // program started.
  Tools::EsperarMs(500);
  raise();
  activateWindow();
}
