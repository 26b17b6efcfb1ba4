#pragma once

#include <QtGlobal>

// Directed scanning's interception of the program's own input (its switch "hooks"): which key
// or mouse press addressed to the program's windows is a switch event, which is swallowed
// before the control under it sees it, and the keyboard's lockout. Plain inputs and outputs;
// the main window feeds it the events and carries out the results.
class SwitchHooks {
 public:
  static constexpr qint64 kLockoutMs = 200;

  // The switch events of directed scanning, as ProcMouseHook takes them.
  enum Event { Cap = 0, Triar = 1, Seguent = 2, Esquerra = 3, Amunt = 4, Avall = 5 };

  // The keys the table knows; everything else passes on.
  enum class Key {
    Altra,
    Enter,
    Tab,
    Espai,
    MesTeclatNumeric,
    Dreta,
    Esquerra,
    Amunt,
    Avall,
    Digit,
    Lletra
  };

  struct Result {
    bool swallow = false;  // the control under it never sees the event
    int event = Cap;       // a switch event for ProcMouseHook
    int jump = -1;         // a jump to the cell or button of index 0..35 (MouremPerTecla)
    bool step = false;     // one scan step at once, without the lockouts
  };

  // Installing is idempotent; it restarts the keyboard's lockout at `now`.
  void install(qint64 now);
  void remove();
  bool installed() const { return installed_; }
  qint64 ProximaTeclaPermesa() const { return proximaTeclaPermesa_; }

  // A key event: `index` is 0..9 for a digit, 0..25 for a letter. `linear`: "Sense escaneig
  // vertical"; `sendingOut`: chosen cells go to another program's window (every key passes).
  Result key(Key key, int index, bool press, bool autoRepeat, bool linear, bool sendingOut,
             qint64 now);
  // A mouse press at `x` in the window's client coordinates: the right half steps, the right
  // button is "next".
  enum class Button { Esquerre, Dret, Altre };
  Result mousePress(Button button, int x, int windowWidth) const;

 private:
  bool installed_ = false;
  qint64 proximaTeclaPermesa_ = 0;
};
