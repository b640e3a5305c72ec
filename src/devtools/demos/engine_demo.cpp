/*
 * Runs a small game of fetching: a button gives the cat its destination, and the gift's trigger
 * starts a task that counts the find, shrinks the gift, moves it and lets it grow again. The count
 * lives in the stored preferences and is read from there whenever it is shown, so the class holds
 * no second copy. Start builds the walking surface before it binds the button, so a path is never
 * asked for on an unbuilt one.
 */
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/library.h"
#include "services/sound/sound_manager.h"

namespace Zelva {
namespace {

constexpr const char* GIFTS_FOUND_KEY = "engine_demo_gifts_found";
constexpr float GIFT_SCALE_SECONDS = 0.35f;

/// Every part of the engine on one screen: a button sends a cat round a pond to a gift, which bursts when the cat
/// reaches it and turns up somewhere else.
class EngineDemo : public Component {
public:
    void Describe(Fields& fields) override {
        fields("soundData", _soundData)("surface", _surface)("cat", _cat)("catSkeleton", _catSkeleton);
        fields("gift", _gift)("burst", _burst)("button", _button)("score", _score)("hidingPlaces", _hidingPlaces);
    }

private:
    void Start() override {
        SoundManager::Instance()->InitSoundSourceData(_soundData);
        _surface->Build();
        _button->onClick.Add(this, &EngineDemo::SendCat);
        _gift->onTriggerEnter.Add(this, [this] { Run(OpenGift()); });
        ShowScore();
    }

    void Update() override {
        if (Input::GetKeyUp(Key::Escape)) Application::Quit();

        const Vec2 velocity = _cat->Velocity();
        // At zero horizontal speed the last facing stays, so a cat that stops or walks straight up
        // does not turn round.
        if (velocity.x != 0) _catSkeleton->SetFlipX(velocity.x > 0);
        const char* animation = _cat->HasPath() ? "walk" : "idle";
        // Set only on a change, as setting the same animation in every frame would keep starting
        // it over.
        if (_catSkeleton->AnimationName() != animation) _catSkeleton->SetAnimation(0, animation, true);
    }

    void SendCat() {
        Extension::Play("contents_cat_select");
        _cat->SetDestination(_gift->Object()->Position());
    }

    Task OpenGift() {
        const Ref<SceneObject> gift = _gift->Object();
        // Switched off before the first wait, so the trigger cannot start a second run while the
        // gift shrinks, moves or grows.
        _gift->SetEnabled(false);
        Extension::Play("contents_coins");
        _burst->Object()->SetPosition(gift->Position());
        _burst->Play();
        Prefs::SetInt(GIFTS_FOUND_KEY, Prefs::GetInt(GIFTS_FOUND_KEY) + 1);
        Log::Info("The cat has found a gift.");
        ShowScore();

        co_await Tween::Scale(gift, 0, GIFT_SCALE_SECONDS).SetEase(Ease::InBack);
        co_await Seconds(1);
        // The move happens at scale 0, so the jump is not seen.
        gift->SetPosition(AnotherHidingPlace());
        co_await Tween::Scale(gift, 1, GIFT_SCALE_SECONDS).SetEase(Ease::OutBack);
        _gift->SetEnabled(true);
    }

    Vec2 AnotherHidingPlace() const {
        // Works on a copy, so the full list stays for the next time. With places A, B and C and
        // the gift at B, the choice is between A and C. The list needs at least two different
        // places, or nothing may be left to pick.
        std::vector<Vec2> places = _hidingPlaces;
        std::erase(places, _gift->Object()->Position());
        return Random::Pick(places);
    }

    void ShowScore() { _score->text = fmt::format("Gifts found: {}", Prefs::GetInt(GIFTS_FOUND_KEY)); }

    SoundSourceData _soundData;
    Ref<NavSurface> _surface;
    Ref<NavAgent> _cat;
    Ref<SkeletonAnimation> _catSkeleton;
    Ref<Collider> _gift;
    Ref<ParticleSystem> _burst;
    Ref<Button> _button;
    Ref<Text> _score;
    std::vector<Vec2> _hidingPlaces;
};

REGISTER_COMPONENT(EngineDemo);

}  // namespace
}  // namespace Zelva
