#pragma once

#include <QMainWindow>
#include <QString>

#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "display/ReglesOpcions.h"

class FitxerConfiguracio;
class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QLabel;
class QTimer;
class QToolButton;
class QWidget;
class TPanelFitxes;
class TPanelLineaMarques;
class TPanelVostrimal;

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

  // Loads a board; false when it could not be loaded.
  bool CarregarDades(const QString &path);
  // The caption: the board's path, " - " and the title, or the title alone.
  void EscriureCaption();
  // Writes the whole configuration (shut-down, and before saving a configuration file).
  void DesarConfiguracio();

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
  QMenu *MenuPredictor = nullptr;
  QMenu *MenuActivitats = nullptr;
  QMenu *MenuLlengua = nullptr;
  QMenu *MenuAjuda = nullptr;

  // Display options (checkable) and "Actualitza&r".
  QAction *MenuCentrarcaptions = nullptr;
  QAction *MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb = nullptr;
  QAction *MenuImatgeProporcional = nullptr;
  QAction *MenuNoMostrarMarcs = nullptr;
  QAction *MenuColorFonsDibuixosNoTransparent = nullptr;
  QAction *MenuColorFonsCasellaMateixQueElMarc = nullptr;
  QAction *MenuColorFonsPlafoIgualQueEl1rMarc = nullptr;
  QAction *MenuBMPiPNGMesQualitat = nullptr;
  QAction *MenuAccelerarCarregaJpeg = nullptr;
  QAction *MenuCaptionsASota = nullptr;
  QAction *MenuNoMostrarCaptions = nullptr;
  QAction *MenuNoMostrarPictogrames = nullptr;
  QAction *MenuAdaptarImatges = nullptr;
  QAction *MenuTreureElCursorEnElsPlafons = nullptr;
  QAction *MenuActualitzar = nullptr;

  // Controls.
  QFrame *PanelLinea = nullptr;
  QWidget *PanelFons = nullptr;
  QWidget *PanelCommands = nullptr;
  TPanelVostrimal *PanelVostrimal = nullptr;  // the board (a QFrame)
  TPanelFitxes *PanelFitxes = nullptr;        // the message bar's symbol slots
  TPanelLineaMarques *PanelLineaMarques = nullptr;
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

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  void crearControls();
  void crearBarraDeBotons();
  void crearMenus();
  void crearTimers();
  void crearMenusVisualitzacio();
  QAction *accioOpcio(OpcioVisualitzacio opcio) const;
  void MenuOpcioVisualitzacioClick(OpcioVisualitzacio opcio);
  void MenuActualitzarClick();
  void plafoMostrat();
  void FormClose();
  void MenuObrirArxiuClick();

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
};
