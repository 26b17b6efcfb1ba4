#pragma once

// The shape of the samples a stream carries. Samples are always signed 16-bit, interleaved
// when there is more than one channel: every source we play (eSpeak NG, 8- and 16-bit WAV
// recordings, MP3) converts to it without loss that anyone could hear.
struct AudioFormat {
  int sampleRate = 22050;
  int channels = 1;

  friend bool operator==(const AudioFormat &, const AudioFormat &) = default;
};
