// Turns the system's Quicksand Bold into distance-field glyphs.

#include <SDL_ttf.h>

#include <memory>

#include "engine/render/font.h"
#include "pack/step.h"

namespace grove::pack {
namespace {

constexpr const char* TYPEFACE = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* TYPEFACE_VARIABLE = "GROVE_FONT";  ///< Names the file on systems that keep it elsewhere.

constexpr int TEXELS_PER_EM = Font::TEXELS_PER_EM;
constexpr int OVERSAMPLING = 5;  ///< Odd, so that a texel's centre is a pixel of the large rendering.
constexpr int PIXELS_PER_EM = TEXELS_PER_EM * OVERSAMPLING;
constexpr int MARGIN = Font::MARGIN;
constexpr int REACH = MARGIN * OVERSAMPLING + 1;
constexpr int SHEET_WIDTH = 1024;

/// Latin with its accents, Vietnamese, punctuation and currency.
constexpr std::pair<char32_t, char32_t> RANGES[] = {{0x20, 0x7E},     {0xA0, 0x17F},    {0x1A0, 0x1A1},
                                                    {0x1AF, 0x1B0},   {0x218, 0x21B},   {0x1EA0, 0x1EF9},
                                                    {0x2013, 0x2026}, {0x20AB, 0x20AC}, {0x2212, 0x2212}};

struct CloseTypeface {
    void operator()(TTF_Font* typeface) const {
        TTF_CloseFont(typeface);
        TTF_Quit();
    }
};

float Ems(int pixels) {
    return static_cast<float>(pixels) / PIXELS_PER_EM;
}

/// A glyph drawn large, in black and white.
class Stencil {
public:
    Stencil(TTF_Font* typeface, char32_t code)
        : m_surface(TTF_RenderGlyph32_Shaded(typeface, code, {255, 255, 255, 255}, {}), SDL_FreeSurface) {
        if (!m_surface) return;
        for (int y = 0; y < m_surface->h; ++y) {
            for (int x = 0; x < m_surface->w; ++x) {
                const SDL_Rect pixel{x, y, 1, 1};
                if (Inked(x, y)) SDL_UnionRect(&m_ink, &pixel, &m_ink);
            }
        }
    }

    /// The box around the inked pixels, y downward.
    const SDL_Rect& Ink() const { return m_ink; }

