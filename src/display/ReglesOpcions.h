#pragma once

#include <array>

#include "display/OpcionsVisualitzacio.h"

// The display options of the main menu, as data: each item's name and the option its tick is,
// and what switching it does besides. (The items themselves, with their captions, are in the
// main menu's table.)
enum class OpcioVisualitzacio {
  CentrarCaptions,
  WordWrap,
  ImatgeProporcional,
  NoMostrarMarcs,
  ColorFonsDibuixosNoTransparent,
  ColorFonsCasellaMateixQueElMarc,
  ColorFonsPlafoIgualQueEl1rMarc,
  BMPiPNGMesQualitat,
  AccelerarCarregaJpeg,
  CaptionsASota,
  NoMostrarCaptions,
  NoMostrarPictogrames,
  AdaptarImatges,
  TreureElCursor,
};

struct ItemOpcio {
  OpcioVisualitzacio opcio;
  const char *nom;  // the menu item's name
  bool OpcionsVisualitzacio::*camp;
};

// What has to happen after an item switched.
struct EfecteOpcio {
  bool layout = false;             // lay the board out again
  bool recarregarPlafo = false;    // reload the board, when one is loaded
  bool recarregarImatges = false;  // draw the pictures again with the new transparency
  bool cursor = false;             // give the board the pointer the option asks for
};

namespace ReglesOpcions {

const std::array<ItemOpcio, 14> &items();
const ItemOpcio &item(OpcioVisualitzacio opcio);

// Applies the rules that follow from `opcio` having just switched (its new state is already in
// `o`): options that exclude each other are switched off, and the effects are returned.
EfecteOpcio despresDeCommutar(OpcioVisualitzacio opcio, OpcionsVisualitzacio &o);

}  // namespace ReglesOpcions
