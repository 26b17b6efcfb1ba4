#include "platform/audio/QuietAudioLibraries.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <cstdlib>
#include <initializer_list>

namespace {
void quietAlsa(const char *, int, const char *, int, const char *, ...) {}
void quietJack(const char *) {}
}  // namespace

void quietAudioLibraries() {
  snd_lib_error_set_handler(&quietAlsa);
  // PortAudio may be built with JACK: its client library would try to start a server and
  // reports that none runs. It is loaded with PortAudio, so it is reached without linking it.
  setenv("JACK_NO_START_SERVER", "1", 0);
  using SetReporter = void (*)(void (*)(const char *));
  for (const char *name : {"jack_set_error_function", "jack_set_info_function"})
    if (auto set = reinterpret_cast<SetReporter>(dlsym(RTLD_DEFAULT, name))) set(&quietJack);
}
