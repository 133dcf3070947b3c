// Draws the sprite sheet (192x192, 36 cells of 32x32, 24-bit RGB).
//
// The frames, the floor and the green field interior are drawn pixel by
// pixel in their exact colours. The creatures come from a 192x192 RGBA
// rendering of the sprite drawings (same cell layout): the stage creatures
// are blended over the field interior, the horoi are cut out with a hard
// threshold onto white, and their masks are made from the same cut.
//
//   make_chip SPRITES.png OUT.png
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kCell = 32, kCols = 6, kSize = kCell * kCols;

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kDarkBrown{79, 48, 47};
constexpr Rgb kOrange{207, 136, 111};
constexpr Rgb kLightOrange{239, 184, 95};
constexpr Rgb kYellow{255, 208, 143};
constexpr Rgb kShadow{159, 104, 79};
constexpr Rgb kFloor{255, 192, 159};
constexpr Rgb kFloorSquare{239, 168, 143};
constexpr Rgb kFloorSquareEdge{207, 136, 111};
constexpr Rgb kField{191, 184, 111};
constexpr Rgb kFieldGrid{175, 160, 111};
constexpr Rgb kUnused{255, 240, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kMaskSilhouette{255, 248, 255};

// The rim of the outer frame and the border of a window, outside in.
constexpr Rgb kRim[16] = {kBlack,       kDarkBrown, kOrange,    kLightOrange, kYellow, kYellow,
                          kYellow,      kYellow,    kYellow,    kYellow,      kYellow, kYellow,
                          kLightOrange, kOrange,    kDarkBrown, kBlack};
constexpr Rgb kBorder[8] = {kBlack, kDarkBrown, kOrange, kYellow, kYellow, kOrange, kDarkBrown, kBlack};

struct Image {
  std::vector<Rgb> px = std::vector<Rgb>(kSize * kSize);
  Rgb& at(int x, int y) { return px[y * kSize + x]; }
};

struct Rgba {
  uint8_t r, g, b, a;
};

// Floor: pink tiles with a small bevelled square in every 16x16 block.
Rgb floorAt(int x, int y) {
  const int fx = x % 16, fy = y % 16;
  if (fx < 5 || fx > 9 || fy < 5 || fy > 9) return kFloor;
  if (fx == 9 || fy == 9) return kFloorSquareEdge;
  return kFloorSquare;
}

// Field interior: olive green with a grid line every 8 pixels.
Rgb fieldAt(int x, int y) { return (x % 8 == 0 || y % 8 == 0) ? kFieldGrid : kField; }

// Distance, in whole pixels, of a cell pixel from the outer sides a frame
// cell faces. `sx`/`sy` say which sides: -1 left/top, +1 right/bottom, 0 none.
// With `round`, a corner cell bends the rim around a quarter circle.
int depth(int x, int y, int sx, int sy, bool round) {
  const int dx = sx < 0 ? x : kCell - 1 - x;
  const int dy = sy < 0 ? y : kCell - 1 - y;
  if (sx == 0) return dy;
  if (sy == 0) return dx;
  constexpr int kRadius = 24;
  if (!round || dx >= kRadius || dy >= kRadius) return std::min(dx, dy);
  const double cx = kRadius - (dx + 0.5), cy = kRadius - (dy + 0.5);
  return int(std::floor(kRadius - std::hypot(cx, cy)));
}

Rgb outerFramePixel(int d, int x, int y) {
  if (d < 0) return kBlack;  // beyond the rounded corner: the dark window around the screen
  if (d < 16) return kRim[d];
  if (d == 16) return kShadow;
  return floorAt(x, y);
}

Rgb windowFramePixel(int d, int x, int y) {
  if (d < 7) return floorAt(x, y);
  if (d == 7) return kShadow;
  if (d < 16) return kBorder[d - 8];
  return fieldAt(x, y);
}

template <class F>
void fillCell(Image& img, int cell, F&& colourAt) {
  const int ox = kCell * (cell % kCols), oy = kCell * (cell / kCols);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) img.at(ox + x, oy + y) = colourAt(x, y);
}

