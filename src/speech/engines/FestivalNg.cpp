/*
 * Runs the Festival synthesiser as one object with its own worker thread, and in this code
 * Festival itself is called only from that thread. Text is converted from UTF-8 to Latin-1 and
 * split into phrases, and each phrase becomes a job keyed by voice, speed and phrase in an LRU
 * cache of audio. synthesize() queues its uncached phrases in now_, waits for them in order and
 * feeds each one to the sink as it is ready. prepare() and warmUp() fill the lower-priority ahead_
 * queue. mutex_ guards the queues, the job flags, the cache and the problem text; wake_ wakes the
 * worker and doneWake_ wakes waiting callers.
 */
#include "speech/engines/FestivalNg.h"

#include <festival/festival.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <locale.h>

namespace {

// Festival's Lisp heap, in cells: enough for long utterances with an HTS voice, and some
// 60 MB of memory rather than the 300 MB of Festival's own default.
constexpr int kHeapCells = 1500000;

// Used when VOSTRIMAL_FESTIVAL_DIR is unset or empty.
const char *const kDefaultDataDir = "/usr/share/festival";

std::string dataDirectory() {
  if (const char *dir = std::getenv("VOSTRIMAL_FESTIVAL_DIR"); dir != nullptr && *dir != 0)
    return dir;
  return kDefaultDataDir;
}

int permille(double speed) {
  if (!std::isfinite(speed)) return 1000;
  return static_cast<int>(std::lround(std::clamp(speed, 0.25, 4.0) * 1000));
}

// Latin Extended-A (U+0100..U+017F) as the Latin-1 letter without its mark.
constexpr char kLatinExtendedA[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOo"
    "RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// 128 letters plus the terminator, so c - 0x100 for any c below 0x180 stays inside the table.
static_assert(sizeof(kLatinExtendedA) == 0x80 + 1);

// Newline and tab are kept because phrases() splits on newlines. Other control characters and
// anything not mapped become a space, so exactly one or more Latin-1 bytes are always appended.
void appendLatin1(std::string &out, char32_t c) {
  if (c == u'\n' || c == u'\t') {
    out += static_cast<char>(c);
  } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
    out += ' ';
  } else if (c < 0x100) {
    out += static_cast<char>(static_cast<unsigned char>(c));
  } else if (c == 0x013F || c == 0x0140) {
    // The Catalan geminated l as one character: its two-character spelling.
    out += c == 0x013F ? 'L' : 'l';
    out += static_cast<char>(0xB7);
  } else if (c >= 0x0100 && c < 0x0180) {
    out += kLatinExtendedA[c - 0x0100];
  } else {
    switch (c) {
      case 0x2018: case 0x2019: case 0x201A: case 0x2032:
        out += '\'';
        break;
      case 0x201C: case 0x201D: case 0x201E: case 0x2033:
        out += '"';
        break;
      case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2212:
        out += '-';
        break;
      case 0x2026:
        out += "...";
        break;
      default:
        out += ' ';
    }
  }
}

bool isBlank(char c) {
  // Byte 0xA0 is the Latin-1 no-break space, treated like a space when trimming and finding
  // breaks.
  return c == ' ' || c == '\t' || c == static_cast<char>(0xA0);
}

// All-blank pieces are dropped, so no empty phrase ever becomes a synthesis job.
void trimInto(std::vector<std::string> &out, const std::string &phrase) {
  std::size_t first = 0;
  std::size_t last = phrase.size();
  while (first < last && isBlank(phrase[first])) ++first;
  while (last > first && isBlank(phrase[last - 1])) --last;
  if (last > first) out.push_back(phrase.substr(first, last - first));
}

}  // namespace

FestivalNg &FestivalNg::instance() {
  static FestivalNg engine;
  return engine;
}

FestivalNg::FestivalNg() : dataDir_(dataDirectory()) {
  std::error_code error;
  // Festival is taken as installed only when init.scm is present in the data folder.
  present_ = std::filesystem::is_regular_file(dataDir_ + "/init.scm", error);
  if (present_) voices_ = findVoices(dataDir_);
  if (!present_)
    problem_ = "Festival is not installed (" + dataDir_ + "/init.scm is missing)";
  else if (voices_.empty())
    problem_ = "Festival has no voices installed (" + dataDir_ + "/voices)";
  // The worker starts only when Festival is present, and every entry point returns early
  // otherwise, so no job ever waits on a missing thread.
  if (present_) worker_ = std::thread([this] { run(); });
}

FestivalNg::~FestivalNg() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

// The name is pasted into the Lisp command "(voice_NAME)", and letters, digits and underscores
// keep it a single symbol.
bool FestivalNg::validName(const std::string &name) {
  return !name.empty() && name.size() <= 100 &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_';
         });
}

