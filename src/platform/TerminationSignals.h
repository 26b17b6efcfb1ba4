#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// SIGTERM and SIGHUP (a desktop logging out, `systemctl --user stop`, a closed terminal) end
// the program as a polite close does. The signal handler only writes the signal's number to a
// pipe; `onSignal` runs later on the user-interface thread, where it is safe to close windows
// and write files. One instance at a time.
class TerminationSignals : public QObject {
  Q_OBJECT
 public:
  explicit TerminationSignals(std::function<void(int signal)> onSignal, QObject *parent = nullptr);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals &) = delete;
  TerminationSignals &operator=(const TerminationSignals &) = delete;

  // False when the pipe or the handlers could not be set up (the default actions then stay).
  bool installed() const { return installed_; }

 private:
  void llegir();

  std::function<void(int)> onSignal_;
  QSocketNotifier *notifier_ = nullptr;
  bool installed_ = false;
};
