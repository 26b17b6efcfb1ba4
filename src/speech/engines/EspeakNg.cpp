#include "speech/engines/EspeakNg.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>

namespace {

// The sink of the utterance being made; set while the lock is held.
const EspeakNg::Sink *currentSink = nullptr;

int onSamples(short *samples, int count, espeak_EVENT *) {
  if (samples == nullptr || count <= 0 || currentSink == nullptr) return 0;
  return (*currentSink)(samples, static_cast<std::size_t>(count)) ? 0 : 1;
}

// Samples reach the sink every 20 ms of sound: the first ones leave soon after the start.
constexpr int kBufferMs = 20;

}  // namespace

EspeakNg &EspeakNg::instance() {
  static EspeakNg engine;
  return engine;
}

EspeakNg::EspeakNg() {
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMs, nullptr, 0);
  if (rate <= 0) return;
  sampleRate_ = rate;
  espeak_SetSynthCallback(&onSamples);
  const espeak_VOICE **list = espeak_ListVoices(nullptr);
  for (int i = 0; list != nullptr && list[i] != nullptr; ++i) {
    const espeak_VOICE *v = list[i];
    // `languages` is a priority byte followed by the language name, repeated.
    const char *language = v->languages != nullptr && v->languages[0] != 0 ? v->languages + 1 : "";
    voices_.push_back(Voice{v->name != nullptr ? v->name : "",
                            v->identifier != nullptr ? v->identifier : "", language});
  }
}

std::string EspeakNg::voiceForLanguage(const std::string &language) const {
  for (const Voice &voice : voices_)
    if (voice.language == language) return voice.identifier;
  for (const Voice &voice : voices_)
    if (voice.language.rfind(language + "-", 0) == 0) return voice.identifier;
  return {};
}

bool EspeakNg::synthesize(const std::string &voice, int wordsPerMinute, const std::string &text,
                          const Sink &sink) {
  if (!ready()) return false;
  std::lock_guard lock(mutex_);
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) return false;
  espeak_SetParameter(espeakRATE,
                      std::clamp(wordsPerMinute, kMinWordsPerMinute, kMaxWordsPerMinute), 0);
  currentSink = &sink;
  const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8, nullptr, nullptr);
  currentSink = nullptr;
  return result == EE_OK;
}
