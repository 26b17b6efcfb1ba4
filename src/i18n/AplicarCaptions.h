#pragma once

#include <QString>
#include <QStringList>

#include "i18n/Llengua.h"

class QWidget;
class TaulaCaptions;

namespace AplicarCaptions {

// Gives every row of `finestra` (its object name) the text `llengua` has for it: captions of
// buttons, labels, check boxes, menus and menu items, the window's title (followed by
// `sufixTitol`), tooltips, and list items (appended while the list is shorter). Rows that
// leave the target as it is are skipped; a menu wins over its own menu action, which shares
// its name. Returns the rows whose control the window lacks.
QStringList aplicar(QWidget *finestra, const TaulaCaptions &taula, Llengua llengua,
                    const QString &sufixTitol = {});

}  // namespace AplicarCaptions
