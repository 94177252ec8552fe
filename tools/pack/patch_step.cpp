// Finds the clear and the plain parts of large sprites, which the painter then need not texture.

#include "engine/assets/assets.h"
#include "engine/assets/bitmap.h"
#include "engine/base/bytes.h"
#include "engine/render/patches.h"
#include "pack/step.h"

namespace grove::pack {
namespace {

// In pixels of the artist's drawing. Smaller patches would cost more as triangles than they save.
constexpr float STRIP_HEIGHT = 20;
constexpr float SHORTEST_RUN = 36;
constexpr float SMALLEST_SPRITE = 90 * 90;

constexpr int APRON = 2;                 ///< Texels around a patch that filtering can blend into it.
constexpr float TOLERANCE = 1.6f / 255;  ///< Covers the rounding in a gradient.
constexpr float MOST_DETAIL = 0.75f;     ///< A sprite with a larger share of detail stays whole.

enum class Kind { Clear, Plain, Detailed };

/// Part of a strip, in texels of the page.
struct Run {
    Kind kind;
    int left, right;
    Color top, bottom;
};

// The channel that differs most decides. One step of 1/255 passes, two do not.
bool Alike(Color a, Color b) {
    const Color gap = a - b;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <= TOLERANCE;
}

// Cuts one sprite into patches. Cut walks the strips from top to bottom, CutStrip sorts a strip's
// columns into runs, and Add turns runs into patches or lengthens one from the strip above. The
// patches pile up in m_patches, so a Cutter serves for one call of Cut. It holds references, so
// the sprite and the page must outlive it.
class Cutter {
public:
    Cutter(const Sprite& sprite, const Bitmap& page)
        : m_sprite(sprite),
          m_page(page),
          m_left(sprite.pixels.x),
          m_right(m_left + sprite.pixels.width),
          m_top(sprite.pixels.y),
          m_bottom(m_top + sprite.pixels.height) {}

    std::vector<Patch> Cut() {
        // Strips end at the slice lines, so that the part that gets stretched is judged by itself.
        const int lines[] = {m_top, m_top + Texels(m_sprite.slice.top), m_bottom - Texels(m_sprite.slice.bottom),
                             m_bottom};
        const int height = std::max(Texels(STRIP_HEIGHT), 2 * APRON);
        for (int band = 0; band < 3; ++band) {
            // The last strip of a band takes what is left: 50 texels at a height of 20 give 20, 20
            // and 10. A band without height gives none.
            for (int top = lines[band]; top < lines[band + 1]; top += height) {
                CutStrip(top, std::min(top + height, lines[band + 1]));
            }
        }
        float detail = 0;
        // Parts are fractions of the sprite, so these areas add up to a share of it; clear parts
        // left no patch and add nothing. At 0.8 the result is empty, unless the sprite is sliced.
        for (const Patch& patch : m_patches) detail += patch.IsPlain() ? 0 : patch.part.Size().x * patch.part.Size().y;
        return IsSliced() || detail <= MOST_DETAIL ? m_patches : std::vector<Patch>();
    }

private:
    static int Texel(float share, int size) { return static_cast<int>(std::lround(share * static_cast<float>(size))); }
    // Uses the scale across for heights as well: where 100 pixels take 50 texels, 20 pixels are
    // 10.
    int Texels(float pixels) const { return Texel(pixels / m_sprite.size.x, m_right - m_left); }
    bool IsSliced() const { return m_sprite.slice != SliceBorders{}; }

    Color At(int x, int y) const {
        const uint32_t pixel = m_page.At(std::clamp(x, 0, m_page.width - 1), std::clamp(y, 0, m_page.height - 1));
        const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 255) / 255; };
        return {channel(0), channel(8), channel(16), channel(24)};
    }

    Run Column(int x, int top, int bottom) const {
        // The colours on the strip's very edges, halfway between the texels on both sides. Texels
        // are then compared at their centres: in 20 rows, down runs from 0.025 to 0.975, and with
        // the apron from -0.075 to 1.075.
        const Color upper = Lerp(At(x, top - 1), At(x, top), 0.5f);
        const Color lower = Lerp(At(x, bottom - 1), At(x, bottom), 0.5f);
        bool clear = true;
        bool plain = true;
        for (int y = top - APRON; y < bottom + APRON && (clear || plain); ++y) {
            const Color texel = At(x, y);
            const float down = (static_cast<float>(y - top) + 0.5f) / static_cast<float>(bottom - top);
            clear &= texel.a == 0;
            plain &= texel.a == 1 && Alike(texel, Lerp(upper, lower, down));
        }
        return {clear ? Kind::Clear : plain ? Kind::Plain : Kind::Detailed, x, x + 1, upper, lower};
    }

