/*
 * Fills a scroll view with numbered items and moves one item from one end to the other whenever
 * scrolling comes within a tenth of an edge. The items list keeps the same order as the siblings
 * under content, so the item to move is found at its front or back.
 */
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// Makes the scroll view on its object endless: near either end, the farthest item comes round.
class RhythmScrollrect : public Component {
public:
    void Describe(Fields& fields) override {
        fields("content", content)("itemPrefab", itemPrefab)("itemCount", itemCount);
    }

    Ref<RectTransform> content;
    Ref<SceneObject> itemPrefab;
    int itemCount = 20;

private:
    static constexpr float END_ZONE = 0.1f;

    void Start() override {
        for (int i = 1; i <= itemCount; ++i) {
            const Ref<SceneObject> item = Instantiate(itemPrefab, content->Object());
            item->GetComponentInChildren<Text>(Include::Inactive)->text = fmt::format("Item {}", i);
            items.push_back(item);
        }
        GetComponent<ScrollRect>()->onValueChanged.Add(this, &RhythmScrollrect::OnScroll);
    }

    void OnScroll(Vec2 position) {
        if (items.empty() || content->SizeDelta().x < content->Size().x) return;
        if (position.x <= END_ZONE) RecycleItems(false);
        if (position.x >= 1 - END_ZONE) RecycleItems(true);
    }

    void RecycleItems(bool toTheEnd) {
        // Towards the end, 1 2 3 4 becomes 2 3 4 1, and the item now at the back is the one to
        // move among its siblings. The list must not be empty, which OnScroll checks first.
        std::ranges::rotate(items, toTheEnd ? items.begin() + 1 : items.end() - 1);
        toTheEnd ? items.back()->SetAsLastSibling() : items.front()->SetAsFirstSibling();
    }

    std::vector<Ref<SceneObject>> items;
};

REGISTER_COMPONENT(RhythmScrollrect);

}  // namespace Tuvani::Velvetpaw
