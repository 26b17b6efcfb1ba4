#include "app/WindowMoves.h"

void WindowMoves::asked(const QRect &outer, qint64 now) {
  if (!waiting_ || outer != request_) retries_ = 0;
  waiting_ = true;
  request_ = outer;
  since_ = now;
}

void WindowMoves::shown(qint64 now) {
  shownUntil_ = now + settleMs_;
}

WindowMoves::Move WindowMoves::moved(const QRect &outer, qint64 now) {
  if (waiting_) {
    if (outer == request_) {
      waiting_ = false;
      return Move::Own;
    }
    if (now - since_ < settleMs_) return Move::Own;  // the answer is still on its way
    if (retries_ < maxRetries_) {
      ++retries_;
      since_ = now;
      return Move::AskAgain;
    }
    // The window manager will not have it there: its place stands, and it is not the user's.
    waiting_ = false;
    return Move::Own;
  }
  if (now < shownUntil_) return Move::Manager;
  return Move::User;
}

qint64 WindowMoves::settlesAt() const {
  return waiting_ ? since_ + settleMs_ : -1;
}
