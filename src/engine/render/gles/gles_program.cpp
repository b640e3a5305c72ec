/*
 * Builds the GL program that draws batches and feeds it its uniforms. The public constructor joins
 * the fragment text from fixed parts, a page reader and the material's Shade(), then hands it to
 * the private one, which compiles, links and looks up locations. Uniforms outside the engine's own
 * list become properties, found once after linking. Use() makes the program current, then sets the
 * view values and, for a batch with a material, those properties, so it has to come before the
 * draw.
 */
#include "engine/render/gles/gles_program.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/picture.h"

namespace engine {
namespace {

// uView holds the view's minimum and size, so vScreen runs from 0 to 1 across it: x = 15 in a view
// from 10 with size 20 gives 0.25, and clip x = -0.5. Adding 0.5 before int() rounds, as 3 / 255 *
// 255 may come out just under 3.
constexpr std::string_view VERTEX_SOURCE = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aPage;
layout(location = 4) in float aDepth;
uniform vec4 uView;
out vec2 vUv;
out vec4 vColor;
out vec2 vWorld;
out vec2 vScreen;
flat out int vPage;
void main() {
    vUv = aUv;
    vColor = aColor;
    vPage = int(aPage * 255.0 + 0.5);
    vWorld = aPosition;
    vScreen = (aPosition - uView.xy) / uView.zw;
    gl_Position = vec4(vScreen * 2.0 - 1.0, aDepth * 2.0 - 1.0, 1.0);
})";

constexpr std::string_view FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform vec2 uViewSize;
uniform float uCutoff;
in vec2 vUv;
in vec4 vColor;
in vec2 vWorld;
in vec2 vScreen;
flat in int vPage;
out vec4 oColor;
)";

// main() calls Shade() in every case, so a program without a material needs this definition.
constexpr std::string_view PLAIN_SHADE = "vec4 Shade(vec4 color) { return color; }";

// The closing brace is left off so that DROP_FAINT can follow; the constructor's format string
// adds it.
constexpr std::string_view FRAGMENT_MAIN = "\nvoid main() { oColor = Shade(ReadPage() * vColor);";
constexpr std::string_view DROP_FAINT = "if (oColor.a <= uCutoff) discard;";

// Declares none of the fragment uniforms, so _viewSize and _cutoff are -1 here, a location that
// glUniform calls ignore.
constexpr std::string_view COUNTING_SOURCE = R"(#version 300 es
precision highp float;
out vec4 oColor;
void main() { oColor = vec4(1.0 / 255.0, 0.0, 0.0, 0.0); })";

constexpr std::array<std::string_view, 4> OWN_UNIFORMS{"uView", "uViewSize", "uCutoff", "uTexture"};

std::string SamplerName(int page) { return page == 0 ? "uTexture" : fmt::format("uPage{}", page); }

/// The source of ReadPage(). Samplers cannot be indexed by a variable, so it asks for each page in turn. Without a
/// graphics card every page is read for every pixel.
std::string PageReader(int pages) {
    if (pages == 0) return "vec4 ReadPage() { return vec4(1.0); }\n";
    // One mipmap is half the work of two blended. The bias picks the larger, so that nothing is ever blown up.
    const auto read = [](int page) { return fmt::format("return texture({}, vUv, -0.5);", SamplerName(page)); };
    std::string samplers;
    std::string choices;
    // Page 0 needs no test, being the last return: two pages give one test for uPage1, then
    // uTexture.
    for (int page = 1; page < pages; ++page) {
        samplers += fmt::format("uniform sampler2D {};\n", SamplerName(page));
        choices += fmt::format("if (vPage == {}) {}\n", page, read(page));
    }
    return fmt::format("{}vec4 ReadPage() {{\n{}{}\n}}\n", samplers, choices, read(0));
}

/// Gives the compiler's messages.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    // A longer log is cut to 1023 characters; an empty one gives an empty string.
    std::array<char, 1024> messages{};
    glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
    glAttachShader(program, shader);
    // Only marks the shader: it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
    return messages.data();
}

}  // namespace

