#include "app/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QWindow>

#include "app/MarcaPrimerPintat.h"
#include "app/PlafonsExemple.h"
#include "app/StartupRules.h"
#include "app/TFormAbout.h"
#include "app/TFormPreguntarObrirONou.h"
#include "base/Identity.h"
#include "base/Tools.h"
#include "display/TPanelVostrimal.h"
#include "i18n/IdiomaInterficie.h"
#include "i18n/Llengua.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/ProgramFolder.h"
#include "platform/QtMessageBoxes.h"
#include "platform/TerminationSignals.h"
#include "platform/x11/X11Windows.h"
#include "speech/Parla.h"
#include "speech/TFormDiccionariExcepcions.h"
#include "speech/TFormTTS.h"

namespace {

const QString kVostrimal = QStringLiteral("vostrimal");

const QString kFirstRunMessage = QStringLiteral(
    "Versión experimental de Vostrimal para poder escribir en carácteres no latinos, Polaco, "
    "Ruso, Árabe, Chino, etc.\n\r\n\rAntes de abrir cualquier archivo .pla recomendamos "
    "encarecidamente hacer una copia de seguridad de la carpeta del comunicador.");

// A first start speaks Spanish (no language is configured yet).
const QString kOfertaExemples = QStringLiteral(
    "Vostrimal incluye unos tableros de ejemplo. ¿Quieres copiarlos en la carpeta %1 y "
    "empezar con ellos?");
const QString kExemplesNoCopiats =
    QStringLiteral("No he podido copiar los tableros de ejemplo en la carpeta %1.");

// A window that has been mapped but not painted shows black (or whatever lay beneath) until
// the message loop runs, which at start-up is after the board has been loaded. Painting it as
// soon as the X server has mapped it (within a short bound) leaves no black window on screen.
void PintarEnMostrar(QWidget &window) {
  constexpr int kMaxWaitMs = 300;
  QElapsedTimer waited;
  waited.start();
  const auto exposed = [&window] {
    return window.windowHandle() != nullptr && window.windowHandle()->isExposed();
  };
  while (!exposed() && waited.elapsed() < kMaxWaitMs)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  window.repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Why the configuration could not be read; it is then never written over.
QString configuracioNoLlegible(const QString &path, RegularFile::Estat estat) {
  QString motiu;
  switch (estat) {
    case RegularFile::Estat::NotRegular:
      motiu = QStringLiteral("no és un fitxer normal");
      break;
    case RegularFile::Estat::TooLarge:
      motiu = QStringLiteral("fa més de 64 MB");
      break;
    default:
      motiu = QStringLiteral("no tinc permís per llegir-lo");
      break;
  }
  return QStringLiteral(
             "No puc llegir el fitxer de configuració %1 (%2). Vostrimal funcionarà "
             "amb els valors per defecte i no el modificarà.")
      .arg(path, motiu);
}

}  // namespace

QString Startup::obrirPlafonsExemple(bool configuracioExistia, const QString &directoriPrograma) {
  const QString installats =
      PlafonsExemple::carpetaInstallada(QCoreApplication::applicationDirPath());
  if (!PlafonsExemple::oferir(configuracioExistia, false, installats)) return {};
  const QString desti = PlafonsExemple::carpetaCopia(directoriPrograma);
  if (MessageBoxes::current().PreguntaSiNo(kOfertaExemples.arg(desti)) != MessageBoxes::Answer::Yes)
    return {};
  const QString inici = PlafonsExemple::copiar(installats, desti);
  if (inici.isEmpty()) {
    MessageBoxes::current().Informacio(kExemplesNoCopiats.arg(desti));
    return {};
  }
  if (!principal_->CarregarDades(inici)) return {};
  MarcaPrimerPintat::Vigilar(principal_->PanelVostrimal);
  principal_->LlegirConfiguracio(11, 11);
  return inici;
}

Startup::~Startup() = default;

void Startup::connectarIdioma(TFormPrincipal &principal, TFormPreguntarObrirONou &preguntar) {
  principal.idioma().registrar(&preguntar);
  QObject::connect(&preguntar, &TFormPreguntarObrirONou::llenguaTriada, &principal,
                   [&principal](const QString &configName) {
                     if (const auto llengua = Llengues::perValorDesat(configName))
                       principal.menus().run(QString::fromUtf8(Llengues::dades(*llengua).item));
                   });
}

Startup::Startup(MessageBoxes *boxes) : boxesTriades_(boxes) {}

int Startup::run(const QStringList &arguments) {
  if (boxesTriades_) {
    MessageBoxes::install(boxesTriades_);
  } else {
    boxes_ = std::make_unique<QtMessageBoxes>();
    MessageBoxes::install(boxes_.get());
  }

  // 1. The about box as a two-second splash.
  about_ = std::make_unique<TFormAbout>();
  about_->mostrarComSplash();

  // 2. Program folder and configuration.
  const QString directoriPrograma = ProgramFolder::resolve(QApplication::applicationDirPath());
  const QString configPath = directoriPrograma + QStringLiteral("vostrimal.ini");
  const bool fitxerConfiguracioExistia = QFileInfo::exists(configPath);
  config_.Obrir(configPath);

  // 3. The windows, the main window first.
  principal_ = std::make_unique<TFormPrincipal>(config_, directoriPrograma);
  // Without the recording store the user has been told: the program ends at once, writing
  // nothing.
  if (!principal_->Creada()) {
    MessageBoxes::install(nullptr);
    return kSenseMemoria;
  }
  preguntar_ = std::make_unique<TFormPreguntarObrirONou>(Identity::TitolProgramaBase());
  QObject::connect(preguntar_.get(), &TFormPreguntarObrirONou::obrirFitxer,
                   principal_->MenuObrirArxiu, &QAction::trigger);
  QObject::connect(preguntar_.get(), &TFormPreguntarObrirONou::crearPlafoNou, principal_.get(),
                   [this] { principal_->menus().run(QStringLiteral("MenuPlafoNou")); });
  connectarIdioma(*principal_, *preguntar_);
  // The hidden exceptions window loads the configured exceptions file.
  excepcions_ = std::make_unique<TFormDiccionariExcepcions>(principal_->parla().Excepcions(),
                                                            directoriPrograma);

  // A desktop logging out, or a service manager stopping us, closes the program as the user
  // would: the configuration and the message log are written.
  senyals_ = std::make_unique<TerminationSignals>([this](int) {
    principal_->close();
    QCoreApplication::exit(0);
  });

  // 4. Title.
  principal_->EscriureCaption();

  // 5. The eye tracker's pointer software is running: offer its button.
  if (X11Windows::BuscarFinestra(QStringLiteral("Non-commercial")) != 0)
    principal_->PanelGazePointer->show();

  // 6, 7.
  principal_->show();
  PintarEnMostrar(*principal_);
  // Said once, after the splash, which would otherwise cover it.
  if (config_.noLlegible() != RegularFile::Estat::Ok) {
    while (!about_->SplashTancat()) Tools::EsperarMs(100);
    MessageBoxes::current().Informacio(configuracioNoLlegible(configPath, config_.noLlegible()));
  }
  about_->setWindowTitle(QStringLiteral("VOSTRIMAL 2 - ") +
                         QStringList{QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                                     QSysInfo::productType(), QSysInfo::productVersion(),
                                     QSysInfo::currentCpuArchitecture()}
                             .join(u'-'));

  // 8. The speech window builds the voice list and applies the saved voice and speed.
  tts_ = std::make_unique<TFormTTS>(principal_->parla(), *excepcions_, principal_.get());
  principal_->mostrarFinestraTTS = [this] { tts_->MostrarModal(); };

  // 9. Interface language as configured.
  principal_->LlegirConfiguracio(1, 1);
  preguntar_->marcarLlengua(
      config_.Llegir(kVostrimal, QStringLiteral("Llengua"), QStringLiteral("NO")));

  // 10. Frames, access options, timings, fonts, editing, prediction.
  principal_->LlegirConfiguracio(2, 7);

  // 11, 14. The board: the command line's, else the last one when asked for.
  const QString commandLineBoard = StartupRules::boardFromArguments(arguments);
  principal_->LlegirConfiguracio(8, 10);
  const bool startWithLast =
      principal_->menus().isChecked(QStringLiteral("MenuIniciarAmbLUltimPlafocarregat"));
  const QString lastBoard =
      config_.Llegir(kVostrimal, QStringLiteral("NomFitxerInicial"), QString());
  QString board = StartupRules::boardToOpen(commandLineBoard, startWithLast, lastBoard);

  // 15. Load it; a board that fails to load is forgotten. Scanning starts on a loaded board.
  if (!board.isEmpty()) {
    board = StartupRules::inProgramFolder(board, directoriPrograma);
    if (principal_->CarregarDades(board)) {
      MarcaPrimerPintat::Vigilar(principal_->PanelVostrimal);
      principal_->LlegirConfiguracio(11, 11);
    } else
      board.clear();
  }

  // 16. The speech engine (text-to-wave is built in here, so web export stays available).
  principal_->LlegirConfiguracio(12, 12);

  // 17.
  principal_->LlegirConfiguracio(13, 14);
  // The any-key item is shown only when its component is present (XInput2), and only then is
  // its key applied.
  {
    const QString item = QStringLiteral("MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla");
    const bool present = principal_->QualsevolTeclaPresent();
    principal_->menus().setVisible(item, present);
    const QString clau = config_.Llegir(QStringLiteral("Clic"),
                                        QStringLiteral("Activar per qualsevol tecla"),
                                        QStringLiteral("NO"));
    if (present && clau == QStringLiteral("SÍ")) principal_->menus().run(item);
  }

  // 18. Nothing loaded: after the splash, the first-run message and the open-or-new dialog.
  // An installed program's first start offers its sample boards instead of the dialog.
  if (board.isEmpty() && !principal_->tancat()) {
    while (!about_->SplashTancat()) Tools::EsperarMs(100);
    if (!fitxerConfiguracioExistia) MessageBoxes::current().Simple(kFirstRunMessage);
    principal_->setSenseDialegObert(false);
    board = obrirPlafonsExemple(fitxerConfiguracioExistia, directoriPrograma);
  }
  if (board.isEmpty() && !principal_->tancat()) {
    preguntar_->exec();
    principal_->activateWindow();
    principal_->setFocus();
  }

  // 19. Start-up has ended.
  principal_->setSenseDialegObert(true);
  principal_->menus().setEnabled(QStringLiteral("MenuAjustarlagrandriadelafinestrareceptora"),
                                 false);
  principal_->menus().setEnabled(QStringLiteral("MenuFixarLaFinestraReceptora"), false);
  principal_->LlegirConfiguracio(15, 15);

  // 20. The sibling program is optional.
  if (!QFileInfo::exists(directoriPrograma + QStringLiteral("OrluneVostrimal")) &&
      !QFileInfo::exists(directoriPrograma + QStringLiteral("OrluneVostrimal.exe")))
    principal_->menus().setEnabled(QStringLiteral("MenuTornarAOrluneVostrimal"), false);
  principal_->LlegirConfiguracio(16, 16);

  // 21. The message loop (the main window may have been closed from a dialog already).
  int code = 0;
  if (!principal_->tancat()) code = QApplication::exec();

  // 22. Another configuration was chosen: it replaces ours, and the program starts again on
  // the same board so that every key is read from the start.
  const QString triat = principal_->FitxerConfiguracioTriat();
  if (!triat.isEmpty()) {
    const QString plafo = principal_->PlafoPerReiniciar();
    if (StartupRules::copyReplacing(triat, configPath)) {
      Tools::EsperarMs(500);
      QStringList restartArguments;
      if (!plafo.isEmpty()) restartArguments << plafo;
      QProcess::startDetached(QCoreApplication::applicationFilePath(), restartArguments);
    }
  }

  // 23.
  config_.Tancar();
  MessageBoxes::install(nullptr);
  return code;
}
