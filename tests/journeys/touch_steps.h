#pragma once

#include <string>
#include <vector>

#include "data/define.h"
#include "drive/driver.h"
#include "engine/render/renderer.h"

namespace Tuvani::Velvetpaw {
class CatModel;
}

/// Presses on what the screen shows: which pixels show a thing is read from real frames, drawn with its pictures and
/// without them, never from the rule that the game presses by.
namespace touch_steps {

/// Screen pixels, from the top left.
using Pixels = std::vector<glm::ivec2>;

/// The pixels of a frame that change when these are not drawn, less a rim of `inset` pixels (where a picture fades
/// into what lies behind it).
Pixels SeenPixels(drive::Driver& game, const std::vector<engine::Ref<engine::Renderer>>& parts, int inset = 2);
/// Whether the HUD takes a press there.
bool IsUnderHud(glm::ivec2 pixel);
/// Its pictures: its renderers and those of its children, but not effects, nor those of a cat or of anything else
/// that takes its own touches.
std::vector<engine::Ref<engine::Renderer>> PicturesOf(const engine::SceneObject& thing);
/// Where the first shows in front of the second: their pixels in common, the second's read with the first not drawn.
Pixels Hidden(drive::Driver& game, const std::vector<engine::Ref<engine::Renderer>>& front,
              const std::vector<engine::Ref<engine::Renderer>>& behind);
/// The one in the middle of them, as a screen point; the game fails when there is none.
engine::Vec2 Middle(drive::Driver& game, const Pixels& pixels);
/// At most `count` of them, spread evenly.
Pixels Spread(const Pixels& pixels, std::size_t count);
/// Those not in `other`.
Pixels Less(const Pixels& pixels, const Pixels& other);

/// Stops the cat's own life, so that it stays as it is put: it still can be lifted.
void HoldStill(Tuvani::Velvetpaw::CatModel& cat);
/// Holds it still with its feet at that point in the world, and every other cat far away.
void StandAlone(drive::Driver& game, Tuvani::Velvetpaw::CatModel& cat, engine::Vec2 feet);

/// What a press reaches.
enum class Reached { Nothing, Cat, Thing, Other };
/// Puts the finger down there, on the frame as it was last read, and says what it reached, then lets go. A cat is let
/// go by lifting the finger, which sets it back where it stood; a thing is let go as the back key would, so that no tap
/// buys, opens or switches it.
Reached PressAt(drive::Driver& game, glm::ivec2 pixel, const Tuvani::Velvetpaw::CatModel& cat,
                const engine::SceneObject& thing);

/// How many of the presses on these pixels reached it.
struct Share {
    int reached = 0;
    int pressed = 0;
    double Ratio() const { return pressed ? static_cast<double>(reached) / pressed : 1; }
    std::string Text() const;
};

}  // namespace touch_steps
