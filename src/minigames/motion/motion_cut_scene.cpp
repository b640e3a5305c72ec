/*
 * Plays the street scene with the pictures, sign and monster of the current theme. ICutScene
 * starts the sounds, dresses the scene, starts the monster and the cat at the same point of their
 * animations, and returns shortly before the cat's animation ends. IUnLoad silences the music and
 * leaves the rest to the base class.
 */
#include "engine/render/sprite.h"
#include "foundation/common/skeletons.h"
#include "minigames/frame/game_art.h"
#include "minigames/frame/game_cut_scene.h"
#include "minigames/motion/motion_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr const char* MUSIC = "bgm_motion_intro";
constexpr const char* CAT_ANIMATION = "game06_motion/cutscene";
constexpr float SKIPPED_SECONDS = 3;
constexpr float SECONDS_UNDER_THE_FADE = 1;
constexpr Vec2 CAFE_SIGN{2.346f, 2.408f};
constexpr Vec2 STORAGE_SIGN{2.395f, 2.372f};

}  // namespace

/// In the street: the cat sees the jelly monsters bounce in at a door, and goes after them.
class MotionCutScene : public GameCutScene {
public:
    void Describe(Fields& fields) override {
        fields("bg", _bg)("front_left", _front_left)("front_right", _front_right);
        fields("sign", _sign)("slime", _slime)("cat", _cat);
    }

    Task ICutScene() override {
        for (const char* sound : {MUSIC, "motion_1_neon", "motion_1_cat_cut"}) Extension::Play(sound);
        // The monster's skeleton data has to be in place before an animation is set on it below.
        ShowThema(*MotionGameManager::instance());
        for (const char* sound : {"narr_kitten_64", "motion_1_jelly_mon_cut"}) Extension::Play(sound);
        // Without a mix, both figures appear at once in their pose at second 3.
        _slime->SetAnimation(0, "cutscene", false).SetMixDuration(0).SetTrackTime(SKIPPED_SECONDS);
        _cat->SetAnimation(0, CAT_ANIMATION, false).SetMixDuration(0).SetTrackTime(SKIPPED_SECONDS);
        // Waits for the rest of the cat's animation but its last second: of a 10 second animation,
        // 6 are waited for.
        co_await Seconds(_cat->AnimationDuration(CAT_ANIMATION) - SKIPPED_SECONDS - SECONDS_UNDER_THE_FADE);
    }

    Task IUnLoad() override {
        Extension::Stop(MUSIC);
        co_await GameCutScene::IUnLoad();
    }

private:
    void ShowThema(const MotionGameManager& game) {
        _bg->picture = GameArt::Themed("cutscene_back");
        _front_left->picture = GameArt::Themed("cutscene_front_l");
        _front_right->picture = GameArt::Themed("cutscene_front_r");
        _sign->SetData(fmt::format("Spine/MotionGame/motion_cutscene_{}_sign_SkeletonData", game.Thema));
        _slime->SetData(fmt::format("Spine/MotionGame/motion_cutscene_slime_{}_SkeletonData", game.Thema));
        // With a theme other than these two, the sign stays where the scene has it.
        if (game.Thema == MotionGameThema::cafe) _sign->Object()->SetLocalPosition(CAFE_SIGN);
        if (game.Thema == MotionGameThema::storage) _sign->Object()->SetLocalPosition(STORAGE_SIGN);
    }

    Ref<Sprite> _bg;
    Ref<Sprite> _front_left;
    Ref<Sprite> _front_right;
    Ref<SkeletonAnimation> _sign;
    Ref<SkeletonAnimation> _slime;
    Ref<SkeletonAnimation> _cat;
};

REGISTER_COMPONENT(MotionCutScene);

}  // namespace Tuvani::Velvetpaw
