#pragma once

#include "access/ScanGeometry.h"
#include "access/ScanOptions.h"
#include "board/TPlafo.h"

// Everything a scanning rule reads besides the scanning state itself.
struct ScanInputs {
  const TPlafo *plafo = nullptr;
  ScanOptions opcions;
  ScanGeometry geometria;
  bool botoDretPremut = false;  // the right mouse button is held at this moment
};
