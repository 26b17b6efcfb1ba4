#include "mainwindow/TFormPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "access/ScanController.h"
#include "activation/Activacio.h"
#include "activation/RegistreEscrits.h"
#include "activation/TBarraMissatges.h"
#include "activation/TextsLectura.h"
#include "base/FitxerConfiguracio.h"
#include "base/Identity.h"
#include "base/TextEncoding.h"
#include "board/BoardFile.h"
#include "display/TPanelVostrimal.h"
#include "external/EntornFinestraExterna.h"
#include "external/FinestraExterna.h"
#include "game/HostJoc.h"
#include "game/JocSaberQuinEs.h"
#include "mainwindow/ButtonPictures.h"
#include "mainwindow/FinestraEscaneigPrincipal.h"
#include "mainwindow/HostActivacioPrincipal.h"
#include "mainwindow/HostEdicioPrincipal.h"
#include "mainwindow/ParlaEscaneigPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/FinestresExternes.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"
#include "platform/audio/AudioOutput.h"
#include "prediction/Predictor.h"
#include "speech/MagatzemGravacio.h"
#include "speech/Parla.h"

namespace {

const QString kVostrimal = QStringLiteral("vostrimal");

QTimer *namedTimer(QObject *parent, const char *name, int intervalMs) {
  auto *timer = new QTimer(parent);
  timer->setObjectName(QLatin1String(name));
  if (intervalMs > 0) timer->setInterval(intervalMs);
  return timer;
}

QPlainTextEdit *hiddenMemo(QWidget *parent, const char *name) {
  auto *memo = new QPlainTextEdit(parent);
  memo->setObjectName(QLatin1String(name));
  memo->hide();
  return memo;
}

}  // namespace

TFormPrincipal::TFormPrincipal(FitxerConfiguracio &config, const QString &directoriPrograma,
                               QWidget *parent)
    : QMainWindow(parent), config_(config), directoriPrograma_(directoriPrograma) {
  setObjectName(QStringLiteral("TFormPrincipal"));
  setWindowTitle(Identity::TitolProgramaBase());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  resize(877, 494);

  // The empty board, 2 x 2, as before any board has been loaded.
  plafo_.reiniciar();

  // 2. The sound output (its device is probed while the controls are made) and the speech
  // service.
  audio_ = AudioOutput::create();
  parla_ = std::make_unique<Parla>(
      config_, directoriPrograma_, *audio_,
      Parla::MotorsDelSistema(*audio_, QCoreApplication::applicationDirPath(), directoriPrograma_,
                              config_.Llegir(kVostrimal, QStringLiteral("Llengua"), QString())));

  crearControls();
  // 8. Without the recording store the program ends here (`Creada`).
  if (!reservarMagatzemGravacio()) return;
  crearMenus();
  crearIdioma();
  crearTimers();
  // Before the menu commands: the board option's key is written after the mode has switched.
  crearFinestraExterna();
  hiHaSo_ = audio_->available();
  crearActivacio();
  connectarBarraIClics();
  // The first cell is said or played after a load when so configured.
  connect(this, &TFormPrincipal::llegirPrimeraCasella, this,
          [this](const QString &read) { parla_->ReproduirOLlegir(read); });
  // A voice that is slow to synthesise makes the board's readings ahead: a chosen cell then
  // speaks at once.
  connect(this, &TFormPrincipal::plafoCarregat, this,
          [this] { parla_->PrepararLectures(TextsLectura::LecturesDelPlafo(plafo_)); });
  crearEscaneig();
  crearModesRatoli();
  crearSoIMirada();
  crearEdicio();
  crearArrossegar();
  crearPrediccio();
  crearExportacions();
  crearJoc();
  crearImpressio();
  crearMenusTactils();
  crearParametres();
  crearOpenBoard();

  // Companion programs find the window through the configuration.
  config_.Escriure(QStringLiteral("Arrossegar"), QStringLiteral("ESTIC ARROSSEGANT"),
                   QStringLiteral("NO"));
  EscriureHandleFinestra();

  // When a request for the window's place should have been answered (see FinestraMoguda).
  TimerMovimentsFinestra = new QTimer(this);
  TimerMovimentsFinestra->setSingleShot(true);
  connect(TimerMovimentsFinestra, &QTimer::timeout, this, [this] { FinestraMoguda(); });
  // F5 restores the menu bar while it is hidden: the window sees that key before its controls.
  qApp->installEventFilter(this);

  pucGuardarPosicioFinestra_ = true;

  // "COLOR FONS" and "COLOR MARC ESCANEIG"; a value that is not a number keeps the default.
  bool ok = false;
  const int fons =
      config_.Llegir(kVostrimal, QStringLiteral("COLOR FONS"), QStringLiteral("16777215"))
          .trimmed()
          .toInt(&ok);
  if (ok) valors_.ColorFons = fons;
  const int marc =
      config_.Llegir(kVostrimal, QStringLiteral("COLOR MARC ESCANEIG"), QStringLiteral("255"))
          .trimmed()
          .toInt(&ok);
  if (ok) valors_.ColorMarcEscaneig = marc;
  AplicarColorFons(valors_.ColorFons);

  resize(759, 593);
  creada_ = true;
}

