// Making and changing boards: the cell editor, "Plafó nou", the row and column commands and the
// board font. The rules live in editing/; this wires them to the menus and the load sequence.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPlainTextEdit>

#include "activation/Activacio.h"
#include "base/FitxerConfiguracio.h"
#include "board/BoardFile.h"
#include "display/FontCasella.h"
#include "editing/CercaImatgesEditor.h"
#include "editing/ComandesGraella.h"
#include "editing/FontDialeg.h"
#include "editing/PlafoNou.h"
#include "editing/TFormEdicioPlafo.h"
#include "editing/TFormPlafoNou.h"
#include "external/TFormKeyCombination.h"
#include "i18n/IdiomaInterficie.h"
#include "mainwindow/HostEdicioPrincipal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/MessageBoxes.h"

namespace {

const QString kNoHePogutDesar =
    QStringLiteral("No he pogut desar el fitxer. Podria ser disc ple o protegit o ...?");
const QString kArrossegar = QStringLiteral("Arrossegar");
const QString kPermetAfegir = QStringLiteral("MenuPermetAfegirIilesIOColumnes");
const QString kEdicioAmbElClicEsquerra = QStringLiteral("MenuEdicioAmbElClicEsquerra");
const char *const kComandesGraella[] = {"MenuAfegeixUnaFila", "MenuAfegeixUnaColumna",
                                        "MenuEliminarUnaFila", "MenuEliminarUnaColumna"};

}  // namespace

TPlafo &HostEdicioPrincipal::plafo() {
  return form_.plafo();
}
QString HostEdicioPrincipal::DirectoriActual() const {
  return form_.DirectoriActual();
}
FitxerIniPla &HostEdicioPrincipal::fitxerPla() {
  return form_.fitxerPla();
}
void HostEdicioPrincipal::PrendreUndo() {
  form_.activacio()->Undo();
}
void HostEdicioPrincipal::Recarregar() {
  form_.CarregarDades(form_.plafo().NomFitxerActual);
}
bool HostEdicioPrincipal::Arrossegant() const {
  // The record may come from another running copy.
  form_.configuracio().Rellegir();
  return form_.configuracio().Llegir(kArrossegar, QStringLiteral("ESTIC ARROSSEGANT"),
                                     QStringLiteral("NO")) == QLatin1String("SI") &&
         form_.menus().isChecked(QStringLiteral("MenuPermetEdiciArrossegarIDeixar"));
}
QString HostEdicioPrincipal::ValorArrossegat(const QString &key, const QString &fallback) const {
  return form_.configuracio().Llegir(kArrossegar, key, fallback);
}
void HostEdicioPrincipal::AcabarArrossegar() {
  form_.configuracio().Escriure(kArrossegar, QStringLiteral("ESTIC ARROSSEGANT"),
                                QStringLiteral("NO"));
}

QString HostEdicioPrincipal::Missatge(int slot) const {
  return form_.Missatge(slot);
}

void TFormPrincipal::crearEdicio() {
  hostEdicio_ = std::make_unique<HostEdicioPrincipal>(*this);
  MenuRegistry &m = *menus_;
  m.onRun(QStringLiteral("MenuPlafoNou"), [this] { MenuPlafoNouClick(); });
  m.onRun(QStringLiteral("MenuAfegeixUnaFila"), [this] { ComandaGraella(true, true); });
  m.onRun(QStringLiteral("MenuAfegeixUnaColumna"), [this] { ComandaGraella(false, true); });
  m.onRun(QStringLiteral("MenuEliminarUnaFila"), [this] { ComandaGraella(true, false); });
  m.onRun(QStringLiteral("MenuEliminarUnaColumna"), [this] { ComandaGraella(false, false); });
  m.onRun(QStringLiteral("MenuCanviarLaFont"), [this] { MenuCanviarLaFontClick(); });
  m.onRun(kPermetAfegir, [this] { MenuPermetAfegirIilesIOColumnesClick(); });
  // Right-button editing and directed scanning share the right button.
  m.onRun(QStringLiteral("MenuPermetEdicio"), [this] {
    if (menus_->isChecked(QStringLiteral("MenuPermetEdicio")))
      menus_->setChecked(QStringLiteral("MenuEscaneigDirigit"), false);
  });
  dialegFontPlafo = [this](const CellFont &font) -> std::optional<CellFont> {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, FontCasella::aQFont(font), this);
    if (!ok) return std::nullopt;
    return FontDialeg::DeQFont(chosen, font);
  };
}

