#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioOutput.h"

// A player of one sound at a time: starting a sound stops the one that is playing. The
// sound is decoded and fed to the output on a thread of its own, so the caller chooses
// whether to wait for it.
class SoundChannel {
 public:
  SoundChannel(AudioOutput &output, std::string label);
  ~SoundChannel();
  SoundChannel(const SoundChannel &) = delete;
  SoundChannel &operator=(const SoundChannel &) = delete;

  // Starts a sound file. False, with nothing playing, when the file cannot be decoded or the
  // output cannot be opened.
  bool playFile(const std::string &path);
  // Starts a sound held in memory (interleaved frames).
  bool playSamples(std::vector<int16_t> samples, const AudioFormat &format);

  // Blocks until the sound has ended or was stopped.
  void waitUntilDone();
  bool playing() const;
  // Stops at once; returns when the sound's thread has ended.
  void stop();

 private:
  void startThread(std::unique_ptr<AudioStream> stream, std::function<void(AudioStream &)> feed);

  AudioOutput &output_;
  std::string label_;
  std::mutex mutex_;  // serialises play, wait and stop
  std::thread thread_;
  // The stream being fed; the feeding thread lets it go as soon as the sound has ended, so a
  // file sink's file is complete by then.
  std::mutex streamMutex_;
  std::shared_ptr<AudioStream> stream_;
  std::atomic<bool> playing_{false};
};
