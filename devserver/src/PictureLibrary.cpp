#include "PictureLibrary.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace devserver {

namespace {

constexpr int kSize = 256;

struct Rgb {
    unsigned char r, g, b;
};

Rgb fromHue(double hue, double saturation, double value) {
    const double c = value * saturation;
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1) {
        r = c;
        g = x;
    } else if (h < 2) {
        r = x;
        g = c;
    } else if (h < 3) {
        g = c;
        b = x;
    } else if (h < 4) {
        g = x;
        b = c;
    } else if (h < 5) {
        r = x;
        b = c;
    } else {
        r = c;
        b = x;
    }
    const double m = value - c;
    auto channel = [m](double v) { return static_cast<unsigned char>(std::lround((v + m) * 255)); };
    return {channel(r), channel(g), channel(b)};
}

class Canvas {
public:
    Canvas() : pixels_(kSize * kSize * 4, 0) {}

    void fill(Rgb colour) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                put(x, y, colour);
            }
        }
    }

    // Filled ellipse with centre (cx, cy) and radii (rx, ry).
    void ellipse(double cx, double cy, double rx, double ry, Rgb colour) {
        for (int y = std::max(0, int(cy - ry)); y < std::min(kSize, int(cy + ry) + 1); ++y) {
            for (int x = std::max(0, int(cx - rx)); x < std::min(kSize, int(cx + rx) + 1); ++x) {
                const double dx = (x + 0.5 - cx) / rx;
                const double dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) {
                    put(x, y, colour);
                }
            }
        }
    }

    void ring(double cx, double cy, double inner, double outer, Rgb colour) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d >= inner && d <= outer) {
                    put(x, y, colour);
                }
            }
        }
    }

    void rect(int x0, int y0, int x1, int y1, Rgb colour) {
        for (int y = std::max(0, y0); y < std::min(kSize, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(kSize, x1); ++x) {
                put(x, y, colour);
            }
        }
    }

    std::string png() const {
        std::string out;
        stbi_write_png_to_func(
            [](void* context, void* data, int size) {
                static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                           static_cast<std::size_t>(size));
            },
            &out, kSize, kSize, 4, pixels_.data(), kSize * 4);
        return out;
    }

private:
    void put(int x, int y, Rgb c) {
        auto* p = &pixels_[static_cast<std::size_t>((y * kSize + x) * 4)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    }

    std::vector<unsigned char> pixels_;
};

// A friendly hippo face, scaled by s around (cx, cy).
void drawHippoFace(Canvas& canvas, double cx, double cy, double s, Rgb skin, Rgb snout) {
    const Rgb dark{45, 40, 60};
    const Rgb white{250, 250, 250};
    const Rgb blush{240, 150, 160};
    canvas.ellipse(cx - 62 * s, cy - 70 * s, 20 * s, 18 * s, skin);  // ears
    canvas.ellipse(cx + 62 * s, cy - 70 * s, 20 * s, 18 * s, skin);
    canvas.ellipse(cx - 62 * s, cy - 70 * s, 10 * s, 9 * s, blush);
    canvas.ellipse(cx + 62 * s, cy - 70 * s, 10 * s, 9 * s, blush);
    canvas.ellipse(cx, cy - 20 * s, 80 * s, 70 * s, skin);  // head
    canvas.ellipse(cx, cy + 35 * s, 95 * s, 55 * s, snout);  // snout
    canvas.ellipse(cx - 30 * s, cy - 35 * s, 15 * s, 17 * s, white);  // eyes
    canvas.ellipse(cx + 30 * s, cy - 35 * s, 15 * s, 17 * s, white);
    canvas.ellipse(cx - 27 * s, cy - 32 * s, 7 * s, 9 * s, dark);
    canvas.ellipse(cx + 33 * s, cy - 32 * s, 7 * s, 9 * s, dark);
    canvas.ellipse(cx - 35 * s, cy + 25 * s, 9 * s, 12 * s, dark);  // nostrils
    canvas.ellipse(cx + 35 * s, cy + 25 * s, 9 * s, 12 * s, dark);
    canvas.ellipse(cx - 70 * s, cy + 10 * s, 12 * s, 7 * s, blush);  // cheeks
    canvas.ellipse(cx + 70 * s, cy + 10 * s, 12 * s, 7 * s, blush);
}

std::string hippoPicture(int index) {
    const double hue = (index - 1) * 360.0 / PictureLibrary::kHippoCount;
    Canvas canvas;
    canvas.fill(fromHue(hue + 180, 0.18, 0.98));
    canvas.ellipse(128, 140, 118, 110, fromHue(hue + 180, 0.30, 0.92));
    drawHippoFace(canvas, 128, 136, 1.0, fromHue(hue, 0.45, 0.85), fromHue(hue, 0.25, 0.95));
    return canvas.png();
}

std::string avatarPicture(int index) {
    const double hue = (index - 1) * 360.0 / PictureLibrary::kAvatarCount + 20;
    Canvas canvas;
    canvas.fill(fromHue(hue, 0.55, 0.80));
    canvas.ring(128, 128, 104, 122, fromHue(hue + 40, 0.35, 1.0));
    drawHippoFace(canvas, 128, 140, 0.8, fromHue(hue + 200, 0.35, 0.75), fromHue(hue + 200, 0.18, 0.95));
    return canvas.png();
}

std::string potionPicture(Rgb liquid) {
    Canvas canvas;
    canvas.fill({245, 240, 230});
    canvas.rect(108, 40, 148, 90, {200, 220, 235});
    canvas.rect(100, 28, 156, 44, {150, 100, 70});
    canvas.ellipse(128, 160, 80, 80, {200, 220, 235});
    canvas.ellipse(128, 168, 68, 66, liquid);
    canvas.ellipse(100, 140, 14, 20, {255, 255, 255});
    return canvas.png();
}

}  // namespace

PictureLibrary::PictureLibrary() {
    for (int i = 1; i <= kHippoCount; ++i) {
        hippoFolder_[hippoImage(i)] = hippoPicture(i);
    }
    for (int i = 1; i <= kAvatarCount; ++i) {
        hippoFolder_[avatarImage(i)] = avatarPicture(i);
    }
    // Served as a picture but not one: what a client gets from a broken picture store.
    hippoFolder_["not_a_picture.png"] = "<html><body>not a picture</body></html>";
    propsFolder_["potion_stamina.png"] = potionPicture({250, 200, 40});
    propsFolder_["potion_health.png"] = potionPicture({230, 60, 80});
}

const std::string* PictureLibrary::hippoFolderFile(const std::string& name) const {
    const auto it = hippoFolder_.find(name);
    return it == hippoFolder_.end() ? nullptr : &it->second;
}

const std::string* PictureLibrary::propsFolderFile(const std::string& name) const {
    const auto it = propsFolder_.find(name);
    return it == propsFolder_.end() ? nullptr : &it->second;
}

}  // namespace devserver