TFormEdicioPlafo &TFormPrincipal::formEdicio() {
  if (!formEdicio_) {
    // The editor's frame colours are copied from the new-board window's list, which the
    // language fills: that window exists first.
    formPlafoNou();
    formEdicio_ = new TFormEdicioPlafo(*hostEdicio_, directoriPrograma_, *magatzemGravacio_, this);
    idioma().registrar(formEdicio_);
    // "<KEY_COMBINATION ...>" records the keys in the recorder window; cancelled, nothing.
    formEdicio_->gravarCombinacioDeTecles = [this] {
      if (!FormKeyCombination || FormKeyCombination->exec() != QDialog::Accepted) return QString();
      return FormKeyCombination->Resultat();
    };
    // The picture search closes the browser window with Alt+F4 through XTest.
    formEdicio_->cercaImatges().finestres = finestresExternes_.get();
  }
  return *formEdicio_;
}

TFormPlafoNou &TFormPrincipal::formPlafoNou() {
  if (!formPlafoNou_) {
    formPlafoNou_ = new TFormPlafoNou(config_, this);
    formPlafoNou_->missatge = [this](int slot) { return Missatge(slot); };
    idioma().registrar(formPlafoNou_);
  }
  return *formPlafoNou_;
}

void TFormPrincipal::ObrirEditorCasella(int column, int row) {
  // Only a cell of a board that is on disk can be edited: the editor writes into its file.
  if (column < 1 || column > plafo_.Columns || row < 1 || row > plafo_.Rows) return;
  if (plafo_.NomFitxerActual.isEmpty() || !QFileInfo::exists(plafo_.NomFitxerActual)) return;
  senseDialegObert_ = false;
  formEdicio().Editar(column, row);
  senseDialegObert_ = true;
}

// Writes the model with the window's state and loads it again. The board's own font is the
// font of the caption-font dialog (one object), so the save keeps it.
void TFormPrincipal::DesarIRecarregar() {
  valors_.FontDialog = plafo_.GridFont;
  QDir::setCurrent(directoriActual_);
  if (!DesarFitxer()) MessageBoxes::current().Informacio(kNoHePogutDesar);
  // Even after a failed save: what is shown must be what is on disk.
  CarregarDades(plafo_.NomFitxerActual);
}

void TFormPrincipal::ComandaGraella(bool files, bool afegir) {
  if (plafo_.NomFitxerActual.isEmpty()) return;
  using R = ComandesGraella::Resultat;
  const int abans = files ? plafo_.Rows : plafo_.Columns;
  const R result = afegir ? (files ? ComandesGraella::AfegirFila(plafo_)
                                   : ComandesGraella::AfegirColumna(plafo_))
                          : (files ? ComandesGraella::EliminarFila(plafo_)
                                   : ComandesGraella::EliminarColumna(plafo_));
  if (result == R::Maxim) {
    MessageBoxes::current().Informacio(ComandesGraella::MissatgeMaxim(
        files, abans, menus_->isChecked(QStringLiteral("MenuCatala"))));
    return;
  }
  if (result != R::Fet) return;
  // The undo copy is the file's text before the change (the model alone has changed so far).
  activacio_->Undo();
  DesarIRecarregar();
}

void TFormPrincipal::MenuCanviarLaFontClick() {
  // 1.
  if (!dialegFontPlafo) return;
  const std::optional<CellFont> font = dialegFontPlafo(plafo_.GridFont);
  if (!font) return;
  // 2.
  ComandesGraella::CanviarFontDeTotes(plafo_, *font);
  valors_.FontDialog = *font;
  // 3.
  emit calTornarAPosarElPlafo();
  if (!valors_.HiHaFontMissatge) EditEscriure->setFont(FontCasella::aQFont(*font));
  if (plafo_.NomFitxerActual.isEmpty()) return;
  // 4.
  activacio_->Undo();
  // 5. Only the font keys change in the file. It is loaded again afterwards, so that the
  // text "Undo" swaps with is the one on disk.
  if (!BoardFile::EscriureFontDeTotes(fitxerPla_, plafo_.NomFitxerActual, plafo_))
    MessageBoxes::current().Informacio(kNoHePogutDesar);
  CarregarDades(plafo_.NomFitxerActual);
}

