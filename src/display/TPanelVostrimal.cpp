#include "display/TPanelVostrimal.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "board/FileNames.h"
#include "display/AccessibleCaselles.h"
#include "display/CacheImatges.h"
#include "display/CarregadorImatges.h"
#include "display/CasellesAccessibles.h"
#include "display/ImatgesInici.h"
#include "display/ColorTColor.h"
#include "display/LiniaProgres.h"
#include "display/PintorPlafo.h"

TPanelVostrimal::TPanelVostrimal(TPlafo &plafo, QWidget *parent)
    : QFrame(parent), plafo_(plafo), imatges_(std::make_unique<ImatgesPlafo>()), mesura_(plafo) {
  setObjectName(QStringLiteral("PanelVostrimal"));
  setFrameStyle(QFrame::NoFrame);  // the lowered edge is drawn with the cells
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Reached with Tab, never taken by a click: the message bar's text box keeps the keyboard
  // while the board is used with the pointer.
  setFocusPolicy(Qt::TabFocus);
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(&PanellCasellesAccessible::factory);
    return true;
  }();
  (void)factoryInstalled;
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget *abans, QWidget *ara) {
    if (ara == this) focusDesDe(abans);
  });
  connect(imatges_.get(), &ImatgesPlafo::imatgeCanviada, this, [this](int c, int r) {
    if (r >= 1) update(layout_.caselles[c][r].imatge.rect.qrect());
  });
  posarImatgesInici();
  animacioEspera_ = new QTimer(this);
  animacioEspera_->setInterval(kMsProgresEspera);
  connect(animacioEspera_, &QTimer::timeout, this, [this] { update(rectProgresEspera()); });
}

TPanelVostrimal::~TPanelVostrimal() = default;

void TPanelVostrimal::posarImatgesInici() {
  // Until a board is loaded the 2 x 2 grid shows the program's own four pictures.
  const auto logos = ImatgesInici::crear();
  imatges_->posarImatge(1, 1, logos[0]);
  imatges_->posarImatge(2, 1, logos[1]);
  imatges_->posarImatge(1, 2, logos[2]);
  imatges_->posarImatge(2, 2, logos[3]);
}

void TPanelVostrimal::setBarraMissatges(QWidget *panelMissatges) {
  if (barraMissatges_) barraMissatges_->removeEventFilter(this);
  barraMissatges_ = panelMissatges;
  if (barraMissatges_) barraMissatges_->installEventFilter(this);
}

void TPanelVostrimal::setBarraBotons(QWidget *panelCommands) {
  if (barraBotons_) barraBotons_->removeEventFilter(this);
  barraBotons_ = panelCommands;
  if (barraBotons_) barraBotons_->installEventFilter(this);
}

void TPanelVostrimal::setLlegirOpcions(std::function<void(OpcionsVisualitzacio &)> llegir) {
  llegirOpcions_ = std::move(llegir);
}

void TPanelVostrimal::setNumFitxes(int n, int marcs) {
  numFitxes_ = std::clamp(n, 0, TPlafo::kMaxGrid);
  numMarcs_ = std::clamp(marcs, numFitxes_, TPlafo::kMaxGrid);
  CalcularGrandariaPlafons();
}

void TPanelVostrimal::setEscaneigAutomatic(bool on) {
  escaneig_ = on;
  CalcularGrandariaPlafons();
}

OpcionsVisualitzacio TPanelVostrimal::opcions() const {
  OpcionsVisualitzacio o;
  if (llegirOpcions_) llegirOpcions_(o);
  return o;
}

QSize TPanelVostrimal::limitImatges() const {
  // No cell box can be larger than the largest screen divided by the grid.
  QSize screen(1920, 1080);
  qreal dpr = 1.0;
  for (QScreen *s : QGuiApplication::screens()) {
    screen = screen.expandedTo(s->size());
    dpr = std::max(dpr, s->devicePixelRatio());
  }
  const int columns = std::clamp(plafo_.Columns, 1, TPlafo::kMaxGrid);
  const int rows = std::clamp(plafo_.Rows, 1, TPlafo::kMaxGrid);
  return QSize(int(screen.width() * dpr / columns), int(screen.height() * dpr / rows));
}

