/*
 * Builds the fixed-size modal start-up question in code: two large buttons, a grid of language
 * radio buttons and Cancel. Open and New accept the dialog and then emit obrirFitxer or
 * crearPlafoNou, so the caller learns the choice from the signal; Cancel only rejects. Each radio
 * button carries its configuration name in a "configName" property, which its click signal and
 * marcarLlengua both use.
 */
#include "app/TFormPreguntarObrirONou.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// `caption` is what the button shows; `configName` is the stored configuration value, which
// differs from the caption for several languages.
struct Language {
  const char16_t *caption;
  const char16_t *configName;
};

// The radio buttons in their order, with the configuration value each one stands for.
constexpr Language kLanguages[] = {
    {u"Català", u"Català"},       {u"Castellano", u"Castellà"}, {u"Euskara", u"Euskera"},
    {u"Galego", u"Galego"},       {u"Português", u"Portugues"}, {u"English", u"English"},
    {u"Français", u"Frances"},
};

}  // namespace

TFormPreguntarObrirONou::TFormPreguntarObrirONou(const QString &caption, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TFormPreguntarObrirONou"));
  setWindowTitle(caption);
  setFixedSize(466, 258);
  setModal(true);

  auto *layout = new QVBoxLayout(this);
  LabelQueVolsFer = new QLabel(QStringLiteral("Què vols fer?"), this);
  LabelQueVolsFer->hide();
  layout->addWidget(LabelQueVolsFer);

  QFont big = font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  ButtonObrir = new QPushButton(QStringLiteral("&Obrir un fitxer..."), this);
  ButtonObrir->setObjectName(QStringLiteral("BitBtnObrir"));
  ButtonObrir->setFont(big);
  ButtonObrir->setMinimumHeight(56);
  ButtonNou = new QPushButton(QStringLiteral("Crear un plafó &nou..."), this);
  ButtonNou->setObjectName(QStringLiteral("BitBtnEntrenar"));
  ButtonNou->setFont(big);
  ButtonNou->setMinimumHeight(56);
  layout->addWidget(ButtonObrir);
  layout->addWidget(ButtonNou);

  auto *languages = new QGridLayout;
  int i = 0;
  for (const Language &language : kLanguages) {
    auto *radio = new QRadioButton(QString::fromUtf16(language.caption), this);
    const QString configName = QString::fromUtf16(language.configName);
    radio->setProperty("configName", configName);
    connect(radio, &QRadioButton::clicked, this, [this, configName] { emit llenguaTriada(configName); });
    // Four to a row: i = 5 goes to row 1, column 1, and the seven languages fill four cells of row
    // 0 and three of row 1.
    languages->addWidget(radio, i / 4, i % 4);
    RadioLlengues.append(radio);
    ++i;
  }
  // Index 1 is Castellano, the tick shown until marcarLlengua picks the configured language.
  RadioLlengues[1]->setChecked(true);
  layout->addLayout(languages);

  ButtonCancelar = new QPushButton(QStringLiteral("&Cancel.lar"), this);
  ButtonCancelar->setObjectName(QStringLiteral("ButtonCancelar"));
  layout->addWidget(ButtonCancelar, 0, Qt::AlignRight);

  connect(ButtonObrir, &QPushButton::clicked, this, [this] {
    hide();
    accept();
    emit obrirFitxer();
  });
  connect(ButtonNou, &QPushButton::clicked, this, [this] {
    hide();
    accept();
    emit crearPlafoNou();
  });
  connect(ButtonCancelar, &QPushButton::clicked, this, &QDialog::reject);

  // Centres the dialog on its screen, using the fixed size set above.
  if (const QScreen *screen = this->screen())
    move(screen->geometry().center() - rect().center());
}

void TFormPreguntarObrirONou::marcarLlengua(const QString &configName) {
  for (QRadioButton *radio : RadioLlengues) {
    if (radio->property("configName").toString() == configName) {
      radio->setChecked(true);
      return;
    }
  }
  // No button matched, as with an empty or unknown name: the tick falls back to Castellano, as in
  // the constructor.
  RadioLlengues[1]->setChecked(true);
}
