#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// What code has set on one part. It holds wherever no animation says otherwise.
struct PartSetup {
    int attachment = SkeletonData::NONE;
    Color color;
    Vec2 scale{1, 1};

    static std::vector<PartSetup> AtRest(const SkeletonData& data);
};

/// A moment of an animation, and how far the pose has faded over to it. Without an animation it is the rest pose.
struct PoseLayer {
    const Animation* animation = nullptr;
    float time = 0;
    float weight = 1;
};

/// Where a skeleton's parts are at one moment. Begin, then ApplyTrack for each track, then Finish.
class Pose {
public:
    /// A picture to draw, in the skeleton's space.
    struct Piece {
        const SkeletonData::Look* look;
        Affine matrix;
        Color color;
    };

    void Begin(const SkeletonData& data, std::span<const PartSetup> setup);
    /// The layers run from the oldest to the one that is fading in, which alone switches pictures.
    void ApplyTrack(std::span<const PoseLayer> layers);
    /// `clock` drives the blinking and the ambient animation.
    void Finish(int skin, double clock);

    const Affine& BoneMatrix(int part) const { return _matrices[part]; }
    int AttachmentOf(int part) const { return _attachments[part]; }
    /// Back to front.
    std::span<const Piece> Pieces() const { return _pieces; }

private:
    using Values = std::array<float, Animation::CHANNEL_COUNT>;

    void ApplySwitches(const PoseLayer& layer);
    void ApplyAmbient(double clock);
    void ApplyBlink(double clock);
    void PlaceBones();
    void ListPieces(int skin);

    const SkeletonData* _data = nullptr;
    std::span<const PartSetup> _setup;
    std::vector<Values> _values;
    std::vector<Values> _belowTrack;
    std::vector<Values> _layer;
    std::vector<int> _attachments;
    std::vector<std::pair<int, int>> _depths;  // depth and part
    std::vector<Affine> _matrices;
    std::vector<Piece> _pieces;
};

}  // namespace engine