TFormPrincipal::~TFormPrincipal() {
  // The text box outlives the message bar model while the window's children are destroyed, and
  // the board outlives the scanning looks it paints.
  EditEscriure->disconnect(this);
  PanelVostrimal->setMarcsEscaneig(nullptr);
}

void TFormPrincipal::crearControls() {
  auto *central = new QWidget(this);
  central->setObjectName(QStringLiteral("central"));
  auto *row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  PanelLinea = new QFrame(central);
  PanelLinea->setObjectName(QStringLiteral("PanelLinea"));
  PanelLinea->setFixedWidth(33);
  PanelLinea->setAutoFillBackground(true);
  QPalette green = PanelLinea->palette();
  green.setColor(QPalette::Window, QColor(0, 128, 0));
  PanelLinea->setPalette(green);
  PanelLinea->hide();
  row->addWidget(PanelLinea);

  PanelFons = new QWidget(central);
  PanelFons->setObjectName(QStringLiteral("PanelFons"));
  row->addWidget(PanelFons, 1);
  auto *column = new QVBoxLayout(PanelFons);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  crearBarraDeBotons();
  column->addWidget(PanelCommands);

  PanelVostrimal = new TPanelVostrimal(plafo_, PanelFons);
  column->addWidget(PanelVostrimal, 1);

  PanelMissatges = new QFrame(PanelFons);
  PanelMissatges->setObjectName(QStringLiteral("PanelMissatges"));
  PanelMissatges->setFixedHeight(0);  // the message bar starts with height 0
  column->addWidget(PanelMissatges);
  PanelMissatges->hide();  // shown by "Veure barra d'escriure el missatge"
  EditEscriure = new QPlainTextEdit(PanelMissatges);
  EditEscriure->setObjectName(QStringLiteral("EditEscriure"));
  EditEscriure->setToolTip(
      QStringLiteral("Clicant amb el botó dret es pot canviar la font del text"));
  EditEscriure->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  EditEscriure->move(1, 1);
  EditEscriure->hide();
  crearPanellsVisualitzacio();

  MemoPelFitxer = hiddenMemo(central, "MemoPelFitxer");
  MemoHtml = hiddenMemo(central, "MemoHtml");
  RichEditDiccionari = hiddenMemo(central, "RichEditDiccionari");
  MemoDesarBarraEscriureMissatges = hiddenMemo(central, "MemoDesarBarraEscriureMissatges");
  ImageRes = new QLabel(central);
  ImageRes->setObjectName(QStringLiteral("ImageRes"));
  ImageRes->setPixmap(ButtonPictures::placeholder(32));
  ImageRes->hide();

  setCentralWidget(central);
}

