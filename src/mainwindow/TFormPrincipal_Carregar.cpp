// The board load sequence `CarregarDades`, `DesarFitxer` and the commands that open and save
// boards.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "activation/Activacio.h"
#include "activation/TextsLectura.h"
#include "app/WindowPlacement.h"
#include "base/FitxerConfiguracio.h"
#include "base/Identity.h"
#include "base/RegularFile.h"
#include "base/TextEncoding.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "board/BoardRecoding.h"
#include "board/FileNames.h"
#include "board/LegacyBoardReader.h"
#include "mainwindow/TFormConvertirANouFormatPla2.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuItemTable.h"
#include "menus/MenuRegistry.h"
#include "platform/MessageBoxes.h"
#include "platform/x11/X11Windows.h"

namespace {

// Message slots of the load and the save.
constexpr int kNoEsFormatVostrimal = 8;  // followed by the maker's web address
constexpr int kNoTrobo = 22;
constexpr int kNoHePogutDesar = 23;
const QString kWordWrap =
    QStringLiteral("MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb");
const QString kEnviar = QStringLiteral("MenuEnviarTeclesAFinestraExterna");
const QString kMaximitzar = QStringLiteral("MenuPlafoMAXIMIZED");
const QString kFiltre = QStringLiteral("Vostrimal (*.pla);;Tot tipus de fitxers (*.*)");

QString noEsUnPlafo(const QString &missatge) {
  return missatge + u' ' + Identity::WebAddress();
}

QSize midaPantalla() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(1920, 1080);
}

// The splash player of the maker's boards; the first cell is read once it has gone.
const QString kTitolSplash = QStringLiteral("SPLASH - Projecte Morvek 2009 - Quimbort");

bool hiHaSplash() {
  return X11Windows::BuscarFinestra(kTitolSplash) != 0;
}

}  // namespace

QString TFormPrincipal::textDelFitxer(const QString &path) const {
  const RegularFile::Lectura in = RegularFile::read(path);
  return in.ok() ? TextEncoding::decodeUtf8OrWindows1252(in.bytes) : QString();
}

