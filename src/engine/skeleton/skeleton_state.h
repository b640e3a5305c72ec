#pragma once

#include <deque>
#include <map>

#include "engine/skeleton/track.h"

namespace engine {

/// The insides of a SkeletonPlayer, kept out of the header that the whole game includes.
struct SkeletonState {
    std::shared_ptr<const SkeletonData> data;
    int dataSerial = 0;  ///< counts the swaps of data
    int skin = 0;
    std::vector<PartSetup> setup;
    std::deque<Track> tracks;  ///< never shrinks, and never moves a track: its callbacks may be running
    float defaultMix = 0;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes;
    double clock = 0;
    Pose pose;
    bool posed = false;

    /// Works the pose out only when somebody asks for it.
    const Pose& CurrentPose() {
        if (std::exchange(posed, true)) return pose;
        pose.Begin(*data, setup);
        for (const Track& track : tracks) track.ApplyTo(pose);
        pose.Finish(skin, clock);
        return pose;
    }

    PartSetup& Change(int part) {
        posed = false;
        return setup[part];
    }

    Track& ChangeTrack(int index) {
        posed = false;
        if (index >= std::ssize(tracks)) tracks.resize(index + 1);
        return tracks.at(index);
    }
};

}  // namespace engine
