#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// The process's one Festival synthesiser. Festival keeps its state in globals and its Lisp
// garbage collector scans the stack of the thread that started it, so every Festival call is
// made on one thread of this object's, whoever asks: the program's voices, the UPCTV-compatible
// library it loads and the web export. Built as a shared library so that they share it.
//
// Made sound is kept in a bounded cache by voice, speed and text, so that what was made ahead
// (a board's cells, after a load) plays at once. Long texts are made a phrase at a time, and
// each phrase goes to the caller as soon as it is made.
class FestivalNg {
 public:
  struct Voice {
    std::string name;      // "upc_ca_ona_hts": Festival's own name, what (voice_NAME) selects
    std::string language;  // the folder it is installed under: "catalan", "english"
  };
  // Receives an utterance's samples (mono, at `sampleRate`) as they are made; returning false
  // stops the utterance.
  using Sink = std::function<bool(const int16_t *samples, std::size_t count, int sampleRate)>;

  static constexpr std::size_t kDefaultCacheBytes = 64u << 20;
  // The longest phrase made at once: a cell's text is one phrase; a long message starts
  // playing after its first phrase is made.
  static constexpr std::size_t kMaxPhrase = 160;

  static FestivalNg &instance();
  ~FestivalNg();
  FestivalNg(const FestivalNg &) = delete;
  FestivalNg &operator=(const FestivalNg &) = delete;

  // Festival's files (init.scm) and the installed voices, found without starting Festival.
  bool present() const { return present_; }
  const std::vector<Voice> &voices() const { return voices_; }
  bool hasVoice(const std::string &name) const;
  // Why there are no voices, or why the last voice failed to load; empty when all is well.
  std::string problem() const;
  // Whether `name` failed to load (its files are damaged); it is not tried again.
  bool broken(const std::string &name) const;

  // Starts Festival and loads `voice` in the background, so that the first utterance does not
  // wait for them.
  void warmUp(const std::string &voice);
  // Makes `text` (UTF-8) with `voice` at `speed` (1 is the voice's normal speed; 2 twice as
  // fast). Returns when all has gone to the sink or the sink stopped it; false when the voice
  // cannot be loaded or a phrase could not be made (the others still went to the sink).
  bool synthesize(const std::string &voice, double speed, const std::string &text,
                  const Sink &sink);
  // Makes `texts` in the background into the cache, after whatever is asked for at once;
  // replaces what an earlier call had still to make.
  void prepare(const std::string &voice, double speed, const std::vector<std::string> &texts);
  void setCacheLimit(std::size_t bytes);
  std::size_t cacheBytes() const;
  // How many phrases Festival has made since the start (the cache's hits are not counted).
  uint64_t phrasesMade() const;

  // Festival reads ISO-8859-1: characters it lacks become their nearest Latin-1 form (curly
  // quotes, dashes, the ellipsis) or a blank, so that they can never break the utterance.
  static std::string toLatin1(const std::string &utf8);
  // The phrases a Latin-1 text is made in: cut after sentence or clause punctuation, or at a
  // blank, so that none is longer than `maxLength` (a word longer than that is cut as it is);
  // blanks around each phrase are dropped, empty phrases are not kept.
  static std::vector<std::string> phrases(const std::string &latin1,
                                          std::size_t maxLength = kMaxPhrase);
  // A voice name as Festival's Lisp may read it: letters, digits and "_" only.
  static bool validName(const std::string &name);
  // The voices installed under `dataDir` ("<dataDir>/voices/<language>/<name>/festvox/<name>.scm").
  static std::vector<Voice> findVoices(const std::string &dataDir);

 private:
  struct Audio {
    std::vector<int16_t> samples;
    int sampleRate = 0;
  };
  struct Job {
    std::string voice;
    int speedPermille = 1000;
    std::string phrase;
    bool done = false;
    bool ok = false;
    bool cancelled = false;
    std::shared_ptr<const Audio> audio;
  };
  using JobPtr = std::shared_ptr<Job>;

  FestivalNg();
  void run();
  bool start();
  bool selectVoice(const std::string &voice, int speedPermille);
  void make(Job &job);
  static std::string key(const std::string &voice, int speedPermille, const std::string &phrase);
  std::shared_ptr<const Audio> cached(const std::string &key);
  void store(const std::string &key, std::shared_ptr<const Audio> audio);

  std::string dataDir_;
  bool present_ = false;
  std::vector<Voice> voices_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable doneWake_;
  std::deque<JobPtr> now_;    // asked for by someone waiting
  std::deque<JobPtr> ahead_;  // made ahead, into the cache
  bool quit_ = false;
  std::string problem_;
  uint64_t phrasesMade_ = 0;
  std::vector<std::string> brokenVoices_;

  // The cache: most recently used first.
  std::list<std::pair<std::string, std::shared_ptr<const Audio>>> lru_;
  std::unordered_map<std::string, decltype(lru_)::iterator> index_;
  std::size_t cacheBytes_ = 0;
  std::size_t cacheLimit_ = kDefaultCacheBytes;

  // Only the worker thread touches these.
  bool started_ = false;
  bool startFailed_ = false;
  std::string loadedVoice_;
  int loadedSpeed_ = -1;

  std::thread worker_;
};
