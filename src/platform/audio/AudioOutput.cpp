/*
 * Holds the two observers that streams report to, and chooses the output backend from the
 * environment. Observers are set and called under one mutex, so an observer set from the interface
 * thread never races with a report from an audio thread. An observer must not call the setters
 * itself, because the mutex is not recursive.
 */
#include "platform/audio/AudioOutput.h"

#include <cstdlib>

#include "platform/audio/PortAudioOutput.h"
#include "platform/audio/WavFileAudioOutput.h"

void AudioOutput::setFirstFrameObserver(FirstFrameObserver observer) {
  std::lock_guard lock(observerMutex_);
  observer_ = std::move(observer);
}

void AudioOutput::setFirstAudibleObserver(FirstFrameObserver observer) {
  std::lock_guard lock(observerMutex_);
  audibleObserver_ = std::move(observer);
}

bool AudioOutput::notifyIfAudible(const std::string &label, const int16_t *samples,
                                  std::size_t count) {
  bool audible = false;
  // Stops at the first sample beyond ±kSilence; {3, -20} is audible because of -20, while {16,
  // -16} is not.
  for (std::size_t i = 0; i < count && !audible; ++i)
    audible = samples[i] > kSilence || samples[i] < -kSilence;
  if (!audible) return false;
  std::lock_guard lock(observerMutex_);
  if (audibleObserver_) audibleObserver_(label);
  return true;
}

void AudioOutput::notifyFirstFrame(const std::string &label) {
  std::lock_guard lock(observerMutex_);
  if (observer_) observer_(label);
}

std::unique_ptr<AudioOutput> AudioOutput::create() {
  const char *sink = std::getenv(kSinkVariable);
  // A variable that is set but empty falls back to PortAudio.
  if (sink != nullptr && *sink != '\0') return std::make_unique<WavFileAudioOutput>(sink);
  return std::make_unique<PortAudioOutput>();
}