// The search is for plain text, so the word in a shader's comment also sets mayDiscard.
GlesProgram::GlesProgram(const Shader* shader, bool forMasks, int pages)
    : GlesProgram(fmt::format("{}{}{}{}{}}}", FRAGMENT_HEAD, PageReader(pages), shader ? shader->source : PLAIN_SHADE,
                              FRAGMENT_MAIN, forMasks ? DROP_FAINT : ""),
                  shader, forMasks || (shader && shader->source.find("discard") != std::string::npos)) {
    // glUniform1i writes to the current program. The units stay stored in it, so once is enough;
    // uTexture keeps its initial unit 0.
    glUseProgram(_program);
    for (int page = 1; page < pages; ++page)
        glUniform1i(glGetUniformLocation(_program, SamplerName(page).c_str()), page);
}

std::unique_ptr<GlesProgram> GlesProgram::Counting() {
    return std::unique_ptr<GlesProgram>(new GlesProgram(COUNTING_SOURCE, nullptr, false));
}

GlesProgram::GlesProgram(std::string_view fragment, const Shader* shader, bool mayDiscard)
    : _program(glCreateProgram()), _mayDiscard(mayDiscard) {
    const std::string messages =
        Attach(_program, GL_VERTEX_SHADER, VERTEX_SOURCE) + Attach(_program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    // A stage that did not compile shows up here, as a failed link.
    if (!linked) {
        // The destructor does not run when this constructor throws.
        glDeleteProgram(_program);
        throw std::runtime_error(
            fmt::format("Cannot build the {} shader: {}", shader ? shader->name : "sprite", messages));
    }
    _view = glGetUniformLocation(_program, "uView");
    _viewSize = glGetUniformLocation(_program, "uViewSize");
    _cutoff = glGetUniformLocation(_program, "uCutoff");
    if (shader) FindProperties();
}

GlesProgram::~GlesProgram() { glDeleteProgram(_program); }

void GlesProgram::FindProperties() {
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, i, name.size(), nullptr, &size, &type, name.data());
        if (std::ranges::count(OWN_UNIFORMS, std::string_view(name.data())) == 0) {
            _properties.push_back({name.data(), type, glGetUniformLocation(_program, name.data())});
        }
    }
}

void GlesProgram::Use(const RenderPass& pass, const Batch& batch, const BindTexture& bindTexture) const {
    glUseProgram(_program);
    glUniform4f(_view, pass.view.min.x, pass.view.min.y, pass.view.Size().x, pass.view.Size().y);
    glUniform2f(_viewSize, pass.viewport.Size().x, pass.viewport.Size().y);
    glUniform1f(_cutoff, batch.stencil.cutoff);
    if (batch.material) SetProperties(*batch.material, bindTexture);
}

// Sampler properties take units from 1 in the order they were found, leaving 0 to uTexture. Types
// without a branch here are skipped.
void GlesProgram::SetProperties(const Material& material, const BindTexture& bindTexture) const {
    int unit = 1;
    for (const auto& [name, type, location] : _properties) {
        const glm::vec4 vector = material.GetVector(name);
        if (type == GL_FLOAT) {
            glUniform1f(location, material.GetFloat(name));
        } else if (type == GL_FLOAT_VEC2) {
            glUniform2f(location, vector.x, vector.y);
        } else if (type == GL_FLOAT_VEC4) {
            glUniform4f(location, vector.x, vector.y, vector.z, vector.w);
        } else if (type == GL_FLOAT_MAT3) {
            const glm::mat3 matrix = material.GetMatrix(name);
            // glm keeps matrices column by column, as GL expects, so nothing is transposed.
            glUniformMatrix3fv(location, 1, GL_FALSE, &matrix[0][0]);
        } else if (type == GL_SAMPLER_2D) {
            const TexturePtr texture = material.GetTexture(name);
            bindTexture(texture ? texture : Picture::White().Data().texture, unit);
            glUniform1i(location, unit++);
        }
    }
}

}  // namespace engine
