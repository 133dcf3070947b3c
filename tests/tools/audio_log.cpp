// Preloaded into the real program by the checks of how it ends: writes one
// line per opening and per closing of the sound device to the file named by
// MOFURICAN_AUDIO_LOG, then does the real call.
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

void note(const char* what) {
  const char* path = std::getenv("MOFURICAN_AUDIO_LOG");
  if (!path) return;
  if (std::FILE* f = std::fopen(path, "a")) {
    std::fprintf(f, "%s\n", what);
    std::fclose(f);
  }
}

template <class Fn>
Fn real(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
  int result = real<int (*)(int, Uint16, int, int)>("Mix_OpenAudio")(frequency, format, channels, chunksize);
  note(result == 0 ? "open" : "open failed");
  return result;
}

void Mix_CloseAudio(void) {
  note("close");
  real<void (*)()>("Mix_CloseAudio")();
}

}  // extern "C"
