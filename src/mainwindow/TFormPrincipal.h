#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "access/EntradaDeSo.h"
#include "access/ClicEnRepos.h"
#include "access/ModesRatoli.h"
#include "access/ProgresEspera.h"
#include "access/SwitchHooks.h"
#include "access/TeclesMenus.h"
#include "app/ValorsConfiguracio.h"
#include "app/WindowMoves.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "menus/touch/HostMenusTactils.h"

class MenuRegistry;
enum class OpcioVisualitzacio;
class TPanelFitxes;
class TPanelLineaMarques;
class TPanelVostrimal;
class TFormConvertirANouFormatPla2;
class TFormDesarIni;
class TFormEdicioPlafo;
class TFormPlafoNou;
class TFormParametres;
class HostEdicioPrincipal;
struct CellFont;
class TFormKeyCombination;
class HostJoc;
class JocSaberQuinEs;
class TFormJocDeSaberQuinEs;
class QPrinter;
class QImage;
struct GeometriaFinestra;
class TFormMenuTactil;
namespace FinestresMenu {
enum class Finestra;
}
class TFormNivellEntradaAudio;
struct ScanToggle;
class MagatzemGravacio;

class Activacio;
class EntornFinestraExterna;
class FinestraExterna;
class FinestresExternes;
class AudioOutput;
class FinestraEscaneigPrincipal;
class FitxerConfiguracio;
class Parla;
class HostActivacioPrincipal;
class IdiomaInterficie;
class MousePointer;
class X11QualsevolTecla;
class ParlaEscaneigPrincipal;
class ScanController;
class TBarraMissatges;
class HostPredictor;
class Predictor;
class TFormPulsador;
class TFormGeneradorDeDiccionaris;
class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QLabel;
class QTimer;
class QToolButton;
class QWidget;

// The main window: owns the board and the controls every other part of the program reaches
// by name. It stays thin: each behaviour lives in its own class and is wired here.
class TFormPrincipal : public QMainWindow {
  Q_OBJECT

 public:
  TFormPrincipal(FitxerConfiguracio &config, const QString &directoriPrograma,
                 QWidget *parent = nullptr);
  ~TFormPrincipal() override;

  TPlafo &plafo() { return plafo_; }
  FitxerIniPla &fitxerPla() { return fitxerPla_; }
  FitxerConfiguracio &configuracio() { return config_; }

  // Loads a board (the load sequence, TFormPrincipal_Carregar.cpp); false when no board was
  // read into the model.
  bool CarregarDades(const QString &path);
  // Saves the current board to `NomFitxerActual` with the window's state; false when nothing
  // was written. Callers load the same file again afterwards.
  bool DesarFitxer();
  // "Desar com..." and "Convertir a nou format PLA...".
  void MenuSaveAsClick();
  void MenuConvertirANouFormatPla2Click();
  // The file dialogs, replaceable in tests: each returns the chosen path or an empty text.
  std::function<QString(const QString &folder)> dialegObrir;
  std::function<QString(const QString &proposed)> dialegDesar;
  // The Open Board commands' dialogs: the package to write, the file to import and the folder
  // that receives its boards.
  std::function<QString(const QString &proposed)> dialegDesarObz;
  std::function<QString(const QString &folder)> dialegObrirObf;
  std::function<QString(const QString &folder)> dialegCarpetaImportacio;
  // The caption: the board's path, " - " and the title, or the title alone.
  void EscriureCaption();
  // Writes the whole configuration (shut-down, and before saving a configuration file).
  void DesarConfiguracio();
  // Reads and applies items `first`..`last` of the start-up reading order of the configuration.
  void LlegirConfiguracio(int first, int last);

  // The main menu's items by name; the only place that holds an option's state.
  MenuRegistry &menus() { return *menus_; }
  ValorsConfiguracio &valors() { return valors_; }

  // The window placement and display commands.
  // Shows the menu bar and the caption again and reloads the board (F5, the touch menus).
  void TornarAVeureMenuICaption();
  // The same without the reload; the token "<MenuTreureMenus>" also leaves the window's
  // handle unwritten, and reloads by itself. False when the menu bar was not hidden.
  bool MostrarMenuICaption(bool escriureHandle);
  // A window that clicks do not activate ("<BoolNonFocusable>").
  void setNoActivable(bool value);
  bool NoActivable() const { return noActivable_; }
  bool FinestraBloquejada() const { return finestraBloquejada_; }
  bool PucGuardarPosicioFinestra() const { return pucGuardarPosicioFinestra_; }

