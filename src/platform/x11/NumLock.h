#pragma once

// Switching Num Lock off: some switch interfaces send keypad keys, which Num Lock would turn into
// digits.
namespace NumLock {

// Whether Num Lock is on; false without an X server.
bool isOn();

// Unless `keepNumLock` (the "do not switch Num Lock off" option), and only when Num Lock is on,
// sends a press and a release of the Num Lock key, switching it off.
void DesactivarBloqNum(bool keepNumLock);

}  // namespace NumLock
