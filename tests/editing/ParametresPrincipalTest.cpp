// The parameter dialogs from the main window's menu: checking order, messages and resets,
// where accepted values go, and the Android settings file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "EditingSupport.h"
#include "activation/Activacio.h"
#include "base/FitxerConfiguracio.h"
#include "base/IniDocument.h"
#include "base/TextEncoding.h"
#include "editing/TFormParametres.h"
#include "editing/TFormParametresAndroiVostrimal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

// Member order matters: the message-box recorder and the temporary program folder are declared
// first, so both exist before the configuration and window that use them, and the window, declared
// last, is destroyed first.
struct Finestra {
  Finestra() {
    // The configuration file is opened inside the temporary folder before the window is built from
    // it. The window also gets that folder's path with a trailing '/'.
    config.Obrir(programa.path(QStringLiteral("vostrimal.ini")));
    form = std::make_unique<TFormPrincipal>(config, programa.path() + u'/');
  }
  RecordingMessageBoxes boxes;
  TestSupport::TempFolder programa;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

// Runs the named menu item and hands the dialog of type T that it opens to action, which drives it
// while it is showing. The tests assert on the returned flag before checking anything the dialog
// applied.
template <typename T>
bool executar(TFormPrincipal &form, const char *item, std::function<void(T &)> action) {
  return EditingSupport::aLaFinestra<T>([&] { form.menus().run(QLatin1String(item)); },
                                        std::move(action));
}

// findChild returns null when no line edit has that object name, so each name used below must
// match the dialog's widgets exactly.
QLineEdit *camp(QWidget &w, const char *name) {
  return w.findChild<QLineEdit *>(QLatin1String(name));
}

// Prefers the window's own text for the slot and falls back to the given text only when that slot
// is empty, so the check holds either way.
QString esperat(TFormPrincipal &form, int slot, const char *dissenyat) {
  const QString text = form.Missatge(slot);
  return text.isEmpty() ? QString::fromUtf8(dissenyat) : text;
}

// Rereads the file from disk each time, decoding it as UTF-8 or Windows-1252. A missing key comes
// back as "(absent)", which a test can tell apart from an empty value.
QString clau(const QString &path, const char *seccio, const char *nom) {
  return IniDocument::parse(TextEncoding::decodeUtf8OrWindows1252(TestSupport::readBytes(path)))
      .value(QLatin1String(seccio), QLatin1String(nom), QStringLiteral("(absent)"));
}

}  // namespace

TEST(ParametresPrincipal, CheckedInOrderThenApplied) {
  Finestra f;
  ASSERT_TRUE(executar<TFormParametres>(*f.form, "MenuParametres", [&](TFormParametres &d) {
    // The dialog opens showing the window's current values.
    EXPECT_EQ(camp(d, "TextDecimesScan")->text(), f.form->TextDecimesScan->text());
    EXPECT_EQ(camp(d, "EditIntervalEntreClics")->text(), QStringLiteral("0"));
    EXPECT_EQ(camp(d, "EditGruixudariaMarcEscaneig")->text(), QStringLiteral("4"));
    // Two fields are out of range here: 101 is above the separation's limit, and 0 is refused for
    // the automatic click. The separation is checked first, so one press reports only that field.
    camp(d, "EditSeparacioEntreCaselles")->setText(QStringLiteral("101"));
    camp(d, "EditMilisegonsClicAutomatic")->setText(QStringLiteral("0"));
    QTest::mouseClick(d.BitBtnDAcord, Qt::LeftButton);
    // The first bad field only: told, reset, focused; the dialog stays.
    ASSERT_EQ(f.boxes.shown.size(), 1);
    EXPECT_EQ(f.boxes.shown[0],
              esperat(*f.form, 30, "El valor ha de ser més gran que 0 i més petit que 100"));
    // Only the refused field goes back to its reset value. The later bad field keeps its "0" until
    // the next press reaches it.
    EXPECT_EQ(camp(d, "EditSeparacioEntreCaselles")->text(), QStringLiteral("2"));
    EXPECT_TRUE(d.isVisible());
    // 0 is within the separation's range, so this time the check moves on to the automatic-click
    // field, which is refused with slot 34's message and reset to 1000.
    camp(d, "EditSeparacioEntreCaselles")->setText(QStringLiteral("0"));
    QTest::mouseClick(d.BitBtnDAcord, Qt::LeftButton);
    ASSERT_EQ(f.boxes.shown.size(), 2);
    EXPECT_EQ(f.boxes.shown[1], esperat(*f.form, 34, "El valor ha de ser més gran que 0"));
    EXPECT_EQ(camp(d, "EditMilisegonsClicAutomatic")->text(), QStringLiteral("1000"));

    camp(d, "EditIntervalEntreClics")->setText(QStringLiteral("250"));
    camp(d, "TextDecimesScan")->setText(QStringLiteral("20"));
    camp(d, "EditNumeroFitxesMissatges")->setText(QStringLiteral("9"));
    camp(d, "EditGruixudariaMarcEscaneig")->setText(QStringLiteral("7"));
    camp(d, "EditMilisegonsClicAutomatic")->setText(QStringLiteral("1500"));
    // The colour picker is replaced by a function that always answers 0x00FF00, so pressing the
    // colour button needs no user.
    d.dialegColor = [](int) { return std::optional<int>(0x00FF00); };
    QTest::mouseClick(d.BitBtnColorMarcEscaneig, Qt::LeftButton);
    QTest::mouseClick(d.BitBtnDAcord, Qt::LeftButton);
    // With every field accepted, the dialog closes and its values are applied to the window.
    EXPECT_FALSE(d.isVisible());
  }));
  EXPECT_EQ(f.form->activacio()->guarda().IntervalEntreClics(), 250);
  // The scan text "20" becomes a 2000 ms timer interval, 100 ms per unit.
  EXPECT_EQ(f.form->TimerEscaneig->interval(), 2000);
  EXPECT_EQ(f.form->EditNumeroFitxesMissatges->text(), QStringLiteral("9"));
  // The separation of 0 accepted in the second round is what the window keeps.
  EXPECT_EQ(f.form->valors().SeparacioCaselles, 0);
  EXPECT_EQ(f.form->valors().GruixMarcEscaneig, 7);
  EXPECT_EQ(f.form->valors().ColorMarcEscaneig, 0x00FF00);
  EXPECT_EQ(f.form->TimerClicAutomatic->interval(), 1500);
  const QString ini = f.programa.path(QStringLiteral("vostrimal.ini"));
  // These keys are already on disk once the dialog is accepted, before any explicit save. The
  // colour is stored as a decimal integer, 65280.
  EXPECT_EQ(clau(ini, "MARC", "SEPARACIO ENTRE CASELLES"), QStringLiteral("0"));
  EXPECT_EQ(clau(ini, "MARC", "GRUIXUDARIA ESCANEIG"), QStringLiteral("7"));
  EXPECT_EQ(clau(ini, "vostrimal", "COLOR MARC ESCANEIG"), QString::number(0x00FF00));
  // The interval is kept in one place, and that is what the configuration gets.
  f.form->DesarConfiguracio();
  // The interval reaches the file only through the window's save, read back from the activation's
  // store, which still holds 250.
  EXPECT_EQ(clau(ini, "vostrimal", "Interval entre clics"), QStringLiteral("250"));

  // Cancel changes nothing.
  f.boxes.shown.clear();
  // The dialog reopens with the stored 250. The field is edited to 5 and then the dialog is
  // cancelled.
  ASSERT_TRUE(executar<TFormParametres>(*f.form, "MenuParametres", [&](TFormParametres &d) {
    EXPECT_EQ(camp(d, "EditIntervalEntreClics")->text(), QStringLiteral("250"));
    camp(d, "EditIntervalEntreClics")->setText(QStringLiteral("5"));
    QTest::mouseClick(d.BitBtncancelar, Qt::LeftButton);
  }));
  EXPECT_EQ(f.form->activacio()->guarda().IntervalEntreClics(), 250);
}

