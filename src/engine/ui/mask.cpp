#include "engine/ui/mask.h"

#include "engine/ui/graphic.h"

namespace engine {

REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(Mask);

void Mask::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("showGraphic", showGraphic)("inverted", inverted);
}

void Mask::Begin(DrawList& list) const {
    list.BeginMask();
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) {
        // Only the picture gives the shape: a faint or fading colour must not make the mask vanish.
        const Color color = std::exchange(graphic->color, Color::White());
        const Color tint = std::exchange(graphic->stateTint, Color::White());
        graphic->Draw(list);
        graphic->color = color;
        graphic->stateTint = tint;
    } else {
        list.DrawStretched(Picture::White(), GetRectTransform()->LocalRect(), Object()->WorldMatrix());
    }
    list.EndMask(inverted);
}

}  // namespace engine
