/*
 * Collects sheet makers in a static list, built on first use so that registration works during
 * start-up; MakeSheet stops at the first that accepts.
 */
#include "bake/frame/sheet.h"

namespace bake {

namespace {

std::vector<SheetMaker>& Makers() {
    static std::vector<SheetMaker> makers;
    return makers;
}

}  // namespace

bool RegisterSheet(SheetMaker maker) {
    Makers().push_back(std::move(maker));
    return true;
}

bool MakeSheet(const SheetRequest& request) {
    return std::ranges::any_of(Makers(), [&](const SheetMaker& maker) { return maker(request); });
}

}  // namespace bake
