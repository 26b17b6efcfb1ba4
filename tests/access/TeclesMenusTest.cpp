// The keys that open the touch menus: F1 at once, the Windows key after TimerWindowsKey's two
// ticks (Escape first, for the start menu), and neither while a dialog is open, the option is
// off, or any key is automatic scanning's switch.
#include <gtest/gtest.h>

#include "access/TeclesMenus.h"

using T = TeclesMenus::Tecla;
using A = TeclesMenus::Accio;

TEST(TeclesMenus, KeyReleaseOpensOnlyWithTheOptionAndNoDialog) {
  struct Cas {
    T tecla;
    bool senseDialeg, opcio, qualsevolTecla;
    A accio;
  };
  const Cas cases[] = {
      {T::F1, true, true, false, A::ObrirMenus},
      {T::WindowsEsquerra, true, true, false, A::IniciarTimer},
      {T::F1, true, false, false, A::Cap},               // option off
      {T::WindowsEsquerra, false, true, false, A::Cap},  // a dialog (or the menus) is open
      {T::F1, false, true, false, A::Cap},
      {T::F1, true, true, true, A::Cap},  // every key belongs to the scan
      {T::WindowsEsquerra, true, true, true, A::Cap},
      {T::Altra, true, true, false, A::Cap},
  };
  for (const Cas &c : cases) {
    TeclesMenus tecles;
    EXPECT_EQ(tecles.teclaAlliberada(c.tecla, c.senseDialeg, c.opcio, c.qualsevolTecla), c.accio)
        << int(c.tecla) << c.senseDialeg << c.opcio << c.qualsevolTecla;
  }
}

TEST(TeclesMenus, WindowsKeySendsEscapeThenOpensTheMenus) {
  TeclesMenus tecles;
  ASSERT_EQ(tecles.teclaAlliberada(T::WindowsEsquerra, true, true, false), A::IniciarTimer);
  EXPECT_EQ(tecles.tick(), A::EnviarEscape);
  EXPECT_EQ(tecles.tick(), A::ObrirMenus);
  // A new press starts the count again.
  ASSERT_EQ(tecles.teclaAlliberada(T::WindowsEsquerra, true, true, false), A::IniciarTimer);
  EXPECT_EQ(tecles.comptador(), 0);
  EXPECT_EQ(tecles.tick(), A::EnviarEscape);
}