void TPanelVostrimal::CarregarImatges(const QString &directori) {
  directori_ = directori;
  const OpcionsVisualitzacio o = opcions();
  OpcionsCarrega carrega;
  carrega.accelerarJpeg = o.AccelerarCarregaJpeg;
  carrega.transparent = !o.ColorFonsDibuixosNoTransparent;
  carrega.limit = limitImatges();
  imatges_->setTransparent(carrega.transparent);

  QStringList paths;
  std::vector<std::pair<int, int>> cells;
  for (int c = 1; c <= TPlafo::kMaxGrid; ++c) {
    for (int r = 1; r <= TPlafo::kMaxGrid; ++r) {
      imatges_->buidar(c, r);
      TCasella &cell = plafo_.casella(c, r);
      cell.TeImatge = false;
      if (c > plafo_.Columns || r > plafo_.Rows || cell.Picture.isEmpty()) continue;
      paths << FileNames::resolve(cell.Picture, directori);
      cells.emplace_back(c, r);
    }
  }

  // The pictures are decoded on other threads while this one keeps the window painted. A load
  // that takes long shows the frames and captions first, then how far it has got; input is
  // held back until the load ends, so nothing can choose a cell of a board half loaded.
  QElapsedTimer rellotge;
  rellotge.start();
  CarregadorImatges::Encarrec encarrec;
  encarrec.cache = &CacheImatges::compartida();
  encarrec.mentreEspera = [this, &rellotge](int fetes, int total) {
    if (rellotge.elapsed() < msAbansDelProgres_) return;
    if (!progres_) {
      CalcularGrandariaPlafons();  // no pictures yet: frames and captions
      update();
    } else if (progres_->first != fetes) {
      update(rectProgres());  // the board stays as it is: only the bar is drawn again
    }
    progres_ = std::pair(fetes, total);
    // Paints and expose events; the decoding threads need the processor more than a board
    // that has not changed.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  std::vector<ImatgeCarregada> loaded = CarregadorImatges::carregar(paths, carrega, encarrec);
  if (progres_) {
    progres_.reset();
    update();
  }
  for (size_t i = 0; i < loaded.size(); ++i) {
    const auto [c, r] = cells[i];
    plafo_.casella(c, r).TeImatge = loaded[i].ok;
    imatges_->posar(c, r, std::move(loaded[i]));
  }
}

void TPanelVostrimal::RecarregarImatges() {
  if (plafo_.NomFitxerActual.isEmpty()) return;  // the start-up pictures are not from files
  CarregarImatges(directori_);
}

void TPanelVostrimal::CalcularGrandariaPlafons() {
  if (enLayout_) return;
  enLayout_ = true;
  EntradaLayout in;
  in.plafo = &plafo_;
  const MidesImatges mides = imatges_->mides();
  in.midesImatges = &mides;
  in.opcions = opcions();
  const bool barra = barraMissatges_ && !barraMissatges_->isHidden();
  in.barraMissatgesVisible = barra;
  // With the bar at height 0 the board panel would reach down over it.
  in.client = QSize(width(), height() + (barra ? barraMissatges_->height() : 0));
  in.NumFitxes = numFitxes_;
  in.NumMarcs = numMarcs_;
  in.barraBotonsVisible = barraBotons_ && !barraBotons_->isHidden();
  in.alcadaBarraBotons = in.barraBotonsVisible ? barraBotons_->height() : 0;
  in.escaneigAutomatic = escaneig_;
  in.marcaZero = layout_.marques[0];
  const LayoutPlafo previous = layout_;
  layout_ = ::CalcularGrandariaPlafons(in, mesura_);
  if (!layout_.marquesCalculades) {
    layout_.marques = previous.marques;
    layout_.marquesCalculades = previous.marquesCalculades;
  }
  if (barra && layout_.alcadaBarraMissatges >= 0 &&
      barraMissatges_->height() != layout_.alcadaBarraMissatges)
    barraMissatges_->setFixedHeight(layout_.alcadaBarraMissatges);
  update();
  enLayout_ = false;
  emit layoutCalculat();
  const QString plafo =
      QStringLiteral("%1|%2|%3").arg(plafo_.NomFitxerActual).arg(plafo_.Columns).arg(plafo_.Rows);
  if (plafo != plafoAccessible_) {
    plafoAccessible_ = plafo;
    if (!casellaActual_.isNull() &&
        (casellaActual_.x() > plafo_.Columns || casellaActual_.y() > plafo_.Rows))
      casellaActual_ = {};
    AccessibleTauler::notificarPlafo(this);
  }
}

PuntCasella TPanelVostrimal::casellaEn(QPoint p) const {
  return CasellaEnPunt(layout_, plafo_.Columns, plafo_.Rows, p, false);
}

void TPanelVostrimal::aplicarCursor(bool treure) {
  treureCursor_ = treure;
  cursorImatgesPosat_ = false;
  if (treure)
    setCursor(Qt::BlankCursor);
  else
    unsetCursor();
}

void TPanelVostrimal::setCursorImatges(std::optional<QCursor> cursor) {
  cursorImatges_ = std::move(cursor);
  aplicarCursor(treureCursor_);
  cursorPer(casellaEn(mapFromGlobal(QCursor::pos())));
}

void TPanelVostrimal::cursorPer(const PuntCasella &punt) {
  // No pointer at all over the board wins over the pictures' own.
  const bool sobreImatge =
      cursorImatges_ && !treureCursor_ && punt.element == ElementCasella::Imatge;
  if (sobreImatge == cursorImatgesPosat_) return;
  if (sobreImatge) {
    setCursor(*cursorImatges_);
    cursorImatgesPosat_ = true;
  } else {
    aplicarCursor(treureCursor_);
  }
}

void TPanelVostrimal::setMarcsEscaneig(const MarcsEscaneig *marcs) {
  marcs_ = marcs;
  update();
}

void TPanelVostrimal::marcsCanviats() {
  update();
  std::vector<QPoint> ressaltades;
  for (const QPoint &cell : CasellesAccessibles::visibles(plafo_))
    if (casellaRessaltada(cell)) ressaltades.push_back(cell);
  if (ressaltades == ressaltades_) return;
  ressaltades_ = std::move(ressaltades);
  AccessibleTauler::notificarSeleccio(this);
  if (ressaltades_.size() == 1) setCasellaActual(ressaltades_.front());
}

void TPanelVostrimal::setCasellaActual(QPoint cell) {
  if (cell == casellaActual_) return;
  const QPoint abans = casellaActual_;
  casellaActual_ = cell;
  if (hasFocus()) {
    if (!abans.isNull()) update(rectCasella(abans).adjusted(-2, -2, 2, 2));
    if (!cell.isNull()) update(rectCasella(cell).adjusted(-2, -2, 2, 2));
  }
  AccessibleTauler::notificarFocus(this, cell);
}

void TPanelVostrimal::premerCasella(QPoint cell) {
  if (cell.x() < 1 || cell.x() > plafo_.Columns || cell.y() < 1 || cell.y() > plafo_.Rows) return;
  emit clicCasella(PuntCasella{cell.x(), cell.y(), ElementCasella::Caption});
}

QRect TPanelVostrimal::rectCasella(QPoint cell) const {
  if (cell.x() < 1 || cell.x() >= LayoutPlafo::kN || cell.y() < 1 || cell.y() >= LayoutPlafo::kN)
    return {};
  return layout_.casella(cell.x(), cell.y()).marc.rect.qrect();
}

bool TPanelVostrimal::casellaRessaltada(QPoint cell) const {
  return marcs_ && marcs_->marcRessaltat(cell.x(), cell.y());
}

bool TPanelVostrimal::casellaAmagada(QPoint cell) const {
  return marcs_ && marcs_->casellaAmagada(cell.x(), cell.y());
}

void TPanelVostrimal::keyPressEvent(QKeyEvent *event) {
  using D = CasellesAccessibles::Direccio;
  std::optional<D> direccio;
  switch (event->key()) {
    case Qt::Key_Left:
      direccio = D::Esquerra;
      break;
    case Qt::Key_Right:
      direccio = D::Dreta;
      break;
    case Qt::Key_Up:
      direccio = D::Amunt;
      break;
    case Qt::Key_Down:
      direccio = D::Avall;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      if (!casellaActual_.isNull()) premerCasella(casellaActual_);
      return;
    default:
      break;
  }
  if (direccio && !(event->modifiers() & ~Qt::KeypadModifier)) {
    focusVisible_ = true;
    update();
    setCasellaActual(CasellesAccessibles::moure(plafo_, casellaActual_, *direccio));
    return;
  }
  QFrame::keyPressEvent(event);
}

void TPanelVostrimal::focusInEvent(QFocusEvent *event) {
  QFrame::focusInEvent(event);
  if (!casellaActual_.isNull()) AccessibleTauler::notificarFocus(this, casellaActual_);
  update();
}

void TPanelVostrimal::focusDesDe(QWidget *abans) {
  // The board takes no focus by a click, so focus that comes from another control of this
  // window, still shown, came by Tab: the keyboard user sees the current cell (the first one
  // when none). Focus that came with the window, or from a control that was hidden, leaves
  // Enter and Space choosing nothing until an arrow key makes a cell current.
  if (!abans || abans->window() != window() || !abans->isVisible()) return;
  focusVisible_ = true;
  const std::vector<QPoint> visibles = CasellesAccessibles::visibles(plafo_);
  if (std::find(visibles.begin(), visibles.end(), casellaActual_) == visibles.end())
    setCasellaActual(visibles.empty() ? QPoint() : visibles.front());
  update();
}

void TPanelVostrimal::focusOutEvent(QFocusEvent *event) {
  QFrame::focusOutEvent(event);
  // Another window taking the keyboard for a while does not hide the current cell.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    focusVisible_ = false;
  update();
}

QRect TPanelVostrimal::rectProgres() const {
  const int h = std::max(6, height() / 60);
  return QRect(0, height() - h, width(), h);
}

void TPanelVostrimal::setProgresEspera(int column, int row, std::function<double()> fraccio) {
  update(rectProgresEspera());
  columnaEspera_ = column;
  filaEspera_ = row;
  fraccioEspera_ = std::move(fraccio);
  esperaCompleta_ = false;
  update(rectProgresEspera());
  animacioEspera_->start();
}

void TPanelVostrimal::completarProgresEspera() {
  if (!fraccioEspera_) return;
  esperaCompleta_ = true;
  // Now, before the choice it ends in speaks or loads another board.
  repaint(rectProgresEspera());
}

void TPanelVostrimal::treureProgresEspera() {
  if (!fraccioEspera_) return;
  animacioEspera_->stop();
  update(rectProgresEspera());
  fraccioEspera_ = nullptr;
  esperaCompleta_ = false;
}

QRect TPanelVostrimal::rectProgresEspera() const {
  if (columnaEspera_ < 1 || filaEspera_ < 1 || columnaEspera_ > plafo_.Columns ||
      filaEspera_ > plafo_.Rows)
    return {};
  return layout_.casella(columnaEspera_, filaEspera_).marc.rect.qrect();
}

void TPanelVostrimal::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const OpcionsVisualitzacio o = opcions();
  PintorPlafo::pintarPlafo(p, rect(), layout_, plafo_, *imatges_, mesura_, o, devicePixelRatioF(),
                           marcs_);
  if (fraccioEspera_) {
    // Inside the widest frame a cell can wear, so that a frame in the same colour (the frame
    // under the pointer) never hides it.
    const int g = std::max(o.GruixMarc, o.GruixMarcEscaneig);
    const QRect dins = rectProgresEspera().adjusted(g, g, -g, -g);
    const double f = esperaCompleta_ ? 1.0 : fraccioEspera_();
    const QColor color = ColorTColor::aQColor(o.ColorMarcEscaneig);
    for (const QRect &band : LiniaProgres::Bandes(dins, kGruixProgresEspera, f))
      p.fillRect(band, color);
  }
  if (hasFocus() && focusVisible_ && !casellaActual_.isNull()) {
    // The keyboard's cell: a broad dashed line inside its frame, in the highlight colour.
    QPen pen(palette().color(QPalette::Highlight), 4, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rectCasella(casellaActual_).adjusted(4, 4, -4, -4));
  }
  if (progres_ && progres_->second > 0) {
    // A bar along the bottom edge, in the system's highlight colour over its base colour.
    const QRect barra = rectProgres();
    p.fillRect(barra, palette().color(QPalette::Base));
    p.fillRect(QRect(barra.topLeft(),
                     QSize(int(qint64(barra.width()) * progres_->first / progres_->second),
                           barra.height())),
               palette().color(QPalette::Highlight));
  }
}