bool TFormPrincipal::CarregarDades(const QString &pathDonat) {
  MessageBoxes &boxes = MessageBoxes::current();

  // 1.
  if (pathDonat.isEmpty()) return false;
  if (!QFileInfo::exists(pathDonat)) {
    boxes.Informacio(Missatge(kNoTrobo));
    return false;
  }
  // Only a regular file of a sane size is read: a FIFO would block the window for ever, a
  // device or a huge file would exhaust the memory.
  const bool esPla = Tools::EsFitxerPla(pathDonat);
  if (esPla) {
    switch (RegularFile::check(pathDonat)) {
      case RegularFile::Estat::NotRegular:
        boxes.Informacio(QStringLiteral(
            "No puc obrir aquest fitxer com a plafó: no és un fitxer normal (és una carpeta, "
            "un dispositiu o una canonada)."));
        return false;
      case RegularFile::Estat::TooLarge:
        boxes.Informacio(QStringLiteral(
            "No puc obrir aquest fitxer com a plafó: fa més de 64 MB, i cap plafó no és tan "
            "gran."));
        return false;
      default:
        break;
    }
  }

  // Option commands that the load runs (word wrap, the message bar, ...) write nothing while
  // it lasts: their keys would land in the file being read, which may be a legacy board.
  ++carregant_;
  const auto fiDeCarrega = qScopeGuard([this] { --carregant_; });

  // What a refused load puts back: the board shown stays the current one, "Anterior" keeps
  // pointing where it did, and cells react as they did.
  const bool carregaAcabadaAbans = carregaAcabada_;
  const QString anteriorAbans = nomFitxerAnterior_;
  const QString directoriAbans = directoriActual_;
  const CellFont fontAbans = plafo_.GridFont;
  // The legacy header's message-bar command writes the caption with the refused file's name.
  const QString titolAbans = windowTitle();
  auto refusar = [&](const QString &actual) {
    setWindowTitle(titolAbans);
    carregaAcabada_ = carregaAcabadaAbans;
    nomFitxerAnterior_ = anteriorAbans;
    directoriActual_ = directoriAbans;
    plafo_.NomFitxerActual = actual;
    plafo_.GridFont = fontAbans;
    plafo_.Carregant = false;  // 25.
    return false;
  };

  // 2. Boards written in the ANSI code page: keep the old bytes beside it, then re-encode.
  BoardRecoding::RecodificarSiCal(pathDonat);

  // 3.
  emit reiniciarPosicioEscaneig();

  // 4.
  if (!esPla) {
    boxes.Informacio(noEsUnPlafo(Missatge(kNoEsFormatVostrimal)));
    return false;
  }

  // 5. (The legacy reader resets its own font-style marks when it runs.)
  carregaAcabada_ = false;

  // 6. The start of the stored path, not the bare name, is compared.
  const QString plafoMostrat = plafo_.NomFitxerActual;
  if (!plafo_.NomFitxerActual.startsWith(QLatin1String("vostrimal_menu_")))
    nomFitxerAnterior_ = plafo_.NomFitxerActual;

  // 7. A path with a folder is kept absolute, so that it still names the board once step 18
  // has changed the current folder.
  QString path = pathDonat;
  if (!FileNames::hasFolder(path)) {
    if (!directoriActual_.isEmpty()) path = QDir(directoriActual_).filePath(path);
  } else {
    path = QFileInfo(path).absoluteFilePath();
  }
  plafo_.NomFitxerActual = path;
  plafo_.GridFont = valors_.FontDialog;

  // 8.
  const BoardFile::ReadResult result = BoardFile::LlegirPla(plafo_, fitxerPla_, path);
  if (result == BoardFile::ReadResult::NotABoard) {
    if (!CarregarDadesFitxerAntic(path, plafoMostrat)) return refusar(plafoMostrat);
    plafo_.Carregant = false;  // 25.
    return true;
  }
  if (result != BoardFile::ReadResult::Read) {
    if (result == BoardFile::ReadResult::GridOutOfRange)
      boxes.Informacio(QStringLiteral("Aquest plafó té més de 21 columnes o files, o cap."));
    else
      boxes.Informacio(Missatge(kNoTrobo));
    return refusar(plafoMostrat);
  }
  // The board's font and the font dialog's are one: the board read sets the dialog's, so that
  // a save (which takes the dialog's) keeps the board's font.
  valors_.FontDialog = plafo_.GridFont;

  // 9.
  MemoPelFitxer->setPlainText(textDelFitxer(path));
  menus_->setChecked(QStringLiteral("MenuForcingBeOnTop"), plafo_.MenuPlaForcingBeOnTop);
  menus_->setChecked(QStringLiteral("MenuCentrarcaptions"), plafo_.CenterCaptions);

  // 10. The bars, unless the window keeps its state from board to board.
  const bool noLlegirEstat = menus_->isChecked(QStringLiteral("MenuNoLlegirEstatBarres"));
  if (!(noLlegirEstat && !plafo_.NomFitxerInicial.isEmpty())) {
    PanelCommands->setVisible(plafo_.ShowButtonBar);
    menus_->setChecked(QStringLiteral("MenuVeureBarraDeBotons"), plafo_.ShowButtonBar);
    if (plafo_.ShowMessageBar && PanelMissatges->isHidden()) {
      menus_->setChecked(QStringLiteral("MenuEscriureElMissatge"), true);
      MostrarBarraMissatges(true);
    } else if (!plafo_.ShowMessageBar && !PanelMissatges->isHidden()) {
      menus_->setChecked(QStringLiteral("MenuEscriureElMissatge"), false);
      MostrarBarraMissatges(false);
    }
    plafo_.ShowMessageBar = !PanelMissatges->isHidden();
  }

  // 11.
  menus_->setChecked(kWordWrap, plafo_.WordWrap);
  config_.Escriure(QStringLiteral("vostrimal"), QStringLiteral("WordWrap"),
                   plafo_.WordWrap ? QStringLiteral("SÍ") : QStringLiteral("NO"));

  // 12. Message-bar mode: the text box or the symbols, with the commands the shown store
  // allows.
  const bool textMode = menus_->isChecked(QStringLiteral("MenuMissatgeEscrit"));
  if (plafo_.WriteOnlyLettersOrWords != textMode) {
    activacio_->missatge().AplicarModeText(plafo_.WriteOnlyLettersOrWords);
    emit modeBarraMissatgesCanviat(plafo_.WriteOnlyLettersOrWords);
  }
  menus_->setChecked(QStringLiteral("MenuMissatgeEscrit"), plafo_.WriteOnlyLettersOrWords);
  menus_->setChecked(QStringLiteral("MenuEscriureTextALlegir"), plafo_.MenuEscriureTextALlegir);

  // 13.
  if (plafo_.SendToExternWindow != menus_->isChecked(kEnviar)) menus_->run(kEnviar);

  // 14. Window placement.
  pucGuardarPosicioFinestra_ = false;
  const bool sempreMaximitzat = menus_->isChecked(QStringLiteral("MenuSempreMaximitzat"));
  WindowPlacement::Entrada entrada;
  entrada.actual = RectangleExterior();
  entrada.plafo = QRect(plafo_.Left, plafo_.Top, plafo_.Width, plafo_.Height);
  entrada.posicio = plafo_.MenuPlaPosition;
  entrada.noLlegirEstatBarres = noLlegirEstat;
  entrada.sempreMaximitzat = sempreMaximitzat;
  entrada.hiHaPlafoInicial = !plafo_.NomFitxerInicial.isEmpty();
  entrada.pantalla = midaPantalla();
  const WindowPlacement::Sortida placement = WindowPlacement::Colocar(entrada);
  for (const char *item : MenuItemTable::positionItems())
    menus_->setChecked(QString::fromUtf8(item), false);
  if (placement.itemMarcat >= 0)
    menus_->setChecked(QString::fromUtf8(MenuItemTable::positionItems()[placement.itemMarcat]),
                       true);

  // 15.
  menus_->setChecked(QStringLiteral("MenuSempreVisible"), false);
  if (plafo_.AlwaysVisible) {
    SempreAlDavant(true);
    menus_->setChecked(QStringLiteral("MenuSempreVisible"), true);
  } else if (windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    SempreAlDavant(false);
  }
  QApplication::processEvents();

  // 16 to 23.
  mostrarPlafo(path, WindowPlacement::DinsDeLaPantalla(placement.rect, entrada.pantalla));

  // 24.
  acabarCarrega();

  // 25.
  plafo_.Carregant = false;
  return true;
}

