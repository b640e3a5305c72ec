#include "bake/sound/loudness.h"

namespace bake::sound {
namespace {

constexpr float BLOCK_SECONDS = 0.1f;
constexpr float RUMBLE_HERTZ = 100;
/// A block with less than this share of the loudest one's power is a pause.
constexpr float PAUSE_SHARE = 0.06f;
/// A sharp click stays quieter than asked rather than have its peak squashed by more than this.
constexpr float MOST_LIMITING = 1.6f;
constexpr float SILENT_DECIBELS = -80;

std::vector<float> BlockPowers(const Channels& channels) {
    const size_t block = SampleCount(BLOCK_SECONDS);
    std::vector<float> powers(channels.front().size() / block + 1);
    for (Signal channel : channels) {
        HighPass(channel, RUMBLE_HERTZ);
        for (size_t i = 0; i < channel.size(); ++i) {
            powers[i / block] += channel[i] * channel[i] / (block * channels.size());
        }
    }
    return powers;
}

/// Turns the sound down smoothly around each peak that would pass the ceiling.
void Limit(Channels& channels) {
    constexpr float ATTACK_STEP = 1 / (0.005f * SAMPLE_RATE), RELEASE_STEP = 1 / (0.08f * SAMPLE_RATE);
    Signal gains(channels.front().size(), 1);
    for (const Signal& channel : channels) {
        for (size_t i = 0; i < gains.size(); ++i) {
            if (std::abs(channel[i]) > CEILING) gains[i] = std::min(gains[i], CEILING / std::abs(channel[i]));
        }
    }
    for (size_t i = 1; i < gains.size(); ++i) gains[i] = std::min(gains[i], gains[i - 1] + RELEASE_STEP);
    for (size_t i = gains.size() - 1; i > 0; --i) gains[i - 1] = std::min(gains[i - 1], gains[i] + ATTACK_STEP);
    for (Signal& channel : channels) std::ranges::transform(channel, gains, channel.begin(), std::multiplies{});
}

}  // namespace

float Loudness(const Channels& channels) {
    std::vector<float> powers = BlockPowers(channels);
    const float pause = std::ranges::max(powers) * PAUSE_SHARE;
    std::erase_if(powers, [pause](float power) { return power < pause; });
    return 10 * std::log10(std::reduce(powers.begin(), powers.end()) / powers.size());
}

void SetLoudness(Channels& channels, float decibels) {
    const float loudness = Loudness(channels);
    if (!(loudness > SILENT_DECIBELS)) throw std::runtime_error("the sound is silent");

    float peak = 0;
    for (const Signal& channel : channels) peak = std::max(peak, Peak(channel));
    const float gain = std::min(FromDecibels(decibels - loudness), CEILING * MOST_LIMITING / peak);
    for (Signal& channel : channels) Amplify(channel, gain);
    Limit(channels);
}

}  // namespace bake::sound
