#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The machine's serial devices, for boards that drive an outside device through "<COM1>".
namespace SerialPorts {

// The serial devices in a stable order: by their system name, so "ttyS0" comes before "ttyS1"
// and "ttyUSB0" keeps its place from one run to the next.
QStringList dispositius();

// Tries the devices in order, each opened for reading and writing and exclusively; the first
// that opens receives the bytes and is closed again. Returns the device written to, or an empty
// text when none opened. Write errors are not reported.
QString EscriureAlPrimer(const QByteArray &bytes, const QStringList &devices = dispositius());

}  // namespace SerialPorts
