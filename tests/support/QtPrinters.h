#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// GoogleTest prints these readably in failure messages (found by argument-dependent lookup:
// Qt's classes live in the global namespace).
inline void PrintTo(const QString &text, std::ostream *os) {
  *os << '"';
  for (const QChar ch : text) {
    if (ch == u'\r')
      *os << "\\r";
    else if (ch == u'\n')
      *os << "\\n";
    else
      *os << QString(ch).toStdString();
  }
  *os << '"';
}

// Lets a failure message stream a text: EXPECT_...() << text.
inline std::ostream &operator<<(std::ostream &os, const QString &text) {
  return os << text.toStdString();
}

inline void PrintTo(const QByteArray &bytes, std::ostream *os) {
  *os << '"' << bytes.toStdString() << "\" (" << bytes.size() << " bytes)";
}
