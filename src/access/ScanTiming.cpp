#include "access/ScanTiming.h"

namespace ScanTiming {
namespace {

// The tenths in `text`, or 0 when it is not a whole number from 1 to 100.
int decimes(const QString &text) {
  bool ok = false;
  const int tenths = text.toInt(&ok);
  return ok && tenths >= 1 && tenths <= kDecimesMaximes ? tenths : 0;
}

}  // namespace

QString TextDecimesScanChange(const QString &text) {
  return decimes(text) > 0 ? text : QString::number(kDecimesPerDefecte);
}

int IntervalMs(const QString &textDecimesScan) {
  const int tenths = decimes(textDecimesScan);
  return (tenths > 0 ? tenths : kDecimesPerDefecte) * 100;
}

}  // namespace ScanTiming
