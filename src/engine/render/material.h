#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class FieldValue;
class Material;

namespace soft {
struct Fragment;
struct ShadingContext;
}  // namespace soft

/// A named piece of GLSL ES 3 that changes the pixels of whatever is drawn with it. Defining one registers it:
///
///   const Shader GREY("Grey", R"(
///       uniform float _Amount;
///       vec4 Shade(vec4 color) { return mix(color, vec4(vec3(color.g), color.a), _Amount); })");
///
/// `color` is the tinted picture, premultiplied, and so is the result. The code may read `vec2 vWorld` (units),
/// `vec2 vScreen` (0 to 1 across the camera's view), `vec2 vUv` and `vec2 uViewSize` (pixels). Its uniforms are the
/// material's properties: float, vec2 or vec4 (vectors and colours), mat3 (an Affine; the identity when unset) and
/// sampler2D (white when unset).
///
/// Drawing without a graphics device runs the same in C++: its twin makes a batch's soft::Shading from the material
/// (see soft/soft_shading.h). A shader without one is drawn plainly there.
class Shader {
public:
    /// soft::ShadingMaker: a soft::Shading for a batch of this material.
    using MakeShading = std::function<glm::vec4(const glm::vec4&, const soft::Fragment&)> (*)(
        const Material& material, const soft::ShadingContext& context);

    Shader(std::string_view name, std::string_view source, MakeShading twin = nullptr);
    static const Shader* Find(std::string_view name);

    const std::string_view name;
    const std::string_view source;
    const MakeShading twin;
};

/// A shader and the values of its uniforms. It is a value: each renderer has its own. The default draws plainly.
class Material {
public:
    using Value = std::variant<float, glm::vec4, glm::mat3, TexturePtr, std::string>;
    using Properties = std::map<std::string, Value, std::less<>>;

    Material() = default;
    /// Logs an error when there is no such shader.
    explicit Material(std::string_view shader);

    const Shader* GetShader() const { return _shader; }
    const Properties& GetProperties() const { return _properties; }

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const glm::vec4& value);
    void SetColor(std::string_view name, const Color& value);
    void SetMatrix(std::string_view name, const Affine& value);
    void SetTexture(std::string_view name, TexturePtr value);
    /// A note for code to read; shaders do not see it.
    void SetTag(std::string_view name, std::string value);

    /// An unset property is zero, null or empty, and a matrix the identity.
    float GetFloat(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    glm::mat3 GetMatrix(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
    std::string GetTag(std::string_view name) const;

    bool operator==(const Material&) const = default;

private:
    const Shader* _shader = nullptr;
    Properties _properties;
};

/// A shader's name, or a map: `{shader: Iris, _Scale: 2.5, _Centre: [0.5, 0.5], _Tint: "#ffb0c4", _MaskTex:
/// atlas/picture, tags: {ToMasked: "true"}}`.
void ReadField(const FieldValue& value, Material& material);

}  // namespace engine
