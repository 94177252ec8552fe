#pragma once

#include <array>
#include <cstddef>
#include <vector>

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
    struct PageTexture {
        int page;
        unsigned id;
        std::size_t bytes;
        long lastFrame;
        bool mipmapped = false;
    };

    void Draw(const Batch& batch, Vec2 screenSize);
    const Program& ProgramFor(Shading shading);
    void BindPage(int page, bool minified);
    PageTexture& TextureFor(int page);
    unsigned FontTexture();
    void MakeRoom(std::size_t bytes);

    std::array<Program, SHADING_COUNT> m_programs;
    std::vector<PageTexture> m_pages;
    unsigned m_fontTexture = 0;
    long m_frame = 0;
};

}  // namespace grove
