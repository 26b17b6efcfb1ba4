/*
 * Keeps the list of windows whose captions follow the language and reapplies the table to each one
 * on every language change. It then refreshes the message slots, copies colour names between two
 * lists and emits the change. Windows registered after a first application are translated when
 * they register.
 */
#include "i18n/IdiomaInterficie.h"

#include <QComboBox>
#include <QWidget>

#include "i18n/AplicarCaptions.h"
#include "i18n/TaulaCaptions.h"

IdiomaInterficie::IdiomaInterficie(const TaulaCaptions &taula, QObject *parent)
    : QObject(parent), taula_(taula), missatges_(taula) {}

void IdiomaInterficie::registrar(QWidget *finestra, std::function<QString()> sufixTitol) {
  finestres_.push_back({finestra, std::move(sufixTitol)});
  // A window created after a language was chosen speaks it from the start.
  if (aplicada_) {
    noTrobats_ += aplicarA(finestres_.back());
    copiarColors();
  }
}

void IdiomaInterficie::aplicar(Llengua llengua) {
  actual_ = llengua;
  aplicada_ = true;
  noTrobats_.clear();
  // Destroyed windows, whose QPointer is now null, are dropped before the walk.
  std::erase_if(finestres_, [](const Finestra &f) { return f.widget.isNull(); });
  for (const Finestra &f : finestres_) noTrobats_ += aplicarA(f);
  missatges_.aplicar(llengua);
  copiarColors();
  emit llenguaCanviada(llengua);
}

QString IdiomaInterficie::missatge(int slot) const {
  // Negative slots also land here and get an empty text. Beyond slot 40, the row
  // "StringsMissatges:N" is read directly: for slot 45 unset in the current language the Catalan
  // text is used, and an empty string if that is unset too.
  if (slot < StringsMissatges::kSlots) return missatges_.text(slot);
  const QString nom = QStringLiteral("StringsMissatges:%1").arg(slot);
  return taula_.text(nom, actual_).value_or(taula_.text(nom, Llengua::Catala).value_or(QString()));
}

QStringList IdiomaInterficie::aplicarA(const Finestra &finestra) {
  if (!finestra.widget) return {};
  const QString sufix = finestra.sufixTitol ? finestra.sufixTitol() : QString();
  return AplicarCaptions::aplicar(finestra.widget, taula_, actual_, sufix);
}

void IdiomaInterficie::copiarColors() {
  // The cell editor's frame colours are the new-board window's, in the same order.
  QComboBox *origen = nullptr;
  QComboBox *desti = nullptr;
  for (const Finestra &f : finestres_) {
    if (!f.widget) continue;
    if (f.widget->objectName() == QLatin1String("TFormPlafoNou"))
      origen = f.widget->findChild<QComboBox *>(QStringLiteral("ComboBoxColor"));
    else if (f.widget->objectName() == QLatin1String("TFormEdicioPlafo"))
      desti =
          f.widget->findChild<QComboBox *>(QStringLiteral("ComboBoxColorMarcCasellaIndividual"));
  }
  if (!origen || !desti) return;
  // This runs after the captions, so the copied names are already in the new language; destination
  // items past the source's count stay as they are.
  for (int i = 0; i < origen->count(); ++i) {
    if (i < desti->count())
      desti->setItemText(i, origen->itemText(i));
    else
      desti->addItem(origen->itemText(i));
  }
}