void TFormPrincipal::MenuPermetAfegirIilesIOColumnesClick() {
  menus_->setChecked(QStringLiteral("MenuClicAlFerMouseDown"), false);
  menus_->setChecked(QStringLiteral("MenuClicAlFerMouseUp"), false);
  if (menus_->isChecked(QStringLiteral("MenuClicALEstarElMouseDownEnUnaCasella")))
    menus_->run(QStringLiteral("MenuClicALEstarElMouseDownEnUnaCasella"));
  // The item has switched its tick already.
  const bool on = menus_->isChecked(kPermetAfegir);
  for (const char *item : kComandesGraella) menus_->setEnabled(QString::fromLatin1(item), on);
  menus_->setEnabled(kEdicioAmbElClicEsquerra, on);
  if (!on) menus_->setChecked(kEdicioAmbElClicEsquerra, false);
}

void TFormPrincipal::MenuPlafoNouClick() {
  senseDialegObert_ = false;
  TFormPlafoNou &dialeg = formPlafoNou();
  const bool ok = dialeg.exec() == QDialog::Accepted;
  senseDialegObert_ = true;
  if (!ok) return;

  // 1.
  const QString carpetaActual = directoriActual_.isEmpty() ? QDir::homePath() : directoriActual_;
  const QString proposed =
      QDir(carpetaActual).filePath(dialeg.nomFitxer() + QStringLiteral(".pla"));
  QString chosen;
  senseDialegObert_ = false;
  if (dialegDesar) {
    chosen = dialegDesar(proposed);
  } else {
    QFileDialog save(this, QStringLiteral("VOSTRIMAL - Desar"), carpetaActual,
                     QStringLiteral("Vostrimal (*.pla);;Tot tipus de fitxers (*)"));
    save.setObjectName(QStringLiteral("SaveDialogPlafoNou"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setFileMode(QFileDialog::AnyFile);
    save.setDefaultSuffix(QStringLiteral("pla"));
    save.selectFile(proposed);
    if (save.exec() == QDialog::Accepted && !save.selectedFiles().isEmpty())
      chosen = save.selectedFiles().constFirst();
  }
  senseDialegObert_ = true;
  if (chosen.isEmpty()) return;
  chosen = QFileInfo(chosen).absoluteFilePath();

  // 2.
  pucGuardarPosicioFinestra_ = false;
  if (menus_->isChecked(QStringLiteral("MenuEscaneigDirigit")))
    menus_->run(QStringLiteral("MenuEscaneigDirigit"));
  if (menus_->isChecked(QStringLiteral("MenuPermetEdiciArrossegarIDeixar")))
    menus_->run(QStringLiteral("MenuPermetEdiciArrossegarIDeixar"));
  if (!menus_->isChecked(QStringLiteral("MenuPermetEdicio")))
    menus_->run(QStringLiteral("MenuPermetEdicio"));

  // 3 to 6. A failed save must leave the board that is shown as it was.
  const TPlafo anterior = plafo_;
  const QString directoriAnterior = directoriActual_;
  const QString carpeta = QFileInfo(chosen).absolutePath();
  PlafoNou::Omplir(plafo_, dialeg.parametres(), carpeta);
  pucGuardarPosicioFinestra_ = true;
  plafo_.NomFitxerActual = chosen;
  directoriActual_ = carpeta;

  // 7.
  valors_.FontDialog = plafo_.GridFont;
  if (!DesarFitxer()) {
    MessageBoxes::current().Informacio(kNoHePogutDesar);
    plafo_ = anterior;
    directoriActual_ = directoriAnterior;
    return;
  }
  // 8.
  if (CarregarDades(chosen)) activacio_->Undo();
}
