// The interface language: the seven language items and the message texts.

#include <QFontMetrics>
#include <QToolButton>

#include "i18n/IdiomaInterficie.h"
#include "i18n/Llengua.h"
#include "i18n/TaulaCaptions.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"

namespace {

// A caption wider than its 50-pixel button ("Inprimatu") is drawn a little smaller, down to 8
// pixels, rather than cut in the middle.
void ajustarLletra(QToolButton *button) {
  constexpr int kMarges = 6;
  QFont font = button->font();
  for (int px = 10; px >= 8; --px) {
    font.setPixelSize(px);
    if (QFontMetrics(font).horizontalAdvance(button->text()) <= button->width() - kMarges) break;
  }
  button->setFont(font);
}

}  // namespace

void TFormPrincipal::crearIdioma() {
  idioma_ = new IdiomaInterficie(TaulaCaptions::delPrograma(), this);
  idioma_->registrar(this);
  connect(idioma_, &IdiomaInterficie::llenguaCanviada, this, [this] {
    for (QToolButton *button : PanelCommands->findChildren<QToolButton *>()) ajustarLletra(button);
  });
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
