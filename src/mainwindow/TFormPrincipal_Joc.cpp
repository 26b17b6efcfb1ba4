// The main window and the guessing game: the game's view of the window (the board, speech and
// sound, the target's frame, the asking window, links) and its menu item. The rules live in
// game/.
#include <QFileInfo>
#include <QTimer>

#include "access/ScanController.h"
#include "activation/Activacio.h"
#include "activation/ReglaDeParla.h"
#include "activation/TextsLectura.h"
#include "board/FileNames.h"
#include "display/TPanelVostrimal.h"
#include "game/HostJoc.h"
#include "game/JocSaberQuinEs.h"
#include "game/TFormJocDeSaberQuinEs.h"
#include "i18n/IdiomaInterficie.h"
#include "mainwindow/HostActivacioPrincipal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/MessageBoxes.h"
#include "speech/Parla.h"
#include "speech/ReproduccioSo.h"

namespace {

// The game's view of the main window. It holds references to the form and the activation host,
// plus its own ReglaDeParla built on that same host.
class HostJocPrincipal final : public HostJoc {
 public:
  HostJocPrincipal(TFormPrincipal &form, ActivationHost &activacio)
      : form_(form), activacio_(activacio), parla_(activacio) {}

  const TPlafo &plafo() const override { return form_.plafo(); }
  bool Marcat(const QString &menu) const override { return form_.menus().isChecked(menu); }
  void Marcar(const QString &menu, bool checked) override {
    form_.menus().setChecked(menu, checked);
  }
  void EsperarMs(int ms) override { activacio_.EsperarMs(ms); }

  void ReproduirOLlegir(const QString &text) override {
    // Sounds named by a cell lie beside its board.
    const bool so = TextsLectura::EsWav(text) || TextsLectura::EsMp3(text);
    form_.parla().ReproduirOLlegir(so ? FileNames::resolve(text, form_.DirectoriActual()) : text);
  }
  bool ReproduirSoDelPrograma(const QString &fileName) override {
    // Program sounds are resolved against the program's directory. When that path is not an
    // existing file, nothing plays and false is returned.
    const QString path = FileNames::resolve(fileName, form_.DirectoriPrograma());
    if (!QFileInfo(path).isFile()) return false;
    form_.parla().So().ReproduirWave(path, true);
    return true;
  }
  void LlegirSync(const QString &text) override { form_.parla().DirSync(text); }
  void Parlar(const QString &text) override { parla_.Parlar(text); }
  QString Missatge(int slot) const override { return form_.Missatge(slot); }
  void MostrarPuntuacio(const QString &text) override { MessageBoxes::current().Avis(text); }
  void AvisarSenseCasellesAmbText() override {
    MessageBoxes::current().Informacio(form_.FormJocDeSaberQuinEs->TextSenseCasellesAmbText());
  }

  // Drawn at once: the sound that follows waits without painting the board.
  void ResaltarMarc(int column, int row) override {
    form_.escaneig().aspecte().ResaltarMarc(column, row);
    form_.PanelVostrimal->repaint();
  }
  void RestaurarMarc(int column, int row) override {
    // As with ResaltarMarc, the frame is restored and the board painted at once.
    form_.escaneig().aspecte().RestaurarMarc(column, row);
    form_.PanelVostrimal->repaint();
  }

  void MostrarPregunta(int column, int row, bool caption, bool pictograma) override {
    // The question window shows the cell's caption and picture; the two flags choose which of them
    // it displays.
    form_.FormJocDeSaberQuinEs->Mostrar(form_.plafo().casella(column, row).Caption,
                                        form_.PanelVostrimal->imatges().imatge(column, row),
                                        caption, pictograma);
  }
  void AmagarPregunta() override { form_.FormJocDeSaberQuinEs->hide(); }

  void SeguirEnllac(const QString &link) override {
    QString net = link;
    // Only the first '#' is removed, so "a#b#c" becomes "ab#c". The result is resolved against the
    // current board's directory, and a link to a file that does not exist leaves the board as it
    // is.
    const qsizetype hash = net.indexOf(u'#');
    if (hash >= 0) net.remove(hash, 1);
    const QString path = FileNames::resolve(net, form_.DirectoriActual());
    if (!QFileInfo(path).isFile()) return;
    form_.CarregarDades(path);
    form_.activacio()->Undo();
  }

 private:
  TFormPrincipal &form_;
  ActivationHost &activacio_;
  ReglaDeParla parla_;
};

}  // namespace

void TFormPrincipal::crearJoc() {
  FormJocDeSaberQuinEs = new TFormJocDeSaberQuinEs(this);
  FormJocDeSaberQuinEs->hide();
  idioma().registrar(FormJocDeSaberQuinEs);
  // hostActivacio_ must already exist, since the game host keeps a reference to it. The game gets
  // the host and a random source of its own.
  hostJoc_ = std::make_unique<HostJocPrincipal>(*this, *hostActivacio_);
  joc_ = std::make_unique<JocSaberQuinEs>(*hostJoc_, std::make_unique<FontAleatoriaMt>());
  menus_->onRun(JocSaberQuinEs::kMenu, [this] { joc_->MenuExerciciDeSaberQuinEsClick(); });
  // After the load's own end (activation allowed again): "<SEGUENT PLA JOC DE SABER QUIN ES>".
  connect(TimeraVeureSiSHaCarregatDades, &QTimer::timeout, this,
          [this] { joc_->CarregaAcabada(); });
}
