/*
 * Keeps the current world's link in per-run storage, where Install overwrites it and Current reads
 * it.
 */
#include "data/world_link.h"

namespace Tuvani::Velvetpaw {
namespace {

struct Installed {
    Ref<WorldLink> world;
};

}  // namespace

void WorldLink::Install(Ref<WorldLink> world) { PerRun<Installed>().world = world; }
Ref<WorldLink> WorldLink::Current() { return PerRun<Installed>().world; }

}  // namespace Tuvani::Velvetpaw
