// The cell editor's pictures from outside the file dialog: drops and the picture search.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QWindow>

#include "editing/ArrossegarIDeixar.h"
#include "editing/CercaImatgesEditor.h"
#include "editing/TFormEdicioPlafo.h"
#include "platform/ObridorUrl.h"

namespace {

// Only the first file among the dragged URLs counts; without mime data or URLs the answer is
// empty, which every caller treats as "not a file drop".
QString fitxerDeixat(const QMimeData *data) {
  return data && data->hasUrls() ? ArrossegarIDeixar::PrimerFitxer(data->urls()) : QString();
}

}  // namespace

// The desktop opener is one static object shared by every search. `esFinestraPropia` answers true
// when the id matches the `winId` of any of the program's top-level windows.
void TFormEdicioPlafo::crearCercaImatges() {
  setAcceptDrops(true);
  cerca_ = new CercaImatgesEditor(edicio_, this);
  static ObridorUrlEscriptori escriptori;
  cerca_->obridor = &escriptori;
  cerca_->esFinestraPropia = [](quint64 id) {
    for (QWindow *w : QGuiApplication::topLevelWindows())
      if (w->winId() == id) return true;
    return false;
  };
  using P = CercaImatgesEditor::Pagina;
  const std::pair<QPushButton *, P> botons[] = {
      {BitBtnArasaac, P::Arasaac}, {BitBtnWeb, P::Web}, {BitBtnGlobalSymbols, P::GlobalSymbols}};
  // Each of the three search buttons hides the list and starts the search on its own page.
  for (auto [boto, pagina] : botons)
    connect(boto, &QPushButton::clicked, this, [this, pagina] {
      amagarLlista();
      cerca_->Iniciar(pagina);
    });
  // The preview is cleared before the fields are refreshed and the new picture shown; raising and
  // activating bring the editor back to the front.
  connect(cerca_, &CercaImatgesEditor::imatgeDescarregada, this, [this](const QString &path) {
    mostrarImatge(QImage());
    mostrarCamps();
    mostrarImatge(path);
    raise();
    activateWindow();
  });
  connect(cerca_, &CercaImatgesEditor::imatgeCopiada, this, [this](const QImage &image) {
    // The copied picture is shown only when `Enganxar` takes it; the fields are refreshed either
    // way.
    if (edicio_.Enganxar(image)) mostrarImatge(image);
    mostrarCamps();
    raise();
    activateWindow();
  });
  // Closing the window, by OK or otherwise, ends the watch.
  connect(this, &QDialog::finished, cerca_, &CercaImatgesEditor::Aturar);
}

// An empty path is ignored. Only a drop taken as a picture replaces the preview, cleared and
// repainted first; the fields are refreshed for every outcome.
void TFormEdicioPlafo::DeixarFitxer(const QString &path) {
  if (path.isEmpty()) return;
  amagarLlista();
  if (edicio_.DeixarFitxer(path) == EdicioCasella::Deixat::Imatge) {
    mostrarImatge(QImage());
    Imatge->repaint();
    mostrarImatge(path);
  }
  mostrarCamps();
}

void TFormEdicioPlafo::dragEnterEvent(QDragEnterEvent *event) {
  if (!fitxerDeixat(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TFormEdicioPlafo::dragMoveEvent(QDragMoveEvent *event) {
  if (!fitxerDeixat(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TFormEdicioPlafo::dropEvent(QDropEvent *event) {
  const QString path = fitxerDeixat(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  DeixarFitxer(path);
}

// Events on the window itself go on to the drag handlers. Over a child field a file drag is
// accepted and consumed, so the field does not take the path as text, and only the drop itself
// hands the file on; drags without a file return false and reach the field as usual.
bool TFormEdicioPlafo::filtreDeixar(QObject *watched, QEvent *event) {
  if (watched == this) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      break;
    default:
      return false;
  }
  // The cast holds for all three types, as `QDragEnterEvent` and `QDragMoveEvent` derive from
  // `QDropEvent`.
  auto *drop = static_cast<QDropEvent *>(event);
  const QString path = fitxerDeixat(drop->mimeData());
  if (path.isEmpty()) return false;
  drop->acceptProposedAction();
  if (event->type() == QEvent::Drop) DeixarFitxer(path);
  return true;
}
