/*
 * Turns a draw list into OpenGL ES 2 calls on the context that is current. Each frame first brings
 * the sprite texture up to date with the copies the list's sprite cache has planned, then clears
 * the screen, draws the opaque batch and blends the remaining batches over it in list order.
 * Programs, the font texture and the source pages are made when first needed and kept. The upload
 * counters carry over from frame to frame, so only new copies cost anything.
 */
#include "engine/window/gl_renderer.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/render/font.h"

namespace grove {
namespace {

/// A large sprite goes up in bands, which stay in the processor's cache.
constexpr int UPLOAD_ROWS = 32;

// These numbers are the attribute locations. LinkProgram binds them in every program and
// PointAttributesAt fills them, so the same four arrays serve whichever program is in use.
enum Attribute : GLuint { POSITION, UV, COLOR, EFFECT };

// Positions come in pixels and pixelToClip is 2 / screen size. On a screen 800 wide, x = 600 gives
// 600 * 2 / 800 - 1 = 0.5, and 0 and 800 give the edges -1 and 1. Depth passes through unscaled.
constexpr const char* VERTEX_SHADER = R"(
    uniform vec2 pixelToClip;
    attribute vec3 aPosition;
    attribute vec2 aUv;
    attribute vec4 aColor, aEffect;
    varying vec2 uv;
    varying vec4 color, effect;
    void main() {
        uv = aUv;
        color = aColor;
        effect = aEffect;
        gl_Position = vec4(aPosition.xy * pixelToClip - 1.0, aPosition.z, 1.0);
    })";

// Ends inside main(): LinkProgram appends one of the bodies and the closing brace.
constexpr const char* FRAGMENT_PRELUDE = R"(
    precision highp float;
    uniform sampler2D page;
    varying vec2 uv;
    varying vec4 color, effect;
    vec4 Art() { return texture2D(page, uv); }
    void main() {)";

/// In the order of `Shading`.
constexpr const char* FRAGMENT_BODIES[SHADING_COUNT] = {
    "gl_FragColor = color;",
    "gl_FragColor = Art() * color;",
    "vec4 art = Art(); gl_FragColor = vec4(mix(art.rgb, effect.rgb * art.a, effect.a), art.a) * color;",
    "vec4 art = Art() * color; gl_FragColor = vec4(vec3(dot(art.rgb, vec3(0.3, 0.59, 0.11))), art.a);",
    "gl_FragColor = color * clamp((texture2D(page, uv).a - effect.x) * effect.y + 0.5, 0.0, 1.0);",
};

// The compile status is not read here. A shader that failed to compile makes the link fail, and
// LinkProgram reports that.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while the program has it attached.
    glDeleteShader(shader);
}

GLuint LinkProgram(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    Attach(program, GL_FRAGMENT_SHADER, std::string(FRAGMENT_PRELUDE) + fragmentBody + "}");
    // Locations take effect at the next link, so they have to be bound before glLinkProgram.
    glBindAttribLocation(program, POSITION, "aPosition");
    glBindAttribLocation(program, UV, "aUv");
    glBindAttribLocation(program, COLOR, "aColor");
    glBindAttribLocation(program, EFFECT, "aEffect");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = {};
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason);
    }
    return program;
}

