/*
 * Keeps the points that a moving object has passed, ages them by the frame time, and draws a band
 * through them, which starts at the object itself while it emits.
 */
#include "engine/render/trail_renderer.h"

namespace engine {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("time", time)("minVertexDistance", minVertexDistance)("emitting", emitting);
}

void TrailRenderer::LateUpdate() {
    const Vec2 position = Object()->Position();
    if (emitting && (_marks.empty() || Distance(_marks.front().position, position) >= minVertexDistance)) {
        _marks.push_front({position});
    }
    // Ages grow by the same amount and new points go in front, so the oldest is at the back and
    // trimming can stop at the first one young enough.
    for (Mark& mark : _marks) mark.age += Time::Delta();
    while (!_marks.empty() && _marks.back().age > time) _marks.pop_back();
}

void TrailRenderer::Draw(DrawList& list) {
    std::vector<Vec2> path;
    if (emitting) path.push_back(Object()->Position());
    for (const Mark& mark : _marks) path.push_back(mark.position);
    DrawBand(list, path);
}

}  // namespace engine
