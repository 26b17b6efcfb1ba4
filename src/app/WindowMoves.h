#pragma once

#include <QRect>
#include <QtGlobal>

// Tells the program's own moves of the main window from everybody else's (the user dragging it
// through the window manager, another program). Under a window manager the answer to a request
// arrives later, sometimes in steps (the size, then the place), sometimes not as asked (a
// manager that frames the window after the request, or keeps a large window on the screen), and
// the answer to a user's drag comes after the button is released. So a request stays open until
// the window is seen where it was asked; an open request that the window has not reached after
// `settleMs` is asked again, at most `maxRetries` times, and then given up.
// Rectangles are the window's outer rectangle; times are milliseconds of a monotonic clock.
class WindowMoves {
 public:
  explicit WindowMoves(qint64 settleMs = 1500, int maxRetries = 2)
      : settleMs_(settleMs), maxRetries_(maxRetries) {}

  // The program asks for `outer`. Asking again for the rectangle still open keeps its count of
  // retries.
  void asked(const QRect &outer, qint64 now);
  // The window has just been shown: the window manager places it as it likes, and none of
  // what follows for `settleMs` is the user's.
  void shown(qint64 now);

  // Own: the program's. User: anybody else's (a drag, another program). AskAgain: the open
  // request was not followed; ask for `request()` again. Manager: the window manager placing a
  // window just shown, which is not the user's either.
  enum class Move { Own, User, AskAgain, Manager };
  // The window now stands at `outer` (a move or resize, or a look when the settling time ends).
  Move moved(const QRect &outer, qint64 now);

  bool waiting() const { return waiting_; }
  QRect request() const { return request_; }
  // When the open request's settling time ends (for the caller's timer); -1 with none open.
  qint64 settlesAt() const;

 private:
  qint64 settleMs_;
  int maxRetries_;
  bool waiting_ = false;
  QRect request_;
  qint64 since_ = 0;
  int retries_ = 0;
  qint64 shownUntil_ = -1;
};
