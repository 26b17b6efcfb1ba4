// The parameter dialogs: "Paràmetres..." (timings and geometry of this program) and
// "Paràmetres AndroidVostrimal..." (the Android edition's settings file).
#include <QLineEdit>
#include <QTimer>

#include "activation/Activacio.h"
#include "activation/GuardaClics.h"
#include "activation/TBarraMissatges.h"
#include "base/FitxerConfiguracio.h"
#include "editing/ReglesParametres.h"
#include "editing/TFormParametres.h"
#include "editing/TFormParametresAndroiVostrimal.h"
#include "i18n/IdiomaInterficie.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"

// The Android dialog is built anew each time and gets the program folder. The flag is false while
// the dialog is shown, and the menu-key filter reads it.
void TFormPrincipal::crearParametres() {
  menus_->onRun(QStringLiteral("MenuParametres"), [this] { MenuParametresClick(); });
  menus_->onRun(QStringLiteral("MenuParmetresAndroidVostrimal"), [this] {
    TFormParametresAndroiVostrimal dialeg(directoriPrograma_, this);
    idioma().registrar(&dialeg);
    dialeg.missatge = [this](int slot) { return Missatge(slot); };
    setSenseDialegObert(false);
    dialeg.Mostrar();
    setSenseDialegObert(true);
  });
}

void TFormPrincipal::MenuParametresClick() {
  // Made once and kept as a child of the main window; later calls show the same dialog again.
  if (!formParametres_) {
    formParametres_ = new TFormParametres(directoriPrograma_, this);
    idioma().registrar(formParametres_);
    formParametres_->missatge = [this](int slot) { return Missatge(slot); };
  }
  // In the order of ReglesParametres::CampsParametres.
  TFormParametres::Valors valors;
  // Position is meaning: enter(i) below reads the value back by the same index, so the two lists
  // must stay in the same order.
  valors.texts = {TextDecimesScan->text(),
                  EditNumeroFitxesMissatges->text(),
                  QString::number(activacio_->guarda().IntervalEntreClics()),
                  QString::number(valors_.GruixMarc),
                  QString::number(valors_.SeparacioCaselles),
                  QString::number(valors_.GruixMarcEscaneig),
                  QString::number(valors_.MilisegonsClicAutomatic),
                  QString::number(valors_.DecimesClicMouseDown)};
  valors.colorMarcEscaneig = valors_.ColorMarcEscaneig;
  setSenseDialegObert(false);
  const std::optional<TFormParametres::Valors> nous = formParametres_->Mostrar(valors);
  setSenseDialegObert(true);
  // No value means the dialog was cancelled, and nothing changes.
  if (!nous) return;

  // Every text has passed its check, so each is a number in its range.
  const QStringList &t = nous->texts;
  // Gives 0 if the text cannot be read as a whole number.
  auto enter = [&t](int i) {
    int v = 0;
    ReglesParametres::Enter(t[i], &v);
    return v;
  };
  activacio_->guarda().setIntervalEntreClics(enter(2));
  TextDecimesScan->setText(QString::number(enter(0)));
  // The scan step is given in tenths of a second, e.g. 15 → a 1500 ms timer interval.
  TimerEscaneig->setInterval(enter(0) * 100);
  EditNumeroFitxesMissatges->setText(QString::number(enter(1)));
  barraMissatges_->setMaxFitxes(enter(1));
  valors_.GruixMarc = enter(3);
  valors_.SeparacioCaselles = enter(4);
  valors_.GruixMarcEscaneig = enter(5);
  valors_.MilisegonsClicAutomatic = enter(6);
  // Both dwell timers share the one click time.
  TimerClicAutomatic->setInterval(enter(6));
  TimerClicAutomaticAlEstarEnUnaCasella->setInterval(enter(6));
  valors_.DecimesClicMouseDown = enter(7);
  valors_.ColorMarcEscaneig = nous->colorMarcEscaneig;

  // Only the frame sizes, the gap between cells and the scanning frame colour are written to the
  // configuration file here.
  const QString marc = QStringLiteral("MARC");
  config_.Escriure(marc, QStringLiteral("SEPARACIO ENTRE CASELLES"), t[4]);
  config_.Escriure(marc, QStringLiteral("GRUIXUDARIA"), t[3]);
  config_.Escriure(marc, QStringLiteral("GRUIXUDARIA ESCANEIG"), t[5]);
  config_.Escriure(QStringLiteral("vostrimal"), QStringLiteral("COLOR MARC ESCANEIG"),
                   QString::number(nous->colorMarcEscaneig));
  // Lets the board be laid out again with the new frame and gap sizes.
  emit calTornarAPosarElPlafo();
}
