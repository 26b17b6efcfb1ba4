#pragma once

#include <QColor>

// The display options of the main menu (each a ticked item) and the sizes from the
// configuration that the board layout and the cell painting read.
struct OpcionsVisualitzacio {
  // Ticked menu items.
  bool CentrarCaptions = false;
  bool WordWrap = false;
  bool ImatgeProporcional = true;
  bool NoMostrarMarcs = false;                   // frame lines are drawn white
  bool ColorFonsDibuixosNoTransparent = true;    // pictures are drawn opaque
  bool ColorFonsCasellaMateixQueElMarc = false;  // cell background takes the frame colour
  bool ColorFonsPlafoIgualQueEl1rMarc = false;  // board background takes cell (1, 1)'s frame colour
  bool BMPiPNGMesQualitat = true;               // smooth scaling of pictures
  bool AccelerarCarregaJpeg = false;            // ".jpg" decoded at one eighth of its size
  bool CaptionsASota = true;
  bool NoMostrarCaptions = false;
  bool NoMostrarPictogrames = false;
  bool AdaptarImatges = true;   // pictures are stretched into their box
  bool TreureElCursor = false;  // no pointer over the board

  // Sizes from the configuration.
  int SeparacioCaselles = 2;  // 0..100
  int GruixMarc = 2;          // 1..100
  int MaxFitxes = 6;          // 1..21, symbol slots of the message bar
  int GruixMarcEscaneig = 4;  // the scanning highlight's frame line

  // The background colour ("COLOR FONS"), as the platform colour value 0x00BBGGRR.
  int ColorFons = 0xFFFFFF;
  // The scanning highlight's frame colour ("COLOR MARC ESCANEIG"), red by default.
  int ColorMarcEscaneig = 0x0000FF;

  int MargeCasella() const { return SeparacioCaselles + 1; }
};
