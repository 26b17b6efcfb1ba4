#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/audio/AudioFormat.h"

// One sound on its way to the output: the producer writes frames, the device plays them.
// Every method may be called from any thread; abort() is meant to be called from a thread
// other than the one that writes.
class AudioStream {
 public:
  virtual ~AudioStream() = default;

  virtual const AudioFormat &format() const = 0;

  // Queues interleaved frames, blocking while the output is far enough ahead. False once the
  // stream was aborted or the output failed: the producer should stop.
  virtual bool write(const int16_t *frames, std::size_t frameCount) = 0;

  // No more frames will come; returns at once.
  virtual void finish() = 0;

  // finish(), then blocks until every written frame has been played or the stream was
  // aborted. Never blocks much longer than the sound itself: an output that stops consuming
  // is given up after a grace period.
  virtual void waitUntilPlayed() = 0;

  // True until everything written has been played after finish(), or the stream was aborted.
  virtual bool active() const = 0;

  // Stops at once: frames not yet played are dropped, writers and waiters return.
  virtual void abort() = 0;
};
