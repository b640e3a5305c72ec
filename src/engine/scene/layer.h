#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class FieldValue;

/// A named set of objects, for cameras and physics queries. A name is a layer from its first use; there may be 32.
class Layer {
public:
    Layer() = default;  ///< "Default"
    explicit Layer(std::string_view name);

    const std::string& Name() const;
    uint32_t Bit() const { return 1u << _index; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t _index = 0;
};

/// A choice of layers; by default, all. As a field: `all`, `[UI, Default]` or `{except: [UI]}`.
struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
    LayerMask operator~() const { return {~bits}; }
};

void ReadField(const FieldValue& value, Layer& layer);
void ReadField(const FieldValue& value, LayerMask& mask);

}  // namespace engine
