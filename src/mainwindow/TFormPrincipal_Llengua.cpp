// The interface language: the seven language items and the message texts.

#include "i18n/IdiomaInterficie.h"
#include "i18n/Llengua.h"
#include "i18n/TaulaCaptions.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"

void TFormPrincipal::crearIdioma() {
  idioma_ = new IdiomaInterficie(TaulaCaptions::delPrograma(), this);
  idioma_->registrar(this);
}

void TFormPrincipal::MenuLlenguaClick(const QString &item) {
  const std::optional<Llengua> llengua = Llengues::perItem(item);
  if (!llengua) return;
  idioma_->aplicar(*llengua);
  menus_->checkOnly(item);
}

QString TFormPrincipal::Missatge(int slot) const {
  return idioma_->missatge(slot);
}
