/*
 * Finds out which pixels of the screen show a given thing, and what a press on one of them
 * reaches. A thing's pixels are those that change when its renderers are switched off between two
 * captures. Pixel lists count rows from the opposite end to the textures, as the driver's touches
 * do, so they can be filtered, thinned out and pressed without conversion. The cats are held still
 * first, since a comparison of two frames is only as good as the stillness of the rest.
 */
#include "journeys/touch_steps.h"

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/time/clock.h"
#include "engine/ui/event_system.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/user_input.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

using namespace engine;
using namespace Tuvani::Velvetpaw;

namespace touch_steps {
namespace {

constexpr int SEEN = 48;  // of 255, in one channel at least: no mere shade
constexpr float FAR_AWAY = 60;

int Difference(const Color& a, const Color& b) {
    const glm::vec4 d = glm::abs(glm::vec4(a.r, a.g, a.b, a.a) - glm::vec4(b.r, b.g, b.b, b.a));
    // The channel that differs most decides, and alpha has no say. A change of 0.2 in red gives 51
    // and counts as seen, while 0.15 gives 38 and does not.
    return static_cast<int>(std::max({d.x, d.y, d.z}) * 255);
}

}  // namespace

std::vector<Ref<Renderer>> PicturesOf(const SceneObject& thing) {
    std::vector<Ref<Renderer>> pictures;
    for (const auto& part : thing.GetComponentsInChildren<Renderer>()) {
        if (!part->IsActiveAndEnabled() || part->inCanvas || part.As<ParticleSystem>()) continue;
        // The climb goes from the part up to the thing but leaves the thing out, so its own touch
        // input does not count. A cat or another touchable object on the way means that the
        // picture belongs to that one instead.
        bool isOwn = true;
        for (auto above = part->Object(); above && above.Get() != &thing; above = above->Parent())
            isOwn &= !above->GetComponent<CatModel>() && !above->GetComponent<Zelva::UserInput>();
        if (isOwn) pictures.push_back(part);
    }
    return pictures;
}

// The parts must be enabled when this is called, because all of them are enabled at the end,
// whatever they were before.
Pixels SeenPixels(drive::Driver& game, const std::vector<Ref<Renderer>>& parts, int inset) {
    const TexturePtr with = Graphics::CaptureFrame().texture;
    for (const auto& part : parts) part->SetEnabled(false);
    const TexturePtr without = Graphics::CaptureFrame().texture;
    for (const auto& part : parts) part->SetEnabled(true);
    if (!with || !without) game.Fail("there is nothing to draw with");

    const int width = with->Width(), height = with->Height();
    std::vector<bool> seen(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            seen[x + y * width] = Difference(with->GetPixel(x, y), without->GetPixel(x, y)) >= SEEN;
    }
    const auto isSeen = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && seen[x + y * width];
    };
    Pixels pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool inside = isSeen(x, y);
            // With an inset of 2, a pixel needs two seen neighbours to the left, right, top and
            // bottom. Pixels past the screen count as unseen, so the rim is dropped too.
            for (int step = 1; step <= inset && inside; ++step) {
                inside = isSeen(x - step, y) && isSeen(x + step, y) && isSeen(x, y - step) && isSeen(x, y + step);
            }
            if (inside) pixels.emplace_back(x, height - 1 - y);
        }
    }
    return pixels;
}

bool IsUnderHud(glm::ivec2 pixel) {
    // The row is turned back for the raycast, at the pixel's middle: on a screen 720 high, row 719
    // becomes 0.5.
    return static_cast<bool>(EventSystem::Raycast({pixel.x + 0.5f, Screen::Height() - pixel.y - 0.5f}));
}

// Keeps the pixels where the front shows now and the things behind would show without it. The
// front is read first, then switched off for the second reading.
Pixels Hidden(drive::Driver& game, const std::vector<Ref<Renderer>>& front, const std::vector<Ref<Renderer>>& behind) {
    Pixels seen = SeenPixels(game, front);
    for (const auto& part : front) part->SetEnabled(false);
    const Pixels under = SeenPixels(game, behind);
    for (const auto& part : front) part->SetEnabled(true);
    std::erase_if(seen, [&](glm::ivec2 pixel) { return std::ranges::find(under, pixel) == under.end(); });
    return seen;
}

