/*
 * Builds the guessing game's asking window once and refills it for each question: Mostrar sets the
 * caption and the picture, shows or hides each part, resizes the window to what is shown and
 * centres it on the primary screen before painting it. The hidden label only stores a translatable
 * text, which TextSenseCasellesAmbText hands out.
 */
#include "game/TFormJocDeSaberQuinEs.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int kCostatPictograma = 300;
}

TFormJocDeSaberQuinEs::TFormJocDeSaberQuinEs(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("TFormJocDeSaberQuinEs"));
  // Together with Qt::WindowDoesNotAcceptFocus, this keeps showing the window from activating it,
  // so the board's window keeps keyboard input.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  QPalette fons = palette();
  fons.setColor(QPalette::Window, Qt::white);
  setPalette(fons);

  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  LabelCaption = new QLabel(this);
  LabelCaption->setObjectName(QStringLiteral("LabelCaption"));
  LabelCaption->setAlignment(Qt::AlignCenter);
  LabelCaption->setWordWrap(true);
  QFont font = LabelCaption->font();
  font.setBold(true);
  font.setPixelSize(36);
  LabelCaption->setFont(font);
  QPalette blau = LabelCaption->palette();
  blau.setColor(QPalette::WindowText, Qt::blue);
  LabelCaption->setPalette(blau);
  column->addWidget(LabelCaption);

  PanelPictograma = new QWidget(this);
  PanelPictograma->setObjectName(QStringLiteral("PanelPictograma"));
  PanelPictograma->setFixedSize(kCostatPictograma, kCostatPictograma);
  // The picture label has a fixed geometry inside a fixed-size panel rather than a place in the
  // layout, so with scaled contents every image is stretched to 300 by 300, whatever its own size.
  ImagePictograma = new QLabel(PanelPictograma);
  ImagePictograma->setObjectName(QStringLiteral("ImagePictograma"));
  ImagePictograma->setScaledContents(true);
  ImagePictograma->setGeometry(0, 0, kCostatPictograma, kCostatPictograma);
  column->addWidget(PanelPictograma, 0, Qt::AlignHCenter);

  LabelSenseText = new QLabel(this);
  LabelSenseText->setObjectName(QStringLiteral("LabelSenseText"));
  LabelSenseText->setText(QStringLiteral(
      "Aquest plafó no té cap casella amb un text per llegir: el joc no pot començar."));
  // Never added to the layout and kept hidden: it exists only so that the caption table can
  // translate its text.
  LabelSenseText->hide();
}

void TFormJocDeSaberQuinEs::Mostrar(const QString &caption, const QImage &pictograma,
                                    bool ambCaption, bool ambPictograma) {
  QString text = caption;
  text.replace(u'\r', u'\n');
  LabelCaption->setText(text);
  LabelCaption->setVisible(ambCaption);
  // An empty pixmap when the picture is off drops the previous question's image.
  ImagePictograma->setPixmap(ambPictograma ? QPixmap::fromImage(pictograma) : QPixmap());
  PanelPictograma->setVisible(ambPictograma);
  // Resized before centring, so that the centred rectangle matches the parts now shown.
  adjustSize();
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    QRect r = rect();
    r.moveCenter(screen->geometry().center());
    move(r.topLeft());
  }
  show();
  raise();
  // repaint draws synchronously, unlike update, so the window is painted before control returns to
  // the caller.
  repaint();
}

QString TFormJocDeSaberQuinEs::TextSenseCasellesAmbText() const {
  return LabelSenseText->text();
}