// The expected layout is voices/<language>/<name>/festvox/<name>.scm. An error inside one language
// folder skips only that folder. The result is sorted by language and then by name.
std::vector<FestivalNg::Voice> FestivalNg::findVoices(const std::string &dataDir) {
  namespace fs = std::filesystem;
  std::vector<Voice> found;
  std::error_code error;
  const fs::path root = fs::path(dataDir) / "voices";
  for (fs::directory_iterator language(root, error), end; !error && language != end;
       language.increment(error)) {
    if (!language->is_directory(error)) continue;
    std::error_code inner;
    for (fs::directory_iterator voice(language->path(), inner); !inner && voice != end;
         voice.increment(inner)) {
      const std::string name = voice->path().filename().string();
      if (!validName(name)) continue;
      if (fs::is_regular_file(voice->path() / "festvox" / (name + ".scm"), inner))
        found.push_back(Voice{name, language->path().filename().string()});
    }
  }
  std::sort(found.begin(), found.end(), [](const Voice &a, const Voice &b) {
    return a.language != b.language ? a.language < b.language : a.name < b.name;
  });
  return found;
}

bool FestivalNg::hasVoice(const std::string &name) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice &voice) { return voice.name == name; });
}

bool FestivalNg::broken(const std::string &name) const {
  std::lock_guard lock(mutex_);
  return std::find(brokenVoices_.begin(), brokenVoices_.end(), name) != brokenVoices_.end();
}

std::string FestivalNg::problem() const {
  std::lock_guard lock(mutex_);
  return problem_;
}

// Each character is decoded from its lead byte. A bad lead byte, a truncated sequence or a bad
// continuation byte gives one space and advances a single byte. For example, "é" (C3 A9) has
// length 2, and c = (0x03 << 6) | 0x29 = 0xE9, one Latin-1 byte.
std::string FestivalNg::toLatin1(const std::string &utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3
                                 : (byte >> 3) == 0x1E ? 4 : 0;
    char32_t c = length == 1 ? byte : length == 2 ? (byte & 0x1F) : length == 3 ? (byte & 0x0F)
                                                                                  : (byte & 0x07);
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      out += ' ';
      ++i;
      continue;
    }
    appendLatin1(out, c);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

// A sentence ends at . ! ? ; or : only when a blank, a line end or the end of the text follows, so
// "3.5" stays whole while "Hola. Com va?" gives "Hola." and "Com va?". A piece that reaches
// maxLength (at least 8) is cut after its last space, tab or comma. With 8, "uno dos tres" gives
// "uno dos" and "tres". A piece with no such break, or one only at its start, is emitted whole.
std::vector<std::string> FestivalNg::phrases(const std::string &latin1, std::size_t maxLength) {
  maxLength = std::max<std::size_t>(maxLength, 8);
  std::vector<std::string> out;
  std::string current;
  const auto endsSentence = [](char c) {
    return c == '.' || c == '!' || c == '?' || c == ';' || c == ':';
  };
  for (std::size_t i = 0; i < latin1.size(); ++i) {
    const char c = latin1[i];
    if (c == '\n' || c == '\r') {
      trimInto(out, current);
      current.clear();
      continue;
    }
    current += c;
    const bool atBreak = i + 1 == latin1.size() || isBlank(latin1[i + 1]) ||
                         latin1[i + 1] == '\n' || latin1[i + 1] == '\r';
    if (endsSentence(c) && atBreak) {
      trimInto(out, current);
      current.clear();
    } else if (current.size() >= maxLength) {
      const std::size_t cut = current.find_last_of(" \t,");
      if (cut == std::string::npos || cut == 0) {
        trimInto(out, current);
        current.clear();
      } else {
        std::string rest = current.substr(cut + 1);
        current.resize(cut + 1);
        trimInto(out, current);
        current = std::move(rest);
      }
    }
  }
  trimInto(out, current);
  return out;
}

// Phrases never hold a newline and valid voice names cannot either, so the three parts cannot run
// into one another.
std::string FestivalNg::key(const std::string &voice, int speedPermille,
                            const std::string &phrase) {
  return voice + '\n' + std::to_string(speedPermille) + '\n' + phrase;
}

// Called with mutex_ held; a hit moves to the front of lru_ as the most recently used.
std::shared_ptr<const FestivalNg::Audio> FestivalNg::cached(const std::string &k) {
  const auto found = index_.find(k);
  if (found == index_.end()) return nullptr;
  lru_.splice(lru_.begin(), lru_, found->second);
  return found->second->second;
}

