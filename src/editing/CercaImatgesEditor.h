#pragma once

#include <QImage>
#include <QObject>
#include <functional>

#include "editing/CercaImatges.h"
#include "editing/DescarregaImatge.h"

class EdicioCasella;
class FinestresExternes;
class ObridorUrl;

// The cell editor's three picture-search buttons: opens the page in the browser, watches the
// clipboard for the address (or the picture) the user copies there, closes the browser window
// and downloads the picture into the board folder.
class CercaImatgesEditor : public QObject {
  Q_OBJECT

 public:
  CercaImatgesEditor(EdicioCasella &edicio, QObject *parent = nullptr);

  // Replaceable in tests: the browser, the other programs' windows (Alt+F4), the limits.
  ObridorUrl *obridor = nullptr;
  FinestresExternes *finestres = nullptr;
  DescarregaImatge::Limits limits;
  // The program's own windows, never closed with Alt+F4.
  std::function<bool(quint64)> esFinestraPropia;

  // The three buttons: the page for the caption, and the watch (ARASAAC's own, or the web
  // watch for the other two).
  enum class Pagina { Arasaac, Web, GlobalSymbols };
  void Iniciar(Pagina pagina);
  // The editor closes: the watch ends and a download under way is abandoned.
  void Aturar();
  CercaImatges::Vigilancia vigilancia() const { return vigilancia_; }
  bool descarregant() const { return descarrega_ && descarrega_->enCurs(); }

 signals:
  // A downloaded picture is stored in the board folder at `path` (the fields are set).
  void imatgeDescarregada(const QString &path);
  // A picture copied in the browser, to be pasted as the Paste button does.
  void imatgeCopiada(const QImage &image);

 private:
  void portaretallsCanviat();
  void tancarNavegador();
  bool acabarVigilancia();
  void descarregar(const QUrl &url, bool web);
  void descarregada(const DescarregaImatge::Resultat &resultat);

  EdicioCasella &edicio_;
  CercaImatges::Vigilancia vigilancia_ = CercaImatges::Vigilancia::Cap;
  QMetaObject::Connection connexio_;
  DescarregaImatge *descarrega_ = nullptr;
  bool web_ = false;
  int generacio_ = 0;  // each end of a watch
};
