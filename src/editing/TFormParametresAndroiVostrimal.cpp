/*
 * Edits the seven Android settings kept in a file in the program's folder. The fields come from
 * `CampsAndroid`, each given a label and a range hint by index. `Mostrar` reads the file, fills
 * each field with its key's value or the field's default, and runs the dialog modally. OK checks
 * the texts with `PrimerRefusat`; only when all pass does it read the file again, set the seven
 * keys and save, and it accepts only after a successful save.
 */
#include "editing/TFormParametresAndroiVostrimal.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "editing/ReglesParametres.h"
#include "platform/MessageBoxes.h"

using ReglesParametres::CampsAndroid;
using ReglesParametres::FitxerAndroid;

namespace {

constexpr std::pair<const char *, const char *> kEtiquetes[] = {
    {"LabelMiPasEscaneig", "Mil·lèssimes de segon que dura el pas d'escaneig:"},
    {"LabelNumeroFitxesBarraMissatges", "Número de caselles visibles al panell missatges:"},
    {"LabelGruixudariaMarc", "Gruixudària marcs:"},
    {"LabelTempsTimerMenu", "Temps Timer Menú (milèssimes de segon):"},
    {"LabelAmpladaButoMenu", "Amplada butó activar menú (píxels):"},
    {"LabelAlturaFontEditorText", "Altura font editor de text:"},
    {"LabelBarraMenuSistemaAndroid", "Altura barra menú sistema Android:"},
};

// The hints: the range each field takes.
constexpr const char *kHints[] = {"499 < x < 10001", "0 < x < 22",   "0 < x < 11",
                                  "999 < x < 10000", "49 < x < 401", "5 < x < 201",
                                  "-1 < x < 201"};

}  // namespace

TFormParametresAndroiVostrimal::TFormParametresAndroiVostrimal(const QString &directoriPrograma,
                                                               QWidget *parent)
    : DialegParametres(parent), directoriPrograma_(directoriPrograma) {
  setObjectName(QStringLiteral("TFormParametresAndroiVostrimal"));
  setWindowTitle(QStringLiteral("Paràmetres AndroidVostrimal"));
  const auto camps = CampsAndroid();
  QList<Fila> files;
  // Labels, hints and fields line up by index, so the two tables must follow the order of
  // `CampsAndroid`.
  for (std::size_t i = 0; i < camps.size(); ++i)
    files.append({kEtiquetes[i].first, kEtiquetes[i].second, camps[i].camp.edit, kHints[i]});
  construir(files);
  connect(BitBtnDAcord, &QPushButton::clicked, this,
          &TFormParametresAndroiVostrimal::BitBtnDAcordClick);
  setFixedSize(707, 316);
}

// The file name is fixed by `FitxerAndroid::kNom` and joined to the program's folder.
QString TFormParametresAndroiVostrimal::fitxer() const {
  return QDir(directoriPrograma_).filePath(QString::fromLatin1(FitxerAndroid::kNom));
}

bool TFormParametresAndroiVostrimal::Mostrar() {
  FitxerAndroid f;
  f.llegir(fitxer());
  const auto camps = CampsAndroid();
  // `valor` answers the field's reset text for a key that is missing, so every field gets a text.
  for (std::size_t i = 0; i < camps.size(); ++i)
    edits[static_cast<qsizetype>(i)]->setText(
        f.valor(QString::fromLatin1(camps[i].clau), QString::fromLatin1(camps[i].camp.reset)));
  return exec() == QDialog::Accepted;
}

void TFormParametresAndroiVostrimal::BitBtnDAcordClick() {
  const auto camps = CampsAndroid();
  QStringList texts;
  for (QLineEdit *e : edits) texts << e->text();
  const int refusat = ReglesParametres::PrimerRefusat(camps, texts);
  if (refusat >= 0) {
    const ReglesParametres::Camp &c = camps[static_cast<std::size_t>(refusat)].camp;
    // A negative slot means the field has no message in the hook, so it always uses its built-in
    // text.
    QString text = c.slot >= 0 && missatge ? missatge(c.slot) : QString();
    if (text.isEmpty()) text = QString::fromUtf8(c.missatge);
    MessageBoxes::current().Informacio(text + QString::fromLatin1(c.sufix));
    edits[refusat]->setText(QString::fromLatin1(c.reset));
    edits[refusat]->setFocus();
    return;
  }
  // Read again just before writing: only the seven values change, every other line stays.
  FitxerAndroid f;
  f.llegir(fitxer());
  // The texts were read in field order, so each is matched to its key by the same index.
  for (std::size_t i = 0; i < camps.size(); ++i)
    f.posar(QString::fromLatin1(camps[i].clau), texts[static_cast<qsizetype>(i)]);
  // When saving fails the dialog stays open with the typed values, and the message shows the full
  // path with native separators.
  if (!f.desar(fitxer())) {
    MessageBoxes::current().Informacio(
        QStringLiteral("No he pogut desar el fitxer. Podria ser disc ple o protegit o ...?") +
        QStringLiteral("\n\n") + QDir::toNativeSeparators(fitxer()));
    return;
  }
  accept();
}
