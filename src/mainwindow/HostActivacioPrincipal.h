#pragma once

#include <QElapsedTimer>
#include <QObject>

#include "activation/ActivationHost.h"

class TFormPrincipal;

// The main window's side of activation: every service `Activacio` and the message-bar commands
// ask for, answered with the main window's own state, its menu items (found by name) and the
// platform services. Services of parts that are not part of this build yet are listed together
// at the end of the source file; they do nothing until those parts are wired in.
// It also filters the text box's clicks, which are message-bar commands, and lets the menu's
// shortcuts through the text box.
class HostActivacioPrincipal : public QObject, public ActivationHost {
  Q_OBJECT

 public:
  explicit HostActivacioPrincipal(TFormPrincipal &form);

  TPlafo &plafo() override;
  bool CarregaAcabada() const override;
  bool HePassatLaPantallaInicial() const override;
  bool HiHaSo() const override;
  QString DirectoriActual() const override;
  QString DirectoriPrograma() const override;
  QString NomFitxerAnterior() const override;
  void CarregarDades(const QString &path) override;
  QString TextFitxerActual() const override;
  void setTextFitxerActual(const QString &text) override;
  qint64 TicksMs() const override;
  void EsperarMs(int ms) override;

  bool Marcat(const QString &menu) const override;
  void Marcar(const QString &menu, bool checked) override;
  void ExecutarMenu(const QString &menu) override;

  void TancarFinestraPrincipal() override;
  void setTitol(const QString &title) override;
  void MostrarGlifParlar(bool parlar) override;
  void setPucGuardarPosicioFinestra(bool allowed) override;
  void CanviarNoFocusable() override;
  bool BarraDeMenusVisible() const override;
  void MostrarMenusIBarraDeCaption() override;
  void PremerRetorn() override;
  void DesarConfiguracio() override;
  void DesactivarBloqNum() override;

  void ReiniciarPosicioEscaneig() override;
  void AturarTimerEscaneig() override;
  void IniciarTimerEscaneig() override;
  void RestaurarMarc(int column, int row) override;
  void setNoCanviarDeLloc(int column, int row) override;
  bool EscaneigALaFilaDelMissatge() const override;
  void ClickEnEscaneigAutomatic() override;
  void setLecturaPermesa(bool allowed) override;
  bool ConsumirPressioCompletada() override;

  void LlegirSync(const QString &text) override;
  void LlegirAsync(const QString &text) override;
  void AturarSo() override;
  void ReproduirWav(const QString &file, bool esperar) override;
  bool ReproduirMp3(const QString &file, bool esperar) override;

  bool EnviarTecla(const TCasella &cell) override;
  void EnviarTeclaOText(const TCasella &cell, const QString &text) override;
  void EnganxarImatge(int column, int row) override;
  void PortarFinestraExternaAlDavant() override;
  void PremerTecles(TeclaExterna keys) override;
  void PremerTeclaVirtual(int code, bool premuda) override;
  void AjustarFinestraReceptora() override;
  void TancarFinestraExterna() override;
  QString LlegirPortaretalls() override;
  void CopiarAlPortaretalls(const QString &text) override;

  quint64 BuscarFinestra(const QString &titlePart) override;
  quint64 FinestraEnPrimerPla() override;
  bool EsFinestraPrincipal(quint64 window) override;
  void TancarFinestra(quint64 window) override;
  bool ObrirAmbElSistema(const QString &file, const QString &parameters) override;
  bool IniciarPrograma(const QString &program, const QStringList &arguments) override;
  void EscriureAlPortSerie(const QByteArray &bytes) override;

  void ObrirEditorCasella(int column, int row) override;
  void JocCasellaTriada(int column, int row) override;
  void setIniciarJocDespresDeCarregar() override;
  QString Calcular(const QString &expression) override;
  void RutaPredictor(int column, int row) override;
  void NetejarCasellesPrediccio() override;
  void ReiniciarParaulaPredictor(bool heTrobat) override;
  void AfegirAlDiccionari() override;
  void ImprimirMissatge() override;
  void MenuPerForms() override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  TFormPrincipal &form_;
  QElapsedTimer rellotge_;
};
