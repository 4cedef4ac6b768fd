/*
 * Reduces a bitmap of fragment counts, one kind of fragment to each colour channel, to averages
 * over the picture or to a false-colour image.
 */
#include "engine/render/FragmentTally.h"

#include <array>

namespace engine {

// The channels r, g, b and a go to opaque, sky, blended and screen in that order. With 100 pixels
// whose r adds up to 250, opaque is 2.5 screens.
FragmentTally FragmentTally::Of(const Bitmap& counts) {
    std::array<int64_t, 4> sums = {};
    for (const Color32& pixel : counts.pixels) {
        sums[0] += pixel.r;
        sums[1] += pixel.g;
        sums[2] += pixel.b;
        sums[3] += pixel.a;
    }
    // An empty bitmap divides by 1, and so gives zeros.
    const double pixels = std::max<double>(static_cast<double>(counts.pixels.size()), 1);
    return {static_cast<double>(sums[0]) / pixels, static_cast<double>(sums[1]) / pixels,
            static_cast<double>(sums[2]) / pixels, static_cast<double>(sums[3]) / pixels};
}

Bitmap OverdrawPicture(const Bitmap& counts) {
    constexpr std::array<Color32, 8> ramp = {{{0, 0, 0, 255},
                                              {40, 60, 200, 255},
                                              {40, 180, 60, 255},
                                              {240, 220, 40, 255},
                                              {250, 140, 30, 255},
                                              {220, 40, 30, 255},
                                              {200, 40, 200, 255},
                                              {255, 255, 255, 255}}};
    Bitmap picture{counts.size, std::vector<Color32>(counts.pixels.size())};
    for (size_t i = 0; i < counts.pixels.size(); ++i) {
        const Color32& count = counts.pixels[i];
        const int fragments = count.r + count.g + count.b + count.a;
        // Four bytes can add up to 1020, so every sum from 7 up takes the last colour, white.
        picture.pixels[i] = ramp[std::min<size_t>(fragments, ramp.size() - 1)];
    }
    return picture;
}

}  // namespace engine
