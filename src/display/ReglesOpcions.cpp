#include "display/ReglesOpcions.h"

#include <algorithm>

namespace ReglesOpcions {

const std::array<ItemOpcio, 14> &items() {
  using O = OpcioVisualitzacio;
  using V = OpcionsVisualitzacio;
  static const std::array<ItemOpcio, 14> kItems = {{
      {O::CentrarCaptions, "MenuCentrarcaptions", "Centrar captions", &V::CentrarCaptions},
      {O::WordWrap, "MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb",
       "WordWrap. Permet escriure el text en vàries línies si no hi cap", &V::WordWrap},
      {O::ImatgeProporcional, "MenuImatgeProporcional", "Imatge proporcional",
       &V::ImatgeProporcional},
      {O::NoMostrarMarcs, "MenuNoMostrarMarcs", "No mostrar els marcs, marc blanc",
       &V::NoMostrarMarcs},
      {O::ColorFonsDibuixosNoTransparent, "MenuColorFonsDibuixosNoTransparent",
       "Color del fons dels dibuixos que NO sigui transparent",
       &V::ColorFonsDibuixosNoTransparent},
      {O::ColorFonsCasellaMateixQueElMarc, "MenuColorFonsCasellaMateixQueElMarc",
       "Color fons casella mateix que el marc", &V::ColorFonsCasellaMateixQueElMarc},
      {O::ColorFonsPlafoIgualQueEl1rMarc, "MenuColorFonsPlafoIgualQueEl1rMarc",
       "Color fons plafó igual que el 1r marc", &V::ColorFonsPlafoIgualQueEl1rMarc},
      {O::BMPiPNGMesQualitat, "MenuBMPiPNGMesQualitat", "BMP i PNG amb més qualitat",
       &V::BMPiPNGMesQualitat},
      {O::AccelerarCarregaJpeg, "MenuAccelerarCarregaJpeg",
       "Accelerar la càrrega dels arxius jpeg", &V::AccelerarCarregaJpeg},
      {O::CaptionsASota, "MenuCaptionsASota", "Captions a sota", &V::CaptionsASota},
      {O::NoMostrarCaptions, "MenuNoMostrarCaptions", "No mostrar captions",
       &V::NoMostrarCaptions},
      {O::NoMostrarPictogrames, "MenuNoMostrarPictogrames", "No mostrar pictogrames",
       &V::NoMostrarPictogrames},
      {O::AdaptarImatges, "MenuAdaptarImatges", "Adaptar ima&tges", &V::AdaptarImatges},
      {O::TreureElCursor, "MenuTreureElCursorEnElsPlafons", "Treure el cursor en  les caselles",
       &V::TreureElCursor},
  }};
  return kItems;
}

const ItemOpcio &item(OpcioVisualitzacio opcio) {
  const auto &all = items();
  return *std::find_if(all.begin(), all.end(),
                       [opcio](const ItemOpcio &i) { return i.opcio == opcio; });
}

EfecteOpcio despresDeCommutar(OpcioVisualitzacio opcio, OpcionsVisualitzacio &o) {
  using O = OpcioVisualitzacio;
  EfecteOpcio e;
  switch (opcio) {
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
      if (o.ColorFonsCasellaMateixQueElMarc && o.BMPiPNGMesQualitat) {
        o.BMPiPNGMesQualitat = false;
        e.recarregarPlafo = true;
      }
      e.layout = true;
      break;
    case O::BMPiPNGMesQualitat:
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
    default:
      e.layout = true;
      break;
  }
  return e;
}

}  // namespace ReglesOpcions
