#include "mainwindow/TFormPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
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
#include <QSaveFile>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/FitxerConfiguracio.h"
#include "app/Identity.h"
#include "app/TextEncoding.h"
#include "board/BoardFile.h"
#include "display/TPanelFitxes.h"
#include "display/TPanelLineaMarques.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/ButtonPictures.h"
#include "platform/MessageBoxes.h"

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

  crearControls();
  crearMenus();
  crearMenusVisualitzacio();
  crearTimers();

  // Companion programs find the window through the configuration.
  config_.Escriure(QStringLiteral("Arrossegar"), QStringLiteral("ESTIC ARROSSEGANT"),
                   QStringLiteral("NO"));
  config_.Escriure(QStringLiteral("LlibreriaExternaVostrimal"), QStringLiteral("HANDLE FINESTRA"),
                   QString::number(winId()));

  pucGuardarPosicioFinestra_ = true;

  bool colourOk = false;
  const int fons = config_.Llegir(kVostrimal, QStringLiteral("COLOR FONS"),
                                  QStringLiteral("16777215")).toInt(&colourOk);
  const int rgb = colourOk ? fons : 16777215;
  const QColor background(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
  for (QWidget *w : {static_cast<QWidget *>(PanelVostrimal), static_cast<QWidget *>(PanelMissatges),
                     static_cast<QWidget *>(EditEscriure)}) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Base, background);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
  }
  PanelVostrimal->setColorFons(rgb);

  resize(759, 593);
}

TFormPrincipal::~TFormPrincipal() = default;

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
  EditEscriure = new QPlainTextEdit(PanelMissatges);
  EditEscriure->setObjectName(QStringLiteral("EditEscriure"));
  EditEscriure->setToolTip(
      QStringLiteral("Clicant amb el botó dret es pot canviar la font del text"));
  EditEscriure->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  EditEscriure->move(1, 1);
  EditEscriure->hide();
  PanelFitxes = new TPanelFitxes(*PanelVostrimal, PanelMissatges);
  EditEscriure->raise();
  PanelLineaMarques = new TPanelLineaMarques(*PanelVostrimal, PanelLinea);
  PanelVostrimal->setBarraMissatges(PanelMissatges);
  PanelVostrimal->setBarraBotons(PanelCommands);
  connect(PanelVostrimal, &TPanelVostrimal::layoutCalculat, this, [this] {
    EditEscriure->setGeometry(1, 1, PanelMissatges->width() - 2, PanelMissatges->height() - 2);
  });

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
    button->setGeometry(5, 5, 50, 50);
    bar->addWidget(panel);
    if (panelOut) *panelOut = panel;
    return button;
  };
  using K = ButtonPictures::Kind;
  SpeedButtonCasa = addButton("SpeedButtonCasa", QStringLiteral("Inici"), K::Home);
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
  SpeedButtonGazePointer = addButton("SpeedButtonGazePointer", QStringLiteral("Gaze"), K::Gaze,
                                     &PanelGazePointer);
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

  // "Llegir", "Última" and their menu item need a sound output.
  SpeedButtonLlegir->setEnabled(hiHaSo_);
  SpeedButtonLlegirUltimaParaula->setEnabled(hiHaSo_);
}

void TFormPrincipal::crearMenus() {
  QMenuBar *bar = menuBar();
  auto menu = [&](const char *name, const QString &title) {
    QMenu *m = bar->addMenu(title);
    m->setObjectName(QLatin1String(name));
    return m;
  };
  MenuFitxer = menu("MenuFitxer", QStringLiteral("&Fitxer"));
  MenuEdicio = menu("MenuEdicio", QStringLiteral("&Edició"));
  MenuControl = menu("MenuControl", QStringLiteral("&Control"));
  MenuOpcions = menu("MenuOpcions", QStringLiteral("&Opcions"));
  MenuOpcions2 = menu("MenuOpcions2", QStringLiteral("Opcions &2"));
  MenuPredictor = menu("MenuPredictor", QStringLiteral("Predictor de paraules"));
  MenuActivitats = menu("MenuActivitats", QStringLiteral("Activitats"));
  MenuLlengua = menu("MenuLlengua", QStringLiteral("&Llengua"));
  MenuAjuda = menu("MenuAjuda", QStringLiteral("&Ajuda"));

  MenuObrirArxiu = MenuFitxer->addAction(QStringLiteral("&Obrir..."));
  MenuObrirArxiu->setObjectName(QStringLiteral("MenuObrirArxiu"));
  connect(MenuObrirArxiu, &QAction::triggered, this, &TFormPrincipal::MenuObrirArxiuClick);
  MenuFitxer->addSeparator();
  MenuSortir = MenuFitxer->addAction(QStringLiteral("&Sortir"));
  MenuSortir->setObjectName(QStringLiteral("MenuSortir"));
  connect(MenuSortir, &QAction::triggered, this, &QWidget::close);

  MenuDesarArxiuTextLoEscrit =
      MenuOpcions->addAction(QStringLiteral("Desar en un arxiu de text el que s'ha escrit"));
  MenuDesarArxiuTextLoEscrit->setObjectName(QStringLiteral("MenuDesarArxiuTextLoEscrit"));
  MenuDesarArxiuTextLoEscrit->setCheckable(true);
  MenuIniciarAmbLUltimPlafocarregat =
      MenuOpcions->addAction(QStringLiteral("Iniciar amb l'últim plafó carregat"));
  MenuIniciarAmbLUltimPlafocarregat->setObjectName(
      QStringLiteral("MenuIniciarAmbLUltimPlafocarregat"));
  MenuIniciarAmbLUltimPlafocarregat->setCheckable(true);
}

