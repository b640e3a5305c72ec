/*
 * Works out where the parts of a skeleton are at one moment, and which pictures to draw. Begin
 * fills the values with the rest state and what code has set, ApplyTrack blends its layers over
 * what earlier tracks left, and Finish adds ambient motion and blinking before it places bones and
 * lists pieces. Data and setup are not copied, so both must outlive the calls that follow Begin.
 */
#include "engine/skeleton/pose.h"

namespace engine {
namespace {

constexpr int NONE = SkeletonData::NONE;
constexpr double BLINK_INTERVAL = 3.7;
constexpr double BLINK_TIME = 0.12;

}  // namespace

std::vector<PartSetup> PartSetup::AtRest(const SkeletonData& data) {
    std::vector<PartSetup> setup;
    // Alpha is reset to 1 because Begin already puts the part's own alpha into the values; keeping
    // 0.5 here as well would draw it at 0.25.
    for (const auto& part : data.parts) setup.push_back({part.attachment, part.color.WithAlpha(1)});
    return setup;
}

void Pose::Begin(const SkeletonData& data, std::span<const PartSetup> setup) {
    _data = &data;
    _setup = setup;
    _values.resize(setup.size());
    _attachments.resize(setup.size());
    _depths.resize(setup.size());
    for (int part = 0; part < std::ssize(setup); ++part) {
        const Color& color = setup[part].color;
        // The zeros and ones are neutral: PlaceBones applies position, turn and scale on top of
        // the rest pose.
        _values[part] = {0, 0, 0, 1, 1, data.parts[part].color.a, color.r, color.g, color.b};
        _attachments[part] = setup[part].attachment;
        _depths[part] = {SkeletonData::DepthOf(part), part};
    }
}

void Pose::ApplyTrack(std::span<const PoseLayer> layers) {
    if (layers.empty()) return;
    _belowTrack = _values;
    for (const PoseLayer& layer : layers) {
        // Starts from below the track, not from the layer before, so a channel without a curve
        // fades back to what the lower tracks gave.
        _layer = _belowTrack;
        if (layer.animation) {
            const float progress = layer.time / layer.animation->duration;
            for (const auto& curve : layer.animation->curves) _layer[curve.part][curve.channel] = curve.At(progress);
        }
        if (layer.weight >= 1) {
            _values.swap(_layer);
            continue;
        }
        // Fading from 350 to 10 degrees, the turn is first rewritten as -10, so halfway is 0 and
        // not 180.
        for (size_t part = 0; part < _values.size(); ++part) {
            Values& from = _values[part];
            const Values& to = _layer[part];
            // A wheel that has gone round must not unwind.
            from[Animation::Turn] =
                to[Animation::Turn] + std::remainder(from[Animation::Turn] - to[Animation::Turn], 360.0f);
            for (size_t channel = 0; channel < from.size(); ++channel) {
                from[channel] = Lerp(from[channel], to[channel], layer.weight);
            }
        }
    }
    ApplySwitches(layers.back());
}

void Pose::Finish(int skin, double clock) {
    ApplyAmbient(clock);
    ApplyBlink(clock);
    PlaceBones();
    ListPieces(skin);
}

void Pose::ApplySwitches(const PoseLayer& layer) {
    if (!layer.animation) return;
    for (const Animation::Switch& change : layer.animation->switches) {
        const int value = change.At(layer.time);
        if (value == Animation::Switch::REST) continue;
        (change.kind == Animation::Switch::Depth ? _depths[change.part].first : _attachments[change.part]) = value;
    }
}

void Pose::ApplyAmbient(double clock) {
    if (_data->ambient == NONE) return;
    const Animation& ambient = _data->animations[_data->ambient];
    const auto time = static_cast<float>(std::fmod(clock, ambient.duration));
    for (const Animation::Curve& curve : ambient.curves) {
        float& value = _values[curve.part][curve.channel];
        const float sample = curve.At(time / ambient.duration);
        // Shifts and turns add, the rest multiplies: an x of 3 and a sample of 2 give 5, a scale
        // of 2 and a sample of 1.5 give 3.
        value = curve.channel < Animation::ScaleX ? value + sample : value * sample;
    }
    ApplySwitches({&ambient, time});
}

void Pose::ApplyBlink(double clock) {
    const SkeletonData::Blink& blink = _data->blink;
    // A part that shows any picture but the open one does not blink.
    if (blink.part == NONE || _attachments[blink.part] != blink.open) return;
    if (std::fmod(clock, BLINK_INTERVAL) > BLINK_INTERVAL - BLINK_TIME) _attachments[blink.part] = blink.shut;
}

void Pose::PlaceBones() {
    _matrices.resize(_values.size());
    for (const int index : _data->parentsFirst) {
        const SkeletonData::Part& part = _data->parts[index];
        Values& v = _values[index];
        const Vec2 scale = part.scale * _setup[index].scale * Vec2(v[Animation::ScaleX], v[Animation::ScaleY]);
        _matrices[index] =
            Affine::Of(part.position + Vec2(v[Animation::X], v[Animation::Y]), part.turn + v[Animation::Turn], scale);
        if (part.parent == NONE) continue;
        _matrices[index] = _matrices[part.parent] * _matrices[index];
        // The parent's alpha is final by now, thanks to the order of the loop: 0.5 below 0.5 gives
        // 0.25.
        v[Animation::Alpha] *= _values[part.parent][Animation::Alpha];
    }
}

void Pose::ListPieces(int skin) {
    if (!std::ranges::is_sorted(_depths)) std::ranges::sort(_depths);
    _pieces.clear();
    for (const auto& [depth, part] : _depths) {
        if (_attachments[part] == NONE) continue;
        const SkeletonData::Look& look = _data->attachments[_attachments[part]].In(skin);
        const Values& v = _values[part];
        // The alpha set by code joins only here, after inheritance, so it fades this part's
        // picture but not its children.
        const float alpha = v[Animation::Alpha] * _setup[part].color.a;
        if (look.pictureName.empty() || alpha <= 0) continue;
        Affine matrix = _matrices[part];
        matrix.origin = matrix * (look.pivot - _data->parts[part].joint);
        _pieces.push_back({&look, matrix, {v[Animation::Red], v[Animation::Green], v[Animation::Blue], alpha}});
    }
}

}  // namespace engine
