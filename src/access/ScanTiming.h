#pragma once

#include <QString>

// The scan step's length, kept as tenths of a second in the text of TextDecimesScan.
namespace ScanTiming {

inline constexpr int kDecimesPerDefecte = 15;
inline constexpr int kDecimesMaximes = 100;

// The text TextDecimesScan must hold after a change: an integer 1..100 stays, anything else
// becomes "15".
QString TextDecimesScanChange(const QString &text);

// The timer interval for a step-time text: its tenths x 100 ms, 1500 ms when invalid.
int IntervalMs(const QString &textDecimesScan);

}  // namespace ScanTiming
