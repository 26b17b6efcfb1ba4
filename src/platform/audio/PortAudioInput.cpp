/*
 * Captures 16-bit frames from PortAudio's default input device and hands each buffer to the
 * caller's callback on PortAudio's thread. start and stop share one mutex. The object keeps the
 * callback on the heap so that the pointer given to PortAudio stays valid until the stream using
 * it is closed.
 */
#include "platform/audio/PortAudioInput.h"

#include <portaudio.h>

#include "platform/audio/QuietAudioLibraries.h"

namespace {

int deliver(const void *input, void *, unsigned long frameCount, const PaStreamCallbackTimeInfo *,
            PaStreamCallbackFlags, void *user) {
  auto *callback = static_cast<AudioInput::Callback *>(user);
  // Buffers that arrive without input are skipped; returning paContinue keeps the stream running
  // until stop() aborts it.
  if (input != nullptr) (*callback)(static_cast<const int16_t *>(input), frameCount);
  return paContinue;
}

}  // namespace

PortAudioInput::PortAudioInput() {
  quietAudioLibraries();
  // If initialisation fails, every start() fails and the destructor does not call Pa_Terminate.
  initialised_ = Pa_Initialize() == paNoError;
}

PortAudioInput::~PortAudioInput() {
  stop();
  if (initialised_) Pa_Terminate();
}

bool PortAudioInput::start(const AudioFormat &format, std::size_t framesPerBuffer,
                           Callback callback) {
  // The running capture is stopped first, so its callback is no longer called when callback_ is
  // replaced below.
  stop();
  // An invalid format, an empty callback or a failed initialisation returns false with nothing
  // running.
  if (!initialised_ || format.channels <= 0 || format.sampleRate <= 0 || !callback) return false;
  const PaDeviceIndex device = Pa_GetDefaultInputDevice();
  if (device == paNoDevice) return false;
  const PaDeviceInfo *info = Pa_GetDeviceInfo(device);
  if (info == nullptr) return false;
  PaStreamParameters parameters{};
  parameters.device = device;
  parameters.channelCount = format.channels;
  parameters.sampleFormat = paInt16;
  parameters.suggestedLatency = info->defaultLowInputLatency;
  // The lock is held through opening and starting, so a concurrent stop() waits until stream_ is
  // set or the attempt has failed.
  std::lock_guard lock(mutex_);
  callback_ = std::make_unique<Callback>(std::move(callback));
  PaStream *stream = nullptr;
  if (Pa_OpenStream(&stream, &parameters, nullptr, format.sampleRate,
                    static_cast<unsigned long>(framesPerBuffer), paNoFlag, &deliver,
                    callback_.get()) != paNoError)
    return false;
  if (Pa_StartStream(stream) != paNoError) {
    Pa_CloseStream(stream);
    return false;
  }
  stream_ = stream;
  return true;
}

void PortAudioInput::stop() {
  std::lock_guard lock(mutex_);
  if (stream_ == nullptr) return;
  // Aborting drops buffered input instead of draining it; once the stream is closed, PortAudio no
  // longer calls deliver, which is what stop() promises.
  Pa_AbortStream(static_cast<PaStream *>(stream_));
  Pa_CloseStream(static_cast<PaStream *>(stream_));
  stream_ = nullptr;
}