// Steps 16 to 23 of a load, shared by the current-format and legacy paths: the board goes on
// screen and the window to `placement` (already kept on the screen).
void TFormPrincipal::mostrarPlafo(const QString &path, const QRect &placement) {
  MessageBoxes &boxes = MessageBoxes::current();
  try {
    // 16. The message bar's height and the pictures (17, 19, 20) belong to the board display,
    // which lays the board out when it hears `plafoCarregat`.
    menus_->setEnabled(QStringLiteral("MenuExerciciDeSaberQuinEs"), true);

    // 18.
    directoriActual_ = QFileInfo(path).absolutePath();
    QDir::setCurrent(directoriActual_);

    emit plafoCarregat();

    // 21. The load's own placement goes through the tablet lock.
    ColocarFinestra(placement);
    emit calTornarAPosarElPlafo();

    // 22.
    if (plafo_.NomFitxerInicial.isEmpty()) {
      plafo_.NomFitxerInicial = plafo_.NomFitxerActual;
      SpeedButtonCasa->setEnabled(true);
    }
    if (!menus_->isChecked(kEnviar)) EscriureCaption();
  } catch (...) {
    // 23.
    boxes.Informacio(Missatge(kNoTrobo));
    directoriActual_ = QFileInfo(path).absolutePath();
  }
}

// Step 24 of a load, shared by the current-format and legacy paths.
void TFormPrincipal::acabarCarrega() {
  hePassatLaPantallaInicial_ = true;
  if (menus_->isChecked(QStringLiteral("MenuLLegirPrimeraCasella"))) {
    while (hiHaSplash()) Tools::EsperarMs(200);
    Tools::EsperarMs(500);
    emit llegirPrimeraCasella(TextsLectura::TreureClaus(plafo_.casella(1, 1).Read));
  }
  if (menus_->isChecked(kWordWrap)) {
    // Running it twice applies word wrap again and leaves the option as it was.
    const QString undo = activacio_->StringUndo();
    menus_->run(kWordWrap);
    menus_->run(kWordWrap);
    activacio_->setStringUndo(undo);
  }
  menus_->setEnabled(QStringLiteral("MenuSaveAs"), true);
  TimeraVeureSiSHaCarregatDades->start();
  pucGuardarPosicioFinestra_ = true;
  menus_->setEnabled(QStringLiteral("MenuCanviarLaFont"), true);
  menus_->setEnabled(QStringLiteral("MenuCentrarcaptions"), true);
}

