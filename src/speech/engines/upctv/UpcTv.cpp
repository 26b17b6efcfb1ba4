// A UPCTV speech-engine library built on eSpeak NG: Catalan and Spanish, male and female
// speakers as eSpeak NG voice variants, sound through the program's audio layer (so the
// WAV-file sink of the tests records it as well). Where Festival's natural Catalan voice is
// installed, the Catalan female speaker speaks with it.

#include "speech/engines/upctv/upctv.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "speech/engines/EspeakNg.h"
#ifdef VOSTRIMAL_HAVE_FESTIVAL
#include "speech/engines/FestivalNg.h"
#endif

// C linkage and default visibility let dlsym find each export by its plain name, such as
// upcTVRead.
#define UPCTV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// These are the only two codes setLanguage accepts. Catalan is the language at start.
constexpr int32_t kCatalan = 99;
constexpr int32_t kSpanish = 101;
// A setSpeed value of 100 maps to each engine's normal speed, and other values scale linearly from
// it.
constexpr int32_t kNormalSpeed = 100;

struct Speaker {
  int32_t language;
  int32_t number;
  const char *voice;  // eSpeak NG language and variant
};

// Each language has speakers 0, 1 and 2. voiceOf returns null for any other pair, which is how
// setSpeaker and read refuse them.
constexpr Speaker kSpeakers[] = {
    {kCatalan, 0, "ca"},    {kCatalan, 1, "ca+m3"}, {kCatalan, 2, "ca+f3"},
    {kSpanish, 0, "es+f3"}, {kSpanish, 1, "es"},    {kSpanish, 2, "es+m3"},
};

// The Festival voice of a speaker, where it is installed.
constexpr const char *kOna = "upc_ca_ona_hts";

// Only Catalan speaker 2 uses Festival, and only while that voice is installed and not reported
// broken. An empty result sends read to eSpeak NG and makes prepare return -1.
std::string festivalVoiceOf(int32_t language, int32_t number) {
#ifdef VOSTRIMAL_HAVE_FESTIVAL
  if (language == kCatalan && number == 2 && FestivalNg::instance().hasVoice(kOna) &&
      !FestivalNg::instance().broken(kOna))
    return kOna;
#else
  (void)language;
  (void)number;
#endif
  return {};
}

const char *voiceOf(int32_t language, int32_t number) {
  for (const Speaker &speaker : kSpeakers)
    if (speaker.language == language && speaker.number == number) return speaker.voice;
  return nullptr;
}

