/*
 * Builds one menu window from its FinestresMenu tables and keeps it in step with the main menu.
 * The constructor creates the navigation row, the title and the grid of controls, then calls
 * actualitzar(true) so captions, ticks and enabled states come from the registry's menus and
 * actions. A click reaches activar() through executar(). Navigation buttons set the shared
 * EstatSequenciaMenus result and close the window. Table controls go to executarControl(), which
 * runs the item and then either closes the window or rereads all of it. filesEscaneig() builds the
 * scanning rows from the same widgets, so it must follow the grid's placement.
 */
#include "menus/touch/TFormMenuTactil.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "menus/MenuItemTable.h"
#include "menus/MenuRegistry.h"
#include "menus/touch/ControlGran.h"
#include "menus/touch/TFormLlenguatge.h"

using namespace FinestresMenu;

namespace {

// Controls per grid row; filesEscaneig() breaks its rows at the same count so scanning matches the
// layout.
constexpr int kColumnes = 4;

}  // namespace

TFormMenuTactil::TFormMenuTactil(Finestra finestra, MenuRegistry &menus, HostMenusTactils &host,
                                 EstatSequenciaMenus &estat, QWidget *parent)
    : FinestraGran(parent), finestra_(finestra), menus_(menus), host_(host), estat_(estat) {
  const DadesFinestra &d = dades(finestra);
  setObjectName(QString::fromLatin1(d.nom));
  setWindowTitle(QString::fromUtf8(d.titol));
  setFixedSize(1021, 501);

  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(6);

  auto *navRow = new QHBoxLayout;
  navRow->setSpacing(4);
  for (const Navegacio &n : navegacio()) {
    auto *b = new ControlGran(ControlGran::Aspecte::Boto, QString::fromLatin1(n.nom), this);
    b->setFixedHeight(52);
    // The button of the window's own menu is hidden.
    b->setVisible(QLatin1String(n.resultat) != QLatin1String(d.resultat));
    connect(b, &ControlGran::activat, this, [this, b] { executar(b); });
    navRow->addWidget(b);
    navegacio_.append(b);
  }
  auto *tancar = new ControlGran(ControlGran::Aspecte::Boto, QStringLiteral("BitBtnClose"), this);
  tancar->setText(QStringLiteral("Close"));
  tancar->setFixedHeight(52);
  connect(tancar, &ControlGran::activat, this, [this, tancar] { executar(tancar); });
  navRow->addWidget(tancar);
  // Close is last in navegacio_, and activar() finds it by that position; the entries before it
  // keep navegacio()'s order index for index, which actualitzar() and activar() rely on.
  navegacio_.append(tancar);
  column->addLayout(navRow);

  titol_ = new QLabel(this);
  titol_->setObjectName(QStringLiteral("LabelTitol"));
  QFont font = titol_->font();
  font.setPixelSize(20);
  font.setBold(true);
  titol_->setFont(font);
  titol_->setAlignment(Qt::AlignCenter);
  column->addWidget(titol_);

  auto *grid = new QGridLayout;
  grid->setSpacing(6);
  int placed = 0;
  for (const Control &c : controls(finestra)) {
    const auto aspecte =
        c.forma == Forma::Boto ? ControlGran::Aspecte::Boto : ControlGran::Aspecte::Panell;
    auto *w = new ControlGran(aspecte, QString::fromLatin1(c.nom), this);
    connect(w, &ControlGran::activat, this, [this, w] { executar(w); });
    // Appended before the visibility test, so controls_ stays index-aligned with
    // controls(finestra) even for hidden controls; actualitzar() and activar() index both lists
    // together.
    controls_.append(w);
    if (!c.visible) {
      w->hide();
      continue;
    }
    grid->addWidget(w, placed / kColumnes, placed % kColumnes);
    ++placed;
  }
  // One stretch per used row: 9 placed controls make (9 + 3) / 4 = 3 rows.
  for (int r = 0; r < (placed + kColumnes - 1) / kColumnes; ++r) grid->setRowStretch(r, 1);
  for (int col = 0; col < kColumnes; ++col) grid->setColumnStretch(col, 1);
  column->addLayout(grid, 1);

  // The default dialog scans as the sequence does and returns the chosen item, or an empty text
  // when the dialog is cancelled.
  dialegLlengua = [this](const QString &actual) {
    TFormLlenguatge dialeg(menus_, actual, this);
    dialeg.setEscaneig(modeEscaneig(), host_.PasEscaneigMs(), host_.ColorEscaneig());
    return dialeg.exec() == QDialog::Accepted ? dialeg.triat() : QString();
  };
  actualitzar(true);
}

