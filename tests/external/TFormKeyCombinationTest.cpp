/*
 * Checks the key recorder and the form built on it. GravadorTecles turns key codes into entries:
 * "D" for a press or "U" for a release, then the decimal code. Each entry is kept once, in
 * first-seen order, up to a limit. TFormKeyCombination converts incoming key events into those
 * codes while recording, between SpeedButtonGravarClick and SpeedButtonPararClick. OK is enabled
 * only when a stopped recording holds something.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "external/GravadorTecles.h"
#include "external/TFormKeyCombination.h"

TEST(GravadorTecles, EachEntryOnceInOrderAtMostAThousand) {
  GravadorTecles g;
  // 0x11 is 17 in decimal, so pressing it gives the entry D17.
  EXPECT_EQ(g.Premuda(0x11), QStringLiteral("D17"));
  EXPECT_EQ(g.Premuda(0x43), QStringLiteral("D67"));
  EXPECT_EQ(g.Deixada(0x43), QStringLiteral("U67"));
  // The same key again: its entries are already there.
  EXPECT_TRUE(g.Premuda(0x43).isEmpty());
  EXPECT_TRUE(g.Deixada(0x43).isEmpty());
  EXPECT_EQ(g.Deixada(0x11), QStringLiteral("U17"));
  EXPECT_TRUE(g.Premuda(-1).isEmpty());  // a key with no code
  // Resultat puts a comma after every entry, the last one included.
  EXPECT_EQ(g.Resultat(), QStringLiteral("D17,D67,U67,U17,"));

  g.Comencar();
  EXPECT_TRUE(g.Resultat().isEmpty());
  for (int code = 1; code <= 600; ++code) {
    g.Premuda(code);
    g.Deixada(code);
  }
  // 600 codes give 1200 entries, but only the first kMaxEntrades are kept. The last one kept is
  // U500, so 500 press/release pairs (1000 entries) fill the list and every later key is dropped.
  EXPECT_EQ(g.Entrades().size(), GravadorTecles::kMaxEntrades);
  EXPECT_EQ(g.Entrades().last(), QStringLiteral("U500"));
}

namespace {

void tecla(QWidget *w, QEvent::Type type, Qt::Key key, quint32 keysym) {
  // The keysym is passed as the native virtual key, with no scan code or native modifiers.
  // sendEvent delivers the event synchronously, so the memo is already updated when this returns.
  QKeyEvent event(type, key, Qt::NoModifier, 0, keysym, 0);
  QApplication::sendEvent(w, &event);
}

}  // namespace

TEST(TFormKeyCombination, RecordsPressesAndReleasesAsTheTokenReplaysThem) {
  TFormKeyCombination form;
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("KEY COMBINATION"));
  EXPECT_FALSE(form.BitBtnOK->isEnabled());
  EXPECT_FALSE(form.MemoKeys->isEnabled());

  form.SpeedButtonGravarClick();
  EXPECT_TRUE(form.MemoKeys->isEnabled());
  EXPECT_FALSE(form.BitBtnOK->isEnabled());
  EXPECT_FALSE(form.BitBtnCancel->isEnabled());
  EXPECT_TRUE(form.SpeedButtonGravar->isHidden());
  EXPECT_FALSE(form.SpeedButtonParar->isHidden());

  // Ctrl+Shift+Z, with the right Shift, and Z pressed twice.
  tecla(form.MemoKeys, QEvent::KeyPress, Qt::Key_Control, 0xffe3);
  tecla(form.MemoKeys, QEvent::KeyPress, Qt::Key_Shift, 0xffe2);
  tecla(form.MemoKeys, QEvent::KeyPress, Qt::Key_Z, 'Z');
  tecla(form.MemoKeys, QEvent::KeyRelease, Qt::Key_Z, 'Z');
  // This second press and release of Z adds nothing: D90 and U90 are already recorded.
  tecla(form.MemoKeys, QEvent::KeyPress, Qt::Key_Z, 'Z');
  tecla(form.MemoKeys, QEvent::KeyRelease, Qt::Key_Z, 'Z');
  tecla(form.MemoKeys, QEvent::KeyRelease, Qt::Key_Shift, 0xffe2);
  tecla(form.MemoKeys, QEvent::KeyRelease, Qt::Key_Control, 0xffe3);
  // A synthetic key without a keysym still records its key.
  tecla(form.MemoKeys, QEvent::KeyPress, Qt::Key_F5, 0);
  // F5 is sent with keysym 0, so its entry D116 comes from the Qt key alone. The memo shows one
  // entry per line, with no commas.
  EXPECT_EQ(form.MemoKeys->toPlainText(), QStringLiteral("D17\nD16\nD90\nU90\nU16\nU17\nD116"));

  form.SpeedButtonPararClick();
  EXPECT_TRUE(form.BitBtnOK->isEnabled());
  EXPECT_TRUE(form.BitBtnCancel->isEnabled());
  EXPECT_FALSE(form.MemoKeys->isEnabled());
  EXPECT_EQ(form.Resultat(), QStringLiteral("D17,D16,D90,U90,U16,U17,D116,"));

  // Keys after stopping are not recorded; a new recording starts empty.
  tecla(form.MemoKeys, QEvent::KeyPress, Qt::Key_A, 'a');
  EXPECT_EQ(form.Resultat(), QStringLiteral("D17,D16,D90,U90,U16,U17,D116,"));
  form.SpeedButtonGravarClick();
  // A recording with no keys leaves Resultat empty and OK disabled.
  form.SpeedButtonPararClick();
  EXPECT_TRUE(form.Resultat().isEmpty());
  EXPECT_FALSE(form.BitBtnOK->isEnabled());
}
