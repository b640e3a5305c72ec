/*
 * Derives lists, colour groups and sound words from the enumerations.
 */
#include "data/define.h"

namespace Tuvani::Velvetpaw {

std::vector<CAT_TYPE> Define::AllCatTypes() {
    std::vector<CAT_TYPE> types = EnumValues<CAT_TYPE>();
    std::erase(types, CAT_TYPE::none);
    return types;
}

CAT_COLORTYPE Define::GetColorType(CAT_TYPE type) {
    constexpr int catsPerColor = 3;
    // The guide's number, 18, would give a colour one past pink.
    if (type < CAT_TYPE::strawberry || type > CAT_TYPE::rainbow) return CAT_COLORTYPE::none;
    // Three neighbouring types share a colour: mint is 6, 6 / 3 is 2, and red + 2 is green.
    return static_cast<CAT_COLORTYPE>(static_cast<int>(CAT_COLORTYPE::red) + static_cast<int>(type) / catsPerColor);
}

std::string Define::GetStringToySoundkey(TOY_TYPE type) {
    return type == TOY_TYPE::house || type == TOY_TYPE::cushion ? "bed" : ToString(type);
}

std::string Define::GetStringCatSoundkey(CAT_TYPE type) { return type == CAT_TYPE::pompitto ? ToString(type) : "cat"; }

}  // namespace Tuvani::Velvetpaw
