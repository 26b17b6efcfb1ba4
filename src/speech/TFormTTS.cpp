/*
 * Builds the modal speech dialog and keeps it in step with the Parla service. Parla is told to
 * build the voice list, and the window mirrors it through a callback that it clears again in the
 * destructor. Clicks, arrow-key selections, slider moves and check box clicks are each passed on
 * to Parla or to the exceptions window. After each action the window shows the state the service
 * reports. Closing the dialog by any means goes through done(), which notifies the service.
 */
#include "speech/TFormTTS.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "speech/DiccionariExcepcions.h"
#include "speech/Parla.h"
#include "speech/TFormDiccionariExcepcions.h"

namespace {
constexpr int kListHeight = 260;
// The hidden test controls leave their room to the list.
constexpr int kTestControlsHeight = 100;
}  // namespace

TFormTTS::TFormTTS(Parla &parla, TFormDiccionariExcepcions &excepcions, QWidget *parent)
    : QDialog(parent), parla_(parla), excepcions_(excepcions) {
  setObjectName(QStringLiteral("TFormTTS"));
  setWindowTitle(QStringLiteral("TTS - Projecte Morvek - Vostrimal"));
  setModal(true);

  // Column 0 holds the list across rows 0 to 2, and column 1 holds the slider with its value
  // label; the rows below hold the test controls, the status label, the check box and the button.
  auto *grid = new QGridLayout(this);
  ListBoxMotorsDeVeu = new QListWidget(this);
  ListBoxMotorsDeVeu->setObjectName(QStringLiteral("ListBoxMotorsDeVeu"));
  ListBoxMotorsDeVeu->setMinimumWidth(360);
  ListBoxMotorsDeVeu->setMinimumHeight(kListHeight);
  grid->addWidget(ListBoxMotorsDeVeu, 0, 0, 3, 1);

  tbRate = new QSlider(Qt::Vertical, this);
  tbRate->setObjectName(QStringLiteral("tbRate"));
  // The speeds run from -10 to 10, one step per page key. Inverted appearance puts -10 at the top
  // of the vertical bar and 10 at the bottom.
  tbRate->setRange(-10, 10);
  tbRate->setInvertedAppearance(true);
  tbRate->setTickPosition(QSlider::TicksBothSides);
  tbRate->setPageStep(1);
  grid->addWidget(tbRate, 0, 1, Qt::AlignHCenter);
  lblRate = new QLabel(QStringLiteral("0"), this);
  lblRate->setObjectName(QStringLiteral("lblRate"));
  lblRate->setAlignment(Qt::AlignCenter);
  grid->addWidget(lblRate, 1, 1);

  EditText = new QLineEdit(this);
  EditText->setObjectName(QStringLiteral("EditText"));
  ButtonParlar = new QPushButton(QStringLiteral("Parla"), this);
  ButtonParlar->setObjectName(QStringLiteral("ButtonParlar"));
  ButtonCalla = new QPushButton(QStringLiteral("Calla"), this);
  ButtonCalla->setObjectName(QStringLiteral("ButtonCalla"));
  ButtonWav = new QPushButton(QStringLiteral("Crear wav"), this);
  ButtonWav->setObjectName(QStringLiteral("ButtonWav"));
  grid->addWidget(EditText, 3, 0, 1, 2);
  grid->addWidget(ButtonParlar, 4, 0);
  grid->addWidget(ButtonCalla, 4, 1);
  grid->addWidget(ButtonWav, 5, 0);

  LabelEstatServidor = new QLabel(this);
  LabelEstatServidor->setObjectName(QStringLiteral("LabelEstatServidor"));
  LabelEstatServidor->setWordWrap(true);
  grid->addWidget(LabelEstatServidor, 6, 0, 1, 2);

  CheckBoxDicExc = new QCheckBox(QStringLiteral("Utilitzar diccionari d'excepcions"), this);
  CheckBoxDicExc->setObjectName(QStringLiteral("CheckBoxDicExc"));
  grid->addWidget(CheckBoxDicExc, 7, 0, 1, 2);
  ButtonDAcord = new QPushButton(QStringLiteral("D'acord"), this);
  ButtonDAcord->setObjectName(QStringLiteral("ButtonDAcord"));
  ButtonDAcord->setDefault(true);
  grid->addWidget(ButtonDAcord, 8, 0, 1, 2, Qt::AlignRight);

  // The text is read when the button is pressed, not when the connection is made.
  connect(ButtonParlar, &QPushButton::clicked, this,
          [this] { parla_.LlegirAsync(EditText->text()); });
  connect(ButtonCalla, &QPushButton::clicked, this, [this] { parla_.CallarAsync(); });
  connect(ButtonDAcord, &QPushButton::clicked, this, &QDialog::accept);
  connect(CheckBoxDicExc, &QCheckBox::clicked, this, &TFormTTS::CheckBoxDicExcMouseUp);

  // Steps 1 to 7 and 9 of building the list are the service's; the window shows the result.
  parla_.ConstruirLlista();
  MostrarLlista();
  // The callback is installed only after the first MostrarLlista, and it captures this, which is
  // why the destructor clears it.
  parla_.setLlistaCanviada([this] { MostrarLlista(); });
  connect(ListBoxMotorsDeVeu, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    ListBoxMotorsDeVeuClick(ListBoxMotorsDeVeu->row(item));
  });
  // Keyboard users move through the list with the arrow keys: the row they select is the
  // choice, as a click would make it (a click itself arrives as itemClicked). The row that
  // merely becomes current when the list takes the focus is not a choice.
  connect(ListBoxMotorsDeVeu, &QListWidget::itemSelectionChanged, this, [this] {
    const int row = ListBoxMotorsDeVeu->currentRow();
    // A selection change made while a mouse button is down is left to itemClicked, so a click does
    // not choose twice. A row equal to the service's current choice is ignored, so the row that
    // becomes current when the list takes the focus does not re-choose it.
    if (row >= 0 && row != parla_.Seleccionada() && QGuiApplication::mouseButtons() == Qt::NoButton)
      ListBoxMotorsDeVeuClick(row);
  });

  // 8. The test controls never appear; the list takes their room.
  EditText->hide();
  ButtonParlar->hide();
  ButtonCalla->hide();
  ButtonWav->hide();
  // 260 + 100 gives the list a minimum height of 360.
  ListBoxMotorsDeVeu->setMinimumHeight(kListHeight + kTestControlsHeight);

  // 9. The speed bar shows the speed the service read and applied.
  tbRate->setValue(parla_.Velocitat());
  lblRate->setText(QString::number(parla_.Velocitat()));
  // The slider is connected only after its starting value is set, so setValue does not call
  // tbRateChange and re-apply the speed the service already uses.
  connect(tbRate, &QSlider::valueChanged, this, &TFormTTS::tbRateChange);
}

