#pragma once

#include <deque>

#include "engine/render/line_renderer.h"

namespace engine {

/// The band that a moving object leaves behind. It starts at the object.
class TrailRenderer : public Ribbon {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    void Clear() { _marks.clear(); }

    float time = 0.5f;                // seconds that a point lasts
    float minVertexDistance = 0.05f;  // units
    bool emitting = true;

private:
    struct Mark {
        Vec2 position;
        float age = 0;
    };

    void LateUpdate() override;
    void OnDisable() override { Clear(); }

    std::deque<Mark> _marks;  // newest first
};

}  // namespace engine