    /// For each pixel of a row, how many rows away the nearest pixel is that is inked, or not, as asked.
    std::vector<int> ColumnDistances(int y, int left, int width, bool inked) const {
        std::vector<int> distances(width);
        for (int i = 0; i < width; ++i) {
            int& away = distances[i];
            while (away < REACH && Inked(left + i, y - away) != inked && Inked(left + i, y + away) != inked) ++away;
        }
        return distances;
    }

private:
    bool Inked(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return false;
        return static_cast<const std::uint8_t*>(m_surface->pixels)[y * m_surface->pitch + x] >= 128;
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> m_surface;
    SDL_Rect m_ink{};
};

/// Pixels from the centre of pixel `x` to the border of the nearest pixel that `columns` measures to.
float NearestInRow(const std::vector<int>& columns, int x) {
    int nearest = REACH * REACH;
    const int end = std::min(x + REACH, static_cast<int>(columns.size()));
    for (int i = std::max(x - REACH, 0); i < end; ++i) {
        nearest = std::min(nearest, (i - x) * (i - x) + columns[i] * columns[i]);
    }
    return std::sqrt(static_cast<float>(nearest)) - 0.5f;
}

/// Fills `place` on the sheet with the distances around the stencil's ink.
void WriteField(const Stencil& stencil, const SDL_Rect& place, Font& font) {
    const int left = stencil.Ink().x - MARGIN * OVERSAMPLING;
    const int top = stencil.Ink().y - MARGIN * OVERSAMPLING;
    for (int row = 0; row < place.h; ++row) {
        const int y = top + row * OVERSAMPLING + OVERSAMPLING / 2;
        const auto toInk = stencil.ColumnDistances(y, left, place.w * OVERSAMPLING, true);
        const auto toPaper = stencil.ColumnDistances(y, left, place.w * OVERSAMPLING, false);
        for (int column = 0; column < place.w; ++column) {
            const int x = column * OVERSAMPLING + OVERSAMPLING / 2;
            const float depth = toInk[x] == 0 ? NearestInRow(toPaper, x) : -NearestInRow(toInk, x);
            const float level = Clamp01(0.5f + depth / PIXELS_PER_EM / (2 * Font::SPREAD));
            font.field[(place.y + row) * SHEET_WIDTH + place.x + column] =
                static_cast<std::uint8_t>(std::lround(level * 255));
        }
    }
}

/// `place` is the previous glyph's place on the sheet, and becomes this one's. The uv is left in texels.
Glyph BakeGlyph(TTF_Font* typeface, char32_t code, SDL_Rect& place, Font& font) {
    int left = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(typeface, code, &left, nullptr, nullptr, &top, &advance);
    Glyph glyph{code, Ems(advance)};
    const Stencil stencil(typeface, code);
    if (SDL_RectEmpty(&stencil.Ink())) return glyph;

    const auto texels = [](int pixels) { return (pixels + OVERSAMPLING - 1) / OVERSAMPLING + 2 * MARGIN; };
    place = {place.x + place.w, place.y, texels(stencil.Ink().w), texels(stencil.Ink().h)};
    if (place.x + place.w > SHEET_WIDTH) place = {0, font.height, place.w, place.h};
    font.height = std::max(font.height, place.y + place.h);
    font.field.resize(static_cast<std::size_t>(font.height) * SHEET_WIDTH);
    WriteField(stencil, place, font);

    const Vec2 size{static_cast<float>(place.w), static_cast<float>(place.h)};
    const Vec2 topLeft{Ems(left - MARGIN * OVERSAMPLING), Ems(top + MARGIN * OVERSAMPLING)};
    glyph.box = {topLeft - Vec2{0, size.y} / TEXELS_PER_EM, topLeft + Vec2{size.x, 0} / TEXELS_PER_EM};
    const Vec2 corner{static_cast<float>(place.x), static_cast<float>(place.y)};
    glyph.uv = {corner + Vec2{0, size.y}, corner + Vec2{size.x, 0}};
    return glyph;
}

/// The typeface keeps its kerning where only the text shaper reads it, so each pair is measured against its two
/// letters. The bars around them keep overhangs out of the widths.
void MeasureKerning(TTF_Font* typeface, Font& font) {
    const auto width = [typeface](const std::string& text) {
        int pixels = 0;
        TTF_SizeUTF8(typeface, ('|' + text + '|').c_str(), &pixels, nullptr);
        return pixels;
    };
    for (char32_t pair = 0; pair < Font::KERNED_COUNT * Font::KERNED_COUNT; ++pair) {
        const auto left = static_cast<char>(Font::FIRST_KERNED + pair / Font::KERNED_COUNT);
        const auto right = static_cast<char>(Font::FIRST_KERNED + pair % Font::KERNED_COUNT);
        font.kerning.push_back(Ems(width({left, right}) - width({left}) - width({right}) + width("")));
    }
}

Font BakeFont(const std::string& file) {
    TTF_Init();
    const std::unique_ptr<TTF_Font, CloseTypeface> typeface(TTF_OpenFont(file.c_str(), PIXELS_PER_EM));
    if (!typeface) throw Refusal(file, TTF_GetError());
    TTF_SetFontHinting(typeface.get(), TTF_HINTING_NONE);

    Font font{.width = SHEET_WIDTH};
    SDL_Rect place{};
    for (const auto& [first, last] : RANGES) {
        for (char32_t code = first; code <= last; ++code) {
            if (!TTF_GlyphIsProvided32(typeface.get(), code)) continue;
            font.glyphs.push_back(BakeGlyph(typeface.get(), code, place, font));
        }
    }
    const Vec2 texel{1.f / SHEET_WIDTH, 1 / static_cast<float>(font.height)};
    for (Glyph& glyph : font.glyphs) glyph.uv = {glyph.uv.min * texel, glyph.uv.max * texel};

    int capHeight = 0;
    TTF_GlyphMetrics32(typeface.get(), U'H', nullptr, nullptr, nullptr, &capHeight, nullptr);
    font.capHeight = Ems(capHeight);
    MeasureKerning(typeface.get(), font);
    return font;
}

void PackFont(Job& job) {
    const char* chosen = std::getenv(TYPEFACE_VARIABLE);
    const std::string file = chosen ? chosen : TYPEFACE;
    const std::string key = Digest({"font 2", ReadFile(file)});
    job.Produce(Font::RESOURCE, key, [&] { return job.Cached(key, [&] { return BakeFont(file).Encode(); }); });
}

const Step STEP("font", Stage::Media, PackFont);

}  // namespace
}  // namespace grove::pack