// A 3x3 frame set whose top-left cell is `first`: cells first+{0,1,2},
// first+{6,7,8}, first+{12,13,14}.
template <class F>
void drawFrameSet(Image& img, int first, bool round, F&& pixel) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int sx = col - 1, sy = row - 1;
      fillCell(img, first + row * kCols + col, [&](int x, int y) {
        if (sx == 0 && sy == 0) return pixel(kCell, x, y);  // the middle cell
        return pixel(depth(x, y, sx, sy, round), x, y);
      });
    }
}

uint8_t mix(uint8_t under, uint8_t over, uint8_t a) {
  return uint8_t((under * (255 - a) + over * a + 127) / 255);
}

// Stage creature: the drawing blended over the field interior.
void drawCreature(Image& img, const std::vector<Rgba>& art, int cell) {
  const int ox = kCell * (cell % kCols), oy = kCell * (cell / kCols);
  fillCell(img, cell, [&](int x, int y) {
    const Rgba s = art[(oy + y) * kSize + ox + x];
    const Rgb f = fieldAt(x, y);
    return Rgb{mix(f.r, s.r, s.a), mix(f.g, s.g, s.a), mix(f.b, s.b, s.a)};
  });
}

// Horoi: the drawing cut out with a hard threshold onto white, and its mask
// two cells to the right. A pixel is in the silhouette iff it is opaque
// enough; inside it the sprite is never pure white, so sprite and mask agree.
void drawHoroi(Image& img, const std::vector<Rgba>& art, int cell) {
  const int ox = kCell * (cell % kCols), oy = kCell * (cell / kCols);
  auto inside = [&](int x, int y) { return art[(oy + y) * kSize + ox + x].a >= 128; };
  fillCell(img, cell, [&](int x, int y) {
    if (!inside(x, y)) return kWhite;
    const Rgba s = art[(oy + y) * kSize + ox + x];
    const Rgb c{s.r, s.g, s.b};
    return c == kWhite ? Rgb{254, 254, 254} : c;
  });
  fillCell(img, cell + 2, [&](int x, int y) { return inside(x, y) ? kMaskSilhouette : kBlack; });
}

bool readSprites(const char* path, std::vector<Rgba>& out) {
  png_image im{};
  im.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&im, path)) {
    std::fprintf(stderr, "make_chip: cannot read %s: %s\n", path, im.message);
    return false;
  }
  if (im.width != kSize || im.height != kSize) {
    std::fprintf(stderr, "make_chip: %s is %ux%u, expected %dx%d\n", path, im.width, im.height, kSize, kSize);
    png_image_free(&im);
    return false;
  }
  im.format = PNG_FORMAT_RGBA;
  out.resize(kSize * kSize);
  if (!png_image_finish_read(&im, nullptr, out.data(), 0, nullptr)) {
    std::fprintf(stderr, "make_chip: cannot decode %s: %s\n", path, im.message);
    return false;
  }
  return true;
}

bool writeSheet(const char* path, const Image& img) {
  png_image im{};
  im.version = PNG_IMAGE_VERSION;
  im.width = kSize;
  im.height = kSize;
  im.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&im, path, 0, img.px.data(), 0, nullptr)) {
    std::fprintf(stderr, "make_chip: cannot write %s: %s\n", path, im.message);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_chip SPRITES.png OUT.png\n");
    return 2;
  }
  std::vector<Rgba> art;
  if (!readSprites(argv[1], art)) return 1;

  Image img;
  drawFrameSet(img, 0, true, outerFramePixel);
  drawFrameSet(img, 3, false, windowFramePixel);
  for (int cell : {18, 19, 20, 21, 22, 23, 24, 25, 30, 31}) drawCreature(img, art, cell);
  for (int cell : {26, 27, 28, 29}) fillCell(img, cell, [](int, int) { return kUnused; });
  for (int cell : {32, 33}) drawHoroi(img, art, cell);
  return writeSheet(argv[2], img) ? 0 : 1;
}