    void CutStrip(int top, int bottom) {
        std::vector<Run> runs;
        // Starts and ends an apron outside, so that a run that goes on past the sprite's side
        // still reaches that side once it is narrowed below.
        for (int x = m_left - APRON; x < m_right + APRON; ++x) {
            const Run column = Column(x, top, bottom);
            // Compares with the run's first column, whose colours the run keeps, so a slow change
            // across the strip cannot add up unseen.
            if (!runs.empty() && runs.back().kind == column.kind && Alike(runs.back().top, column.top) &&
                Alike(runs.back().bottom, column.bottom)) {
                runs.back().right = column.right;
            } else {
                runs.push_back(column);
            }
        }

        const int middle = m_right - m_left - Texels(m_sprite.slice.left + m_sprite.slice.right);
        // At most half of the part that stretches, and at least 1, which also drops the runs that
        // narrowing turns inside out.
        const int shortest = std::max(std::min(Texels(SHORTEST_RUN), middle / 2), 1);
        int done = m_left;
        for (Run& run : runs) {
            run.left += APRON;
            run.right -= APRON;
            if (run.kind == Kind::Detailed || run.right - run.left < shortest) continue;
            Add({Kind::Detailed, done, run.left}, top, bottom);
            Add(run, top, bottom);
            done = run.right;
        }
        Add({Kind::Detailed, done, m_right}, top, bottom);
    }

    /// Lengthens the patch above where the run goes on in the same way.
    void Add(const Run& run, int top, int bottom) {
        if (run.kind == Kind::Clear || run.right <= run.left) return;
        const auto fraction = [this](int x, int y) {
            return Vec2{static_cast<float>(x - m_left) / static_cast<float>(m_right - m_left),
                        static_cast<float>(m_bottom - y) / static_cast<float>(m_bottom - m_top)};
        };
        // Rows count down the page and parts count up from the sprite's bottom, so the strip's
        // bottom gives min.
        Patch patch{{fraction(run.left, bottom), fraction(run.right, top)}};
        if (run.kind == Kind::Plain) patch = {patch.part, run.bottom, run.top};

        for (Patch& above : m_patches) {
            // Exact comparison works, as both numbers come from the same whole texels through the
            // same division.
            if (above.part.min != Vec2{patch.part.min.x, patch.part.max.y} || above.part.max.x != patch.part.max.x ||
                above.IsPlain() != patch.IsPlain())
                continue;
            const int aboveTop = m_bottom - Texel(above.part.max.y, m_bottom - m_top);
            // Two gradients may each be plain and yet bend where they join, so the joint height is
            // tested as one.
            if (patch.IsPlain() && Column(run.left, aboveTop, bottom).kind != Kind::Plain) continue;
            above.part.min = patch.part.min;
            above.bottom = patch.bottom;
            return;
        }
        m_patches.push_back(patch);
    }

    const Sprite& m_sprite;
    const Bitmap& m_page;
    int m_left, m_right, m_top, m_bottom;  ///< The sprite's place on the page.
    std::vector<Patch> m_patches;
};

std::string CutPage(int page, const std::vector<SpriteRef>& sprites) {
    const Bitmap pixels = Atlas::Load(page).Whole();
    std::string entries;
    for (const SpriteRef sprite : sprites) entries += Patches::Encode(sprite->name, Cutter(*sprite, pixels).Cut());
    return entries;
}

void PackPatches(Job& job) {
    std::map<int, std::vector<SpriteRef>> pages;
    for (const SpriteRef sprite : Atlas::List("")) {
        const bool large = sprite->size.x * sprite->size.y >= SMALLEST_SPRITE || sprite->slice != SliceBorders{};
        if (large) pages[sprite->page].push_back(sprite);
    }
    // A slot for each page keeps the order of the map, whatever order the pages are finished in.
    std::vector<std::string> entries(pages.size());
    job.ForEach(pages.size(), [&](size_t index) {
        const auto& [page, sprites] = *std::next(pages.begin(), static_cast<std::ptrdiff_t>(index));
        // The key holds what the cutting reads from the page and its sprites, but not the
        // constants above: after a change to them or to the code, the text "patches 2" must change
        // too, or old entries are used.
        std::string key = Digest({"patches 2", Assets::Read(Atlas::GetPage(page).resource).value_or("")});
        for (const SpriteRef sprite : sprites) {
            key += sprite->name;
            AppendBytes(key, &sprite->pixels, 1);
            AppendBytes(key, &sprite->size, 1);
            AppendBytes(key, &sprite->slice, 1);
        }
        entries[index] = job.Cached(Digest({key}), [&] { return CutPage(page, sprites); });
    });
    std::string resource;
    for (const std::string& entry : entries) resource += entry;
    job.Write(Patches::RESOURCE, resource);
}

const Step STEP("patches", Stage::Data, PackPatches);

}  // namespace
}  // namespace grove::pack
