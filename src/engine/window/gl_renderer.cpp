#include "engine/window/gl_renderer.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "engine/render/font.h"

namespace grove {
namespace {

/// Above this, pages that are not on screen are dropped, the longest unused first.
constexpr std::size_t PAGE_BUDGET = 48 << 20;
constexpr int UPLOAD_ROWS = 16;

enum Attribute : GLuint { POSITION, UV, COLOR, EFFECT };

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

// The bias keeps to the sharper mipmap until it is shown at about half size, which bilinear filtering still covers.
constexpr const char* FRAGMENT_PRELUDE = R"(
    precision highp float;
    uniform sampler2D page;
    varying vec2 uv;
    varying vec4 color, effect;
    vec4 Art() { return texture2D(page, uv, -0.45); }
    void main() {)";

/// In the order of `Shading`.
constexpr const char* FRAGMENT_BODIES[SHADING_COUNT] = {
    "gl_FragColor = color;",
    "gl_FragColor = Art() * color;",
    "vec4 art = Art(); gl_FragColor = vec4(mix(art.rgb, effect.rgb * art.a, effect.a), art.a) * color;",
    "vec4 art = Art() * color; gl_FragColor = vec4(vec3(dot(art.rgb, vec3(0.3, 0.59, 0.11))), art.a);",
    "gl_FragColor = color * clamp((texture2D(page, uv).a - effect.x) * effect.y + 0.5, 0.0, 1.0);",
};

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    Attach(program, GL_FRAGMENT_SHADER, std::string(FRAGMENT_PRELUDE) + fragmentBody + "}");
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

GLuint MakeTexture(GLenum format, int width, int height, const void* pixels, GLint minFilter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

void PointAttributesAt(const ScreenVertex& first) {
    glVertexAttribPointer(POSITION, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glVertexAttribPointer(EFFECT, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.effect);
}

}  // namespace

void GlRenderer::Draw(const DrawList& list) {
    ++m_frame;
    for (PageTexture& texture : m_pages) {
        const auto uses = [&](const Batch& batch) { return batch.key.page == texture.page; };
        if (std::ranges::any_of(list.Batches(), uses)) texture.lastFrame = m_frame;
    }

    const Vec2 size = list.ScreenSize();
    const Color background = list.Background();
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClearColor(background.r, background.g, background.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (const GLuint attribute : {POSITION, UV, COLOR, EFFECT}) glEnableVertexAttribArray(attribute);

    glDisable(GL_BLEND);
    Draw(list.Opaque(), size);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : list.Batches()) Draw(batch, size);
}

void GlRenderer::Draw(const Batch& batch, Vec2 screenSize) {
    if (batch.vertices.empty()) return;
    const Program& program = ProgramFor(batch.key.shading);
    glUseProgram(program.id);
    glUniform2f(program.pixelToClip, 2 / screenSize.x, 2 / screenSize.y);
    if (batch.key.page != BatchKey::NO_PAGE) BindPage(batch.key.page, batch.minified);
    if (batch.key.shading == Shading::Glyph) glBindTexture(GL_TEXTURE_2D, FontTexture());
    PointAttributesAt(batch.vertices.front());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
}

void GlRenderer::BindPage(int page, bool minified) {
    PageTexture& texture = TextureFor(page);

    glBindTexture(GL_TEXTURE_2D, texture.id);
    if (minified && !std::exchange(texture.mipmapped, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

const GlRenderer::Program& GlRenderer::ProgramFor(Shading shading) {
    const auto index = static_cast<std::size_t>(shading);
    Program& program = m_programs[index];
    if (!program.id) {
        program.id = LinkProgram(FRAGMENT_BODIES[index]);
        program.pixelToClip = glGetUniformLocation(program.id, "pixelToClip");
    }
    return program;
}

GlRenderer::PageTexture& GlRenderer::TextureFor(int page) {
    const auto known = std::ranges::find(m_pages, page, &PageTexture::page);
    if (known != m_pages.end()) return *known;
    const Atlas::Page& size = Atlas::GetPage(page);
    const std::size_t bytes = sizeof(std::uint32_t) * size.width * size.height;
    MakeRoom(bytes);
    // With a mipmap filter set the driver makes room for all levels now, instead of copying the page later.
    const GLuint id = MakeTexture(GL_RGBA, size.width, size.height, nullptr, GL_LINEAR_MIPMAP_NEAREST);
    Bitmap::DecodeInBands(Atlas::LoadEncoded(page), UPLOAD_ROWS, [](int top, const Bitmap& band) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.pixels.data());
    });
    return m_pages.emplace_back(PageTexture{page, id, bytes, m_frame});
}

void GlRenderer::MakeRoom(std::size_t bytes) {
    for (const PageTexture& texture : m_pages) bytes += texture.bytes;
    std::ranges::sort(m_pages, std::greater{}, &PageTexture::lastFrame);
    while (bytes > PAGE_BUDGET && !m_pages.empty() && m_pages.back().lastFrame < m_frame) {
        bytes -= m_pages.back().bytes;
        glDeleteTextures(1, &m_pages.back().id);
        m_pages.pop_back();
    }
}

unsigned GlRenderer::FontTexture() {
    if (!m_fontTexture) {
        const Font& font = Font::Get();
        m_fontTexture = MakeTexture(GL_ALPHA, font.width, font.height, font.field.data(), GL_LINEAR);
    }
    return m_fontTexture;
}

}  // namespace grove
