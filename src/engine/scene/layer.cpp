/*
 * Gives each layer name an index in one table shared by the whole process, and builds layers and
 * bit masks from scene values.
 */
#include "engine/scene/layer.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr size_t MAX_LAYERS = 32;

// Names are only ever added, so a Layer keeps its meaning from one run to the next.
std::deque<std::string>& Names() {
    // Name() hands out references into this table, and adding at the end of a deque leaves them
    // valid.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    const size_t index = std::ranges::find(names, name) - names.begin();
    // An unknown name yields the table's size, so this holds only for a new name in a full table,
    // and no index exceeds 31.
    if (index == MAX_LAYERS) throw std::length_error(fmt::format("no room for a layer \"{}\"", name));
    if (index == names.size()) names.emplace_back(name);
    _index = static_cast<uint8_t>(index);
}

const std::string& Layer::Name() const { return Names()[_index]; }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names) mask.bits |= Layer(name).Bit();
    return mask;
}

void ReadField(const FieldValue& value, Layer& layer) { layer = Layer(value.Text()); }

void ReadField(const FieldValue& value, LayerMask& mask) {
    if (value.IsMap()) {
        const auto members = value.Members();
        if (members.size() != 1 || members.front().first != "except") value.Fail("is not {except: [layers]}");
        // With UI at index 1, {except: [UI]} reads as 0b10 and flips to 0xFFFFFFFD, which also
        // takes in layers named later.
        ReadField(members.front().second, mask);
        mask = ~mask;
        return;
    }
    mask.bits = 0;
    for (const FieldValue& name : value.List()) mask.bits |= name.Text() == "all" ? ~0u : Layer(name.Text()).Bit();
}

}  // namespace engine