// An entry costs its sample bytes plus its key bytes. An entry larger than the whole limit, or one
// already cached, is not stored. Otherwise the oldest entries are evicted from the back until the
// total fits again.
void FestivalNg::store(const std::string &k, std::shared_ptr<const Audio> audio) {
  const std::size_t bytes = audio->samples.size() * sizeof(int16_t) + k.size();
  if (bytes > cacheLimit_ || index_.count(k) != 0) return;
  lru_.emplace_front(k, std::move(audio));
  index_[k] = lru_.begin();
  cacheBytes_ += bytes;
  while (cacheBytes_ > cacheLimit_ && !lru_.empty()) {
    const auto &last = lru_.back();
    cacheBytes_ -= last.second->samples.size() * sizeof(int16_t) + last.first.size();
    index_.erase(last.first);
    lru_.pop_back();
  }
}

// A lower limit takes effect at once by evicting from the least recently used end.
void FestivalNg::setCacheLimit(std::size_t bytes) {
  std::lock_guard lock(mutex_);
  cacheLimit_ = bytes;
  while (cacheBytes_ > cacheLimit_ && !lru_.empty()) {
    const auto &last = lru_.back();
    cacheBytes_ -= last.second->samples.size() * sizeof(int16_t) + last.first.size();
    index_.erase(last.first);
    lru_.pop_back();
  }
}

std::size_t FestivalNg::cacheBytes() const {
  std::lock_guard lock(mutex_);
  return cacheBytes_;
}

uint64_t FestivalNg::phrasesMade() const {
  std::lock_guard lock(mutex_);
  return phrasesMade_;
}

// The job goes to the front of ahead_, ahead of prefetches but still after any now_ jobs.
void FestivalNg::warmUp(const std::string &voice) {
  if (!present_ || !hasVoice(voice)) return;
  // An empty phrase: the worker starts Festival and loads the voice, and makes nothing.
  auto job = std::make_shared<Job>();
  job->voice = voice;
  std::lock_guard lock(mutex_);
  ahead_.push_front(job);
  wake_.notify_all();
}

bool FestivalNg::synthesize(const std::string &voice, double speed, const std::string &text,
                            const Sink &sink) {
  if (!present_ || !hasVoice(voice)) return false;
  const int speedPermille = permille(speed);
  std::vector<JobPtr> jobs;
  {
    std::lock_guard lock(mutex_);
    // Cache hits are complete at once; only misses go to the worker's urgent queue.
    for (std::string &phrase : phrases(toLatin1(text))) {
      auto job = std::make_shared<Job>();
      job->voice = voice;
      job->speedPermille = speedPermille;
      job->audio = cached(key(voice, speedPermille, phrase));
      job->phrase = std::move(phrase);
      if (job->audio) {
        job->done = job->ok = true;
      } else {
        now_.push_back(job);
      }
      jobs.push_back(std::move(job));
    }
  }
  wake_.notify_all();
  bool ok = true;
  std::size_t next = 0;
  for (; next < jobs.size(); ++next) {
    Job &job = *jobs[next];
    {
      std::unique_lock lock(mutex_);
      // done is set by the worker under mutex_, so phrase i plays as soon as it is ready while
      // later phrases are still being made.
      doneWake_.wait(lock, [&] { return job.done; });
    }
    // A phrase that could not be made is skipped: the rest of the message is still said.
    if (!job.ok) {
      ok = false;
      continue;
    }
    // Empty audio is never passed to the sink; a false from the sink ends playback.
    if (!job.audio->samples.empty() &&
        !sink(job.audio->samples.data(), job.audio->samples.size(), job.audio->sampleRate))
      break;
  }
  // Stopped: what was still to be made is not.
  std::lock_guard lock(mutex_);
  // From the stopping phrase on, jobs are flagged so the worker skips them. When all phrases
  // played, next equals the size and nothing is flagged.
  for (std::size_t i = next; i < jobs.size(); ++i) jobs[i]->cancelled = true;
  return ok;
}

void FestivalNg::prepare(const std::string &voice, double speed,
                         const std::vector<std::string> &texts) {
  if (!present_ || !hasVoice(voice)) return;
  const int speedPermille = permille(speed);
  std::lock_guard lock(mutex_);
  // Each call replaces the prefetch list, and the old jobs are flagged so the worker drops them.
  for (const JobPtr &job : ahead_) job->cancelled = true;
  ahead_.clear();
  std::vector<std::string> seen;
  for (const std::string &text : texts) {
    for (std::string &phrase : phrases(toLatin1(text))) {
      const std::string k = key(voice, speedPermille, phrase);
      // Phrases already cached, or already queued by this call, are not queued twice.
      if (index_.count(k) != 0 || std::find(seen.begin(), seen.end(), k) != seen.end()) continue;
      seen.push_back(k);
      auto job = std::make_shared<Job>();
      job->voice = voice;
      job->speedPermille = speedPermille;
      job->phrase = std::move(phrase);
      ahead_.push_back(std::move(job));
    }
  }
  wake_.notify_all();
}

