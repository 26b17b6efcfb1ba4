// Prints the frames and sample rate of each sound file named, through libsndfile; exit 1 when
// any cannot be read or holds no sound.
#include <sndfile.h>

#include <cstdio>

int main(int argc, char **argv) {
  int rc = argc > 1 ? 0 : 1;
  for (int i = 1; i < argc; ++i) {
    SF_INFO info{};
    SNDFILE *f = sf_open(argv[i], SFM_READ, &info);
    if (!f || info.frames <= 0) {
      std::fprintf(stderr, "%s: not a readable sound\n", argv[i]);
      rc = 1;
    } else {
      std::printf("%s %lld %d\n", argv[i], static_cast<long long>(info.frames), info.samplerate);
    }
    if (f) sf_close(f);
  }
  return rc;
}
