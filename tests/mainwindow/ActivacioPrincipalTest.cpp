#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include "TestSupport.h"
#include "activation/Activacio.h"
#include "activation/TBarraMissatges.h"
#include "app/FitxerConfiguracio.h"
#include "mainwindow/TFormPrincipal.h"

namespace {

struct Finestra {
  Finestra() {
    config.Obrir(folder.path("vostrimal.ini"));
    form = std::make_unique<TFormPrincipal>(config, folder.path() + '/');
  }
  TestSupport::TempFolder folder;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

TCasella cel(const QString &caption) {
  TCasella c;
  c.Caption = caption;
  c.Read = caption;
  return c;
}

TEST(ActivacioPrincipal, TheTextBoxAndTheModelFollowEachOther) {
  Finestra f;
  TBarraMissatges &barra = *f.form->barraMissatges();
  barra.AfegirText(QStringLiteral("Bon dia"));
  EXPECT_EQ(f.form->EditEscriure->toPlainText(), "Bon dia");
  EXPECT_EQ(f.form->EditEscriure->textCursor().position(), 7);
  f.form->EditEscriure->setPlainText(QStringLiteral("Escrit a mà"));
  EXPECT_EQ(barra.Text(), "Escrit a mà");
}

TEST(ActivacioPrincipal, ButtonsFollowTheMessage) {
  Finestra f;
  EXPECT_FALSE(f.form->SpeedButtonEsborraUltim->isEnabled());
  EXPECT_FALSE(f.form->SpeedButtonEsborrar->isEnabled());
  EXPECT_TRUE(f.form->SpeedButtonEsborrarUltimaParaula->isEnabled());
  f.form->barraMissatges()->AfegirFitxa(cel("Hola"), 1, 1);
  f.form->barraMissatges()->HabilitarComandes(f.form->HiHaSo());
  EXPECT_TRUE(f.form->SpeedButtonEsborraUltim->isEnabled());
  EXPECT_TRUE(f.form->SpeedButtonImprimir->isEnabled());
  EXPECT_EQ(f.form->SpeedButtonLlegir->isEnabled(), f.form->HiHaSo());

  f.form->SpeedButtonEsborraUltim->click();
  EXPECT_EQ(f.form->barraMissatges()->NumFitxes(), 0);
}

TEST(ActivacioPrincipal, SlotCountField) {
  Finestra f;
  QLineEdit *field = f.form->EditNumeroFitxesMissatges;
  field->setText(QStringLiteral("22"));
  emit field->editingFinished();
  EXPECT_EQ(field->text(), "6");
  field->setText(QStringLiteral("9"));
  emit field->editingFinished();
  EXPECT_EQ(f.form->barraMissatges()->MaxFitxes(), 9);
}

TEST(ActivacioPrincipal, EraseButtonLogsAndEmpties) {
  Finestra f;
  f.form->MenuDesarArxiuTextLoEscrit->setChecked(true);
  f.form->EditEscriure->setPlainText(QStringLiteral("Vull aigua"));
  f.form->SpeedButtonEsborrar->setEnabled(true);
  f.form->SpeedButtonEsborrar->click();
  EXPECT_TRUE(f.form->EditEscriure->toPlainText().isEmpty());
  const QByteArray log = TestSupport::readBytes(f.folder.path("Escritos_Brisol.txt"));
  EXPECT_TRUE(log.endsWith("\r\nVull aigua\r\n")) << log.toStdString();

  // Closing the program logs the text box too.
  f.form->EditEscriure->setPlainText(QStringLiteral("Adéu"));
  f.form->close();
  const QByteArray after = TestSupport::readBytes(f.folder.path("Escritos_Brisol.txt"));
  EXPECT_TRUE(after.startsWith(log + "\r\n")) << after.toStdString();
  EXPECT_TRUE(after.endsWith("\r\nAdéu\r\n")) << after.toStdString();
}

}  // namespace
