#pragma once

#include <QString>

// The menu ticks and settings that scanning reads, named after their menu items. The main
// window fills one from its menus before every call, so the rules always see the current state.
struct ScanOptions {
  // Bars on screen.
  bool MenuVeureBarraDeBotons = false;  // the button bar is shown
  bool MenuEscriureElMissatge = false;  // the message bar is shown

  // How the scan walks.
  bool MenuSenseEscaneigVertical = false;  // linear mode: cell by cell through all lines
  bool MenuEscaneigNopassarBarraEscriureElMissatge = false;
  bool MenuMissatgeEscrit = false;                             // text mode: "Última" is offered
  bool MenuEnviarTeclesAFinestraExterna = false;               // chosen cells go to another window
  bool MenuEscaneigDirigit = false;                            // directed scanning: switches step
  bool MenuEscaneigAutomaticActivatAmbClicDretPremut = false;  // steps only while right is held

  // What a step shows and says.
  bool MenuEnEscaneigNomesMostrarCasellaActiva = false;
  bool MenuEnEscaneigFerSonarUnBeep = false;
  bool MenuLlegirFitxaOnEsTrobaElMouse = false;
  bool MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption = false;
  bool MenuDesapareixerElCursor = false;

  // Presses.
  bool MenuActivarDesactivarEscaneigAutomatic = false;  // a click chooses and pauses
  bool MenuAlClicarNoIniciaPosicioMouse = false;
  bool MenuClicAlFerMouseDown = false;
  bool MenuClicAlFerMouseUp = false;
  bool MenuPermetEdicio = false;             // "Permet l'edició amb botó dret"
  bool MenuEdicioAmbElClicEsquerra = false;  // "Tablet. Edició amb el clic esquerra"
  bool MenuPlaForcingBeOnTop = false;
  bool hiHaFinestraExterna = false;  // a receiving window (HWindowExtern) is known
  bool botoLlegirActiu = false;      // the button "Llegir" is enabled

  // Options that cannot run together with scanning, and the inputs scanning starts.
  bool MenuIntercanviarBarraMissatgesILaDeBotons = false;
  bool MenuClicALEstarElMouseDownEnUnaCasella = false;
  bool MenuPermetEdiciArrossegarIDeixar = false;
  bool MenuClicActivatPerUnSo = false;
  bool MenuEnEscaneigDirigitSActivaPerCadascunDelsCanalsEstereoDeSo = false;
  bool MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla = false;

  // The step time, tenths of a second, as typed in the hidden edit box.
  QString TextDecimesScan = QStringLiteral("15");
};
