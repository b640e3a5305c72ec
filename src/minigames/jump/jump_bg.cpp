/*
 * Builds and moves the scenery of the jump game. Init puts the end marker at the goal's height,
 * scatters clouds and objects beneath it and paints the thema; Jump then shifts the sky and
 * stretches the stars along with the camera. Dispose removes the drifters and resets the stars,
 * and has to run before another Init, which would otherwise add a second set on top of the first.
 */
#include "minigames/jump/jump_bg.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/behaviours/d_bg_loop.h"
#include "foundation/common/numbers.h"
#include "foundation/resolution/resolution_manager.h"
#include "minigames/frame/game_art.h"
#include "minigames/jump/jump_platform_creator.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float SKY_PARALLAX = -0.15f;
constexpr float STAR_HEIGHT = 10;
constexpr float STAR_GROWTH = 0.005f;

constexpr int LOWEST_DRIFTER = 5;
constexpr float CLEAR_BELOW_GOAL = 3;
constexpr int CLOUD_KINDS = 4;
constexpr int OBJECT_KINDS = 5;
constexpr float DRIFT_EDGE = 10;
constexpr float DRIFT_PACE = 0.35f;

struct Look {
    const char* gradation;
    const char* background;
    int singleObject;  ///< the one that a course shows at most once
};

// The enum value is the index, so the rows must keep the order of JumpGameThema, and a new thema
// needs a row of its own.
const Look& LookOf(JumpGameManager::JumpGameThema thema) {
    static constexpr Look LOOKS[] = {{"0A37FE", "80E0FF", 0}, {"702DFF", "E3C5FF", 2}, {"FF87DF", "FFE1ED", 2}};
    return LOOKS[static_cast<size_t>(thema)];
}

void Drift(Ref<DBGLoopObject> loop) {
    // The edge and the speed share this sign, so a drifter heading for -10 also has a negative
    // speed.
    const float direction = Random::Range(0, 2) == 1 ? 1 : -1;
    loop->endValue = direction * DRIFT_EDGE;
    loop->speed = direction * Random::Range(0.05f, 0.15f) * DRIFT_PACE;

    const float bob = Random::Range(0.05f, 0.15f);
    // The move is relative to where the drifter stands, and with -1 loops it never ends by itself.
    Tween::LocalMoveY(loop->Object(), bob, Random::Range(3.f, 5.f))
        .SetRelative()
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace

REGISTER_COMPONENT(JumpBG);

void JumpBG::Describe(Fields& fields) {
    fields("bg", _bg)("star", _star)("instanceSpriteRenderer", _instanceSpriteRenderer)("end", _end);
    fields("skyPivot", _skyPivot)("cloudPivot", _cloudPivot)("objectPivot", _objectPivot);
    fields("gradation", _gradation)("high", _high);
}

void JumpBG::Init(JumpGameManager::JumpGameThema thema) {
    // Stored first, because CreateObjects and PaintThema read it through LookOf.
    _thema = thema;
    const int goalRow = JumpGameManager::instance()->dbJumpGameData().step;
    // With a row offset of 2 and 50 steps the goal would be at 100, and drifters would be placed
    // up to 97.
    const float goalY = JumpPlatformCreator::PlatFormOffset.y * static_cast<float>(goalRow);
    _end->SetPosition({0, goalY});
    _skyPivot->SetLocalPosition({0, 0});
    CreateClouds(goalY - CLEAR_BELOW_GOAL);
    CreateObjects(goalY - CLEAR_BELOW_GOAL);
    PaintThema();
}

void JumpBG::CreateClouds(float top) {
    int y = LOWEST_DRIFTER;
    // The height is tested after placing, so even a very low course gets one cloud at 5. With a
    // top of 20 and steps of 7 and 8, clouds stand at 5, 12 and 20, and the next step ends the
    // loop.
    do {
        CreateDrifter(_cloudPivot, fmt::format("cloud_{}", Random::Range(0, CLOUD_KINDS)), y);
        y += Random::Range(5, 10);
    } while (static_cast<float>(y) <= top);
}

void JumpBG::CreateObjects(float top) {
    std::vector<int> candidates = DCommon::GetIndexList(OBJECT_KINDS);
    int y = LOWEST_DRIFTER;
    do {
        const int object = Random::Pick(candidates);
        // Once drawn, this object leaves the list and can't come again. No other kind is removed,
        // so four remain and the pick never runs dry.
        if (object == LookOf(_thema).singleObject) std::erase(candidates, object);
        CreateDrifter(_objectPivot, fmt::format("object_{}", object), y);
        y += Random::Range(5, 15);
    } while (static_cast<float>(y) <= top);
}

void JumpBG::CreateDrifter(Ref<SceneObject> pivot, const std::string& sprite, int y) {
    const float reach = ResolutionManager::Instance()->GameRealSize().x;
    const auto drifter = Instantiate(_instanceSpriteRenderer, pivot);
    drifter->Object()->SetActive(true);
    drifter->Object()->SetLocalPosition({Random::Range(-reach, reach), y});
    drifter->picture = GameArt::Themed(sprite);
    // Comes after the position is set, because the bobbing starts from there.
    Drift(drifter->GetComponent<DBGLoopObject>());
}

void JumpBG::PaintThema() {
    _bg->picture = GameArt::Themed("ground");
    _gradation->picture = GameArt::ThemedImage("back_gradation");
    _high->picture = GameArt::ThemedImage("back_high");
    _gradation->color = DCommon::GetHTMLColor(LookOf(_thema).gradation);
    Camera::Main()->backgroundColor = DCommon::GetHTMLColor(LookOf(_thema).background);
}

void JumpBG::Jump(float y, float duration) {
    // The factor is negative, so the sky sinks as the camera climbs: a height of 20 puts it at -3.
    Tween::LocalMoveY(_skyPivot, SKY_PARALLAX * y, duration);
    // The stars hang on the camera too. As their tiled sheet grows, they slip past a little.
    _starTweener.Kill();
    // The earlier tween is stopped first, or two would stretch the sheet together. Growth is
    // scaled by frame time: at v = 20 it is 0.1 per second at any frame rate.
    _starTweener =
        Tween::Value(this, 0, y, duration, [this](float v) { _star->size.y += v * STAR_GROWTH * Time::Delta(); });
}

void JumpBG::Dispose() {
    for (const auto& pivot : {_cloudPivot, _objectPivot}) {
        for (const auto& drifter : pivot->Children()) Destroy(drifter);
    }
    // Jump only adds to the height, so what has built up is taken back here.
    _star->size.y = STAR_HEIGHT;
}

}  // namespace Tuvani::Velvetpaw
