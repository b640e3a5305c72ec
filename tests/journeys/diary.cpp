/*
 * Collects the things a player owns as a set of short names and reports the ones that were not
 * there at the last look. Belongings reads the live user data afresh at each call, while Update
 * holds the result against the names kept in the diary, so a thing is news once per Diary object
 * even if it is lost and regained.
 */
#include "journeys/diary.h"

#include <fmt/ranges.h>

#include "data/game_data.h"
#include "data/user_control.h"
#include "journeys/world_steps.h"

using namespace Tuvani::Velvetpaw;

std::set<std::string> Diary::Belongings() {
    const UserData& user = UserControl::UserData();
    std::set<std::string> things;
    for (const CatData& cat : user.userCatData.CatList) {
        things.insert(fmt::format("egg_{}", cat.type));
        if (cat.level == GROWN_LEVEL) things.insert(fmt::format("cat_{}", cat.type));
    }
    for (const ToyData& toy : user.ContentSelectData.ToyDataList) {
        if (toy.IsOpen) things.insert(fmt::format("toy_{}", GameData::Instance()->GetDBToyData(toy.id).ToyType));
    }
    for (const auto& [game, wins] : user.miniGameData.GameDictionary) {
        things.insert(fmt::format("game_{}", static_cast<GAME_TYPE>(game)));
    }
    for (const auto& [part, items] : user.customizeData.Cat_customizeDic) {
        for (const int item : items) things.insert(fmt::format("{}_{}", part, item));
    }
    for (const CAT_TYPE figure : user.HiddenData._catList) things.insert(fmt::format("figure_{}", figure));
    // Days count from 0 and gifts from 1, and the walk ends at the first unconfirmed day: days 0
    // and 1 give gift_1 and gift_2.
    for (int day = 0; user.AttendancyData.ConfirmId(day); ++day) things.insert(fmt::format("gift_{}", day + 1));
    if (user.ContentSelectData.OutSideOpen) things.insert("garden");
    if (GameData::FirstSketchbookSave()) things.insert("photo");
    return things;
}

std::vector<std::string> Diary::Update(Moment now) {
    std::vector<std::string> news;
    for (const std::string& thing : Belongings()) {
        if (_known.insert(thing).second) news.push_back(thing);
    }
    if (news.empty()) return news;
    // Coins are read here, after the thing was obtained, so a price already paid is missing from
    // the sum.
    _text += fmt::format("{:5} {:6.1f} {:5} {:5}  {}\n", now.visit, now.minutes, now.games, world_steps::Coins(),
                         fmt::join(news, " "));
    return news;
}
