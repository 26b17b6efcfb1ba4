/*
 * Turns SIGTERM and SIGHUP into a call on the Qt event loop. The handler writes the signal number
 * into one end of a socket pair, a QSocketNotifier on the other end wakes the loop, and llegir
 * drains the bytes and calls the stored function. The socket pair is global because a handler
 * cannot reach an object, so only the instance that creates it installs handlers and later
 * restores the defaults.
 */
#include "platform/TerminationSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

// [0] is written by the handler, [1] read by the notifier.
int gPipe[2] = {-1, -1};

void handler(int signal) {
  // errno is saved and restored so that the interrupted code never sees it changed by the write.
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  // write() is async-signal-safe; a full pipe already holds a pending close.
  [[maybe_unused]] const ssize_t n = ::write(gPipe[0], &number, 1);
  errno = saved;
}

constexpr int kSignals[] = {SIGTERM, SIGHUP};

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal, QObject *parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
  if (gPipe[0] >= 0) return;  // another instance owns the handlers
  // Non-blocking ends let the handler's write return at once when the buffer is full and let
  // llegir's read loop stop once it is empty.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gPipe) != 0) {
    gPipe[0] = gPipe[1] = -1;
    return;
  }
  notifier_ = new QSocketNotifier(gPipe[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::llegir);

  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // SA_RESTART resumes system calls that the signal interrupted instead of failing them with
  // EINTR.
  action.sa_flags = SA_RESTART;
  installed_ = true;
  // installed_ stays true only if the handler was set for every signal.
  for (int signal : kSignals) installed_ = ::sigaction(signal, &action, nullptr) == 0 && installed_;
}

TerminationSignals::~TerminationSignals() {
  // Only the owning instance has a notifier, and it restores the default actions before closing
  // the pipe, so a late signal never writes to a closed descriptor.
  if (!notifier_) return;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
  delete notifier_;
  notifier_ = nullptr;
  ::close(gPipe[0]);
  ::close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

void TerminationSignals::llegir() {
  unsigned char number = 0;
  int last = 0;
  while (::read(gPipe[1], &number, 1) == 1) last = number;
  // Every waiting byte is read and only the last one is passed on; SIGTERM followed by SIGHUP
  // before the loop runs gives one call, with SIGHUP.
  if (last != 0 && onSignal_) onSignal_(last);
}