// Converts a null-terminated UTF-16 string to UTF-8. A null pointer gives an empty string.
std::string toUtf8(const char16_t *text) {
  std::string out;
  if (text == nullptr) return out;
  for (const char16_t *p = text; *p != 0; ++p) {
    char32_t c = *p;
    // A high surrogate followed by a low one combines into one code point: D83D DE00 gives 0x10000
    // + (0x3D << 10) + 0x200 = 0x1F600, written as the bytes F0 9F 98 80.
    if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
      ++p;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Runs one utterance at a time on its own thread with settings shared by all exports. mutex_
// guards the settings and the starting and joining of thread_. streamMutex_ guards only stream_,
// so stop can abort the stream while the thread publishes or clears it. The audio callbacks read
// the atomics without either mutex.
class Reader {
 public:
  Reader() : output_(AudioOutput::create()) {}
  ~Reader() { stop(); }

  int32_t read(std::string text) {
    // stop joins any earlier thread, so thread_ is never move-assigned while joinable, which would
    // call std::terminate.
    stop();
    std::lock_guard lock(mutex_);
    const char *voice = voiceOf(language_, speaker_);
    if (voice == nullptr) return -1;
    // eSpeak NG's speed is in words a minute; 100 here is its normal 175.
    const int wordsPerMinute = EspeakNg::kDefaultWordsPerMinute * speed_ / kNormalSpeed;
    const double festivalSpeed = static_cast<double>(speed_) / kNormalSpeed;
    // Set before the thread starts, so Status reports 1 as soon as read returns.
    reading_.store(true);
    // The thread takes copies of the voice, speeds and text, so setters called mid-utterance
    // affect only the next read.
    thread_ = std::thread([this, voice = std::string(voice),
                           festival = festivalVoiceOf(language_, speaker_), wordsPerMinute,
                           festivalSpeed, text = std::move(text)] {
      // eSpeak NG reads when there is no Festival voice or when speakFestival reports that nothing
      // was heard.
      if (festival.empty() || !speakFestival(festival, festivalSpeed, text))
        speak(voice, wordsPerMinute, text);
      reading_.store(false);
    });
    return 0;
  }

  int32_t prepare(const std::string &texts) {
    std::lock_guard lock(mutex_);
    const std::string festival = festivalVoiceOf(language_, speaker_);
    if (festival.empty()) return -1;
#ifdef VOSTRIMAL_HAVE_FESTIVAL
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits at each newline and keeps the text after the last one even when it is empty: "a\nb"
    // gives {"a", "b"} and "a\n" gives {"a", ""}.
    for (std::size_t end; (end = texts.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(texts.substr(start, end - start));
    lines.push_back(texts.substr(start));
    FestivalNg::instance().prepare(festival, static_cast<double>(speed_) / kNormalSpeed, lines);
#endif
    return 0;
  }

  int32_t stop() {
    std::lock_guard lock(mutex_);
    // Setting this flag makes the audio callbacks return false and ends their pause loops.
    // Clearing paused_ means the next read never starts paused.
    stopRequested_.store(true);
    paused_.store(false);
    {
      std::lock_guard streamLock(streamMutex_);
      if (stream_) stream_->abort();
    }
    // The join happens while mutex_ is held, so no read or setter proceeds until the thread has
    // ended.
    if (thread_.joinable()) thread_.join();
    // The flags are cleared only after the join, so the ending thread still sees the stop.
    stopRequested_.store(false);
    reading_.store(false);
    return 0;
  }

  int32_t setLanguage(int32_t code) {
    if (code != kCatalan && code != kSpanish) return -1;
    std::lock_guard lock(mutex_);
    // If the new language lacks the current speaker number, the speaker falls back to 0.
    if (voiceOf(code, speaker_) == nullptr) speaker_ = 0;
    language_ = code;
    return 0;
  }

  int32_t setSpeaker(int32_t number) {
    std::lock_guard lock(mutex_);
    if (voiceOf(language_, number) == nullptr) return -1;
    speaker_ = number;
    return 0;
  }

  int32_t setSpeed(int32_t value) {
    std::lock_guard lock(mutex_);
    // Values outside 10..250 are clamped rather than refused.
    speed_ = std::clamp<int32_t>(value, 10, 250);
    return 0;
  }

  int32_t status() const { return reading_.load() ? 1 : 0; }

  // Serves both pause and resume. It returns -1 when nothing is being read, and the stop at the
  // start of each read clears any pause.
  int32_t pause(bool paused) {
    if (!reading_.load()) return -1;
    paused_.store(paused);
    return 0;
  }

 private:
  // False when the voice could not be loaded and nothing was heard: eSpeak NG reads instead.
  bool speakFestival(const std::string &voice, double speed, const std::string &text) {
#ifdef VOSTRIMAL_HAVE_FESTIVAL
    std::shared_ptr<AudioStream> stream;
    bool heard = false;
    const bool ok = FestivalNg::instance().synthesize(
        voice, speed, text, [&](const int16_t *samples, std::size_t count, int sampleRate) {
          if (stopRequested_.load()) return false;
          // The silence before the first sound would only delay what is heard.
          if (!heard) {
            // Until something has been heard, leading samples within kSilence of zero are skipped.
            // A wholly silent chunk is dropped, but synthesis continues.
            std::size_t first = 0;
            while (first < count && std::abs(samples[first]) <= AudioOutput::kSilence) ++first;
            if (first == count) return true;
            samples += first;
            count -= first;
          }
          // The stream opens on the first audible chunk, at that chunk's sample rate. It is
          // published under streamMutex_ so that stop can abort it.
          if (!stream) {
            stream = output_->open(AudioFormat{sampleRate, 1}, "upctv");
            if (!stream) return false;
            std::lock_guard streamLock(streamMutex_);
            stream_ = stream;
          }
          heard = true;
          // A pause holds the callback, and with it the synthesis, in 10 ms sleeps until resume or
          // stop.
          while (paused_.load() && !stopRequested_.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          return !stopRequested_.load() && stream->write(samples, count);
        });
    if (stream) {
      stream->waitUntilPlayed();
      std::lock_guard streamLock(streamMutex_);
      stream_.reset();
    }
    // The result is true when synthesis succeeded, when anything was played, or when a stop was
    // asked for. Only a failure with nothing heard lets eSpeak NG read instead.
    return ok || heard || stopRequested_.load();
#else
    (void)voice;
    (void)speed;
    (void)text;
    return false;
#endif
  }

  void speak(const std::string &voice, int wordsPerMinute, const std::string &text) {
    EspeakNg &engine = EspeakNg::instance();
    // Nothing starts once a stop has been requested, for example when the stop arrives after the
    // Festival attempt.
    if (!engine.ready() || stopRequested_.load()) return;
    std::shared_ptr<AudioStream> stream =
        output_->open(AudioFormat{engine.sampleRate(), 1}, "upctv");
    if (!stream) return;
    {
      std::lock_guard streamLock(streamMutex_);
      stream_ = stream;
    }
    engine.synthesize(voice, wordsPerMinute, text, [&](const int16_t *samples, std::size_t count) {
      // Paused: what is queued plays out, then the device gets silence until resumed.
      while (paused_.load() && !stopRequested_.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return !stopRequested_.load() && stream->write(samples, count);
    });
    // Waiting here keeps Status at 1 until the sound has finished playing, not merely until
    // synthesis ends.
    stream->waitUntilPlayed();
    std::lock_guard streamLock(streamMutex_);
    stream_.reset();
  }

  std::unique_ptr<AudioOutput> output_;
  std::mutex mutex_;  // settings, and starting and stopping the reading thread
  int32_t language_ = kCatalan;
  int32_t speaker_ = 0;
  int32_t speed_ = kNormalSpeed;
  std::thread thread_;
  std::atomic<bool> reading_{false};
  std::atomic<bool> stopRequested_{false};
  std::atomic<bool> paused_{false};
  std::mutex streamMutex_;
  std::shared_ptr<AudioStream> stream_;
};

// Created on the first export call and shared by all of them. Its destructor at exit stops and
// joins any reading thread.
Reader &reader() {
  static Reader instance;
  return instance;
}

}  // namespace

UPCTV_EXPORT int32_t upcTVRead(const char16_t *text) {
  return reader().read(toUtf8(text));
}
UPCTV_EXPORT int32_t upcTVStop() {
  return reader().stop();
}
UPCTV_EXPORT int32_t upcTVSetLanguage(int32_t code) {
  return reader().setLanguage(code);
}
UPCTV_EXPORT int32_t upcTVSetSpeed(int32_t value) {
  return reader().setSpeed(value);
}
UPCTV_EXPORT int32_t upcTVSetSpeaker(int32_t number) {
  return reader().setSpeaker(number);
}
// The argument is not used.
UPCTV_EXPORT int32_t upcTVStatus(int32_t) {
  return reader().status();
}
UPCTV_EXPORT int32_t upcTVAbout() {
  return 0x0100;
}
UPCTV_EXPORT int32_t upcTVPause() {
  return reader().pause(true);
}
UPCTV_EXPORT int32_t upcTVResume() {
  return reader().pause(false);
}
UPCTV_EXPORT int32_t upcTVPrepare(const char16_t *texts) {
  return reader().prepare(toUtf8(texts));
}

// The path arrives as UTF-16 and is opened as UTF-8. A file starting FF FE is decoded two bytes at
// a time as UTF-16LE, so FF FE 41 00 reads "A" and an odd last byte is dropped. A UTF-8 byte-order
// mark is removed, and any other bytes go to read unchanged.
UPCTV_EXPORT int32_t upcTVReadFile(const char16_t *path) {
  std::ifstream file(toUtf8(path), std::ios::binary);
  if (!file) return -1;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::u16string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                    (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return reader().read(toUtf8(text.c_str()));
  }
  const bool bom = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
  return reader().read(bom ? bytes.substr(3) : bytes);
}
