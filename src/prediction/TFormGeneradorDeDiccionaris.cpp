/*
 * The modal dictionary editor window. A text loaded on the left is turned into a word list on the
 * right by `GeneradorDiccionari`. The right area's lines are then opened, saved, sorted, pruned,
 * searched or case-changed through `LlistaDiccionari`. Each edit command reads the right area's
 * current lines, so hand edits are included, transforms them and writes them back. The file
 * dialogs, the root question and the message texts go through replaceable function members. The
 * constructor builds the widgets, the menus bound to the commands and the default dialogs, so it
 * must run before any command.
 */
#include "prediction/TFormGeneradorDeDiccionaris.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

#include "platform/MessageBoxes.h"
#include "prediction/DiccionariPredictor.h"
#include "prediction/GeneradorDiccionari.h"
#include "prediction/LlistaDiccionari.h"

// The Windows filters as name filters; "any file" is "*" here, since "*.*" would hide names
// without a dot.
const QString TFormGeneradorDeDiccionaris::kFiltreText =
    QStringLiteral("Fitxers Text (*.txt);;Fitxers Diccionari (*.dic);;Tot tipus de fitxers (*)");
const QString TFormGeneradorDeDiccionaris::kFiltreDiccionari =
    QStringLiteral("Kesrad Fitxers Diccionari (*.dic);;Tot tipus de fitxers (*)");

namespace {

// Message slots.
constexpr int kMassaParaules = 36;
// Slot numbers passed to `missatge` to look up a translated text.
constexpr int kCercarArrel = 37;

// A file that cannot be read gives an empty text, which clears the left area.
QString llegirText(const QString &path) {
  const std::optional<QByteArray> bytes = DiccionariPredictor::LlegirBytes(path);
  return bytes ? LlistaDiccionari::Decodificar(*bytes) : QString();
}

}  // namespace

// Uses the hook's text for `slot` when one is set and it returns something non-empty. Otherwise
// the designed Catalan text is used.
QString TFormGeneradorDeDiccionaris::text(int slot, const QString &dissenyat) const {
  const QString t = missatge ? missatge(slot) : QString();
  return t.isEmpty() ? dissenyat : t;
}

QString TFormGeneradorDeDiccionaris::Titol(const QString &rest) {
  return QStringLiteral("\"Kesrad VOSTRIMAL\"") + rest;
}

TFormGeneradorDeDiccionaris::TFormGeneradorDeDiccionaris(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormGeneradorDeDiccionaris"));
  setWindowTitle(QStringLiteral("VOSTRIMAL - Editor de diccionaris"));
  setModal(true);
  resize(900, 600);

  // The right area does not wrap, so each dictionary line stays one visual line. The left area
  // keeps the default wrapping for free text.
  RichEditObrir = new QPlainTextEdit(this);
  RichEditObrir->setObjectName(QStringLiteral("RichEditObrir"));
  RichEditDiccionari = new QPlainTextEdit(this);
  RichEditDiccionari->setObjectName(QStringLiteral("RichEditDiccionari"));
  RichEditDiccionari->setLineWrapMode(QPlainTextEdit::NoWrap);

  auto *layout = new QVBoxLayout(this);
  auto *areas = new QHBoxLayout;
  areas->addWidget(RichEditObrir);
  areas->addWidget(RichEditDiccionari);
  layout->addLayout(areas);

  auto *bar = new QMenuBar(this);
  // Menus and items are named as the caption table names them.
  QMenu *generar = bar->addMenu(QStringLiteral("&Generar fitxer diccionari"));
  generar->setObjectName(QStringLiteral("MenuGenerarFitxerDiccionari"));
  // Each item gets the object name from the caption table and triggers the given command on this
  // window.
  auto add = [this](QMenu *menu, const char *name, const QString &caption,
                    void (TFormGeneradorDeDiccionaris::*command)()) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, command);
  };
  using T = TFormGeneradorDeDiccionaris;
  add(generar, "MenuObrir", QStringLiteral("&Obrir fitxer TXT per generar un diccionari..."),
      &T::MenuObrirFitxerTxtClick);
  add(generar, "MenuGenerarUnFitxerDiccionari", QStringLiteral("Generar el fitxer diccionari"),
      &T::MenuGenerarFitxerDiccionariClick);
  QAction *sortir = generar->addAction(QStringLiteral("Sortir"));
  sortir->setObjectName(QStringLiteral("MenuSortir"));
  // "Sortir" closes the dialog by accepting it.
  connect(sortir, &QAction::triggered, this, &QDialog::accept);

  // "Editar fitxer diccionari" stands at the right end of the menu bar.
  auto *right = new QMenuBar(bar);
  QMenu *editar = right->addMenu(QStringLiteral("Editar fitxer diccionari"));
  editar->setObjectName(QStringLiteral("MenuEditarfitxerDiccionari"));
  add(editar, "MenuObrirfitxerDICpereditarundiccionari",
      QStringLiteral("Obrir fitxer DIC per editar un diccionari..."), &T::MenuObrirFitxerDicClick);
  add(editar, "MenuGuardarElFitxerDiccionari", QStringLiteral("Guardar el fitxer diccionari..."),
      &T::MenuGuardarFitxerDiccionariClick);
  add(editar, "MenuOrdenarAlfabeticamentFitxerDiccionari",
      QStringLiteral("Ordenar alfabèticament les paraules del diccionari"),
      &T::MenuOrdenarAlfabeticamentFitxerDiccionariClick);
  add(editar, "MenuTreureRedundancies", QStringLiteral("Treure redundàncies"),
      &T::MenuTreureRedundanciesClick);
  add(editar, "MenuCercarArrelDeParaula", QStringLiteral("Cercar arrel de paraula..."),
      &T::MenuCercarArrelClick);
  add(editar, "MenuPassarTotAMajuscules", QStringLiteral("Passar tot a majúscules"),
      &T::MenuPassarAMajusculesClick);
  add(editar, "MenuPassartTotAMinuscules", QStringLiteral("Passar tot a minúscules"),
      &T::MenuPassarAMinusculesClick);
  bar->setCornerWidget(right, Qt::TopRightCorner);
  layout->setMenuBar(bar);

  // The text filter, the first section of `kFiltreText`, is preselected.
  dialegObrirText = [this] {
    QString filter = kFiltreText.section(QStringLiteral(";;"), 0, 0);
    return QFileDialog::getOpenFileName(this,
                                        Titol(QStringLiteral(" Fitxer TXT per crear diccionari")),
                                        QString(), kFiltreText, &filter);
  };
  dialegObrirDiccionari = [this] {
    return QFileDialog::getOpenFileName(
        this, Titol(QStringLiteral(" Obrir Fitxer DIC per editar un diccionari")), QString(),
        kFiltreDiccionari);
  };
  // A dialog object is used instead of the static helper so that it can be put in save mode.
  dialegDesarDiccionari = [this] {
    QFileDialog dialog(this, Titol(QStringLiteral(" Desar Fitxer DIC per editar un diccionari")),
                       QString(), kFiltreDiccionari);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // ".dic" is added by the save command's own rule, as on Windows.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  // Cancelling returns an empty text, which `MenuCercarArrelClick` treats as nothing to search.
  demanarArrel = [this] {
    return QInputDialog::getText(
        this, QStringLiteral("VOSTRIMAL - Editor de diccionaris"),
        text(kCercarArrel, QStringLiteral("Cercar la següent arrel de paraula")));
  };
}

