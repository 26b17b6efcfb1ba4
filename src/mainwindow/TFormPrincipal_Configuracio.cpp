// The main window and its configuration: reading it at start-up, writing it back, and saving
// or opening other configuration files.
#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QTimer>

#include "activation/Activacio.h"
#include "activation/TBarraMissatges.h"
#include "app/ConfigurationKeys.h"
#include "app/StartupRules.h"
#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"
#include "mainwindow/TFormDesarIni.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/MessageBoxes.h"

// Reads configuration groups `first` to `last` inclusive, in ascending order, so `first` greater
// than `last` reads nothing. `ConfigurationKeys::LlegirGrup` turns each group of `config_` into a
// list of actions, which are applied one by one in list order.
void TFormPrincipal::LlegirConfiguracio(int first, int last) {
  using Accio = ConfigurationKeys::Accio;
  for (int grup = first; grup <= last; ++grup) {
    for (const Accio &a : ConfigurationKeys::LlegirGrup(grup, config_)) {
      // The action's kind decides what happens to the menu item named `a.nom`: check it, uncheck
      // it, run its command, enable it, show it, do a special step, or store a value that the
      // action carries.
      switch (a.tipus) {
        case Accio::Tipus::Marcar:
          menus_->setChecked(a.nom, true);
          break;
        case Accio::Tipus::Desmarcar:
          menus_->setChecked(a.nom, false);
          break;
        case Accio::Tipus::Executar:
          menus_->run(a.nom);
          break;
        case Accio::Tipus::Habilitar:
          menus_->setEnabled(a.nom, true);
          break;
        case Accio::Tipus::Mostrar:
          menus_->setVisible(a.nom, true);
          break;
        case Accio::Tipus::Especial:
          if (a.nom == ConfigurationKeys::kMoureCursorAlCantoIEsperar) {
            // Puts the pointer in the top-left corner of the screen, then waits 100 ms.
            QCursor::setPos(0, 0);
            Tools::EsperarMs(100);
          } else if (a.nom == ConfigurationKeys::kColocarFinestra) {
            // The window is placed before it is shown, so it first appears at the stored
            // rectangle.
            ColocarFinestra(a.rect);
            show();
          } else if (a.nom == ConfigurationKeys::kTriarSintetitzador) {
            // No engine chosen yet: the speech window asks for one.
            if (mostrarFinestraTTS) mostrarFinestraTTS();
          }
          break;
        case Accio::Tipus::Valor:
          switch (a.valor) {
            case Accio::Valor::SeparacioCaselles:
              valors_.SeparacioCaselles = a.enter;
              break;
            case Accio::Valor::GruixMarc:
              valors_.GruixMarc = a.enter;
              break;
            case Accio::Valor::GruixMarcEscaneig:
              valors_.GruixMarcEscaneig = a.enter;
              break;
            case Accio::Valor::DecimesClicMouseDown:
              valors_.DecimesClicMouseDown = a.enter;
              break;
            case Accio::Valor::DecimesPasEscaneig:
              // The value is in tenths of a second: 5 shows "5" in the text box and sets a 500 ms
              // scan step.
              TextDecimesScan->setText(QString::number(a.enter));
              TimerEscaneig->setInterval(a.enter * 100);
              break;
            case Accio::Valor::IntervalEntreClics:
              activacio_->guarda().setIntervalEntreClics(a.enter);
              break;
            // The value is already in milliseconds and is used as it is for the stored value and
            // both automatic-click timers.
            case Accio::Valor::MilisegonsClicAutomatic:
              valors_.MilisegonsClicAutomatic = a.enter;
              TimerClicAutomatic->setInterval(a.enter);
              TimerClicAutomaticAlEstarEnUnaCasella->setInterval(a.enter);
              break;
            case Accio::Valor::NumeroFitxes:
              EditNumeroFitxesMissatges->setText(QString::number(a.enter));
              barraMissatges_->setMaxFitxes(a.enter);
              break;
            case Accio::Valor::FontDialog:
              valors_.FontDialog = a.font;
              break;
            case Accio::Valor::FontMissatge:
              valors_.HiHaFontMissatge = true;
              valors_.FontMissatge = a.font;
              break;
            case Accio::Valor::DiccionariInicial:
              valors_.DiccionariInicial = a.text;
              // The path is stored even when empty or missing; the predictor dictionary is loaded
              // only when it names an existing file.
              if (!a.text.isEmpty() && QFileInfo(a.text).isFile())
                CarregarDiccionariPredictor(a.text, true);
              break;
            case Accio::Valor::NomDirectoriRecurs:
              valors_.NomDirectoriRecurs = a.text;
              break;
            case Accio::Valor::NumeroSintetitzador:
              valors_.NumeroSintetitzador = a.enter;
              break;
            // These two kinds of value are read but change nothing here.
            case Accio::Valor::NomFitxerInicial:  // start-up takes it from the file itself
            case Accio::Valor::Cap:
              break;
          }
          break;
      }
    }
    // Sizes may have changed (frames, message-bar slots).
    if (grup == 2 || grup == 4) emit calTornarAPosarElPlafo();
  }
}

