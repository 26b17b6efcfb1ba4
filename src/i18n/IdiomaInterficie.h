#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "i18n/Llengua.h"
#include "i18n/StringsMissatges.h"

class QWidget;
class TaulaCaptions;

// The interface language of the running program: the windows whose captions follow it and the
// message texts. The main window owns it; every window registers once, when it is created, and
// takes the current language at once.
class IdiomaInterficie : public QObject {
  Q_OBJECT

 public:
  explicit IdiomaInterficie(const TaulaCaptions &taula, QObject *parent = nullptr);

  // `finestra`'s object name names its rows in the table. `sufixTitol` gives the text that
  // follows the table's title (the web export's dialog ends its title with the program's).
  void registrar(QWidget *finestra, std::function<QString()> sufixTitol = {});

  // Steps 1 to 4 of applying a language: every registered window's captions, the message
  // slots, the colour names copied from the new-board window into the cell editor's list.
  // The language items' ticks are the caller's (the menu registry holds them).
  void aplicar(Llengua llengua);

  // The last language applied; the windows start as designed, in Catalan.
  Llengua actual() const { return actual_; }
  // A message slot's text. The old slots (0 to 40) keep their text until a language that sets
  // them is applied; the slots this program adds beyond them give the current language's
  // text, or the Catalan one where that language leaves it unset.
  QString missatge(int slot) const;
  const TaulaCaptions &taula() const { return taula_; }

  // Rows of the registered windows whose controls were not found at the last application.
  const QStringList &noTrobats() const { return noTrobats_; }

 signals:
  // After every application, once every caption has its new text (the touch menus copy the
  // menu items' captions).
  void llenguaCanviada(Llengua llengua);

 private:
  struct Finestra {
    QPointer<QWidget> widget;
    std::function<QString()> sufixTitol;
  };
  QStringList aplicarA(const Finestra &finestra);
  void copiarColors();

  const TaulaCaptions &taula_;
  StringsMissatges missatges_;
  std::vector<Finestra> finestres_;
  Llengua actual_ = Llengua::Catala;
  bool aplicada_ = false;
  QStringList noTrobats_;
};