// Leaves the new texture bound. With null pixels it only reserves storage, whose contents are
// undefined until something is uploaded.
GLuint MakeTexture(GLenum format, int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps, and there are none. ES 2 also demands clamping
    // for sizes that are not powers of two; otherwise the texture would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

// With no buffer object bound these are plain memory addresses, so the vertices must stay where
// they are until glDrawArrays has returned.
void PointAttributesAt(const ScreenVertex& first) {
    glVertexAttribPointer(POSITION, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    // Four bytes, normalised: 255 reaches the shader as 1.0.
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glVertexAttribPointer(EFFECT, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.effect);
}

}  // namespace

void GlRenderer::Draw(const DrawList& list) {
    Upload(list.Sprites());

    const Vec2 size = list.ScreenSize();
    const Color background = list.Background();
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClearColor(background.r, background.g, background.b, 1);
    // glClear obeys the depth mask, which the blended pass of the last frame left off. Without
    // this the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (const GLuint attribute : {POSITION, UV, COLOR, EFFECT}) glEnableVertexAttribArray(attribute);

    glDisable(GL_BLEND);
    Draw(list.Opaque(), size);

    // Blended batches are still hidden by nearer opaque ones but leave no depth themselves, so
    // among them the list order decides.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours are expected to be multiplied by their alpha already: half-transparent white is 0.5
    // in all four channels and adds 0.5 to half of what lies below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : list.Batches()) Draw(batch, size);
}

void GlRenderer::Draw(const Batch& batch, Vec2 screenSize) {
    // front() below needs at least one vertex.
    if (batch.vertices.empty()) return;
    const Program& program = ProgramFor(batch.shading);
    glUseProgram(program.id);
    // Uniforms belong to a program, so the scale is set for the one just chosen.
    glUniform2f(program.pixelToClip, 2 / screenSize.x, 2 / screenSize.y);
    glBindTexture(GL_TEXTURE_2D, batch.shading == Shading::Glyph ? FontTexture() : m_spriteTexture);
    PointAttributesAt(batch.vertices.front());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
}

// Links on first use; id 0 means not linked yet. If linking throws, the id stays 0 and the next
// call tries again.
const GlRenderer::Program& GlRenderer::ProgramFor(Shading shading) {
    const auto index = static_cast<std::size_t>(shading);
    Program& program = m_programs[index];
    if (!program.id) {
        program.id = LinkProgram(FRAGMENT_BODIES[index]);
        program.pixelToClip = glGetUniformLocation(program.id, "pixelToClip");
    }
    return program;
}

void GlRenderer::Upload(const SpriteCache& sprites) {
    // A new generation starts its list of copies afresh, so all of them are made again and the
    // pages kept for the old one are let go.
    if (std::exchange(m_generation, sprites.Generation()) != sprites.Generation()) {
        m_copiesMade = 0;
        m_pages.clear();
    }
    if (std::exchange(m_spriteTextureHeight, sprites.Height()) != sprites.Height()) {
        // Name 0, before the first texture exists, is silently ignored.
        glDeleteTextures(1, &m_spriteTexture);
        m_spriteTexture = MakeTexture(GL_RGBA, SpriteCache::WIDTH, sprites.Height(), nullptr);
    }
    glBindTexture(GL_TEXTURE_2D, m_spriteTexture);
    for (const SpriteCache::Copy& copy : sprites.Copies().subspan(m_copiesMade)) {
        // A source 80 rows high with one halving goes up as bands of 32, 32 and 16 rows, placed 0,
        // 16 and 32 rows below copy.y.
        for (int done = 0; done < copy.from.height; done += UPLOAD_ROWS) {
            const int rows = std::min(UPLOAD_ROWS, copy.from.height - done);
            Bitmap band = Page(copy.page).Cut({copy.from.x, copy.from.y + done, copy.from.width, rows});
            for (int i = 0; i < copy.halvings; ++i) band = band.Halved();
            glTexSubImage2D(GL_TEXTURE_2D, 0, copy.x, copy.y + (done >> copy.halvings), band.width, band.height,
                            GL_RGBA, GL_UNSIGNED_BYTE, band.pixels.data());
        }
    }
    m_copiesMade = sprites.Copies().size();
}

// Loads a page once per generation. References into a std::map survive later insertions.
const EncodedBitmap& GlRenderer::Page(int page) {
    const auto known = m_pages.find(page);
    return known != m_pages.end() ? known->second : m_pages.emplace(page, Atlas::Load(page)).first->second;
}

// Making the texture binds it too, but Draw calls this as an argument of its own glBindTexture,
// which therefore runs last.
unsigned GlRenderer::FontTexture() {
    if (!m_fontTexture) {
        const Font& font = Font::Get();
        m_fontTexture = MakeTexture(GL_ALPHA, font.width, font.height, font.field.data());
    }
    return m_fontTexture;
}

}  // namespace grove
