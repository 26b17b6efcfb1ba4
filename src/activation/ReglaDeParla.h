#pragma once

#include <QString>

class ActivationHost;

// The speaking rule shared by activation and the message bar: line breaks become blanks, the
// text is lower-cased, and empty text is never spoken.
class ReglaDeParla {
 public:
  explicit ReglaDeParla(ActivationHost &host) : host_(host) {}

  // Synchronously while automatic scanning runs (the scan waits for the speech), otherwise
  // asynchronously.
  void Parlar(const QString &text);
  // Always waited for.
  void ParlarSync(const QString &text);

 private:
  ActivationHost &host_;
};
