/*
 * Keeps the pieces of litter and the time when the last new day was noticed, stored together as
 * one record. `Init` loads it and, when the calendar date has changed, begins a new day, which may
 * scatter more pieces. Each piece takes a free spot from `GetArea`, so a spot holds one piece at
 * most. The number of spots comes from the loaded world, and without one nothing can be placed.
 */
#include "data/saved/garbage_data.h"

#include "data/d_game_key_bundle.h"
#include "data/saved/stored_record.h"
#include "data/user_control.h"
#include "data/world_link.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr std::chrono::hours ABSENCE_FOR_LITTER{8};
constexpr int DAILY_PIECES = 15;

/// The record as it is stored.
struct StoredGarbage {
    std::vector<GarbagePointData> GarbagePointList;
    int CreateCount = 0;
    DateTime LastTime;
    std::optional<int> OnRefreshHandler;  ///< part of the stored form, and always null
};
BOOST_DESCRIBE_STRUCT(StoredGarbage, (), (GarbagePointList, CreateCount, LastTime, OnRefreshHandler))

/// Only a loaded world knows it.
std::optional<int> SpotCount(int zone) {
    const auto world = WorldLink::Current();
    const auto spots = world ? world->GetLitterSpots() : std::nullopt;
    // Unknown is kept apart from a count of 0: `WhyImpossible` then accepts any spot that is not
    // negative, while `FreeSpots` offers none.
    if (!spots) return std::nullopt;
    return zone == HOUSE_WORLD ? spots->inside : spots->outside;
}

std::pair<int, int> PlaceOf(const GarbagePointData& piece) { return {piece.zone, piece.area}; }

/// Without a world, any spot may be one.
std::string WhyImpossible(const GarbagePointData& piece) {
    if (piece.zone != HOUSE_WORLD && piece.zone != GARDEN_WORLD) return "there is no such world";
    const int spots = SpotCount(piece.zone).value_or(std::numeric_limits<int>::max());
    return StoredRecord::IsIndex(piece.area, spots) ? "" : "the world has no such spot";
}

bool MendGarbage(StoredGarbage& garbage, StoredRecord::Damage& damage) {
    StoredRecord::DropImpossible(garbage.GarbagePointList, damage, WhyImpossible);
    // Two pieces on one spot are repeats even if their looks differ.
    StoredRecord::DropRepeats(garbage.GarbagePointList, damage, PlaceOf);
    for (GarbagePointData& piece : garbage.GarbagePointList) {
        if (StoredRecord::IsIndex(piece.itemindex, GarbageData::LOOKS)) continue;
        damage.Note("the piece on spot {} of world {} had the unknown look {}, and takes the first", piece.area,
                    piece.zone, piece.itemindex);
        piece.itemindex = 0;
    }
    return true;
}

}  // namespace

void GarbageData::Init() {
    // A first start notes the time and scatters nothing. A later start on the same date changes
    // nothing.
    if (!Load()) {
        LastTime = DateTime::Now();
        Save();
    } else if (LastTime.Date() != DateTime::Now().Date()) {
        BeginNewDay();
    }
}

void GarbageData::BeginNewDay() {
    CreateCount = 0;
    // Measured from the last noticed new day. From 22:00 to 00:30 is 2.5 hours, so the count
    // starts again but no litter comes, and `LastTime` moves to 00:30. From 09:00 to 08:00 the
    // next day is 23 hours, and up to 15 pieces come.
    if (DateTime::Now() - LastTime >= ABSENCE_FOR_LITTER) {
        // Without a world nothing is stored, so the day's first world load comes here again.
        if (!SpotCount(HOUSE_WORLD)) return;
        for (int piece = 0; piece < DAILY_PIECES; ++piece) {
            // A failure means that no spot is free, so further tries would fail too.
            if (!CreateGarbage()) break;
        }
    }
    LastTime = DateTime::Now();
    Save();
}

bool GarbageData::Load() {
    auto stored = StoredRecord::Load<StoredGarbage>(DGameKeyBundle::Garbage, MendGarbage);
    if (!stored) return false;
    GarbagePointList = std::move(stored->GarbagePointList);
    CreateCount = stored->CreateCount;
    LastTime = stored->LastTime;
    return true;
}

void GarbageData::Save() const {
    // The last member is left out and so stays null, as the stored form wants it.
    DCommon::SaveToJson(DGameKeyBundle::Garbage, StoredGarbage{GarbagePointList, CreateCount, LastTime});
}

bool GarbageData::CreateGarbage() {
    GarbagePointData piece;
    if (!GetArea(piece.zone, piece.area)) return false;
    piece.itemindex = Random::Range(0, LOOKS);
    GarbagePointList.push_back(piece);
    ++CreateCount;
    Save();
    return true;
}

bool GarbageData::GetArea(int& zone, int& area) const {
    std::vector<int> zones{HOUSE_WORLD};
    if (UserControl::UserData().ContentSelectData.OutSideOpen) zones.push_back(GARDEN_WORLD);
    // The shuffle decides which open world is tried first, regardless of how many spots each has.
    // The other one serves if the first is full.
    Random::Shuffle(zones);
    for (const int candidate : zones) {
        const std::vector<int> spots = FreeSpots(candidate);
        if (spots.empty()) continue;
        zone = candidate;
        area = Random::Pick(spots);
        return true;
    }
    zone = area = -1;
    return false;
}

std::vector<int> GarbageData::FreeSpots(int zone) const {
    std::vector<int> spots(SpotCount(zone).value_or(0));
    std::iota(spots.begin(), spots.end(), 0);
    for (const GarbagePointData& piece : GarbagePointList) {
        // With 4 spots and pieces on 1 and 3, spots 0 and 2 remain.
        if (piece.zone == zone) std::erase(spots, piece.area);
    }
    return spots;
}

void GarbageData::Remove(int zone, int area) {
    const auto liesThere = [&](const GarbagePointData& piece) { return PlaceOf(piece) == std::pair(zone, area); };
    // `CreateCount` stays, since it counts pieces made and not pieces lying about.
    if (std::erase_if(GarbagePointList, liesThere) > 0) Save();
}

}  // namespace Tuvani::Velvetpaw