  // After "Obrir fitxer configuració...": the file to copy over vostrimal.ini and the board to
  // restart with, once the message loop has ended. Empty when no restart was asked for.
  const QString &FitxerConfiguracioTriat() const { return fitxerConfiguracioTriat_; }
  const QString &PlafoPerReiniciar() const { return plafoPerReiniciar_; }

  const QString &DirectoriPrograma() const { return directoriPrograma_; }
  const QString &DirectoriActual() const { return directoriActual_; }
  const QString &NomFitxerAnterior() const { return nomFitxerAnterior_; }
  bool CarregaAcabada() const { return carregaAcabada_; }
  bool HePassatLaPantallaInicial() const { return hePassatLaPantallaInicial_; }
  bool HiHaSo() const { return hiHaSo_; }
  bool SenseDialegObert() const { return senseDialegObert_; }
  void setSenseDialegObert(bool value) { senseDialegObert_ = value; }
  // True once the shut-down sequence has run (it runs at most once).
  bool tancat() const { return shutDownDone_; }
  void setPucGuardarPosicioFinestra(bool value) { pucGuardarPosicioFinestra_ = value; }

  // The speech service: every spoken output and played sound goes through it.
  Parla &parla() { return *parla_; }
  // Shows the speech window modally ("Synthesizer TTS", and at start-up while no engine has
  // been chosen); set by start-up, which creates that window.
  std::function<void()> mostrarFinestraTTS;

  // Choosing a cell, and the message bar (see crearActivacio).
  void PlafonsSHaClicat(int column, int row);
  TBarraMissatges *barraMissatges() { return barraMissatges_.get(); }
  Activacio *activacio() { return activacio_.get(); }

  // Making and changing boards (TFormPrincipal_Edicio.cpp).
  // Opens the cell editor on a cell of the grid (right click in edit mode, "Tablet. Edició amb
  // el clic esquerra"); does nothing for anything else.
  void ObrirEditorCasella(int column, int row);
  // The windows, created on first use; tests reach them here.
  TFormEdicioPlafo &formEdicio();
  TFormPlafoNou &formPlafoNou();
  // "Plafó &nou...", also from the open-or-new dialog.
  void MenuPlafoNouClick();
  // The font dialog of "Canviar la &font del text...", replaceable in tests: the font chosen,
  // or nothing when cancelled.
  std::function<std::optional<CellFont>(const CellFont &)> dialegFontPlafo;
  // The interface language (TFormPrincipal_Llengua.cpp): the windows whose captions follow it
  // register with it; `Missatge` is a message slot's text in the current language.
  IdiomaInterficie &idioma() { return *idioma_; }
  QString Missatge(int slot) const;
  // Sending to another program's window (TFormPrincipal_FinestraExterna.cpp).
  FinestraExterna &finestraExterna() { return *finestraExterna_; }
  // While the board sends to another window, a click on it leaves the keyboard there.
  void setEnviantAFinestraExterna(bool on);
  bool EnviantAFinestraExterna() const { return enviantAFinestraExterna_; }
  // The key-combination recorder, created once; the cell editor opens it.
  TFormKeyCombination *FormKeyCombination = nullptr;

  // Automatic scanning (TFormPrincipal_Escaneig.cpp).
  ScanController &escaneig() { return *escaneig_; }
  // Switches scanning on or off as the menu item, F6, the right presses and the touch menus do;
  // the item's tick follows the outcome.
  void ActivarEscaneigAutomatic();
  // Directed scanning's switch hooks: the program's own keys and presses, seen before the
  // controls under them while directed scanning runs.
  void InstallarHooks();
  void TreureHooks();
  const SwitchHooks &hooks() const { return hooks_; }
  // The any-key component (XInput2): present, started and stopped as scanning says.
  bool QualsevolTeclaPresent() const;
  X11QualsevolTecla *QualsevolTecla = nullptr;
  // "Escaneig dirigit ...": switches the other modes off, flips the item and toggles scanning.
  void MenuEscaneigDirigitClick();
  // "Escaneig automàtic activat amb clic dret premut" and "Accés mitjançant el teclat ...":
  // the same pattern for the two other modes of scanning.
  void ModeEscaneigClick(const QString &item);

  // The pointer modes (TFormPrincipal_ModesRatoli.cpp): dwell, the tablet presses, reading and
  // framing the cell under the pointer. Activation asks it whether a hold was completed.
  ModesRatoli &modesRatoli();
  // The dwell's and the hold's progress on a cell, as the board draws it.
  ProgresEspera &progresEspera() { return *progresEspera_; }