TFormTTS::~TFormTTS() {
  // Removes the callback that captures this, so that the service never calls a destroyed window.
  parla_.setLlistaCanviada({});
}

void TFormTTS::MostrarLlista() {
  // Filling the list moves its current row: that is not the user choosing.
  const QSignalBlocker blocker(ListBoxMotorsDeVeu);
  ListBoxMotorsDeVeu->clear();
  ListBoxMotorsDeVeu->addItems(parla_.Llista().Entrades());
  // With no selection (-1), no row is made current.
  if (parla_.Seleccionada() >= 0) ListBoxMotorsDeVeu->setCurrentRow(parla_.Seleccionada());
  MostrarEstat();
}

void TFormTTS::MostrarEstat() {
  QString estat;
  // In the Ready state the server part stays empty, and only the pending voice and the problem
  // lines can fill the label.
  switch (parla_.EstatSapi()) {
    case VoiceEngine::ListState::Waiting:
      estat = QStringLiteral("speech-dispatcher: s'esperen les veus del servidor.");
      break;
    case VoiceEngine::ListState::Unavailable:
      estat = QStringLiteral(
          "El servidor speech-dispatcher no respon: les seves veus no estan disponibles.");
      break;
    case VoiceEngine::ListState::Ready:
      break;
  }
  if (!parla_.VeuPendent().isEmpty())
    estat += QStringLiteral("\nVeu triada: ") + parla_.VeuPendent() +
             QStringLiteral(". Mentrestant parla eSpeak NG en la llengua del programa.");
  if (const QString problema = parla_.ProblemaVeus(); !problema.isEmpty())
    estat += u'\n' + problema + u'.';
  // trimmed() drops the leading newline when the first part is empty. The label is hidden only
  // when every part is empty.
  LabelEstatServidor->setText(estat.trimmed());
  LabelEstatServidor->setVisible(!estat.isEmpty());
}

int TFormTTS::MostrarModal() {
  return exec();
}

void TFormTTS::showEvent(QShowEvent *event) {
  // The box is re-read on each showing, because a dictionary can enter or leave force while the
  // dialog is closed.
  CheckBoxDicExc->setChecked(excepcions_.excepcions().HiHaDiccionariExcepcions());
  QDialog::showEvent(event);
}

void TFormTTS::done(int result) {
  // done() is reached by accept, reject and the Escape key alike, so the service hears of every
  // close before the dialog ends.
  parla_.TancarFinestra();
  QDialog::done(result);
}

void TFormTTS::ListBoxMotorsDeVeuClick(int row) {
  if (row < 0) return;
  parla_.TriarVeu(row);
  MostrarEstat();
}

void TFormTTS::tbRateChange(int position) {
  parla_.AplicarVelocitat(position);
  // The label shows the speed the service reports after applying the slider's value, not the
  // slider's own position.
  lblRate->setText(QString::number(parla_.Velocitat()));
}

void TFormTTS::CheckBoxDicExcMouseUp(bool checked) {
  // Any click first takes the dictionary out of force. Unchecking ends there. Checking opens the
  // file dialog, and the box stays checked only if a dictionary was loaded.
  excepcions_.excepcions().TreureDeVigor();
  if (checked) CheckBoxDicExc->setChecked(excepcions_.ObrirDiccionari());
}
