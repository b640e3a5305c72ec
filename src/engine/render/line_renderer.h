#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// What lines and trails share: a band along some points, whose width and colour change from its start to its end.
class Ribbon : public Renderer {
public:
    void Describe(Fields& fields) override;

    Picture picture;  // stretched along the band; without one the band is plain, with smooth edges and round ends
    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    Blend blend = Blend::Normal;

protected:
    void DrawBand(DrawList& list, std::span<const Vec2> worldPoints) const;
};

/// A line through given points.
class LineRenderer : public Ribbon {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    std::vector<Vec2> points;
    bool useWorldSpace = false;
};

}  // namespace engine