  // The sound switch and the eye tracker (TFormPrincipal_SoSwitch.cpp).
  // Scanning is being switched: stop or start the sound inputs its toggle names.
  void EntradesDeSo(const ScanToggle &toggle);
  EntradaDeSo &entradaDeSo() { return *entradaDeSo_; }
  // The gaze highlight moves to a point of the board panel.
  void VostrimalTobiiMove(int x, int y);
  void SpeedButtonGazePointerClick();
  TFormNivellEntradaAudio *FormNivellEntradaAudio = nullptr;

  // Word prediction (TFormPrincipal_Prediccio.cpp).
  Predictor &predictor() { return *predictor_; }
  // `CarregarDiccionariPredictor`: loads the dictionary, ticks "Utilitzar ...", stores "Fitxer"
  // and names the file in the menu (the full path when `inici`, at start-up). A failure leaves
  // the predictor off and unloaded; nothing is shown.
  bool CarregarDiccionariPredictor(const QString &path, bool inici);
  // The dictionary's open dialog, replaceable in tests: the chosen path or an empty text.
  std::function<QString()> dialegDiccionari;
  TFormPulsador *FormPulsador = nullptr;
  TFormGeneradorDeDiccionaris *FormGeneradorDeDiccionaris = nullptr;

  // The guessing game (TFormPrincipal_Joc.cpp): activation hands it every choice while it runs.
  JocSaberQuinEs &joc() { return *joc_; }
  TFormJocDeSaberQuinEs *FormJocDeSaberQuinEs = nullptr;

  // Printing and copying (TFormPrincipal_Impressio.cpp).
  void MenuImprimirClick();
  // "Imprimir" and "<IMPRIMIR>" (after the one-click guard).
  void ImprimirMissatge();
  void MenuCopiarALaCarpetaClick();
  void MenuCopiarMissatgeALaCarpetaClick();
  // The print dialog, replaceable in tests: false when cancelled.
  std::function<bool(QPrinter &)> dialegImprimir;
  // Sets up every printer before use; tests send the pages to a PDF file.
  std::function<void(QPrinter &)> prepararImpressora;
  // Where the panels lie in the client area, for the print and copy rectangles.
  GeometriaFinestra GeometriaImpressio() const;
  QLabel *LabelErrorImpressio = nullptr;
  // The touch menus (TFormPrincipal_MenusTactils.cpp): the sequence of the six large menu
  // windows, opened by F1, the Windows key and "<OBRIR FORM MENU>".
  void MenuPerForms();
  // A menu window, created on first use; tests reach them here.
  TFormMenuTactil &formMenu(FinestresMenu::Finestra finestra);

  // Menu items, created once; others reach them by these names.
  QAction *MenuObrirArxiu = nullptr;
  QAction *MenuSortir = nullptr;
  QAction *MenuDesarArxiuTextLoEscrit = nullptr;
  QAction *MenuIniciarAmbLUltimPlafocarregat = nullptr;
  QMenu *MenuFitxer = nullptr;
  QMenu *MenuEdicio = nullptr;
  QMenu *MenuControl = nullptr;
  QMenu *MenuOpcions = nullptr;
  QMenu *MenuOpcions2 = nullptr;
  QMenu *MenuPredictor = nullptr;  // "Predictor de paraules" (MenuPredictorDeParaules)
  QMenu *MenuActivitats = nullptr;
  QMenu *MenuLlengua = nullptr;
  QMenu *MenuAjuda = nullptr;  // the help menu (MenuParlant)

  // Controls.
  QFrame *PanelLinea = nullptr;
  QWidget *PanelFons = nullptr;
  QWidget *PanelCommands = nullptr;
  TPanelVostrimal *PanelVostrimal = nullptr;        // the board: draws the cells (a QFrame)
  TPanelFitxes *PanelFitxes = nullptr;              // the message bar's symbol slots
  TPanelLineaMarques *PanelLineaMarques = nullptr;  // the scanning marks in PanelLinea
  QFrame *PanelMissatges = nullptr;
  QPlainTextEdit *EditEscriure = nullptr;
  QPlainTextEdit *MemoPelFitxer = nullptr;
  QPlainTextEdit *MemoHtml = nullptr;
  QPlainTextEdit *RichEditDiccionari = nullptr;
  QPlainTextEdit *MemoDesarBarraEscriureMissatges = nullptr;
  QLabel *ImageRes = nullptr;
  QLineEdit *TextDecimesScan = nullptr;
  QLineEdit *EditNumeroFitxesMissatges = nullptr;

