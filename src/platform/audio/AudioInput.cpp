/*
 * Picks the capture source: a WAV file when the environment variable is set and not empty,
 * otherwise the default PortAudio device.
 */
#include "platform/audio/AudioInput.h"

#include <cstdlib>

#include "platform/audio/PortAudioInput.h"
#include "platform/audio/WavFileAudioInput.h"

std::unique_ptr<AudioInput> AudioInput::create() {
  const char *source = std::getenv(kSourceVariable);
  if (source != nullptr && *source != '\0') return std::make_unique<WavFileAudioInput>(source);
  return std::make_unique<PortAudioInput>();
}
