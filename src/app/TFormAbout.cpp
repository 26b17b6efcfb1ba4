/*
 * Builds the about box in code and lets it serve once as a start-up splash. mostrarComSplash
 * strips it to a frameless box that stays on top and starts the one-shot two-second TimerInici.
 * The timer's timeout turns it back into an ordinary dialog and sets the flag that SplashTancat
 * reports.
 */
#include "app/TFormAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Identity.h"

TFormAbout::TFormAbout(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormAbout"));
  setWindowTitle(QStringLiteral("VOSTRIMAL"));
  auto *layout = new QVBoxLayout(this);
  auto *title = new QLabel(QStringLiteral("<h1>VOSTRIMAL</h1>"), this);
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);
  auto *subtitle = new QLabel(QStringLiteral("Comunicador per plafons"), this);
  subtitle->setAlignment(Qt::AlignCenter);
  layout->addWidget(subtitle);
  LabelVersio = new QLabel(Identity::VersionText(), this);
  LabelVersio->setObjectName(QStringLiteral("LabelVersio"));
  LabelVersio->setAlignment(Qt::AlignCenter);
  layout->addWidget(LabelVersio);
  LabelCompilador = new QLabel(Identity::CompilerText(), this);
  LabelCompilador->setObjectName(QStringLiteral("LabelCompilador"));
  LabelCompilador->setAlignment(Qt::AlignCenter);
  layout->addWidget(LabelCompilador);
  ButtonDacord = new QPushButton(QStringLiteral("D'acord"), this);
  ButtonDacord->setObjectName(QStringLiteral("ButtonDacord"));
  connect(ButtonDacord, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ButtonDacord, 0, Qt::AlignCenter);
  resize(420, 260);

  TimerInici = new QTimer(this);
  TimerInici->setObjectName(QStringLiteral("TimerInici"));
  TimerInici->setInterval(2000);
  TimerInici->setSingleShot(true);
  connect(TimerInici, &QTimer::timeout, this, &TFormAbout::TimerIniciTimer);
}

QString TFormAbout::versionText() const {
  return LabelVersio->text();
}

void TFormAbout::mostrarComSplash() {
  LabelCompilador->hide();
  ButtonDacord->hide();
  // The normal height is kept before shrinking by 28 pixels, so that the timer can give the box
  // back its full size.
  normalHeight_ = height();
  resize(width(), normalHeight_ - 28);
  // Changing the window flags hides a widget, so show() has to come after this call.
  setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
  show();
  TimerInici->start();
}

void TFormAbout::TimerIniciTimer() {
  TimerInici->stop();
  hide();
  resize(width(), normalHeight_);
  ButtonDacord->show();
  LabelCompilador->show();
  // The flags are switched back while the box is hidden, so a later show as the about box gets an
  // ordinary framed dialog with its button and build-tools label.
  setWindowFlags(Qt::Dialog);
  splashTancat_ = true;
}
