#include "app/Startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QSysInfo>

#include "app/Identity.h"
#include "app/StartupRules.h"
#include "app/TFormAbout.h"
#include "app/TFormPreguntarObrirONou.h"
#include "app/Tools.h"
#include "mainwindow/TFormPrincipal.h"
#include "platform/ProgramFolder.h"
#include "platform/QtMessageBoxes.h"
#include "platform/x11/X11Windows.h"

namespace {

const QString kVostrimal = QStringLiteral("vostrimal");

const QString kFirstRunMessage = QStringLiteral(
    "Versión experimental de Vostrimal para poder escribir en carácteres no latinos, Polaco, "
    "Ruso, Árabe, Chino, etc.\n\r\n\rAntes de abrir cualquier archivo .pla recomendamos "
    "encarecidamente hacer una copia de seguridad de la carpeta del comunicador.");

}  // namespace

Startup::Startup() = default;
Startup::~Startup() = default;

int Startup::run(const QStringList &arguments) {
  boxes_ = std::make_unique<QtMessageBoxes>();
  MessageBoxes::install(boxes_.get());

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
  preguntar_ = std::make_unique<TFormPreguntarObrirONou>(Identity::TitolProgramaBase());
  QObject::connect(preguntar_.get(), &TFormPreguntarObrirONou::obrirFitxer,
                   principal_->MenuObrirArxiu, &QAction::trigger);

  // 4. Title.
  principal_->EscriureCaption();

  // 5. The eye tracker's pointer software is running: offer its button.
  if (X11Windows::BuscarFinestra(QStringLiteral("Non-commercial")) != 0)
    principal_->PanelGazePointer->show();

  // 6, 7.
  principal_->show();
  about_->setWindowTitle(QStringLiteral("VOSTRIMAL 2 - ") +
                         QStringList{QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                                     QSysInfo::productType(), QSysInfo::productVersion(),
                                     QSysInfo::currentCpuArchitecture()}
                             .join(u'-'));

  // 9. Interface language as configured.
  preguntar_->marcarLlengua(config_.Llegir(kVostrimal, QStringLiteral("Llengua"),
                                           QStringLiteral("NO")));

  // 11, 14. The board: the command line's, else the last one when asked for.
  const QString commandLineBoard = StartupRules::boardFromArguments(arguments);
  const bool startWithLast =
      config_.Llegir(kVostrimal, QStringLiteral("MenuIniciarAmbLUltimPlafocarregat"),
                     QStringLiteral("NO")) == QLatin1String("SI");
  principal_->MenuIniciarAmbLUltimPlafocarregat->setChecked(startWithLast);
  const QString lastBoard =
      config_.Llegir(kVostrimal, QStringLiteral("NomFitxerInicial"), QString());
  QString board = StartupRules::boardToOpen(commandLineBoard, startWithLast, lastBoard);

  // 15. Load it; a board that fails to load is forgotten.
  if (!board.isEmpty()) {
    board = StartupRules::inProgramFolder(board, directoriPrograma);
    if (!principal_->CarregarDades(board)) board.clear();
  }

  // 18. Nothing loaded: after the splash, the first-run message and the open-or-new dialog.
  if (board.isEmpty()) {
    while (!about_->SplashTancat()) Tools::EsperarMs(100);
    if (!fitxerConfiguracioExistia) MessageBoxes::current().Simple(kFirstRunMessage);
    principal_->setSenseDialegObert(false);
    preguntar_->exec();
    principal_->activateWindow();
    principal_->setFocus();
  }

  // 19. Start-up has ended.
  principal_->setSenseDialegObert(true);

  // 21. The message loop (the main window may have been closed from a dialog already).
  int code = 0;
  if (!principal_->tancat()) code = QApplication::exec();

  // 23.
  config_.Tancar();
  MessageBoxes::install(nullptr);
  return code;
}