// A board that is not in the current format goes to the legacy reader, which reads it, shows it
// through the hooks below and saves it in the current format. `plafoMostrat` is the board shown
// before this load: a refused legacy file must not stay the "current board", or a later
// single-key write of an editor would land in it.
bool TFormPrincipal::CarregarDadesFitxerAntic(const QString &path, const QString &plafoMostrat) {
  using Lector = LegacyBoardReader;
  Lector::EstatFinestra estat;
  estat.centrarCaptions = menus_->isChecked(QStringLiteral("MenuCentrarcaptions"));
  estat.barraDeBotons = menus_->isChecked(QStringLiteral("MenuVeureBarraDeBotons"));
  estat.barraMissatges = menus_->isChecked(QStringLiteral("MenuEscriureElMissatge"));
  estat.wordWrap = menus_->isChecked(kWordWrap);
  estat.missatgeEscrit = menus_->isChecked(QStringLiteral("MenuMissatgeEscrit"));
  estat.escriureTextALlegir = menus_->isChecked(QStringLiteral("MenuEscriureTextALlegir"));
  estat.enviarFinestraExterna = menus_->isChecked(kEnviar);
  estat.maximitzar = menus_->isChecked(kMaximitzar);
  estat.sempreVisible = menus_->isChecked(QStringLiteral("MenuSempreVisible"));
  const QRect r = RectangleExterior();
  estat.placement = Lector::Colocacio{r.left(), r.top(), r.width(), r.height()};
  estat.noLlegirEstatBarres = menus_->isChecked(QStringLiteral("MenuNoLlegirEstatBarres"));
  estat.sempreMaximitzat = menus_->isChecked(QStringLiteral("MenuSempreMaximitzat"));
  estat.pantalla = midaPantalla();

  Lector::Finestra f;
  f.stringsMissatges = [this](int slot) { return Missatge(slot); };
  f.reiniciarPosicioEscaneig = [this] { emit reiniciarPosicioEscaneig(); };
  f.carregaAcabada = [this](bool value) { carregaAcabada_ = value; };
  // The previous board was taken at step 6 of the load, before the path of this one was
  // stored; the reader's own copy would name the legacy board itself.
  f.habilitarFontICentrar = [this] {
    menus_->setEnabled(QStringLiteral("MenuCanviarLaFont"), true);
    menus_->setEnabled(QStringLiteral("MenuCentrarcaptions"), true);
  };
  f.aplicarOpcio = [this](Lector::Opcio opcio, bool on) {
    auto runIfDiffers = [this](const QString &item, bool value) {
      if (menus_->isChecked(item) != value) menus_->run(item);
    };
    switch (opcio) {
      case Lector::Opcio::CentrarCaptions:
        menus_->setChecked(QStringLiteral("MenuCentrarcaptions"), on);
        break;
      case Lector::Opcio::BarraDeBotons:
        menus_->setChecked(QStringLiteral("MenuVeureBarraDeBotons"), on);
        PanelCommands->setVisible(on);
        break;
      case Lector::Opcio::BarraMissatges:
        runIfDiffers(QStringLiteral("MenuEscriureElMissatge"), on);
        break;
      case Lector::Opcio::WordWrap:
        runIfDiffers(kWordWrap, on);
        break;
      case Lector::Opcio::MissatgeEscrit:
        if (menus_->isChecked(QStringLiteral("MenuMissatgeEscrit")) != on) {
          activacio_->missatge().AplicarModeText(on);
          emit modeBarraMissatgesCanviat(on);
        }
        menus_->setChecked(QStringLiteral("MenuMissatgeEscrit"), on);
        break;
      case Lector::Opcio::EnviarFinestraExterna:
        runIfDiffers(kEnviar, on);
        break;
      case Lector::Opcio::Maximitzar:
        if (on)
          for (const char *item : MenuItemTable::positionItems())
            menus_->setChecked(QString::fromUtf8(item), false);
        menus_->setChecked(kMaximitzar, on);
        break;
      case Lector::Opcio::SempreVisible:
        SempreAlDavant(on);
        menus_->setChecked(QStringLiteral("MenuSempreVisible"), on);
        break;
    }
  };
  f.fontDeCaptions = [this](const CellFont &font) { valors_.FontDialog = font; };
  f.prohibirGuardarPosicio = [this] { pucGuardarPosicioFinestra_ = false; };
  f.mostrarPlafo = [this, &path](const Lector::Colocacio &c) {
    mostrarPlafo(path, QRect(c.left, c.top, c.width, c.height));
  };
  f.acabarCarrega = [this] { acabarCarrega(); };
  f.directoriActual = [this](const QString &folder) { directoriActual_ = folder; };
  f.senseDialegObert = [this](bool value) { senseDialegObert_ = value; };

  Lector reader(plafo_, fitxerPla_, std::move(f), estat);
  const Lector::Resultat result = reader.CarregarDadesFitxerAntic(path);
  if (result.estat != Lector::Estat::Convertit) {
    plafo_.NomFitxerActual = plafoMostrat;
    return false;
  }
  MemoPelFitxer->setPlainText(result.desat ? textDelFitxer(path)
                                           : result.textTreball.join(QStringLiteral("\r\n")));
  return true;
}

