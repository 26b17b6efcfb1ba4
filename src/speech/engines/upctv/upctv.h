#pragma once

// The exports of a UPCTV speech-engine library (Catalan and Spanish), as the program looks
// them up with dlsym. Each takes one 32-bit argument or none and returns a 32-bit result;
// the texts are zero-terminated UTF-16 (on a 64-bit machine a pointer is 64 bits wide).
//
// Languages: 99 Catalan, 101 Spanish. Speakers: 0..2 (their voices depend on the language).
// Speed: 100 is normal; 10 is the slowest, 250 the fastest.

#include <cstdint>

extern "C" {

typedef int32_t (*UpcTvReadFunction)(const char16_t *text);
typedef int32_t (*UpcTvNoArgumentFunction)();
typedef int32_t (*UpcTvIntegerFunction)(int32_t value);

// Starts reading `text` and returns; what was being read is stopped first.
int32_t upcTVRead(const char16_t *text);
// Stops reading at once.
int32_t upcTVStop();
int32_t upcTVSetLanguage(int32_t code);
int32_t upcTVSetSpeed(int32_t value);
int32_t upcTVSetSpeaker(int32_t number);
// Non-zero while reading (the argument is not used).
int32_t upcTVStatus(int32_t unused);

// The version, 0x0100 for 1.0.
int32_t upcTVAbout();
// Starts reading a text file (UTF-8, or UTF-16 with its byte-order mark).
int32_t upcTVReadFile(const char16_t *path);
int32_t upcTVPause();
int32_t upcTVResume();

// Our extension, looked up only if present: texts likely to be read soon, one a line, made
// ahead with the current language, speaker and speed where synthesis is slow.
int32_t upcTVPrepare(const char16_t *texts);

}  // extern "C"