void FestivalNg::run() {
  // Festival reads numbers from its files with the C library; a decimal comma from the
  // desktop's locale would change every number of a voice.
  if (locale_t c = newlocale(LC_ALL_MASK, "C", nullptr); c != nullptr) uselocale(c);
  for (;;) {
    JobPtr job;
    {
      std::unique_lock lock(mutex_);
      // The quit flag is checked before the queues, so pending jobs are not made after destruction
      // starts.
      wake_.wait(lock, [this] { return quit_ || !now_.empty() || !ahead_.empty(); });
      if (quit_) return;
      // Urgent jobs always run before prefetches.
      std::deque<JobPtr> &queue = !now_.empty() ? now_ : ahead_;
      job = std::move(queue.front());
      queue.pop_front();
      // The cache is checked again at pickup, because an earlier job may have made the same phrase
      // since this one was queued.
      if (!job->cancelled && !job->phrase.empty())
        job->audio = cached(key(job->voice, job->speedPermille, job->phrase));
    }
    if (!job->cancelled && !job->audio) make(*job);
    {
      std::lock_guard lock(mutex_);
      // Cache hits already have ok set. Otherwise success means audio was made, so cancelled or
      // failed jobs end done with ok false.
      job->ok = job->ok || job->audio != nullptr;
      job->done = true;
    }
    doneWake_.notify_all();
  }
}

bool FestivalNg::start() {
  if (started_ || startFailed_) return started_;
  // The string is static because festival_libdir keeps the pointer after this returns.
  static std::string libdir;
  libdir = dataDir_;
  festival_libdir = libdir.c_str();
  festival_initialize(1, kHeapCells);
  started_ = true;
  return true;
}

bool FestivalNg::selectVoice(const std::string &voice, int speedPermille) {
  if (broken(voice)) return false;
  // The voice is loaded only when it changes. The speed is reset so that it is set again for the
  // newly loaded voice.
  if (voice != loadedVoice_) {
    loadedSpeed_ = -1;
    if (!validName(voice) || !festival_eval_command(EST_String(("(voice_" + voice + ")").c_str()))) {
      loadedVoice_.clear();
      // A voice that fails once is recorded, and later jobs for it fail at once without another
      // attempt.
      std::lock_guard lock(mutex_);
      brokenVoices_.push_back(voice);
      problem_ = "Festival could not load the voice " + voice;
      return false;
    }
    // The HTS voices take their speed as an engine parameter; the others stretch durations.
    festival_eval_command(
        "(begin (defvar hts_engine_params nil) (set! vostrimal_hts_base hts_engine_params))");
    loadedVoice_ = voice;
  }
  if (speedPermille != loadedSpeed_) {
    const std::string speed = "(/ " + std::to_string(speedPermille) + " 1000)";
    // With speedPermille 1500, Duration_Stretch becomes 1000/1500 = 2/3, so durations are shorter,
    // and the HTS parameters gain ("-r" 1.5).
    festival_eval_command(EST_String(("(begin (Parameter.set 'Duration_Stretch (/ 1000 " +
                                      std::to_string(speedPermille) + ")) " +
                                      "(set! hts_engine_params (append vostrimal_hts_base " +
                                      "(list (list \"-r\" " + speed + ")))))")
                                         .c_str()));
    loadedSpeed_ = speedPermille;
  }
  return true;
}

void FestivalNg::make(Job &job) {
  // An empty phrase, from warmUp, still starts Festival and loads the voice, and then makes
  // nothing.
  if (!start() || !selectVoice(job.voice, job.speedPermille) || job.phrase.empty()) return;
  EST_Wave wave;
  if (!festival_text_to_wave(EST_String(job.phrase.c_str()), wave) || wave.num_channels() < 1)
    return;
  auto audio = std::make_shared<Audio>();
  audio->sampleRate = wave.sample_rate();
  const int count = wave.num_samples();
  audio->samples.resize(static_cast<std::size_t>(std::max(count, 0)));
  // Only the first channel is copied.
  for (int i = 0; i < count; ++i) audio->samples[static_cast<std::size_t>(i)] = wave.a_no_check(i, 0);
  // The counter and the cache are shared with callers' threads, so they are updated under the
  // lock.
  std::lock_guard lock(mutex_);
  ++phrasesMade_;
  job.audio = audio;
  store(key(job.voice, job.speedPermille, job.phrase), std::move(audio));
}