void TFormPrincipal::crearBarraDeBotons() {
  PanelCommands = new QWidget(PanelFons);
  PanelCommands->setObjectName(QStringLiteral("PanelCommands"));
  PanelCommands->setFixedHeight(65);
  auto *bar = new QHBoxLayout(PanelCommands);
  bar->setContentsMargins(2, 2, 2, 2);
  bar->setSpacing(0);

  // Each button is 50 x 50 inside a 60 x 60 panel, its caption under the picture.
  auto addButton = [&](const char *name, const QString &caption, ButtonPictures::Kind kind,
                       QWidget **panelOut = nullptr) {
    auto *panel = new QWidget(PanelCommands);
    panel->setObjectName(QStringLiteral("Panel") +
                         QLatin1String(name).mid(QLatin1String("SpeedButton").size()));
    panel->setFixedSize(60, 60);
    auto *button = new QToolButton(panel);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setIcon(ButtonPictures::icon(kind));
    button->setIconSize(QSize(30, 30));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The longest captions ("Esborrar", "Imprimir") must fit the 50-pixel button whole.
    QFont small = button->font();
    small.setPixelSize(10);
    button->setFont(small);
    button->setGeometry(5, 5, 50, 50);
    bar->addWidget(panel);
    if (panelOut) *panelOut = panel;
    return button;
  };
  using K = ButtonPictures::Kind;
  SpeedButtonCasa = addButton("SpeedButtonCasa", QStringLiteral("Inici"), K::Home);
  SpeedButtonCasa->setEnabled(false);  // until the first board gives a home board
  SpeedButtonAnterior = addButton("SpeedButtonAnterior", QStringLiteral("Anterior"), K::Back);
  SpeedButtonLlegirUltimaParaula =
      addButton("SpeedButtonLlegirUltimaParaula", QStringLiteral("Última"), K::ReadLast);
  SpeedButtonLlegir = addButton("SpeedButtonLlegir", QStringLiteral("Llegir"), K::Read);
  SpeedButtonEsborraUltim =
      addButton("SpeedButtonEsborraUltim", QStringLiteral("Últim"), K::EraseLast);
  SpeedButtonEsborrarUltimaParaula =
      addButton("SpeedButtonEsborrarUltimaParaula", QStringLiteral("Paraula"), K::EraseWord);
  SpeedButtonEsborrar = addButton("SpeedButtonEsborrar", QStringLiteral("Esborrar"), K::EraseAll);
  SpeedButtonNoParlar = addButton("SpeedButtonNoParlar", QStringLiteral("Símbol"), K::Mute);
  SpeedButtonImprimir = addButton("SpeedButtonImprimir", QStringLiteral("Imprimir"), K::Print);
  SpeedButtonGazePointer =
      addButton("SpeedButtonGazePointer", QStringLiteral("Gaze"), K::Gaze, &PanelGazePointer);
  PanelGazePointer->setObjectName(QStringLiteral("PanelGazePointer"));
  PanelGazePointer->hide();
  QWidget *fonsNegrePanel = nullptr;
  SpeedButtonFonsNegre = addButton("SpeedButtonFonsNegre", QStringLiteral("Fons negre"),
                                   K::BlackBackground, &fonsNegrePanel);
  fonsNegrePanel->hide();
  bar->addStretch(1);

  // Two settings live in hidden edits of the bar.
  TextDecimesScan = new QLineEdit(QStringLiteral("15"), PanelCommands);
  TextDecimesScan->setObjectName(QStringLiteral("TextDecimesScan"));
  TextDecimesScan->hide();
  EditNumeroFitxesMissatges = new QLineEdit(QStringLiteral("6"), PanelCommands);
  EditNumeroFitxesMissatges->setObjectName(QStringLiteral("EditNumeroFitxesMissatges"));
  EditNumeroFitxesMissatges->hide();

  // Which commands of the bar are enabled is the message bar's state (aplicarBotonsMissatge).
}

