#include "platform/serial/SerialPorts.h"

#include <QCollator>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>

namespace SerialPorts {
namespace {

constexpr int kWriteTimeoutMs = 1000;

}  // namespace

QStringList dispositius() {
  QStringList names;
  for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
    names.append(info.systemLocation());
  QCollator collator;
  collator.setNumericMode(true);
  std::sort(names.begin(), names.end(),
            [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
  return names;
}

QString EscriureAlPrimer(const QByteArray &bytes, const QStringList &devices) {
  for (const QString &device : devices) {
    QSerialPort port;
    port.setPortName(device);
    if (!port.open(QIODevice::ReadWrite)) continue;
    port.write(bytes);
    port.waitForBytesWritten(kWriteTimeoutMs);
    port.flush();
    port.close();
    return device;
  }
  return {};
}

}  // namespace SerialPorts