  QToolButton *SpeedButtonCasa = nullptr;
  QToolButton *SpeedButtonAnterior = nullptr;
  QToolButton *SpeedButtonLlegirUltimaParaula = nullptr;
  QToolButton *SpeedButtonLlegir = nullptr;
  QToolButton *SpeedButtonEsborraUltim = nullptr;
  QToolButton *SpeedButtonEsborrarUltimaParaula = nullptr;
  QToolButton *SpeedButtonEsborrar = nullptr;
  QToolButton *SpeedButtonNoParlar = nullptr;
  QToolButton *SpeedButtonImprimir = nullptr;
  QWidget *PanelGazePointer = nullptr;
  QToolButton *SpeedButtonGazePointer = nullptr;
  QToolButton *SpeedButtonFonsNegre = nullptr;

  QTimer *TimerEscaneig = nullptr;
  QTimer *TimerArrossegar = nullptr;
  QTimer *TimerCercaHandleFinestra = nullptr;
  QTimer *TimerClicAutomatic = nullptr;
  QTimer *TimerClicAutomaticAlEstarEnUnaCasella = nullptr;
  QTimer *TimerClicALEstarElMouseDownEnUnaCasella = nullptr;
  QTimer *TimerMenuConvertirAWeb = nullptr;
  QTimer *TimeraVeureSiSHaCarregatDades = nullptr;
  QTimer *TimerWindowsKey = nullptr;
  QTimer *TimerVesk = nullptr;

 signals:
  // A board was loaded into the model (display and access methods listen).
  void plafoCarregat();
  // An option changed what the grid looks like: the layout runs again.
  void calTornarAPosarElPlafo();
  // The load's steps that belong to other parts of the window: the scanning position is reset
  // (step 3); text mode of the message bar switched (`true`) or symbol mode (step 12).
  void reiniciarPosicioEscaneig();
  void modeBarraMissatgesCanviat(bool textMode);
  // "Al carregar un plafó llegir el contingut de la primera casella": the text to say or play.
  void llegirPrimeraCasella(const QString &read);
  // "Color &fons" chose a new background colour (0x00BBGGRR); cell backgrounds follow it.
  void colorFonsCanviat(int color);