Vec2 Middle(drive::Driver& game, const Pixels& pixels) {
    if (pixels.empty()) game.Fail("nothing stands in front of it");
    Vec2 centre(0);
    for (const glm::ivec2& pixel : pixels) centre += Vec2(pixel);
    centre /= static_cast<float>(pixels.size());
    // The centre of a ring or a crescent may lie outside it, so the nearest pixel that belongs to
    // the list is taken.
    const auto nearest =
        std::ranges::min_element(pixels, {}, [&](glm::ivec2 pixel) { return glm::distance(Vec2(pixel), centre); });
    return Vec2(*nearest) + 0.5f;
}

// Takes the middle of equal stretches of the list. For 12 out of 100 the indices are 4, 12, 20 and
// so on up to 95. A list no longer than the count comes back whole.
Pixels Spread(const Pixels& pixels, std::size_t count) {
    if (pixels.size() <= count) return pixels;
    Pixels spread;
    for (std::size_t i = 0; i < count; ++i)
        spread.push_back(pixels[i * pixels.size() / count + pixels.size() / count / 2]);
    return spread;
}

Pixels Less(const Pixels& pixels, const Pixels& other) {
    Pixels left;
    std::ranges::copy_if(pixels, std::back_inserter(left),
                         [&](glm::ivec2 pixel) { return std::ranges::find(other, pixel) == other.end(); });
    return left;
}

void HoldStill(CatModel& cat) {
    const auto controller = cat.CatModelPlayController();
    controller->SpineControllerActive(true);
    controller->SetAgentActive(false);
    controller->SetStatus(CAT_STATUS::idle);
    cat.Skeleton()->SetAnimation(0, "idle", true);
}

void StandAlone(drive::Driver& game, CatModel& cat, Vec2 feet) {
    for (const auto& other : CatManager::Instance()->CatModels) {
        if (other.Get() == &cat || !other->IsGrown()) continue;
        HoldStill(*other);
        // The others move on from where they are, so a repeated call sends them another 60 units
        // away.
        other->Object()->SetPosition(other->Object()->Position() + Vec2(FAR_AWAY, 0));
    }
    HoldStill(cat);
    cat.Object()->SetPosition(feet);
    game.WaitFrames(2);
}

Reached PressAt(drive::Driver& game, glm::ivec2 pixel, const CatModel& cat, const SceneObject& thing) {
    const auto input = thing.GetComponent<Zelva::UserInput>();
    // The finger lands on the frame that was read: the update that takes the press moves nothing first, as the
    // fixed steps of a rolling ball or a floating bubble would.
    const float scale = Time::Scale();
    Time::SetScale(0);
    game.Down(Vec2(pixel) + 0.5f);
    Time::SetScale(scale);
    game.WaitFrames(1);
    // What was reached is read while the finger is still down, before the release can change it.
    const bool isCat = cat.CatModelPlayController()->CAT_STATUS == CAT_STATUS::oncatch;
    const bool isThing = input && input->IsClicked;
    const auto all = game.FindAll(drive::With("UserInput"));
    const bool isOther = !isThing && std::ranges::any_of(all, [](const drive::Sighting& any) {
        return any.object->GetComponent<Zelva::UserInput>()->IsClicked;
    });
    if (!isCat) Zelva::InputManager::Instance()->InputRelease();
    game.Up();
    game.WaitFrames(2);
    // A caught cat is put back to idle, or the next press would find it still caught and count as
    // a hit.
    if (isCat) HoldStill(const_cast<CatModel&>(cat));
    // The cat comes first: if both it and the thing answered, the press counts as the cat's.
    return isCat ? Reached::Cat : isThing ? Reached::Thing : isOther ? Reached::Other : Reached::Nothing;
}

std::string Share::Text() const {
    // No presses give a dash instead of a share of nothing. A ratio of 11 in 12 reads " 92% of
    // 12", padded so that the columns line up.
    return pressed ? fmt::format("{:3.0f}% of {:2}", 100 * Ratio(), pressed) : std::string("      —");
}

}  // namespace touch_steps
