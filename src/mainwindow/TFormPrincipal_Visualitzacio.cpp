// The board display in the main window: the board panel, the message bar's slots and the
// scanning marks, and the commands of the display menu items.
#include <QPlainTextEdit>
#include <QTimer>

#include "activation/Activacio.h"
#include "activation/TBarraMissatges.h"
#include "display/ReglesOpcions.h"
#include "display/TPanelFitxes.h"
#include "display/TPanelLineaMarques.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"

namespace {

QString nom(const ItemOpcio &item) {
  return QString::fromLatin1(item.nom);
}

}  // namespace

void TFormPrincipal::crearPanellsVisualitzacio() {
  PanelFitxes = new TPanelFitxes(*PanelVostrimal, PanelMissatges);
  EditEscriure->raise();  // text mode covers the slots
  PanelLineaMarques = new TPanelLineaMarques(*PanelVostrimal, PanelLinea);
  PanelVostrimal->setBarraMissatges(PanelMissatges);
  PanelVostrimal->setBarraBotons(PanelCommands);
  connect(PanelVostrimal, &TPanelVostrimal::layoutCalculat, this, [this] {
    // The text box fills the message bar less one pixel each way.
    EditEscriure->setGeometry(1, 1, PanelMissatges->width() - 2, PanelMissatges->height() - 2);
  });
}

void TFormPrincipal::connectarVisualitzacio() {
  PanelVostrimal->setLlegirOpcions([this](OpcionsVisualitzacio &o) {
    for (const ItemOpcio &item : ReglesOpcions::items())
      o.*item.camp = menus_->isChecked(nom(item));
    o.SeparacioCaselles = valors_.SeparacioCaselles;
    o.GruixMarc = valors_.GruixMarc;
    o.MaxFitxes =
        barraMissatges_ ? barraMissatges_->MaxFitxes() : TBarraMissatges::kMaxFitxesInicial;
    o.ColorFons = valors_.ColorFons;
    o.GruixMarcEscaneig = valors_.GruixMarcEscaneig;
    o.ColorMarcEscaneig = valors_.ColorMarcEscaneig;
  });

  // A load hands over its steps 16, 17, 19 and 20: the pictures, then the layout.
  connect(this, &TFormPrincipal::plafoCarregat, this, [this] {
    // The window keeps painting while the pictures load: the end of an earlier load must not
    // make the cells choosable halfway through this one.
    TimeraVeureSiSHaCarregatDades->stop();
    PanelVostrimal->CarregarImatges(directoriActual_);
    PanelVostrimal->CalcularGrandariaPlafons();
  });
  connect(this, &TFormPrincipal::calTornarAPosarElPlafo, PanelVostrimal,
          &TPanelVostrimal::CalcularGrandariaPlafons);
  connect(this, &TFormPrincipal::colorFonsCanviat, PanelVostrimal,
          &TPanelVostrimal::CalcularGrandariaPlafons);

  for (const ItemOpcio &item : ReglesOpcions::items()) {
    // "Centrar captions" and word wrap are board options: their own commands lay out again.
    if (item.opcio == OpcioVisualitzacio::CentrarCaptions ||
        item.opcio == OpcioVisualitzacio::WordWrap)
      continue;
    menus_->onRun(nom(item), [this, opcio = item.opcio] { MenuOpcioVisualitzacioClick(opcio); });
  }
}

void TFormPrincipal::connectarBarraIClics() {
  // The message bar's slots show what the model holds; a slot's picture is a copy of the
  // chosen cell's picture as it is shown.
  ImatgesPlafo &imatges = PanelVostrimal->imatges();
  connect(barraMissatges_.get(), &TBarraMissatges::fitxaAfegida, this,
          [this, &imatges](int n, int column, int row) {
            if (imatges.te(column, row))
              imatges.posarImatge(n, 0, imatges.imatge(column, row),
                                  imatges.midaPropia(column, row));
            else
              imatges.buidar(n, 0);
            PanelVostrimal->setNumFitxes(barraMissatges_->NumFitxes(), barraMissatges_->NumMarcs());
          });
  connect(barraMissatges_.get(), &TBarraMissatges::fitxaEsborrada, this, [this, &imatges](int n) {
    imatges.buidar(n, 0);
    PanelVostrimal->setNumFitxes(barraMissatges_->NumFitxes(), barraMissatges_->NumMarcs());
  });
  connect(barraMissatges_.get(), &TBarraMissatges::barraBuidada, this, [this, &imatges] {
    for (int n = 1; n <= TBarraMissatges::kFitxes; ++n) imatges.buidar(n, 0);
    PanelVostrimal->setNumFitxes(0);
  });
  // The field takes the new number once the model has accepted it.
  connect(barraMissatges_.get(), &TBarraMissatges::maxFitxesCanviat, PanelVostrimal, [this] {
    QTimer::singleShot(0, PanelVostrimal, &TPanelVostrimal::CalcularGrandariaPlafons);
  });
  // The cells' clicks and presses are wired with the pointer modes (crearModesRatoli).
}

void TFormPrincipal::MenuOpcioVisualitzacioClick(OpcioVisualitzacio opcio) {
  // The item has switched its tick; the rules switch off what it excludes.
  OpcionsVisualitzacio o = PanelVostrimal->opcions();
  const EfecteOpcio efecte = ReglesOpcions::despresDeCommutar(opcio, o);
  for (const ItemOpcio &item : ReglesOpcions::items()) menus_->setChecked(nom(item), o.*item.camp);

  if (efecte.cursor) {
    if (o.TreureElCursor) {
      // Framing the cell under the pointer stands in for the pointer.
      const QString marc = QStringLiteral("MenuMostrarMarcEnLaCasellaOnEsTrobaElMouse");
      if (menus_->action(marc) && !menus_->isChecked(marc)) menus_->run(marc);
      const QString desapareixer = QStringLiteral("MenuDesapareixerElCursor");
      if (menus_->isChecked(desapareixer)) menus_->setChecked(desapareixer, false);
    }
    PanelVostrimal->aplicarCursor(o.TreureElCursor);
    if (!o.TreureElCursor) {
      PanelMissatges->unsetCursor();
      PanelFitxes->unsetCursor();
    }
  }
  if (efecte.recarregarPlafo && !plafo_.NomFitxerActual.isEmpty()) {
    CarregarDades(plafo_.NomFitxerActual);
    return;
  }
  if (efecte.recarregarImatges) PanelVostrimal->RecarregarImatges();
  if (efecte.layout) PanelVostrimal->CalcularGrandariaPlafons();
}
