/*
 * Links each display option to its menu item name and to the OpcionsVisualitzacio member it flips.
 * After a toggle, it applies the rules that tie some options together. despresDeCommutar expects
 * the member to be toggled already, and it reads the new value. It may then change the dependent
 * options, and it returns an EfecteOpcio that says whether to reload the board, reload the
 * pictures, lay out again or update the cursor.
 */
#include "display/ReglesOpcions.h"

#include <algorithm>

namespace ReglesOpcions {

const std::array<ItemOpcio, 14> &items() {
  using O = OpcioVisualitzacio;
  using V = OpcionsVisualitzacio;
  // The table is built once, on the first call. It has one entry for each option, each holding the
  // pointer-to-member that it toggles.
  static const std::array<ItemOpcio, 14> kItems = {{
      {O::CentrarCaptions, "MenuCentrarcaptions", &V::CentrarCaptions},
      {O::WordWrap, "MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb", &V::WordWrap},
      {O::ImatgeProporcional, "MenuImatgeProporcional", &V::ImatgeProporcional},
      {O::NoMostrarMarcs, "MenuNoMostrarMarcs", &V::NoMostrarMarcs},
      {O::ColorFonsDibuixosNoTransparent, "MenuColorFonsDibuixosNoTransparent",
       &V::ColorFonsDibuixosNoTransparent},
      {O::ColorFonsCasellaMateixQueElMarc, "MenuColorFonsCasellaMateixQueElMarc",
       &V::ColorFonsCasellaMateixQueElMarc},
      {O::ColorFonsPlafoIgualQueEl1rMarc, "MenuColorFonsPlafoIgualQueEl1rMarc",
       &V::ColorFonsPlafoIgualQueEl1rMarc},
      {O::BMPiPNGMesQualitat, "MenuBMPiPNGMesQualitat", &V::BMPiPNGMesQualitat},
      {O::AccelerarCarregaJpeg, "MenuAccelerarCarregaJpeg", &V::AccelerarCarregaJpeg},
      {O::CaptionsASota, "MenuCaptionsASota", &V::CaptionsASota},
      {O::NoMostrarCaptions, "MenuNoMostrarCaptions", &V::NoMostrarCaptions},
      {O::NoMostrarPictogrames, "MenuNoMostrarPictogrames", &V::NoMostrarPictogrames},
      {O::AdaptarImatges, "MenuAdaptarImatges", &V::AdaptarImatges},
      {O::TreureElCursor, "MenuTreureElCursorEnElsPlafons", &V::TreureElCursor},
  }};
  return kItems;
}

const ItemOpcio &item(OpcioVisualitzacio opcio) {
  const auto &all = items();
  // The option must be one of the fourteen entries, because the search result is dereferenced
  // without a check.
  return *std::find_if(all.begin(), all.end(),
                       [opcio](const ItemOpcio &i) { return i.opcio == opcio; });
}

EfecteOpcio despresDeCommutar(OpcioVisualitzacio opcio, OpcionsVisualitzacio &o) {
  using O = OpcioVisualitzacio;
  EfecteOpcio e;
  switch (opcio) {
    // Turning opaque pictures off while quality mode is on switches quality mode off, and the
    // board is reloaded. The pictures are reloaded in every case.
    case O::ColorFonsDibuixosNoTransparent:
      // Transparent pictures cannot go through the quality mode.
      if (!o.ColorFonsDibuixosNoTransparent && o.BMPiPNGMesQualitat) {
        o.BMPiPNGMesQualitat = false;
        e.recarregarPlafo = true;
      }
      e.recarregarImatges = true;
      e.layout = true;
      break;
    case O::ColorFonsCasellaMateixQueElMarc:
      // Turning on a cell background that takes the frame colour also forces quality mode off.
      if (o.ColorFonsCasellaMateixQueElMarc && o.BMPiPNGMesQualitat) {
        o.BMPiPNGMesQualitat = false;
        e.recarregarPlafo = true;
      }
      e.layout = true;
      break;
    case O::BMPiPNGMesQualitat:
      // Turning quality mode on brings opaque pictures back, reloading the pictures only if they
      // had been off, and clears the frame-coloured cell background. The board is reloaded either
      // way.
      if (o.BMPiPNGMesQualitat) {
        if (!o.ColorFonsDibuixosNoTransparent) {
          o.ColorFonsDibuixosNoTransparent = true;
          e.recarregarImatges = true;
        }
        o.ColorFonsCasellaMateixQueElMarc = false;
      }
      e.recarregarPlafo = true;
      e.layout = true;
      break;
    case O::AccelerarCarregaJpeg:
      break;  // applies from the next load
    case O::TreureElCursor:
      e.cursor = true;
      break;
    // Every other option only needs a new layout.
    default:
      e.layout = true;
      break;
  }
  return e;
}

}  // namespace ReglesOpcions