// Builds a snapshot of the window's state and lets `ConfigurationKeys::EscripturesDesar` turn it
// into section, key and value writes. `marcat` asks the menus when it is called, so checked states
// are read as the writes are built.
void TFormPrincipal::DesarConfiguracio() {
  ConfigurationKeys::EstatPerDesar estat;
  estat.marcat = [this](const QString &item) { return menus_->isChecked(item); };
  estat.valors = valors_;
  estat.textDecimesScan = TextDecimesScan->text();
  estat.textNumeroFitxes = EditNumeroFitxesMissatges->text();
  estat.intervalEntreClicsMs = activacio_->guarda().IntervalEntreClics();
  estat.finestra = RectangleExterior();
  estat.nomFitxerInicial = plafo_.NomFitxerInicial;
  // With automatic scanning on, the scan timer is stopped, and nothing here starts it again.
  if (menus_->isChecked(QStringLiteral("MenuEscaneigAutomatic"))) TimerEscaneig->stop();

  // Every write of the loop happens while this batch on `config_` is alive.
  FitxerConfiguracio::Batch batch(config_);
  for (const ConfigurationKeys::Escriptura &e : ConfigurationKeys::EscripturesDesar(estat))
    config_.Escriure(e.seccio, e.clau, e.valor);
}

// Asks for a name until the user cancels, gives an empty name, or picks a path. An existing file
// is overwritten only on a Yes; any other answer asks for a name again.
void TFormPrincipal::MenuDesarINIClick() {
  if (!formDesarIni_) formDesarIni_ = new TFormDesarIni(this);
  for (;;) {
    formDesarIni_->EditNomFitxerINI->clear();
    if (!formDesarIni_->mostrar(QStringLiteral("Desar fitxer configuració INI"),
                                directoriPrograma_))
      break;
    const QString nom = formDesarIni_->nom();
    if (nom.isEmpty()) break;
    const QString path = ConfigurationKeys::CamiFitxerIni(directoriPrograma_, nom);
    if (QFileInfo::exists(path) &&
        MessageBoxes::current().PreguntaSiNo(QStringLiteral(
            "Aquest fitxer ja existeix. Vols sobreescriure?")) != MessageBoxes::Answer::Yes)
      continue;
    DesarConfiguracio();
    // The configuration is written first, so the copy to the chosen path holds the state just
    // saved in the program folder's vostrimal.ini.
    StartupRules::copyReplacing(directoriPrograma_ + QStringLiteral("vostrimal.ini"), path);
    break;
  }
  // On every exit from the loop, the current folder goes back to the board's folder when one is
  // known.
  if (!directoriActual_.isEmpty()) QDir::setCurrent(directoriActual_);
}

// An empty name, a cancelled dialog or a missing file leaves everything as it was, apart from
// restoring the current folder.
void TFormPrincipal::MenuObrirINIClick() {
  if (!formDesarIni_) formDesarIni_ = new TFormDesarIni(this);
  formDesarIni_->EditNomFitxerINI->clear();
  if (formDesarIni_->mostrar(QStringLiteral("Obrir fitxer configuració INI"), directoriPrograma_) &&
      !formDesarIni_->nom().isEmpty()) {
    const QString path = ConfigurationKeys::CamiFitxerIni(directoriPrograma_, formDesarIni_->nom());
    if (QFileInfo::exists(path)) {
      // The copy and the restart happen after the message loop, once shut-down has written
      // the configuration that the chosen file then replaces.
      fitxerConfiguracioTriat_ = path;
      // The board shown now is kept so that it can be opened again after the restart.
      plafoPerReiniciar_ = plafo_.NomFitxerActual;
      if (!directoriActual_.isEmpty()) QDir::setCurrent(directoriActual_);
      // Close once this command has returned to the loop, so the menu is not torn down under it.
      QTimer::singleShot(0, this, &QWidget::close);
      return;
    }
  }
  if (!directoriActual_.isEmpty()) QDir::setCurrent(directoriActual_);
}
