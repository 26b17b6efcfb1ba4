#include "access/SwitchHooks.h"

void SwitchHooks::install(qint64 now) {
  installed_ = true;
  proximaTeclaPermesa_ = now;
}

void SwitchHooks::remove() {
  installed_ = false;
}

SwitchHooks::Result SwitchHooks::key(Key key, int index, bool press, bool autoRepeat, bool linear,
                                     bool sendingOut, qint64 now) {
  Result r;
  if (!installed_ || sendingOut) return r;
  int event = Cap;
  switch (key) {
    case Key::Enter:
      event = Triar;
      break;
    case Key::Tab:
    case Key::Espai:
    case Key::MesTeclatNumeric:
    case Key::Dreta:
      event = Seguent;
      break;
    case Key::Esquerra:
      event = linear ? Esquerra : Cap;
      break;
    case Key::Amunt:
      event = linear ? Amunt : Cap;
      break;
    case Key::Avall:
      event = linear ? Avall : Cap;
      break;
    case Key::Digit:
    case Key::Lletra:
      // Jumps act on every message of the key, press or release, without a lockout.
      if (!linear) return r;
      r.swallow = true;
      r.jump = key == Key::Digit ? index : 10 + index;
      return r;
    case Key::Altra:
      return r;
  }
  if (event == Cap) return r;
  r.swallow = true;
  // Enter is tested on its release only; the others on both.
  const bool tested = !press || key != Key::Enter;
  if (tested && now < proximaTeclaPermesa_) {
    proximaTeclaPermesa_ = now + kLockoutMs;
    return r;
  }
  // The event comes from the release; a held key's repeats give nothing more.
  if (press || autoRepeat) return r;
  proximaTeclaPermesa_ = now + kLockoutMs;
  r.event = event;
  return r;
}

SwitchHooks::Result SwitchHooks::mousePress(Button button, int x, int windowWidth) const {
  Result r;
  if (!installed_) return r;
  if (button == Button::Esquerre && x > windowWidth / 2) {
    r.swallow = true;
    r.step = true;
  } else if (button == Button::Dret) {
    r.swallow = true;
    r.event = Seguent;
  }
  return r;
}