 protected:
  void closeEvent(QCloseEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // The companion switch message (_VOSTRIMAL_SWITCH, see X11Switch).
  bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

 private:
  void crearControls();
  void crearBarraDeBotons();
  void crearMenus();
  void crearTimers();
  void crearActivacio();
  // TFormPrincipal_Activacio.cpp: the menu items whose commands belong to activation.
  void connectarMenusActivacio();
  void aplicarBotonsMissatge();
  void FormClose();
  void MenuObrirArxiuClick();

  // TFormPrincipal_Menus.cpp: the commands of the menu items.
  void connectarOrdres();
  void EscriureHandleFinestra();
  void MenuPositionClick(int number);
  void MenuSempreVisibleClick();
  void MenuForcingBeOnTopClick();
  void MenuSempreMaximitzatClick();
  void MenuNoLlegirEstatBarresClick();
  void MenuNiTeMeneesClick();
  void MenuNoMenuNoCaptionClick();
  void MenuIntercanviarBarraMissatgesILaDeBotonsClick();
  void MenuCanviFonsClick();

  // TFormPrincipal_Llengua.cpp
  void crearIdioma();
  void MenuLlenguaClick(const QString &item);
  // The board-option commands: the option from the tick, the key into the board file.
  void OpcioDePlafoClick(const QString &item);
  void EscriureOpcioAlFitxerPla(const QString &section, const QString &key, bool value,
                                bool evenWithoutBoard = false);
  void MostrarBarraMissatges(bool show);
  // Stay above other windows, or not; keeps the window where it is.
  void SempreAlDavant(bool onTop);
  void CanviarBandera(Qt::WindowType flag, bool on);
  void BloquejarFinestra(bool lock);
  void ColocarFinestra(const QRect &outer);
  QRect RectangleExterior() const;
  QMargins MarcFinestra() const;
  void AplicarColorFons(int color);
  // The window has moved or changed size, or a request for its place should have been answered.
  void FinestraMoguda();
  void GuardarPosicioAlFitxerPla();

  // TFormPrincipal_Carregar.cpp
  bool CarregarDadesFitxerAntic(const QString &path, const QString &plafoMostrat);
  void mostrarPlafo(const QString &path, const QRect &placement);
  void acabarCarrega();
  QString textDelFitxer(const QString &path) const;

  // TFormPrincipal_Visualitzacio.cpp: the board display and its menu items.
  void crearPanellsVisualitzacio();
  void connectarVisualitzacio();
  void connectarBarraIClics();
  void MenuOpcioVisualitzacioClick(OpcioVisualitzacio opcio);

  // TFormPrincipal_Escaneig.cpp
  void crearEscaneig();
  // TFormPrincipal_Exportar.cpp
  void crearExportacions();
  // TFormPrincipal_Parametres.cpp
  void crearParametres();
  void MenuParametresClick();
  // TFormPrincipal_OpenBoard.cpp: Open Board packages out and in.
  void crearOpenBoard();
  void MenuExportarOpenBoardClick();
  void MenuImportarOpenBoardClick();
  void MenuEscaneigAutomaticClick();
  void MenuDesapareixerElCursorClick();
  // The cells' click handler while scanning runs; false when scanning is off and the click
  // activates the cell as usual.
  bool ClicDeCasellaEnEscaneig();
  // Presses on PanelLinea and the button bar, and F6; true when the event was used.
  bool filtreEscaneig(QObject *watched, QEvent *event);
  // The switch hooks' part of the application-wide filter; true when the event is swallowed.
  bool filtreHooks(QObject *watched, QEvent *event);

  // TFormPrincipal_ModesRatoli.cpp
  void crearModesRatoli();
  ModesRatoli::Opcions opcionsRatoli() const;
  // The rules with the ticks now in force.
  ModesRatoli &modesAlDia();
  // The cell under a screen point by the board's edges (row 0: the message bar; none outside);
  // `sobrePanells`: the pointer is over the board or the message bar.
  ModesRatoli::Casella casellaSotaElPunter(QPoint global, bool *sobrePanells) const;
  // The cells' click handler: scanning's choice while it runs, else activation.
  void triarCasella(int column, int row);
  void moureRatoli(ModesRatoli::Casella c, QPoint global);
  bool filtreModesRatoli(QObject *watched, QEvent *event);
  void aplicarAccionsRatoli(const ModesRatoli::Accions &accions);
  void actualitzarProgresEspera();

  // TFormPrincipal_Edicio.cpp
  void crearEdicio();
  // The grid commands: undo copy, the change, one save and a reload.
  void ComandaGraella(bool files, bool afegir);
  void MenuCanviarLaFontClick();
  void MenuPermetAfegirIilesIOColumnesClick();
  void DesarIRecarregar();
  // TFormPrincipal_Arrossegar.cpp: files dropped on the window, cells dragged onto cells.
  void crearArrossegar();
  void MenuPermetEdiciArrossegarIDeixarClick();
  void DeixarFitxerPrincipal(const QString &path, QPoint global);
  void IniciarArrossegar(int column, int row);
  void AcabarArrossegar(QPoint global);
  // The cell under a screen point for drops and drags (none over the message bar or the
  // button bar).
  ModesRatoli::Casella casellaDelPlafo(QPoint global) const;
  bool esticArrossegant_ = false;
  int columnaArrossegada_ = 0;
  int filaArrossegada_ = 0;

  // TFormPrincipal_Prediccio.cpp
  void crearPrediccio();
  void MenuUtilitzarPredictorDeParaulesClick();
  void MenuCarregarDiccionariPredictorDeParaulesClick();
  void MenuPosarLaParaulaSuggeridaEnLaCasellaClick();
  void MenuEscaneigAuditiuClick();
  void MenuEditorDeDiccionarisClick();

  // TFormPrincipal_Joc.cpp, TFormPrincipal_Impressio.cpp
  void crearJoc();
  void crearImpressio();
  QImage CapturarClient(const QRect &rect);
  void AvisarErrorImpressio();
  // TFormPrincipal_SoSwitch.cpp
  void crearSoIMirada();
  // Opens the switch's input; when it cannot be opened, says so once scanning's switch is done.
  void ObrirEntradaDeSo(EntradaDeSo::Tipus tipus);
  void MenuTobi4CClick();
  void PortaretallsCanviat();
  EntradaDeSo *entradaDeSo_ = nullptr;
  QMetaObject::Connection portaretalls_;

  // TFormPrincipal_FinestraExterna.cpp
  friend class EntornFinestraExternaPrincipal;
  void crearFinestraExterna();

  // TFormPrincipal_MenusTactils.cpp
  void crearMenusTactils();
  // F1 and the Windows key; true when the event was used.
  bool filtreTeclesMenus(QObject *watched, QEvent *event);

  // TFormPrincipal_Configuracio.cpp
  void MenuDesarINIClick();
  void MenuObrirINIClick();

  FitxerConfiguracio &config_;
  QString directoriPrograma_;
  QString directoriActual_;
  QString nomFitxerAnterior_;
  TPlafo plafo_;
  FitxerIniPla fitxerPla_;
  bool carregaAcabada_ = false;
  bool hePassatLaPantallaInicial_ = false;
  bool hiHaSo_ = false;
  bool senseDialegObert_ = false;
  bool pucGuardarPosicioFinestra_ = false;
  bool shutDownDone_ = false;
  // Loads in progress; while one runs, option commands do not write the board file.
  int carregant_ = 0;
  bool escripturaDOpcionsPermesa() const {
    return carregant_ == 0 && !plafo_.NomFitxerActual.isEmpty();
  }

  MenuRegistry *menus_ = nullptr;
  IdiomaInterficie *idioma_ = nullptr;
  ValorsConfiguracio valors_;
  TFormDesarIni *formDesarIni_ = nullptr;
  // The program's own moves of the window, told from the user's (see FinestraMoguda).
  WindowMoves moviments_;
  QTimer *TimerMovimentsFinestra = nullptr;
  bool colocantPerPrograma_ = false;
  bool finestraBloquejada_ = false;
  QRect rectBloquejat_;
  bool noActivable_ = false;
  bool menuAmagat_ = false;
  TFormConvertirANouFormatPla2 *formConvertir_ = nullptr;
  QString fitxerConfiguracioTriat_;
  QString plafoPerReiniciar_;
  // Before activation, which speaks through them, so that they outlive it.
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<Parla> parla_;
  std::unique_ptr<HostActivacioPrincipal> hostActivacio_;
  std::unique_ptr<TBarraMissatges> barraMissatges_;
  std::unique_ptr<Activacio> activacio_;
  TFormParametres *formParametres_ = nullptr;  // made at its first showing
  std::unique_ptr<FinestraEscaneigPrincipal> finestraEscaneig_;
  std::unique_ptr<ParlaEscaneigPrincipal> parlaEscaneig_;
  std::unique_ptr<MousePointer> punter_;
  std::unique_ptr<ScanController> escaneig_;
  std::unique_ptr<HostEdicioPrincipal> hostEdicio_;
  TFormEdicioPlafo *formEdicio_ = nullptr;
  TFormPlafoNou *formPlafoNou_ = nullptr;
  std::unique_ptr<HostPredictor> hostPredictor_;
  std::unique_ptr<Predictor> predictor_;
  SwitchHooks hooks_;
  std::unique_ptr<ModesRatoli> modesRatoli_;
  // The wait on a cell that the board draws as a growing line (dwell in a cell, hold).
  std::unique_ptr<ProgresEspera> progresEspera_;
  ClicEnRepos clicEnRepos_;  // dwell at rest (TimerClicAutomatic)
  // The buttons whose press the hooks swallowed: their release is swallowed too.
  Qt::MouseButtons botonsEmpassats_;
  std::unique_ptr<FinestresExternes> finestresExternes_;
  std::unique_ptr<EntornFinestraExterna> entornFinestraExterna_;
  std::unique_ptr<FinestraExterna> finestraExterna_;
  bool enviantAFinestraExterna_ = false;
  bool sincronitzantText_ = false;
  std::unique_ptr<HostJoc> hostJoc_;
  std::unique_ptr<JocSaberQuinEs> joc_;
  // The touch menus.
  std::unique_ptr<HostMenusTactils> hostMenusTactils_;
  EstatSequenciaMenus estatMenus_;
  TFormMenuTactil *formsMenu_[6] = {};
  TeclesMenus teclesMenus_;
  bool menusTactilsOberts_ = false;

  // The recording store (TFormPrincipal_Gravacio.cpp), reserved while the window is made and
  // handed to the cell editor.
 public:
  // False when making the window stopped because the recording store could not be had: the
  // user has been told, and the program must end without using the window.
  bool Creada() const { return creada_; }
  MagatzemGravacio &magatzemGravacio() { return *magatzemGravacio_; }

 private:
  bool reservarMagatzemGravacio();
  // Released before the editor (a child window); its recorder never touches the store once
  // its device has stopped, which its own end does.
  std::unique_ptr<MagatzemGravacio> magatzemGravacio_;
  bool creada_ = false;
};
