/*
 * Shaders enter a table by name as they are constructed, and a material looks its shader up there
 * once, when it is made. Its uniforms and tags share one map of variants, where the last set under
 * a name wins, whatever its type. ReadField builds a material from scene data: first the shader,
 * then each property, its type chosen by the form of the value.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// Filled before main, and constant from then on.
std::map<std::string_view, const Shader*>& Shaders() {
    // Built at the first call, so a global Shader in another source file can register before this
    // file's own globals are ready.
    static std::map<std::string_view, const Shader*> shaders;
    return shaders;
}

// A property held as another type counts as unset: GetFloat on a name set with SetVector gives 0.
template <class T>
T ValueOr(const Material::Properties& properties, std::string_view name, T fallback) {
    const auto found = properties.find(name);
    const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void ReadProperty(const std::string& name, const FieldValue& value, Material& material) {
    if (name == "tags") {
        for (const auto& [tag, text] : value.Members()) material.SetTag(tag, text.Text());
    } else if (value.IsNumber()) {
        material.SetFloat(name, value.Number());
    } else if (value.IsList()) {
        const std::vector<FieldValue> items = value.List();
        if (items.size() > 4) value.Fail("has more than four numbers");
        // Entries that the list leaves out stay zero: [0.5, 0.5] becomes (0.5, 0.5, 0, 0).
        glm::vec4 vector(0);
        for (int i = 0; i < std::ssize(items); ++i) vector[i] = items[i].Number();
        // Text is tried as a colour first; only what does not parse as one is loaded as a picture.
        material.SetVector(name, vector);
    } else if (const std::optional<Color> color = Color::Parse(value.Text())) {
        material.SetColor(name, *color);
    } else {
        material.SetTexture(name, Picture::Load(value.Text()).ToTexture());
    }
}

}  // namespace

Shader::Shader(std::string_view name, std::string_view source, MakeShading twin)
    : name(name), source(source), twin(twin) {
    // The table keeps this address and a view of the name, so both must outlive every lookup. A
    // second shader of the same name replaces the first.
    Shaders()[name] = this;
}

const Shader* Shader::Find(std::string_view name) {
    const auto found = Shaders().find(name);
    return found == Shaders().end() ? nullptr : found->second;
}

Material::Material(std::string_view shader) : _shader(Shader::Find(shader)) {
    if (!_shader) Log::Error("Missing shader {}", shader);
}

void Material::SetFloat(std::string_view name, float value) { _properties[std::string(name)] = value; }

void Material::SetVector(std::string_view name, const glm::vec4& value) { _properties[std::string(name)] = value; }

void Material::SetColor(std::string_view name, const Color& value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

void Material::SetMatrix(std::string_view name, const Affine& value) {
    // Columns, so the matrix times (px, py, 1) is x * px + y * py + origin.
    _properties[std::string(name)] =
        glm::mat3(glm::vec3(value.x, 0), glm::vec3(value.y, 0), glm::vec3(value.origin, 1));
}

void Material::SetTexture(std::string_view name, TexturePtr value) {
    _properties[std::string(name)] = std::move(value);
}

void Material::SetTag(std::string_view name, std::string value) { _properties[std::string(name)] = std::move(value); }

float Material::GetFloat(std::string_view name) const { return ValueOr(_properties, name, 0.0f); }

glm::vec4 Material::GetVector(std::string_view name) const { return ValueOr(_properties, name, glm::vec4(0)); }

Color Material::GetColor(std::string_view name) const {
    const glm::vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

glm::mat3 Material::GetMatrix(std::string_view name) const { return ValueOr(_properties, name, glm::mat3(1)); }

TexturePtr Material::GetTexture(std::string_view name) const { return ValueOr(_properties, name, TexturePtr()); }

std::string Material::GetTag(std::string_view name) const { return ValueOr(_properties, name, std::string()); }

void ReadField(const FieldValue& value, Material& material) {
    material = {};
    if (!value.IsMap()) {
        if (!value.IsNull()) material = Material(value.Text());
        return;
    }
    const auto members = value.Members();
    // The shader goes first, wherever it stands in the map: assigning a new Material would discard
    // properties already read.
    for (const auto& [name, member] : members) {
        if (name == "shader") material = Material(member.Text());
    }
    for (const auto& [name, member] : members) {
        if (name != "shader") ReadProperty(name, member, material);
    }
}

}  // namespace engine