void TFormPrincipal::EscriureCaption() {
  if (plafo_.NomFitxerActual.isEmpty())
    setWindowTitle(Identity::TitolPrograma());
  else
    setWindowTitle(plafo_.NomFitxerActual + QStringLiteral(" - ") + Identity::TitolPrograma());
}

bool TFormPrincipal::DesarFitxer() {
  // 1.
  const QRect r = RectangleExterior();
  plafo_.Left = r.left();
  plafo_.Top = r.top();
  plafo_.Width = r.width();
  plafo_.Height = r.height();
  plafo_.GridFont = valors_.FontDialog;
  // 2. (MenuPlaForcingBeOnTop and MenuPlaPosition are kept by their own commands.)
  plafo_.CenterCaptions = menus_->isChecked(QStringLiteral("MenuCentrarcaptions"));
  plafo_.ShowButtonBar = menus_->isChecked(QStringLiteral("MenuVeureBarraDeBotons"));
  plafo_.ShowMessageBar = menus_->isChecked(QStringLiteral("MenuEscriureElMissatge"));
  plafo_.WordWrap = menus_->isChecked(kWordWrap);
  plafo_.WriteOnlyLettersOrWords = menus_->isChecked(QStringLiteral("MenuMissatgeEscrit"));
  plafo_.MenuEscriureTextALlegir = menus_->isChecked(QStringLiteral("MenuEscriureTextALlegir"));
  plafo_.SendToExternWindow = menus_->isChecked(kEnviar);
  plafo_.AlwaysVisible = menus_->isChecked(QStringLiteral("MenuSempreVisible"));
  // 3.
  return BoardFile::EscriurePla(plafo_, fitxerPla_, plafo_.NomFitxerActual);
}

void TFormPrincipal::MenuObrirArxiuClick() {
  senseDialegObert_ = false;
  // 1.
  if (directoriActual_.isEmpty())
    directoriActual_ = config_.Llegir(QStringLiteral("DirectoriActual"),
                                      QStringLiteral("DirectoriActual"), QString());
  // 2.
  QString chosen;
  if (dialegObrir) {
    chosen = dialegObrir(directoriActual_);
  } else {
    QFileDialog dialog(this, QStringLiteral("VOSTRIMAL - Obrir"), directoriActual_, kFiltre);
    dialog.setObjectName(QStringLiteral("OpenFileDialog"));
    dialog.setDefaultSuffix(QStringLiteral("pla"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectFile(QStringLiteral("index.pla"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = dialog.selectedFiles().constFirst();
  }
  // 3.
  if (!chosen.isEmpty()) {
    // The undo copy is the text of the board now shown: a file that did not load must never
    // become the text that "Undo" writes over the current board.
    if (CarregarDades(chosen)) activacio_->Undo();
    config_.Escriure(QStringLiteral("DirectoriActual"), QStringLiteral("DirectoriActual"),
                     QFileInfo(chosen).absolutePath());
  }
  // 4.
  plafo_.NomFitxerInicial = plafo_.NomFitxerActual;
  senseDialegObert_ = true;
}

void TFormPrincipal::MenuSaveAsClick() {
  senseDialegObert_ = false;
  QString chosen;
  if (dialegDesar) {
    chosen = dialegDesar(plafo_.NomFitxerActual);
  } else {
    QFileDialog dialog(this, QStringLiteral("VOSTRIMAL - Desar"), QString(), kFiltre);
    dialog.setObjectName(QStringLiteral("SaveDialogPlafoNou"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pla"));
    dialog.selectFile(plafo_.NomFitxerActual);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = dialog.selectedFiles().constFirst();
  }
  if (!chosen.isEmpty()) {
    const QString anterior = plafo_.NomFitxerActual;
    plafo_.NomFitxerActual = chosen;
    if (!DesarFitxer()) {
      // The board stays the one on disk: later single-key writes must not create a file of a
      // few keys under the name that could not be saved.
      plafo_.NomFitxerActual = anterior;
      MessageBoxes::current().Informacio(Missatge(kNoHePogutDesar));
    } else if (CarregarDades(chosen)) {
      activacio_->Undo();
    }
  }
  senseDialegObert_ = true;
}

void TFormPrincipal::MenuConvertirANouFormatPla2Click() {
  senseDialegObert_ = false;
  if (!formConvertir_)
    formConvertir_ = new TFormConvertirANouFormatPla2(
        [this](const QString &path) { CarregarDades(path); }, this);
  formConvertir_->mostrar(directoriActual_);
  senseDialegObert_ = true;
}
