#pragma once

#include <QtGlobal>

// Keys named by their X keysym numbers. The numbers are the keyboard's own vocabulary on X11
// (and in xkbcommon), so the tables below stay plain data that needs no display to be read.
namespace Keysym {

inline constexpr quint32 BackSpace = 0xff08;
inline constexpr quint32 Tab = 0xff09;
inline constexpr quint32 Return = 0xff0d;
inline constexpr quint32 Pause = 0xff13;
inline constexpr quint32 Escape = 0xff1b;
inline constexpr quint32 Home = 0xff50;
inline constexpr quint32 Left = 0xff51;
inline constexpr quint32 Up = 0xff52;
inline constexpr quint32 Right = 0xff53;
inline constexpr quint32 Down = 0xff54;
inline constexpr quint32 PageUp = 0xff55;
inline constexpr quint32 PageDown = 0xff56;
inline constexpr quint32 End = 0xff57;
inline constexpr quint32 Print = 0xff61;
inline constexpr quint32 Insert = 0xff63;
inline constexpr quint32 Menu = 0xff67;
inline constexpr quint32 NumLock = 0xff7f;
inline constexpr quint32 KpMultiply = 0xffaa;
inline constexpr quint32 KpAdd = 0xffab;
inline constexpr quint32 KpSubtract = 0xffad;
inline constexpr quint32 KpDecimal = 0xffae;
inline constexpr quint32 KpDivide = 0xffaf;
inline constexpr quint32 Kp0 = 0xffb0;
inline constexpr quint32 F1 = 0xffbe;  // F1..F24 follow one another
inline constexpr quint32 ShiftL = 0xffe1;
inline constexpr quint32 ControlL = 0xffe3;
inline constexpr quint32 CapsLock = 0xffe5;
inline constexpr quint32 AltL = 0xffe9;
inline constexpr quint32 SuperL = 0xffeb;
inline constexpr quint32 Delete = 0xffff;
inline constexpr quint32 Space = 0x20;

// The key of a lower-case ASCII letter or a digit.
constexpr quint32 Lletra(char c) {
  return quint32(static_cast<unsigned char>(c));
}
constexpr quint32 F(int n) {
  return F1 + quint32(n - 1);
}

// The keysym that names a character: Latin-1 characters are their own keysym, every other
// character is 0x01000000 plus its code point.
constexpr quint32 DeCaracter(char32_t c) {
  if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff)) return quint32(c);
  return 0x01000000u | quint32(c);
}

}  // namespace Keysym