QString TFormMenuTactil::captionDe(const QString &nom) const {
  // Menus are looked up before actions, so a name that is both gets the menu's title; an unknown
  // name gives an empty caption.
  if (QMenu *menu = menus_.menu(nom)) return menu->title();
  if (QAction *a = menus_.action(nom)) return a->text();
  return {};
}

void TFormMenuTactil::actualitzar(bool mostrant) {
  const auto caption = [this](const QString &nom) { return captionDe(nom); };
  const DadesFinestra &d = dades(finestra_);
  const std::span<const Navegacio> nav = navegacio();
  for (size_t i = 0; i < nav.size(); ++i)
    navegacio_[int(i)]->setText(senseAcceleradors(FinestresMenu::caption(nav[i], caption)));

  // The title: the menu's caption ("Opcions 2" and the predictor's first 12 characters as the
  // navigation buttons show them).
  QString titol = senseAcceleradors(captionDe(QString::fromLatin1(d.menu)));
  // A navigation entry whose result matches this window's replaces the menu caption, so the title
  // reads like that entry's button.
  for (const Navegacio &n : nav)
    if (QLatin1String(n.resultat) == QLatin1String(d.resultat))
      titol = senseAcceleradors(FinestresMenu::caption(n, caption));
  titol_->setText(titol);

  const std::span<const Control> taula = controls(finestra_);
  for (size_t i = 0; i < taula.size(); ++i) {
    const Control &c = taula[i];
    ControlGran *w = controls_[int(i)];
    const QString item = QString::fromLatin1(c.item);
    w->setText(senseAcceleradors(FinestresMenu::caption(c, caption, host_.CaptionBotoInici())));
    // If a control also has habilitatComItem, the check below runs second and decides.
    if (c.accio == Accio::AnarAInici) w->setEnabled(host_.BotoIniciHabilitat());
    if (c.habilitatComItem) {
      QAction *a = menus_.action(item);
      // A missing action disables the control.
      w->setEnabled(a && a->isEnabled());
    }
    switch (c.marca) {
      case Marca::Cap:
        break;
      case Marca::Item:
        w->setMarcat(menus_.isChecked(item));
        break;
      case Marca::Recordada:
        // Shows the sequence's pending value, not a menu item, since the option is put back only
        // when the sequence ends.
        w->setMarcat(estat_.SempreVisible);
        break;
      case Marca::AlMostrar:
        // After an action actualitzar() is called with false, so this tick keeps what it showed
        // when the window appeared.
        if (mostrant) w->setMarcat(menus_.isChecked(item));
        break;
    }
  }
}

ControlGran *TFormMenuTactil::control(const QString &nom) const {
  // Navigation buttons are searched first, so a table control with the same name is never
  // returned.
  for (ControlGran *w : navegacio_)
    if (w->objectName() == nom) return w;
  for (ControlGran *w : controls_)
    if (w->objectName() == nom) return w;
  return nullptr;
}