void TFormPrincipal::crearMenusVisualitzacio() {
  // The display options: each item's tick is the option; the layout reads the ticks.
  using O = OpcioVisualitzacio;
  const std::pair<O, QAction **> members[] = {
      {O::CentrarCaptions, &MenuCentrarcaptions},
      {O::WordWrap, &MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb},
      {O::ImatgeProporcional, &MenuImatgeProporcional},
      {O::NoMostrarMarcs, &MenuNoMostrarMarcs},
      {O::ColorFonsDibuixosNoTransparent, &MenuColorFonsDibuixosNoTransparent},
      {O::ColorFonsCasellaMateixQueElMarc, &MenuColorFonsCasellaMateixQueElMarc},
      {O::ColorFonsPlafoIgualQueEl1rMarc, &MenuColorFonsPlafoIgualQueEl1rMarc},
      {O::BMPiPNGMesQualitat, &MenuBMPiPNGMesQualitat},
      {O::AccelerarCarregaJpeg, &MenuAccelerarCarregaJpeg},
      {O::CaptionsASota, &MenuCaptionsASota},
      {O::NoMostrarCaptions, &MenuNoMostrarCaptions},
      {O::NoMostrarPictogrames, &MenuNoMostrarPictogrames},
      {O::AdaptarImatges, &MenuAdaptarImatges},
      {O::TreureElCursor, &MenuTreureElCursorEnElsPlafons},
  };
  const OpcionsVisualitzacio defaults;
  MenuOpcions->addSeparator();
  for (const auto &[opcio, member] : members) {
    const ItemOpcio &item = ReglesOpcions::item(opcio);
    QAction *action = MenuOpcions->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QLatin1String(item.nom));
    action->setCheckable(true);
    action->setChecked(defaults.*item.camp);
    connect(action, &QAction::triggered, this,
            [this, o = opcio] { MenuOpcioVisualitzacioClick(o); });
    *member = action;
  }
  MenuActualitzar = MenuOpcions->addAction(QStringLiteral("Actualitza&r"));
  MenuActualitzar->setObjectName(QStringLiteral("MenuActualitzar"));
  connect(MenuActualitzar, &QAction::triggered, this, &TFormPrincipal::MenuActualitzarClick);

  PanelVostrimal->setLlegirMenu([this](OpcionsVisualitzacio &o) {
    for (const ItemOpcio &item : ReglesOpcions::items())
      if (QAction *a = accioOpcio(item.opcio)) o.*item.camp = a->isChecked();
  });
  connect(this, &TFormPrincipal::plafoCarregat, this, &TFormPrincipal::plafoMostrat);
}

QAction *TFormPrincipal::accioOpcio(OpcioVisualitzacio opcio) const {
  return findChild<QAction *>(QLatin1String(ReglesOpcions::item(opcio).nom));
}