QStringList TFormGeneradorDeDiccionaris::LiniesDiccionari() const {
  return LlistaDiccionari::Linies(RichEditDiccionari->toPlainText());
}

// Joining with '\n' gives one text block per line, so `LiniesDiccionari` splits it back into the
// same list and block numbers match list indices.
void TFormGeneradorDeDiccionaris::setLiniesDiccionari(const QStringList &lines) {
  RichEditDiccionari->setPlainText(lines.join(u'\n'));
}

// A cancelled dialog returns an empty path and leaves the left area as it was.
void TFormGeneradorDeDiccionaris::MenuObrirFitxerTxtClick() {
  const QString path = dialegObrirText();
  if (path.isEmpty()) return;
  RichEditObrir->setPlainText(llegirText(path));
}

void TFormGeneradorDeDiccionaris::MenuGenerarFitxerDiccionariClick() {
  // The wait cursor covers only the generation. It is restored before any message box appears.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const GeneradorDiccionari::Resultat r =
      GeneradorDiccionari::Generar(RichEditObrir->toPlainText());
  QApplication::restoreOverrideCursor();
  // When there are too many words, the right area is left untouched. The message is the slot's
  // text followed by the limit, for example "...: 10000".
  if (r.massaParaules) {
    MessageBoxes::current().Informacio(
        text(kMassaParaules,
             QStringLiteral("No puc fer això. El número de paraules supera el màxim permès: ")) +
        QString::number(GeneradorDiccionari::kMaxParaules));
    return;
  }
  setLiniesDiccionari(r.paraules);
}

void TFormGeneradorDeDiccionaris::MenuObrirFitxerDicClick() {
  const QString path = dialegObrirDiccionari();
  if (path.isEmpty()) return;
  // When the file cannot be read, `LlegirLinies` gives no list and the right area keeps its text.
  if (const std::optional<QStringList> lines = DiccionariPredictor::LlegirLinies(path))
    setLiniesDiccionari(*lines);
}

void TFormGeneradorDeDiccionaris::MenuGuardarFitxerDiccionariClick() {
  const QString path = dialegDesarDiccionari();
  if (path.isEmpty()) return;
  // The ".dic" rule is applied after the dialog, so choosing "paraules" saves "paraules.dic".
  LlistaDiccionari::Desar(LlistaDiccionari::NomAmbExtensio(path), LiniesDiccionari());
}

void TFormGeneradorDeDiccionaris::MenuOrdenarAlfabeticamentFitxerDiccionariClick() {
  QStringList lines = LiniesDiccionari();
  LlistaDiccionari::Ordenar(lines);
  setLiniesDiccionari(lines);
}

void TFormGeneradorDeDiccionaris::MenuTreureRedundanciesClick() {
  QStringList lines = LiniesDiccionari();
  LlistaDiccionari::TreureRedundancies(lines);
  setLiniesDiccionari(lines);
}

void TFormGeneradorDeDiccionaris::MenuCercarArrelClick() {
  const QString root = demanarArrel();
  if (root.isEmpty()) return;
  const QStringList lines = LiniesDiccionari();
  int line = LlistaDiccionari::CercarArrel(lines, root);
  // Not found: the caret ends on the last line, where moving down line by line stops.
  if (line < 0) line = qMax(0, int(lines.size()) - 1);
  // Focus comes first, so the caret placed next is shown in the right area.
  RichEditDiccionari->setFocus();
  QTextCursor cursor(RichEditDiccionari->document()->findBlockByNumber(line));
  RichEditDiccionari->setTextCursor(cursor);
  RichEditDiccionari->ensureCursorVisible();
}

void TFormGeneradorDeDiccionaris::MenuPassarAMajusculesClick() {
  QStringList lines = LiniesDiccionari();
  LlistaDiccionari::Majuscules(lines);
  setLiniesDiccionari(lines);
}

void TFormGeneradorDeDiccionaris::MenuPassarAMinusculesClick() {
  QStringList lines = LiniesDiccionari();
  LlistaDiccionari::Minuscules(lines);
  setLiniesDiccionari(lines);
}