void TPanelVostrimal::resizeEvent(QResizeEvent *event) {
  QFrame::resizeEvent(event);
  CalcularGrandariaPlafons();
}

bool TPanelVostrimal::eventFilter(QObject *watched, QEvent *event) {
  // Showing or hiding a bar changes the room the board has; lay out once the window's own
  // layout has moved the panels.
  if ((watched == barraMissatges_ || watched == barraBotons_) &&
      (event->type() == QEvent::Show || event->type() == QEvent::Hide) && !layoutPendent_) {
    layoutPendent_ = true;
    QTimer::singleShot(0, this, [this] {
      layoutPendent_ = false;
      CalcularGrandariaPlafons();
    });
  }
  return QFrame::eventFilter(watched, event);
}

void TPanelVostrimal::mousePressEvent(QMouseEvent *event) {
  premut_ = casellaEn(event->position().toPoint());
  emit mouseDownCasella(premut_, event->button(), event->globalPosition().toPoint());
}

void TPanelVostrimal::mouseReleaseEvent(QMouseEvent *event) {
  const PuntCasella punt = casellaEn(event->position().toPoint());
  emit mouseUpCasella(punt, event->button(), event->globalPosition().toPoint());
  if (EsClicDeCasella(premut_, punt, event->button() == Qt::LeftButton)) emit clicCasella(punt);
  premut_ = {};
}

void TPanelVostrimal::mouseMoveEvent(QMouseEvent *event) {
  const PuntCasella punt = casellaEn(event->position().toPoint());
  if (cursorImatges_) cursorPer(punt);
  emit mouseMoveCasella(punt, event->globalPosition().toPoint());
}
