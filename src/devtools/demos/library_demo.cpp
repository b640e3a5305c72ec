#include "devtools/demos/demo_scene.h"
#include "devtools/test_menu/m_drag_anchor_item.h"
#include "devtools/test_menu/m_test.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "foundation/behaviours/d_slider.h"
#include "foundation/lists/d_loop_scroll_bar_user.h"
#include "foundation/masks/scratch.h"

namespace Zelva {

/// The library's building blocks that the game has no use for: two pictures to scratch, with a gauge of the progress,
/// and the test menu behind a floating button.
class LibraryDemo : public Component {
public:
    void Describe(Fields& fields) override {
        fields("surfaces", _surfaces)("gauge", _gauge)("menuButton", _menuButton);
    }

private:
    void Start() override {
        for (const auto& surface : _surfaces) {
            surface->SketchInit();
            surface->SketchStart();
        }
        _gauge->Show("");
        Stream::WatchChanges(
            this, [this] { return Progress(); }, [this](float progress) { _gauge->SetValue(progress, true); });
        _menuButton->onClick.Add(this,
                                 [this] { std::exchange(_isMenuOpen, !_isMenuOpen) ? MTest::Close() : MTest::Open(); });
    }

    void Update() override {
        for (const auto& surface : _surfaces) surface->isTouchReady = Input::GetMouseButtonDown();
    }

    float Progress() const {
        float sum = 0;
        for (const auto& surface : _surfaces) sum += surface->EraseProgress();
        return sum / _surfaces.size();
    }

    std::vector<Ref<ScratchSurface>> _surfaces;
    Ref<DSlider> _gauge;
    Ref<MDragAnchorItem> _menuButton;
    bool _isMenuOpen = false;
};

/// A looping column of presents. One that is dropped in the bin leaves the column; any other hops back.
class LoopListDemo : public DLoopScrollBarUser {
public:
    void Describe(Fields& fields) override {
        DLoopScrollBarUser::Describe(fields);
        fields("pictures", _pictures)("bin", _bin);
    }

private:
    void Start() override {
        Init();
        _bar->Show("");
    }

    void LoopChildIndex(int index) override {
        _bar->Childs[index]->VisibleTransform->GetComponent<Sprite>()->picture = _pictures.at(index);
    }

    void OnUserInputVisibleUpdate(int index) override {
        _userInput->GetComponent<Sprite>()->picture = _pictures.at(index);
        UserInputColliderSizeRefresh();
    }

    void OnPress(Ref<UserInput>) override {}
    void OnDrag(Ref<UserInput>) override {}

    void OnRelease(Ref<UserInput> copy) override {
        _bin->OverlapPoint(copy->Object()->Position()) ? OnDeleteSelectBarItem() : OnDeselectUserInput(false);
    }

    std::vector<Picture> _pictures;
    Ref<Collider> _bin;
};

REGISTER_COMPONENT(LibraryDemo);
REGISTER_COMPONENT(LoopListDemo);

}  // namespace Zelva
