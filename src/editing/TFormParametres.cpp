/*
 * Builds the "Paràmetres" dialog from the field list of `ReglesParametres::CampsParametres`,
 * pairing each field by index with a label from `kEtiquetes`, and adds two buttons of its own: the
 * scan-frame colour and the on-screen keyboard. `Mostrar` loads the texts and the colour, runs the
 * dialog modally and reads the fields back. OK goes through `BitBtnDAcordClick`, which accepts
 * only when every field passes `PrimerRefusat`. Between the colour button and `Mostrar`'s result
 * the colour lives in `ColorMarcEscaneigCanviParametres`.
 */
#include "editing/TFormParametres.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include "base/Tools.h"
#include "editing/ReglesParametres.h"
#include "platform/MessageBoxes.h"

namespace {

// The labels of the fields, in checking order, by the names the caption table uses.
constexpr std::pair<const char *, const char *> kEtiquetes[] = {
    {"Label1", "Dècimes de segon que dura el pas d'escaneig:"},
    {"Label2", "Número de fitxes visibles al panell missatges:"},
    {"Label3", "Interval entre clics (milisegons):"},
    {"Label4", "Gruixudària marcs:"},
    {"LabelSeparacioEntreCaselles", "Separació entre caselles:"},
    {"LabelGruixudariaMarcsEscaneig", "Gruixudària marcs en escaneig:"},
    {"LabelMilisegonsClicAutomatic", "Milisegons de segon d'espera per fer el clic automàtic:"},
    {"LabelDecimesDeSegonClicALEstarElMouseDownEnUnaCasella",
     "Dècimes de segon que ha d'estar el mouse down en una casella per fer clic"},
};

// BGR as the configuration stores colours.
QColor deTColor(int c) {
  // Unpacks the low byte as red, the next as green and the third as blue: 0x00FF8000 gives red
  // 0x00, green 0x80, blue 0xFF.
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
// The inverse of `deTColor`; the alpha of the colour is not kept.
int aTColor(const QColor &c) {
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

}  // namespace

TFormParametres::TFormParametres(const QString &directoriPrograma, QWidget *parent)
    : DialegParametres(parent), directoriPrograma_(directoriPrograma) {
  setObjectName(QStringLiteral("TFormParametres"));
  setWindowTitle(QStringLiteral("Paràmetres"));
  const auto camps = ReglesParametres::CampsParametres();
  QList<Fila> files;
  // The label table is indexed by the field's position, so it needs an entry for each field, in
  // the same checking order.
  for (std::size_t i = 0; i < camps.size(); ++i)
    files.append({kEtiquetes[i].first, kEtiquetes[i].second, camps[i].edit});
  // The extra buttons come back in the order they are listed here, which is what the two indexes
  // below rely on.
  const QList<QPushButton *> propis = construir(
      files, {{"Color marc escaneig...", "BitBtnColorMarcEscaneig"}, {"Keyboard", "ButtonTeclat"}});
  BitBtnColorMarcEscaneig = propis[0];
  ButtonTeclat = propis[1];
  // The on-screen keyboard is an outside program; without it the button would do nothing.
  ButtonTeclat->setVisible(
      QFileInfo(directoriPrograma_ + QStringLiteral("KeyboardVostrimal.exe")).isExecutable());

  connect(BitBtnDAcord, &QPushButton::clicked, this, &TFormParametres::BitBtnDAcordClick);
  // With no colour dialog set, or after a cancel, the colour stays as it was; a chosen colour only
  // leaves the dialog through an accepted `Mostrar`.
  connect(BitBtnColorMarcEscaneig, &QPushButton::clicked, this, [this] {
    if (!dialegColor) return;
    if (const std::optional<int> c = dialegColor(ColorMarcEscaneigCanviParametres))
      ColorMarcEscaneigCanviParametres = *c;
  });
  // The program is checked again at the moment of the click; the half-second wait and the raise
  // then bring this dialog back to the front.
  connect(ButtonTeclat, &QPushButton::clicked, this, [this] {
    const QString program = directoriPrograma_ + QStringLiteral("KeyboardVostrimal.exe");
    if (QFileInfo(program).isExecutable()) QProcess::startDetached(program, {});
    Tools::EsperarMs(500);
    raise();
    activateWindow();
  });
  // The default colour dialog converts the stored BGR value to a `QColor` and back; an invalid
  // colour means the user cancelled.
  dialegColor = [this](int color) -> std::optional<int> {
    const QColor c = QColorDialog::getColor(deTColor(color), this);
    if (!c.isValid()) return std::nullopt;
    return aTColor(c);
  };
  setFixedSize(707, 331);
}

std::optional<TFormParametres::Valors> TFormParametres::Mostrar(const Valors &valors) {
  // `value(i)` gives an empty text for a field with no entry in `valors.texts`.
  for (qsizetype i = 0; i < edits.size(); ++i) edits[i]->setText(valors.texts.value(i));
  ColorMarcEscaneigCanviParametres = valors.colorMarcEscaneig;
  // After Cancel nothing is returned; a colour picked meanwhile stays in the member until the next
  // `Mostrar` overwrites it.
  if (exec() != QDialog::Accepted) return std::nullopt;
  Valors out;
  for (QLineEdit *e : edits) out.texts << e->text();
  out.colorMarcEscaneig = ColorMarcEscaneigCanviParametres;
  return out;
}

void TFormParametres::BitBtnDAcordClick() {
  const auto camps = ReglesParametres::CampsParametres();
  QStringList texts;
  for (QLineEdit *e : edits) texts << e->text();
  // Negative when every field passes; otherwise the index of the first refused field in checking
  // order.
  const int refusat = ReglesParametres::PrimerRefusat(camps, texts);
  if (refusat < 0) {
    accept();
    return;
  }
  const ReglesParametres::Camp &c = camps[static_cast<std::size_t>(refusat)];
  // The message comes from the `missatge` hook by the field's slot, falling back to the built-in
  // text when there is no hook or it answers empty. The refused field is then reset to its default
  // and focused, and the dialog stays open.
  QString text = missatge ? missatge(c.slot) : QString();
  if (text.isEmpty()) text = QString::fromUtf8(c.missatge);
  MessageBoxes::current().Informacio(text + QString::fromLatin1(c.sufix));
  edits[refusat]->setText(QString::fromLatin1(c.reset));
  edits[refusat]->setFocus();
}

// The dialog moves when dragged by its body, as by its title bar.
