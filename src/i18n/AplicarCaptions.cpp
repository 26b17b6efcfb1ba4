/*
 * Translates one window. It indexes the window's named descendants once, then walks the caption
 * table. For each row addressed to that window, it hands the row's text in the chosen language to
 * a setter chosen by the row's kind and the object's class. Rows whose object is missing, or whose
 * class the setter cannot take, are collected and returned.
 */
#include "i18n/AplicarCaptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "i18n/TaulaCaptions.h"

namespace AplicarCaptions {
namespace {

// Menus are tested before actions and other widgets, so a QMenu gets its title rather than text;
// any other class makes the row count as not found.
bool posarText(QObject *o, const QString &text) {
  if (auto *menu = qobject_cast<QMenu *>(o)) {
    menu->setTitle(text);
  } else if (auto *action = qobject_cast<QAction *>(o)) {
    action->setText(text);
  } else if (auto *button = qobject_cast<QAbstractButton *>(o)) {
    button->setText(text);
  } else if (auto *label = qobject_cast<QLabel *>(o)) {
    label->setText(text);
  } else if (auto *group = qobject_cast<QGroupBox *>(o)) {
    group->setTitle(text);
  } else {
    return false;
  }
  return true;
}

bool posarHint(QObject *o, const QString &text) {
  if (auto *action = qobject_cast<QAction *>(o)) {
    action->setToolTip(text);
  } else if (auto *widget = qobject_cast<QWidget *>(o)) {
    widget->setToolTip(text);
  } else {
    return false;
  }
  return true;
}

// Only combo boxes take list items. An index past the end appends, so index 5 on a three-item list
// adds a fourth item, not a sixth.
bool posarElement(QObject *o, int index, const QString &text) {
  auto *llista = qobject_cast<QComboBox *>(o);
  if (!llista || index < 0) return false;
  // The designed lists may be shorter than the table: the names are appended.
  if (index < llista->count())
    llista->setItemText(index, text);
  else
    llista->addItem(text);
  return true;
}

}  // namespace

QStringList aplicar(QWidget *finestra, const TaulaCaptions &taula, Llengua llengua,
                    const QString &sufixTitol) {
  using Tipus = ObjectiuCaption::Tipus;
  QStringList noTrobats;
  const QString nomFinestra = finestra->objectName();
  // One walk over the window's objects serves every row.
  QHash<QString, QObject *> perNom;
  for (QObject *o : finestra->findChildren<QObject *>()) {
    if (o->objectName().isEmpty()) continue;
    QObject *&lloc = perNom[o->objectName()];
    // The first object found with a name is kept, unless a later one is a menu and the kept one is
    // not. So an action found before the menu of the same name is replaced by that menu.
    if (!lloc || (qobject_cast<QMenu *>(o) && !qobject_cast<QMenu *>(lloc))) lloc = o;
  }
  const auto columna = static_cast<size_t>(Llengues::columna(llengua));
  for (const FilaCaption &fila : taula.files()) {
    const ObjectiuCaption &o = fila.objectiu;
    if (o.tipus == Tipus::Missatge || o.finestra != nomFinestra) continue;
    const std::optional<QString> &text = fila.textos[columna];
    if (o.tipus == Tipus::Titol) {
      if (text) finestra->setWindowTitle(*text + sufixTitol);
      continue;
    }
    QObject *c = perNom.value(o.control, nullptr);
    bool fet = c != nullptr;
    // A row with no text for this language changes nothing, yet counts as done when its object
    // exists.
    if (c && text) {
      switch (o.tipus) {
        case Tipus::Text:
          fet = posarText(c, *text);
          break;
        case Tipus::Hint:
          fet = posarHint(c, *text);
          break;
        case Tipus::Element:
          fet = posarElement(c, o.index, *text);
          break;
        default:
          break;
      }
    }
    if (!fet) noTrobats.append(fila.nom);
  }
  return noTrobats;
}

}  // namespace AplicarCaptions