QList<QList<ControlGran *>> TFormMenuTactil::filesEscaneig() const {
  QList<QList<ControlGran *>> files;
  QList<ControlGran *> nav;
  for (ControlGran *w : navegacio_)
    if (w->isVisibleTo(this) && w->isEnabled()) nav.append(w);
  files.append(nav);
  QList<ControlGran *> fila;
  int placed = 0;
  for (ControlGran *w : controls_) {
    if (!w->isVisibleTo(this)) continue;
    // Rows as the grid shows them; a disabled control keeps its place but cannot be chosen.
    if (w->isEnabled()) fila.append(w);
    // placed counts visible controls, disabled ones included, so row breaks fall where the grid's
    // do: with 4 columns the fifth visible control starts row two.
    if (++placed % kColumnes == 0) {
      files.append(fila);
      fila.clear();
    }
  }
  // The last, partial grid row.
  if (!fila.isEmpty()) files.append(fila);
  return files;
}

void TFormMenuTactil::showEvent(QShowEvent *event) {
  FinestraGran::showEvent(event);
  // Each time it is shown, the window is raised and given focus.
  raise();
  activateWindow();
}

void TFormMenuTactil::activar(ControlGran *w) {
  const int nav = int(navegacio_.indexOf(w));
  if (nav >= 0) {
    if (nav == navegacio_.size() - 1) {  // "Close": the sequence ends
      estat_.Resultat.clear();
      reject();
      return;
    }
    const Navegacio &n = navegacio()[size_t(nav)];
    if (n.item) {  // help: the manual's command, and the window stays
      menus_.run(QString::fromLatin1(n.item));
      return;
    }
    // Any other navigation button hands its result to the sequence and closes this window.
    estat_.Resultat = QString::fromLatin1(n.resultat);
    accept();
    return;
  }
  const int index = int(controls_.indexOf(w));
  // A disabled control is ignored even when executar() reaches it.
  if (index < 0 || !w->isEnabled()) return;
  executarControl(controls(finestra_)[size_t(index)]);
}

QString TFormMenuTactil::llenguaActual() const {
  // The first checked language item is taken; if none is checked the dialog gets an empty text and
  // marks no button.
  for (const MenuItemTable::Language &l : MenuItemTable::languages())
    if (menus_.isChecked(QString::fromLatin1(l.item))) return QString::fromLatin1(l.item);
  return {};
}

void TFormMenuTactil::executarControl(const Control &c) {
  const QString item = QString::fromLatin1(c.item);
  switch (c.accio) {
    case Accio::Resultat:
      estat_.Resultat = QString::fromLatin1(c.resultat);
      accept();
      return;
    case Accio::AmagarExecutarTancar:
      // The window is out of sight while the item runs; the cleared result ends the sequence once
      // it is accepted.
      estat_.Resultat.clear();
      hide();
      menus_.run(item);
      accept();
      return;
    case Accio::Executar:
      menus_.run(item);
      break;
    case Accio::AnarAInici:
      estat_.Resultat.clear();
      host_.AnarAInici();
      accept();
      return;
    case Accio::Repintar:
      host_.Repintar();
      break;
    case Accio::Llengua: {
      const QString triat = dialegLlengua ? dialegLlengua(llenguaActual()) : QString();
      // An empty choice, a cancel included, changes nothing.
      if (!triat.isEmpty()) menus_.run(triat);
      break;
    }
    case Accio::SempreVisible:
      // Only the shared state flips; the option is applied when the sequence ends.
      estat_.SempreVisible = !estat_.SempreVisible;
      break;
    case Accio::NoMenuNoCaption:
      // When the item is already checked, the host shows the menu bar and caption again instead of
      // running the item.
      if (menus_.isChecked(item))
        host_.TornarAVeureMenuICaption();
      else
        menus_.run(item);
      break;
  }
  // Items enable and tick one another: the whole window is read again.
  actualitzar();
  // A run item may have hidden the window; if so, scanning and focus are left alone.
  if (!isVisible()) return;
  actualitzarEscaneig();
  raise();
  activateWindow();
}
