#include "external/TeclesToken.h"

#include "base/Tools.h"
#include "platform/Keysyms.h"

namespace TeclesToken {
namespace {

using namespace Keysym;

// clang-format off
const Fila kTaula[] = {
    {{u"<RETURN>", nullptr},           {Return}},
    {{u"<F1>", nullptr},               {F(1)}},
    {{u"<F2>", nullptr},               {F(2)}},
    {{u"<F3>", nullptr},               {F(3)}},
    {{u"<F4>", nullptr},               {F(4)}},
    {{u"<F5>", nullptr},               {F(5)}},
    {{u"<F6>", nullptr},               {F(6)}},
    {{u"<F7>", nullptr},               {F(7)}},
    {{u"<F8>", nullptr},               {F(8)}},
    {{u"<F9>", nullptr},               {F(9)}},
    {{u"<F10>", nullptr},              {F(10)}},
    {{u"<F11>", nullptr},              {F(11)}},
    {{u"<F12>", nullptr},              {F(12)}},
    {{u"<SHIFT F6>", nullptr},         {ShiftL, F(6)}},
    {{u"<ALT F4>", nullptr},           {AltL, F(4)}, false, true},
    {{u"<ALT LEFT>", nullptr},         {AltL, Left}},
    {{u"<ALT RIGHT>", nullptr},        {AltL, Right}},
    {{u"<ALT HOME>", nullptr},         {AltL, Home}},
    {{u"<SHIFT TAB>", nullptr},        {ShiftL, Tab}},
    {{u"<TAB>", nullptr},              {Tab}},
    {{u"<AV.PAG.>", nullptr},          {PageDown}},
    {{u"<RE.PAG.>", nullptr},          {PageUp}},
    {{u"<HOME>", nullptr},             {Home}},
    {{u"<END>", nullptr},              {End}},
    {{u"<ESQUERRA>", u"<IZQUIERDA>"},  {Left}},
    {{u"<DRETA>", u"<DERECHA>"},       {Right}},
    {{u"<PUJA>", u"<SUBE>"},           {Up}},
    {{u"<BAIXA>", u"<BAJA>"},          {Down}},
    {{u"<FÍ>", u"<FIN>"},              {ControlL, End}},
    {{u"<FI>", nullptr},               {ControlL, End}, true},
    {{u"<INICI>", u"<INICIO>"},        {ControlL, Home}},
    {{u"<ESC>", nullptr},              {Escape}},
    {{u"<DELETE>", nullptr},           {Delete}},
    {{u"<SPACE>", nullptr},            {Space}},
    {{u"<BACKSPACE>", nullptr},        {BackSpace}},
    {{u"<CONTROL+C>", nullptr},        {ControlL, Lletra('c')}},
    {{u"<CONTROL+V>", nullptr},        {ControlL, Lletra('v')}},
    {{u"<CONTROL+Z>", nullptr},        {ControlL, Lletra('z')}},
    {{u"<CONTROL+O>", nullptr},        {ControlL, Lletra('o')}},
    {{u"<CONTROL+A>", nullptr},        {ControlL, Lletra('a')}},
    {{u"<CONTROL+SHIFT+S>", nullptr},  {ControlL, ShiftL, Lletra('s')}},
};

// Windows virtual-key codes and their keys. The punctuation codes name key positions; they are
// given the characters of those positions on a US layout.
struct CodiVirtual {
  int codi;
  quint32 keysym;
};
const CodiVirtual kCodisVirtuals[] = {
    {0x08, BackSpace}, {0x09, Tab}, {0x0D, Return}, {0x10, ShiftL}, {0x11, ControlL},
    {0x12, AltL}, {0x13, Pause}, {0x14, CapsLock}, {0x1B, Escape}, {0x20, Space},
    {0x21, PageUp}, {0x22, PageDown}, {0x23, End}, {0x24, Home}, {0x25, Left}, {0x26, Up},
    {0x27, Right}, {0x28, Down}, {0x2C, Print}, {0x2D, Insert}, {0x2E, Delete},
    {0x5B, SuperL}, {0x5D, Menu}, {0x6A, KpMultiply}, {0x6B, KpAdd}, {0x6D, KpSubtract},
    {0x6E, KpDecimal}, {0x6F, KpDivide}, {0x90, NumLock},
    {0xA0, ShiftL}, {0xA1, 0xffe2}, {0xA2, ControlL}, {0xA3, 0xffe4}, {0xA4, AltL},
    {0xA5, 0xffea},
    {0xBA, ';'}, {0xBB, '='}, {0xBC, ','}, {0xBD, '-'}, {0xBE, '.'}, {0xBF, '/'}, {0xC0, '`'},
    {0xDB, '['}, {0xDC, '\\'}, {0xDD, ']'}, {0xDE, '\''},
};
// clang-format on

bool conte(const char16_t *forma, const QString &sf) {
  return forma && Tools::ConteToken(QString::fromUtf16(forma), sf);
}

}  // namespace

QList<quint32> Fila::Tecles() const {
  QList<quint32> out;
  for (quint32 k : tecles)
    if (k != 0) out.append(k);
  return out;
}

std::span<const Fila> Taula() {
  return kTaula;
}

const Fila *Buscar(const QString &specialFunction, Via via) {
  if (specialFunction.isEmpty()) return nullptr;
  for (const Fila &fila : kTaula) {
    if (fila.nomesEnviarTecla && via != Via::EnviarTecla) continue;
    if (conte(fila.formes[0], specialFunction) || conte(fila.formes[1], specialFunction))
      return &fila;
  }
  return nullptr;
}

QList<quint32> TeclesDe(TeclaExterna tecles) {
  switch (tecles) {
    case TeclaExterna::End:
      return {End};
    case TeclaExterna::ShiftHome:
      return {ShiftL, Home};
    case TeclaExterna::CtrlInsert:
      return {ControlL, Insert};
    case TeclaExterna::ShiftInsert:
      return {ShiftL, Insert};
    case TeclaExterna::CtrlHome:
      return {ControlL, Home};
    case TeclaExterna::CtrlShiftEnd:
      return {ControlL, ShiftL, End};
    case TeclaExterna::Delete:
      return {Delete};
    case TeclaExterna::Backspace:
      return {BackSpace};
    case TeclaExterna::ShiftCtrlLeft:
      return {ShiftL, ControlL, Left};
    case TeclaExterna::CtrlP:
      return {ControlL, quint32('p')};
    case TeclaExterna::Return:
      return {Return};
  }
  return {};
}

quint32 KeysymDeCodiVirtual(int codi) {
  if ((codi >= 0x30 && codi <= 0x39)) return quint32(codi);             // digits
  if (codi >= 0x41 && codi <= 0x5A) return quint32(codi - 0x41 + 'a');  // letters
  if (codi >= 0x60 && codi <= 0x69) return Kp0 + quint32(codi - 0x60);  // number pad
  if (codi >= 0x70 && codi <= 0x87) return F(codi - 0x70 + 1);          // F1..F24
  for (const CodiVirtual &c : kCodisVirtuals)
    if (c.codi == codi) return c.keysym;
  return 0;
}

int CodiVirtualDeKeysym(quint32 keysym) {
  // A press is recorded as Windows records it: one code for either Shift, Ctrl or Alt key, and
  // a letter by its key whatever the case it gives.
  switch (keysym) {
    case 0xffe2:  // Shift_R
      return 0x10;
    case 0xffe4:  // Control_R
      return 0x11;
    case 0xffea:  // Alt_R
    case 0xfe03:  // ISO_Level3_Shift (AltGr)
      return 0x12;
    default:
      break;
  }
  if (keysym >= 'A' && keysym <= 'Z') return int(keysym);
  if (keysym >= 'a' && keysym <= 'z') return int(keysym - 'a' + 0x41);
  if (keysym >= '0' && keysym <= '9') return int(keysym);
  if (keysym >= Kp0 && keysym <= Kp0 + 9) return int(0x60 + keysym - Kp0);
  if (keysym >= F(1) && keysym <= F(24)) return int(0x70 + keysym - F(1));
  for (const CodiVirtual &c : kCodisVirtuals)
    if (c.keysym == keysym) return c.codi;
  return -1;
}

}  // namespace TeclesToken