void TFormPrincipal::crearMenus() {
  menus_ = new MenuRegistry(this);
  menus_->fillMenuBar(menuBar());
  MenuObrirArxiu = menus_->action(QStringLiteral("MenuObrirArxiu"));
  MenuSortir = menus_->action(QStringLiteral("MenuSortir"));
  MenuDesarArxiuTextLoEscrit = menus_->action(QStringLiteral("MenuDesarArxiuTextLoEscrit"));
  MenuIniciarAmbLUltimPlafocarregat =
      menus_->action(QStringLiteral("MenuIniciarAmbLUltimPlafocarregat"));
  MenuFitxer = menus_->menu(QStringLiteral("MenuFitxer"));
  MenuEdicio = menus_->menu(QStringLiteral("MenuEdicio"));
  MenuControl = menus_->menu(QStringLiteral("MenuControl"));
  MenuOpcions = menus_->menu(QStringLiteral("MenuOpcions"));
  MenuOpcions2 = menus_->menu(QStringLiteral("MenuOpcions2"));
  MenuPredictor = menus_->menu(QStringLiteral("MenuPredictorDeParaules"));
  MenuActivitats = menus_->menu(QStringLiteral("MenuActivitats"));
  MenuLlengua = menus_->menu(QStringLiteral("MenuLlengua"));
  MenuAjuda = menus_->menu(QStringLiteral("MenuParlant"));

  // Items whose command writes its own configuration key.
  menus_->connectOwnKeys([this](const QString &section, const QString &key, const QString &value) {
    config_.Escriure(section, key, value);
  });
  connectarOrdres();
  connectarVisualitzacio();
}

void TFormPrincipal::crearTimers() {
  TimerEscaneig = namedTimer(this, "TimerEscaneig", 1500);
  TimerArrossegar = namedTimer(this, "TimerArrossegar", 0);
  TimerCercaHandleFinestra = namedTimer(this, "TimerCercaHandleFinestra", 100);
  TimerClicAutomatic = namedTimer(this, "TimerClicAutomatic", 1000);
  TimerClicAutomaticAlEstarEnUnaCasella =
      namedTimer(this, "TimerClicAutomaticAlEstarEnUnaCasella", 1000);
  TimerClicALEstarElMouseDownEnUnaCasella =
      namedTimer(this, "TimerClicALEstarElMouseDownEnUnaCasella", 100);
  TimerMenuConvertirAWeb = namedTimer(this, "TimerMenuConvertirAWeb", 100);
  TimeraVeureSiSHaCarregatDades = namedTimer(this, "TimeraVeureSiSHaCarregatDades", 100);
  TimeraVeureSiSHaCarregatDades->setSingleShot(true);
  // A coarse timer may fire up to 5 % early; choices must wait the full 100 ms.
  TimeraVeureSiSHaCarregatDades->setTimerType(Qt::PreciseTimer);
  connect(TimeraVeureSiSHaCarregatDades, &QTimer::timeout, this,
          [this] { carregaAcabada_ = true; });
  TimerWindowsKey = namedTimer(this, "TimerWindowsKey", 500);
  TimerVesk = namedTimer(this, "TimerVesk", 500);
}

// --- Activation and the message bar -----------------------------------------------------------
// Every access method ends in PlafonsSHaClicat; the button bar and the text box are commands of
// the message bar. The model lives in TBarraMissatges; the widgets here follow its signals.

