#include "engine/navigation/nav_agent.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

namespace Tuvani::Velvetpaw {

/// The shadow on the floor below a cat. It fades with the cat, and while the cat is carried or on a toy.
class CatShadow : public Component {
    static constexpr float FADE_SPEED = 5;  // opacity a second

    void Start() override {
        _cat = Object()->GetComponentInParent<CatModel>();
        _sprite = GetComponent<Sprite>();
        SetEnabled(static_cast<bool>(_cat));
    }

    void LateUpdate() override {
        const float step = FADE_SPEED * Time::Delta();
        _grounded = Clamp01(_grounded + (IsOnFloor() ? step : -step));
        _sprite->color.a = _grounded * _cat->Skeleton()->Alpha();
    }

    bool IsOnFloor() const {
        if (!_cat->IsGrown()) return true;
        if (!_cat->GetComponent<NavAgent>()->IsEnabled()) return false;
        const CAT_STATUS status = _cat->CatModelPlayController()->CAT_STATUS;
        return !_cat->IsActiveToy && status != CAT_STATUS::toy && status != CAT_STATUS::oncatch;
    }

    Ref<CatModel> _cat;
    Ref<Sprite> _sprite;
    float _grounded = 1;
};

REGISTER_COMPONENT(CatShadow);

}  // namespace Tuvani::Velvetpaw
