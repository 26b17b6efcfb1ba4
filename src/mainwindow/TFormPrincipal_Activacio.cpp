// The menu items whose commands belong to activation and the message bar: each runs the same
// command as the button, the token or the key that shares it.
#include "activation/Activacio.h"
#include "activation/NomsMenu.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"

void TFormPrincipal::connectarMenusActivacio() {
  MenuRegistry &m = *menus_;

  // "&Parlar" switches its own tick, and its one-click guard may refuse: the tick the item has
  // just switched goes back first. Start-up's "Parlar" key runs the item, and so this command.
  m.onRun(NomsMenu::Parlar, [this] {
    menus_->setChecked(NomsMenu::Parlar, !menus_->isChecked(NomsMenu::Parlar));
    activacio_->MenuParlarClick();
  });

  // Board options whose state the message bar follows.
  m.onRun(NomsMenu::MissatgeEscrit, [this] { activacio_->MenuMissatgeEscritClick(); });
  m.onRun(NomsMenu::EscriureTextALlegir, [this] { activacio_->MenuEscriureTextALlegirClick(); });

  // "Desactivar botons".
  for (const QString &item :
       {NomsMenu::DesactivarEsborrarUltima, NomsMenu::DesactivarEsborrarUltimaParaula,
        NomsMenu::DesactivarEsborrar, NomsMenu::DesactivarImprimir})
    m.onRun(item, [this, item] { activacio_->missatge().MenuDesactivarBotoClick(item); });

  // "Opcions 2": reading and erasing the message. "Esborrar últim" (Ctrl+U) erases the last word
  // or symbol, as the button "Paraula" does.
  m.onRun(QStringLiteral("MenuLlegirMissatge"),
          [this] { activacio_->missatge().MenuLlegirMissatgeClick(); });
  m.onRun(QStringLiteral("MenuEsborrarMissatge"),
          [this] { activacio_->missatge().MenuEsborrarMissatgeClick(); });
  m.onRun(QStringLiteral("MenuEsborrarUltim"),
          [this] { activacio_->missatge().SpeedButtonEsborrarUltimaParaulaCommand(); });
  // "Concatenar el missatge" only means something for the one-utterance reading.
  m.onRun(NomsMenu::LlegirNomesMissatgesSintetics, [this] {
    menus_->setEnabled(NomsMenu::ConcatenarElMissatge,
                       menus_->isChecked(NomsMenu::LlegirNomesMissatgesSintetics));
  });

  m.onRun(QStringLiteral("MenuUndo"), [this] { activacio_->MenuUndoClick(); });
  m.onRun(QStringLiteral("MenuTornarAOrluneVostrimal"),
          [this] { activacio_->MenuTornarAOrluneVostrimalClick(); });
}
