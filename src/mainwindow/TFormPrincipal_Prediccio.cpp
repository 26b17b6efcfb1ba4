// The main window and word prediction: the predictor's view of the window (the board, the
// message text box, speech, the switch window), the "Predictor de paraules" menu's commands and
// loading a dictionary. The rules live in prediction/.
#include <QAction>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

#include "activation/ReglaDeParla.h"
#include "activation/TBarraMissatges.h"
#include "base/FitxerConfiguracio.h"
#include "display/TPanelVostrimal.h"
#include "i18n/IdiomaInterficie.h"
#include "mainwindow/HostActivacioPrincipal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuItemTable.h"
#include "menus/MenuRegistry.h"
#include "prediction/Predictor.h"
#include "prediction/TFormGeneradorDeDiccionaris.h"
#include "prediction/TFormPulsador.h"

namespace {

const QString kSeccio = QStringLiteral("Predicció de paraules");
const QString kUtilitzar = QStringLiteral("MenuUtilitzarPredictorDeParaules");
const QString kCarregar = QStringLiteral("MenuCarregarDiccionariPredictorDeParaules");
const QString kPosar = QStringLiteral("MenuPosarLaParaulaSuggeridaEnLaCasella");
const QString kAuditiu = QStringLiteral("MenuEscaneigAuditiu");
const QString kEditor = QStringLiteral("MenuEditorDeDiccionaris");

class HostPredictorPrincipal final : public HostPredictor {
 public:
  HostPredictorPrincipal(TFormPrincipal &form, TBarraMissatges &barra, ActivationHost &activacio)
      : form_(form), barra_(barra), activacio_(activacio), parla_(activacio) {}

  TPlafo &plafo() override { return form_.plafo(); }
  // A caption's height may change the layout, which is also what repaints the board.
  void MostrarCaptions() override { form_.PanelVostrimal->CalcularGrandariaPlafons(); }
  CaixaText Caixa() const override {
    return CaixaText{barra_.Text(), barra_.PosicioCursor(), barra_.Ancora()};
  }
  void setCaixa(const CaixaText &c) override {
    barra_.setTextISeleccio(c.text, c.cursor, c.ancora);
  }
  bool Marcat(const QString &menu) const override { return form_.menus().isChecked(menu); }
  void EnviarTeclaOText(const TCasella &cell, const QString &text) override {
    activacio_.EnviarTeclaOText(cell, text);
  }
  void Parlar(const QString &text) override {
    form_.FormPulsador->setParaula(text);
    parla_.Parlar(text);
  }
  // A press ends the wait at once: the word is written as the switch is pressed, not when the
  // two seconds are over (a program closed meanwhile would lose it).
  void EsperarMs(int ms) override {
    if (ms <= 0 || PulsadorPolsat()) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QObject::connect(form_.FormPulsador, &TFormPulsador::polsat, &loop, &QEventLoop::quit);
    loop.exec();
  }
  void MostrarPulsador() override {
    form_.FormPulsador->setTextPolsat(QString());
    form_.FormPulsador->Mostrar();
  }
  bool PulsadorPolsat() const override {
    return form_.FormPulsador->TextPolsat() == QLatin1String("SI");
  }
  void TancarPulsador() override { form_.FormPulsador->hide(); }

 private:
  TFormPrincipal &form_;
  TBarraMissatges &barra_;
  ActivationHost &activacio_;
  ReglaDeParla parla_;
};

QString captionNormal(const QString &item) {
  const MenuItemTable::Item *found = MenuItemTable::find(item.toUtf8().constData());
  return found ? QString::fromUtf8(found->caption) : QString();
}

}  // namespace

void TFormPrincipal::crearPrediccio() {
  hostPredictor_ =
      std::make_unique<HostPredictorPrincipal>(*this, *barraMissatges_, *hostActivacio_);
  predictor_ = std::make_unique<Predictor>(*hostPredictor_);
  FormPulsador = new TFormPulsador(this);
  FormGeneradorDeDiccionaris = new TFormGeneradorDeDiccionaris(this);
  FormGeneradorDeDiccionaris->missatge = [this](int slot) { return Missatge(slot); };
  idioma().registrar(FormPulsador);
  idioma().registrar(FormGeneradorDeDiccionaris);

  dialegDiccionari = [this] {
    return QFileDialog::getOpenFileName(
        this, QStringLiteral("VOSTRIMAL - Diccionari predictor de paraules"), QString(),
        QStringLiteral("VOSTRIMAL Diccionari (*.dic)"));
  };

  MenuRegistry &m = *menus_;
  m.onRun(kUtilitzar, [this] { MenuUtilitzarPredictorDeParaulesClick(); });
  m.onRun(kCarregar, [this] { MenuCarregarDiccionariPredictorDeParaulesClick(); });
  m.onRun(kPosar, [this] { MenuPosarLaParaulaSuggeridaEnLaCasellaClick(); });
  m.onRun(kAuditiu, [this] { MenuEscaneigAuditiuClick(); });
  m.onRun(kEditor, [this] { MenuEditorDeDiccionarisClick(); });
}

bool TFormPrincipal::CarregarDiccionariPredictor(const QString &path, bool inici) {
  QAction *utilitzar = menus_->action(kUtilitzar);
  if (!predictor_->CarregarDiccionari(path)) {
    menus_->setChecked(kUtilitzar, false);
    utilitzar->setText(captionNormal(kUtilitzar));
    return false;
  }
  menus_->setChecked(kUtilitzar, true);
  config_.Escriure(kSeccio, QStringLiteral("Fitxer"), path);
  const QString name = inici ? path : QFileInfo(path).fileName();
  utilitzar->setText(captionNormal(kUtilitzar) + QStringLiteral(" <") + name + u'>');
  return true;
}

void TFormPrincipal::MenuUtilitzarPredictorDeParaulesClick() {
  // The item has switched its tick already. Without a dictionary there is nothing to switch on:
  // the tick goes back and the dictionary is asked for instead.
  if (menus_->isChecked(kUtilitzar) && !predictor_->HiHaCarregatUnDiccionari()) {
    menus_->setChecked(kUtilitzar, false);
    MenuCarregarDiccionariPredictorDeParaulesClick();
  }
  predictor_->ReiniciarSegonsCursor();
  config_.Escriure(kSeccio, QStringLiteral("Utilitzar"),
                   menus_->isChecked(kUtilitzar) ? QStringLiteral("SÍ") : QStringLiteral("NO"));
}

void TFormPrincipal::MenuCarregarDiccionariPredictorDeParaulesClick() {
  const QString path = dialegDiccionari ? dialegDiccionari() : QString();
  if (!path.isEmpty()) CarregarDiccionariPredictor(path, false);
}

void TFormPrincipal::MenuPosarLaParaulaSuggeridaEnLaCasellaClick() {
  // Its own key is written by the item. The spoken proposals and the cells exclude each other.
  if (menus_->isChecked(kPosar)) {
    if (menus_->isChecked(kAuditiu)) menus_->run(kAuditiu);
  } else {
    predictor_->NetejarCasellesPrediccio();
  }
}

void TFormPrincipal::MenuEscaneigAuditiuClick() {
  if (menus_->isChecked(kAuditiu) && menus_->isChecked(kPosar)) menus_->run(kPosar);
}

void TFormPrincipal::MenuEditorDeDiccionarisClick() {
  FormGeneradorDeDiccionaris->exec();
}