void TFormPrincipal::MenuOpcioVisualitzacioClick(OpcioVisualitzacio opcio) {
  // The item has switched its tick; the rules switch off what it excludes.
  OpcionsVisualitzacio o = PanelVostrimal->opcions();
  const EfecteOpcio efecte = ReglesOpcions::despresDeCommutar(opcio, o);
  for (const ItemOpcio &item : ReglesOpcions::items())
    if (QAction *a = accioOpcio(item.opcio)) a->setChecked(o.*item.camp);

  const bool carregat = !plafo_.NomFitxerActual.isEmpty();
  switch (opcio) {
    case OpcioVisualitzacio::NoMostrarMarcs:
      config_.Escriure(kVostrimal, QStringLiteral("NO MOSTRAR MARCS"),
                       o.NoMostrarMarcs ? QStringLiteral("SÍ") : QStringLiteral("NO"));
      break;
    case OpcioVisualitzacio::CentrarCaptions:
    case OpcioVisualitzacio::WordWrap: {
      // Board options: kept in the board and written into its file at once.
      const bool centrar = opcio == OpcioVisualitzacio::CentrarCaptions;
      const bool value = centrar ? o.CentrarCaptions : o.WordWrap;
      (centrar ? plafo_.CenterCaptions : plafo_.WordWrap) = value;
      if (!centrar)
        config_.Escriure(kVostrimal, QStringLiteral("WordWrap"),
                         value ? QStringLiteral("SÍ") : QStringLiteral("NO"));
      if (carregat && fitxerPla_.ObrirFitxerPla(plafo_.NomFitxerActual)) {
        fitxerPla_.EscriureBoolea(QStringLiteral("Menu Options 2"),
                                  centrar ? QStringLiteral("Center Captions")
                                          : QStringLiteral("WordWrap"),
                                  value);
        fitxerPla_.TancarFitxerPla();
      }
      break;
    }
    case OpcioVisualitzacio::TreureElCursor:
      if (o.TreureElCursor) {
        // Another part may own these items; each is switched through its own command.
        auto *marc = findChild<QAction *>(QStringLiteral("MenuMostrarMarcEnLaCasellaOnEsTrobaElMouse"));
        if (marc && !marc->isChecked()) marc->trigger();
        auto *desapareixer = findChild<QAction *>(QStringLiteral("MenuDesapareixerElCursor"));
        if (desapareixer && desapareixer->isChecked()) desapareixer->trigger();
      }
      break;
    default:
      break;
  }

  if (efecte.cursor) {
    PanelVostrimal->aplicarCursor(o.TreureElCursor);
    if (!o.TreureElCursor) {
      PanelMissatges->unsetCursor();
      PanelFitxes->unsetCursor();
    }
  }
  if (efecte.recarregarPlafo && carregat) {
    CarregarDades(plafo_.NomFitxerActual);
    return;
  }
  if (efecte.recarregarImatges) PanelVostrimal->RecarregarImatges();
  if (efecte.layout) PanelVostrimal->CalcularGrandariaPlafons();
}

void TFormPrincipal::MenuActualitzarClick() {
  if (!plafo_.NomFitxerActual.isEmpty()) CarregarDades(plafo_.NomFitxerActual);
}

void TFormPrincipal::plafoMostrat() {
  // The board's own display options, then its pictures and the layout.
  MenuCentrarcaptions->setChecked(plafo_.CenterCaptions);
  MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb->setChecked(plafo_.WordWrap);
  PanelVostrimal->CarregarImatges(directoriActual_);
  PanelVostrimal->CalcularGrandariaPlafons();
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
  connect(TimeraVeureSiSHaCarregatDades, &QTimer::timeout, this,
          [this] { carregaAcabada_ = true; });
  TimerWindowsKey = namedTimer(this, "TimerWindowsKey", 500);
  TimerVesk = namedTimer(this, "TimerVesk", 500);
}

bool TFormPrincipal::CarregarDades(const QString &path) {
  if (path.isEmpty()) return false;
  if (!QFileInfo::exists(path)) {
    MessageBoxes::current().Informacio(QStringLiteral("No trobo aquest fitxer"));
    return false;
  }
  carregaAcabada_ = false;
  if (!plafo_.NomFitxerActual.startsWith(QLatin1String("vostrimal_menu_")))
    nomFitxerAnterior_ = plafo_.NomFitxerActual;
  const QString full = QFileInfo(path).isRelative() && !directoriActual_.isEmpty()
                           ? QDir(directoriActual_).filePath(path)
                           : path;
  const BoardFile::ReadResult result = BoardFile::LlegirPla(plafo_, fitxerPla_, full);
  if (result != BoardFile::ReadResult::Read) {
    plafo_.Carregant = false;
    if (result == BoardFile::ReadResult::GridOutOfRange)
      MessageBoxes::current().Informacio(
          QStringLiteral("Aquest plafó té més de 21 columnes o files, o cap."));
    else
      MessageBoxes::current().Informacio(QStringLiteral("No trobo aquest fitxer"));
    return false;
  }
  plafo_.NomFitxerActual = QFileInfo(full).absoluteFilePath();
  QFile file(full);
  if (file.open(QIODevice::ReadOnly))
    MemoPelFitxer->setPlainText(TextEncoding::decodeUtf8(file.readAll()));
  directoriActual_ = QFileInfo(full).absolutePath();
  QDir::setCurrent(directoriActual_);
  if (plafo_.NomFitxerInicial.isEmpty()) plafo_.NomFitxerInicial = plafo_.NomFitxerActual;
  EscriureCaption();
  hePassatLaPantallaInicial_ = true;
  plafo_.Carregant = false;
  emit plafoCarregat();
  TimeraVeureSiSHaCarregatDades->start();
  return true;
}

