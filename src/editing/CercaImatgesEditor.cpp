#include "editing/CercaImatgesEditor.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include "base/AtomicWrite.h"
#include "base/Tools.h"
#include "editing/EdicioCasella.h"
#include "platform/FinestresExternes.h"
#include "platform/Keysyms.h"
#include "platform/MessageBoxes.h"
#include "platform/ObridorUrl.h"

using CercaImatges::Vigilancia;

namespace {

// Message slots of the download's failure, with the designed texts the editor falls back to.
constexpr int kNoDescarregada = 94;

struct Motiu {
  int slot;
  const char16_t *dissenyat;
};

Motiu motiu(DescarregaImatge::Error error) {
  using E = DescarregaImatge::Error;
  switch (error) {
    case E::Adreca:
      return {95, u"L'adreça no és d'una pàgina web pública."};
    case E::Xarxa:
      return {96, u"El servidor no l'ha donada."};
    case E::TempsEsgotat:
      return {97, u"Ha passat massa temps (30 segons)."};
    case E::MassaGran:
      return {98, u"És massa gran (més de 20 MB)."};
    case E::NoEsImatge:
    case E::Cap:
      break;
  }
  return {99, u"No és una imatge."};
}

}  // namespace

CercaImatgesEditor::CercaImatgesEditor(EdicioCasella &edicio, QObject *parent)
    : QObject(parent), edicio_(edicio) {}

void CercaImatgesEditor::Iniciar(Pagina pagina) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  // What was on the clipboard before the page opened is not the user's choice.
  clipboard->clear();
  if (!connexio_)
    connexio_ = connect(clipboard, &QClipboard::dataChanged, this,
                        &CercaImatgesEditor::portaretallsCanviat);
  vigilancia_ = pagina == Pagina::Arasaac ? Vigilancia::Arasaac : Vigilancia::Web;
  const QString caption = edicio_.camps.caption;
  const QUrl page = pagina == Pagina::Arasaac ? CercaImatges::PaginaArasaac(caption)
                    : pagina == Pagina::Web   ? CercaImatges::PaginaWeb(caption)
                                              : CercaImatges::PaginaGlobalSymbols();
  if (obridor) obridor->Obrir(page);
}

void CercaImatgesEditor::Aturar() {
  ++generacio_;
  vigilancia_ = Vigilancia::Cap;
  disconnect(connexio_);
  connexio_ = {};
  if (descarrega_) descarrega_->Cancellar();
}

// Alt+F4 goes to the window in front: only when that is another program's (the browser the
// user copied from), never to this program's own windows.
void CercaImatgesEditor::tancarNavegador() {
  if (!finestres) return;
  const quint64 activa = finestres->FinestraActiva();
  if (activa == 0 || (esFinestraPropia && esFinestraPropia(activa))) return;
  finestres->PremerTecles({Keysym::AltL, Keysym::F(4)});
}

void CercaImatgesEditor::portaretallsCanviat() {
  if (vigilancia_ == Vigilancia::Cap) return;
  const QMimeData *data = QGuiApplication::clipboard()->mimeData();
  if (!data) return;
  const QString text = data->hasText() ? data->text() : QString();
  const bool local = limits.xarxaLocal;
  if (vigilancia_ == Vigilancia::Arasaac) {
    const QUrl url = CercaImatges::AdrecaArasaac500(text, local);
    if (url.isEmpty()) return;  // something else was copied: the watch goes on
    descarregar(url, false);
    return;
  }
  const QUrl url = CercaImatges::AdrecaImatgeWeb(text, local);
  if (!url.isEmpty()) {
    descarregar(url, true);
    return;
  }
  if (text.isEmpty() && data->hasImage()) {
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) return;
    if (!acabarVigilancia()) return;
    edicio_.camps.nomFitxer.clear();
    emit imatgeCopiada(image);
  }
}

// The watch ends before the wait, so that nothing copied meanwhile starts a second download;
// false when the editor closed during the wait.
bool CercaImatgesEditor::acabarVigilancia() {
  Aturar();
  const int generacio = generacio_;
  tancarNavegador();
  Tools::EsperarMs(500);
  return generacio == generacio_;
}

void CercaImatgesEditor::descarregar(const QUrl &url, bool web) {
  if (!acabarVigilancia()) return;
  web_ = web;
  if (!descarrega_) {
    descarrega_ = new DescarregaImatge(limits, this);
    connect(descarrega_, &DescarregaImatge::acabada, this, &CercaImatgesEditor::descarregada);
  }
  descarrega_->setLimits(limits);  // as they are now, not as at the first download
  descarrega_->Descarregar(url);
}

void CercaImatgesEditor::descarregada(const DescarregaImatge::Resultat &r) {
  MessageBoxes &boxes = MessageBoxes::current();
  if (r.error != DescarregaImatge::Error::Cap) {
    const Motiu m = motiu(r.error);
    boxes.Informacio(
        edicio_.Missatge(kNoDescarregada, QStringLiteral("No he pogut descarregar la imatge.")) +
        QStringLiteral("\n\n") + edicio_.Missatge(m.slot, QString::fromUtf16(m.dissenyat)) +
        QStringLiteral("\n\n") + r.adreca.toDisplayString());
    return;
  }
  EdicioCasella::Camps &c = edicio_.camps;
  if (web_ && c.caption.isEmpty()) c.caption = CercaImatges::NomDeLAdreca(r.adreca);
  const QString name = CercaImatges::NomFitxerDescarregat(c.caption, r.adreca, r.tipus);
  const QString path = QDir(edicio_.CarpetaDelPlafo()).filePath(name);
  if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
    if (boxes.PreguntaSubstituir(edicio_.TextSubstituir(name), true) != MessageBoxes::Answer::Yes)
      return;
  }
  // Written whole or not at all; a link in the board folder is replaced, not followed.
  if (!AtomicWrite::replaceFileNoFollow(path, r.dades)) {
    edicio_.NoHePogutDesar(path);
    return;
  }
  edicio_.ImatgeBaixada(name);
  emit imatgeDescarregada(path);
}