void TFormPrincipal::crearActivacio() {
  hostActivacio_ = std::make_unique<HostActivacioPrincipal>(*this);
  barraMissatges_ = std::make_unique<TBarraMissatges>(plafo_);
  activacio_ = std::make_unique<Activacio>(*hostActivacio_, *barraMissatges_, *TimerVesk);
  connect(TimerVesk, &QTimer::timeout, this, [this] { activacio_->missatge().TimerVeskTimer(); });

  using B = Activacio::Boto;
  const std::pair<QToolButton *, B> botons[] = {
      {SpeedButtonCasa, B::Casa},
      {SpeedButtonAnterior, B::Anterior},
      {SpeedButtonLlegirUltimaParaula, B::LlegirUltimaParaula},
      {SpeedButtonLlegir, B::Llegir},
      {SpeedButtonEsborraUltim, B::EsborraUltim},
      {SpeedButtonEsborrarUltimaParaula, B::EsborrarUltimaParaula},
      {SpeedButtonEsborrar, B::Esborrar},
      {SpeedButtonNoParlar, B::NoParlar},
      {SpeedButtonImprimir, B::Imprimir},
  };
  for (const auto &[button, boto] : botons) {
    const B which = boto;
    connect(button, &QToolButton::clicked, this, [this, which] { activacio_->BotoClicat(which); });
  }

  // The text box and the model's text follow each other.
  connect(EditEscriure, &QPlainTextEdit::textChanged, this, [this] {
    if (!sincronitzantText_) {
      const QTextCursor cursor = EditEscriure->textCursor();
      barraMissatges_->setText(EditEscriure->toPlainText(), cursor.position(), cursor.anchor());
    }
  });
  connect(EditEscriure, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!sincronitzantText_) {
      const QTextCursor cursor = EditEscriure->textCursor();
      barraMissatges_->setPosicioCursor(cursor.position(), cursor.anchor());
    }
  });
  connect(EditEscriure, &QPlainTextEdit::selectionChanged, this, [this] {
    if (!sincronitzantText_) {
      const QTextCursor cursor = EditEscriure->textCursor();
      barraMissatges_->setPosicioCursor(cursor.position(), cursor.anchor());
    }
  });
  connect(barraMissatges_.get(), &TBarraMissatges::textCanviat, this, [this] {
    sincronitzantText_ = true;
    EditEscriure->setPlainText(barraMissatges_->Text());
    // The selection (a proposed completion) runs from the anchor to the caret.
    const int last = EditEscriure->document()->characterCount() - 1;
    QTextCursor cursor = EditEscriure->textCursor();
    cursor.setPosition(qMin(barraMissatges_->Ancora(), last));
    cursor.setPosition(qMin(barraMissatges_->PosicioCursor(), last), QTextCursor::KeepAnchor);
    EditEscriure->setTextCursor(cursor);
    sincronitzantText_ = false;
  });
  connect(barraMissatges_.get(), &TBarraMissatges::modeTextCanviat, this, [this](bool modeText) {
    EditEscriure->setVisible(modeText);
    if (modeText && PanelMissatges->height() > 0) EditEscriure->setFocus();
  });
  connect(barraMissatges_.get(), &TBarraMissatges::botonsCanviats, this,
          &TFormPrincipal::aplicarBotonsMissatge);
  connect(EditNumeroFitxesMissatges, &QLineEdit::editingFinished, this, [this] {
    EditNumeroFitxesMissatges->setText(
        barraMissatges_->CanviarMaxFitxes(EditNumeroFitxesMissatges->text()));
  });
  aplicarBotonsMissatge();
  connectarMenusActivacio();
}

void TFormPrincipal::aplicarBotonsMissatge() {
  using B = TBarraMissatges::Boto;
  const std::pair<QToolButton *, B> botons[] = {
      {SpeedButtonEsborraUltim, B::EsborraUltim},
      {SpeedButtonEsborrarUltimaParaula, B::EsborrarUltimaParaula},
      {SpeedButtonEsborrar, B::Esborrar},
      {SpeedButtonImprimir, B::Imprimir},
      {SpeedButtonLlegir, B::Llegir},
      {SpeedButtonLlegirUltimaParaula, B::LlegirUltimaParaula},
  };
  for (const auto &[button, boto] : botons) button->setEnabled(barraMissatges_->Habilitat(boto));
  const std::pair<const char *, B> menus[] = {{"MenuEsborrarMissatge", B::MenuEsborrarMissatge},
                                              {"MenuLlegirMissatge", B::MenuLlegirMissatge}};
  for (const auto &[name, boto] : menus)
    menus_->setEnabled(QLatin1String(name), barraMissatges_->Habilitat(boto));
}

void TFormPrincipal::PlafonsSHaClicat(int column, int row) {
  activacio_->PlafonsSHaClicat(column, row);
}

void TFormPrincipal::closeEvent(QCloseEvent *event) {
  FormClose();
  event->accept();
}

void TFormPrincipal::FormClose() {
  if (shutDownDone_) return;
  shutDownDone_ = true;

  // Sounds and speech end with the window.
  parla_->AturarSo();
  parla_->CallarAsync();

  // The message log: the date and time, then what was written.
  if (MenuDesarArxiuTextLoEscrit->isChecked())
    RegistreEscrits(directoriPrograma_).Afegir(EditEscriure->toPlainText());

  DesarConfiguracio();
}