void TFormPrincipal::EscriureCaption() {
  if (plafo_.NomFitxerActual.isEmpty())
    setWindowTitle(Identity::TitolPrograma());
  else
    setWindowTitle(plafo_.NomFitxerActual + QStringLiteral(" - ") + Identity::TitolPrograma());
}

void TFormPrincipal::MenuObrirArxiuClick() {
  senseDialegObert_ = false;
  QFileDialog dialog(this, QStringLiteral("VOSTRIMAL - Obrir"), directoriActual_,
                     QStringLiteral("Vostrimal (*.pla);;Tot tipus de fitxers (*)"));
  dialog.setObjectName(QStringLiteral("OpenFileDialog"));
  dialog.setDefaultSuffix(QStringLiteral("pla"));
  dialog.selectFile(QStringLiteral("index.pla"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const QString chosen = dialog.selectedFiles().constFirst();
    CarregarDades(chosen);
    config_.Escriure(QStringLiteral("DirectoriActual"), QStringLiteral("DirectoriActual"),
                     QFileInfo(chosen).absolutePath());
  }
  plafo_.NomFitxerInicial = plafo_.NomFitxerActual;
  senseDialegObert_ = true;
}

void TFormPrincipal::DesarConfiguracio() {
  FitxerConfiguracio::Batch batch(config_);
  config_.Escriure(QStringLiteral("Arrossegar"), QStringLiteral("ESTIC ARROSSEGANT"),
                   QStringLiteral("NO"));
  config_.Escriure(kVostrimal, QStringLiteral("Llengua"),
                   config_.Llegir(kVostrimal, QStringLiteral("Llengua"), QStringLiteral("Castellà")));
  config_.Escriure(QStringLiteral("Arrossegar"), QStringLiteral("Menú permet arrossegar"),
                   QStringLiteral("NO"));
  const QRect frame = frameGeometry();
  config_.Escriure(QStringLiteral("Posicio Finestra"), QStringLiteral("Left"),
                   QString::number(frame.left()));
  config_.Escriure(QStringLiteral("Posicio Finestra"), QStringLiteral("Right"),
                   QString::number(frame.left() + frame.width()));
  config_.Escriure(QStringLiteral("Posicio Finestra"), QStringLiteral("Top"),
                   QString::number(frame.top()));
  config_.Escriure(QStringLiteral("Posicio Finestra"), QStringLiteral("Bottom"),
                   QString::number(frame.top() + frame.height()));
  config_.Escriure(kVostrimal, QStringLiteral("NomFitxerInicial"), plafo_.NomFitxerInicial);
}

void TFormPrincipal::closeEvent(QCloseEvent *event) {
  FormClose();
  event->accept();
}

void TFormPrincipal::FormClose() {
  if (shutDownDone_) return;
  shutDownDone_ = true;

  // The message log: the date and time, then what was written.
  if (MenuDesarArxiuTextLoEscrit->isChecked()) {
    const QString path = directoriPrograma_ + QStringLiteral("Escritos_Brisol.txt");
    QString text;
    QFile in(path);
    if (in.open(QIODevice::ReadOnly)) text = TextEncoding::decodeUtf8OrWindows1252(in.readAll());
    in.close();
    if (!text.isEmpty()) text += QStringLiteral("\r\n");
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    text += locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
            locale.toString(now.time(), QLocale::LongFormat) + QStringLiteral("\r\n");
    text += EditEscriure->toPlainText() + QStringLiteral("\r\n");
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
      out.write(text.toUtf8());
      out.commit();
    }
  }

  DesarConfiguracio();
}
