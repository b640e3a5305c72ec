// Skeletons: each one, with all that it inherits and all that is added to it, becomes one file.

#include "bake/frame/files.h"
#include "bake/frame/parallel.h"
#include "bake/frame/stage.h"
#include "bake/skeletons/animator.h"
#include "bake/skeletons/rig.h"

namespace bake {
namespace {

using engine::SkeletonData;

// The rig comes first, since the animator works on its data. Animations are baked in the order of
// Section, so inherited ones keep their places.
SkeletonData BakeSkeleton(const Lineage& lineage, const SkeletonSources& sources, const BakedArt& art) {
    SkeletonData data = BuildRig(lineage, art);
    Animator animator(data, lineage, sources.Motions());
    for (const Yaml* animation : lineage.Section("animations")) data.animations.push_back(animator.Bake(*animation));

    // This has to follow the baking, as the name is looked up among the finished animations.
    if (const Yaml& ambient = lineage.Setting("ambient")) {
        const engine::Animation* animation = data.FindAnimation(ambient.String());
        if (!animation) ambient.Fail(fmt::format("{} has no animation \"{}\"", data.name, ambient.String()));
        // The ambient animation is stored as its index: a pointer to the third element minus the
        // start of the array gives 2.
        data.ambient = static_cast<int>(animation - data.animations.data());
    }
    return data;
}

void BakeSkeletons(const std::vector<const Source*>& files, const BakedArt& art, Job& job) {
    // The lineages point into these sources, so both must last until the last write.
    const SkeletonSources sources(files);
    const std::vector<Lineage> skeletons = sources.Skeletons();
    // Sized beforehand, so that each parallel task fills a slot of its own and needs no lock. The
    // files are then written one after another, in the order of the names.
    std::vector<std::string> baked(skeletons.size());
    ForEachInParallel(skeletons.size(),
                      [&](size_t index) { baked[index] = BakeSkeleton(skeletons[index], sources, art).ToBytes(); });
    for (size_t index = 0; index < skeletons.size(); ++index) {
        job.Write(SkeletonData::FileOf(skeletons[index].name), baked[index], skeletons[index].Setting("name").Where());
    }
}

/// The folder itself may still hold the indexes of drawings that are gone.
std::vector<std::filesystem::path> CurrentIndexes(const Plan& plan) {
    std::vector<std::filesystem::path> indexes;
    for (const auto& [job, record] : plan.done) {
        // Goes by the recorded outputs of finished jobs, so the atlases must be done before the
        // skeletons are planned.
        for (const auto& [file, place] : record.outputs) {
            if (file.starts_with("atlases/") && file.ends_with(".json")) indexes.push_back(plan.output / file);
        }
    }
    return indexes;
}

/// Any file may add to any skeleton, so they are all one job.
void PlanSkeletons(Plan& plan) {
    std::vector<const Source*> files = plan.sources.OfKind(Kind::Skeleton);
    std::ranges::copy(plan.sources.OfKind(Kind::Animation), std::back_inserter(files));
    if (files.empty()) return;

    const std::vector<std::filesystem::path> indexes = CurrentIndexes(plan);
    std::string art;
    // Path and content both enter the job's hash, so it changes when an index appears, disappears
    // or has new content, even if no skeleton file does.
    for (const auto& index : indexes) art += index.string() + ReadFile(index);
    // The job outlives this function, so it takes copies of the lists. The output folder is copied
    // by itself to avoid capturing the whole plan.
    plan.Add({"all", files, Hash(art),
              [=, output = plan.output](Job& job) { BakeSkeletons(files, ReadBakedArt(output, indexes), job); }});
}

const bool registered = RegisterStage({.name = "skeletons", .version = 1, .round = 1, .plan = PlanSkeletons});

}  // namespace
}  // namespace bake