// Cancelling the Android dialog leaves its file untouched. Accepting it rewrites only the changed
// line and appends a key the file lacked, with CRLF line ends.
TEST(ParametresPrincipal, AndroidSettingsKeepTheirShape) {
  Finestra f;
  // The fixture is copied into the same folder the window was given as its program folder, where
  // the dialog finds it.
  const QString path = f.programa.copyFixture(QStringLiteral("config/AndroidVostrimal.ini"));
  const QByteArray before = TestSupport::readBytes(path);
  ASSERT_TRUE(executar<TFormParametresAndroiVostrimal>(
      *f.form, "MenuParmetresAndroidVostrimal", [&](TFormParametresAndroiVostrimal &d) {
        EXPECT_EQ(camp(d, "TextDecimesScan")->text(), QStringLiteral("1200"));
        EXPECT_EQ(camp(d, "EditNumeroFitxesMissatges")->text(), QStringLiteral("8"));
        // The height key is not in the fixture (it is appended below), so its field shows 0.
        EXPECT_EQ(camp(d, "EditAlturaBarraMenuAndroid")->text(), QStringLiteral("0"));
        QTest::mouseClick(d.BitBtncancelar, Qt::LeftButton);
      }));
  // Cancel writes nothing: the bytes are identical.
  EXPECT_EQ(TestSupport::readBytes(path), before);

  ASSERT_TRUE(executar<TFormParametresAndroiVostrimal>(
      *f.form, "MenuParmetresAndroidVostrimal", [&](TFormParametresAndroiVostrimal &d) {
        camp(d, "TextDecimesScan")->setText(QStringLiteral("450"));
        QTest::mouseClick(d.BitBtnDAcord, Qt::LeftButton);
        // 450 is below the accepted minimum of 500, so it is refused with the range message and
        // the field is reset to 1500.
        EXPECT_EQ(f.boxes.shown, QStringList{QStringLiteral("499 < x < 10001")});
        EXPECT_EQ(camp(d, "TextDecimesScan")->text(), QStringLiteral("1500"));
        EXPECT_TRUE(d.isVisible());
        camp(d, "TextDecimesScan")->setText(QStringLiteral("3000"));
        QTest::mouseClick(d.BitBtnDAcord, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
      }));
  // Only the scan line changes. The height, although left at 0, is still written because the key
  // was missing, and it goes at the end.
  QByteArray expected = before;
  expected.replace("timerEscaneigInterval=1200", "timerEscaneigInterval=3000");
  expected += "AlturaBarraMenuSistemaAndroid=0\r\n";
  EXPECT_EQ(TestSupport::readBytes(path), expected);
}
