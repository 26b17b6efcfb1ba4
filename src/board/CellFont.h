#pragma once

#include <QString>

// A caption font as the board file stores it. Colour is the platform's colour value
// (0x00BBGGRR, or a system colour with high byte 0xFF, stored negative). A height or size of 0
// means the default; when both are given the size decides.
struct CellFont {
  int charset = 0;
  int color = 0;
  int height = 0;
  QString name = QStringLiteral("Arial");
  int size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  bool operator==(const CellFont &) const = default;
};
