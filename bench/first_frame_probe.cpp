// Preloaded into the real program by bench/run: notes the moment the first
// frame showing the title board reaches the window (CLOCK_MONOTONIC, ns) in
// the file named by MOF_FIRST_FRAME_FILE, keeps the pixels handed to the
// window so far in the file named by MOF_UPLOAD_FILE ("<pixels> <updates>"),
// and passes every call on.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The title board's place on the window at scale 1: (16 + 224, 12 + 182), 320 x 96.
constexpr int kBoardX = 240, kBoardY = 194, kBoardW = 320, kBoardH = 96;

bool noted = false;

bool boardShown(SDL_Window* window) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  if (!s || s->format->BytesPerPixel != 4 || s->w < kBoardX + kBoardW || s->h < kBoardY + kBoardH)
    return false;
  for (int y = kBoardY; y < kBoardY + kBoardH; y += 8) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = kBoardX; x < kBoardX + kBoardW; x += 8) {
      uint8_t r, g, b;
      SDL_GetRGB(row[x], s->format, &r, &g, &b);
      if (r | g | b) return true;
    }
  }
  return false;
}

void noteFirstFrame(SDL_Window* window) {
  if (noted || !boardShown(window)) return;
  noted = true;
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* path = std::getenv("MOF_FIRST_FRAME_FILE");
  if (FILE* f = path ? std::fopen(path, "w") : nullptr) {
    std::fprintf(f, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    std::fclose(f);
  }
}

void noteUpload(long long pixels) {
  static long long total = 0, updates = 0;
  static const char* path = std::getenv("MOF_UPLOAD_FILE");
  if (!path) return;
  total += pixels;
  ++updates;
  if (FILE* f = std::fopen(path, "w")) {
    std::fprintf(f, "%lld %lld\n", total, updates);
    std::fclose(f);
  }
}

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto real = next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  int result = real(window);
  noteFirstFrame(window);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  noteUpload((long long)w * h);
  return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto real = next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  int result = real(window, rects, count);
  noteFirstFrame(window);
  long long pixels = 0;
  for (int i = 0; i < count; ++i) pixels += (long long)rects[i].w * rects[i].h;
  noteUpload(pixels);
  return result;
}
