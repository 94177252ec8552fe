#pragma once

#include <array>
#include <cstddef>
#include <map>

#include "engine/render/draw_list.h"

namespace grove {

/// Sends draw lists to the current OpenGL ES 2 context. What it makes there goes when the context does.
class GlRenderer {
public:
    /// Throws std::runtime_error when a shader does not compile.
    void Draw(const DrawList& list);

private:
    struct Program {
        unsigned id = 0;
        int pixelToClip = 0;
    };

    void Draw(const Batch& batch, Vec2 screenSize);
    const Program& ProgramFor(Shading shading);
    /// Brings the sprites' texture into line with its plan.
    void Upload(const SpriteCache& sprites);
    const EncodedBitmap& Page(int page);
    unsigned FontTexture();

    std::array<Program, SHADING_COUNT> m_programs;
    unsigned m_fontTexture = 0;
    unsigned m_spriteTexture = 0;
    int m_spriteTextureHeight = 0;
    int m_generation = 0;
    std::size_t m_copiesMade = 0;
    std::map<int, EncodedBitmap> m_pages;  ///< Those that this generation has copied from.
};

}  // namespace grove
