#include "access/ScanTiming.h"

namespace ScanTiming {
namespace {

int decimesValides(const QString &text) {
  bool ok = false;
  const int tenths = text.toInt(&ok);
  return ok && tenths >= 1 && tenths <= kDecimesMaximes ? tenths : kDecimesPerDefecte;
}

}  // namespace

QString TextDecimesScanChange(const QString &text) {
  bool ok = false;
  const int tenths = text.toInt(&ok);
  if (ok && tenths >= 1 && tenths <= kDecimesMaximes) return text;
  return QString::number(kDecimesPerDefecte);
}

int IntervalMs(const QString &textDecimesScan) { return decimesValides(textDecimesScan) * 100; }

}  // namespace ScanTiming
