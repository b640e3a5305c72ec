/*
 * Keeps the litter on screen in step with the saved list. Init puts back the saved pieces of this
 * world, and a timer started by OnCreator adds a batch each time more than three minutes have run.
 * A new piece is saved first and shown only if its zone is this world's, so Init must have set the
 * zone before. RemoveItem takes a piece out of the save as well, while Release clears the screen
 * and leaves the save alone.
 */
#include "world/litter/garbage_manager.h"

#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "devtools/test_menu/m_test.h"
#include "engine/tween/tween.h"
#include "foundation/common/geometry.h"
#include "foundation/pool/m_object_pool.h"
#include "world/current_world.h"
#include "world/litter/garbage_item.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr double BATCH_SECONDS = 3 * 60;
constexpr int SMALLEST_BATCH = 3;
constexpr int LARGEST_BATCH = 4;
constexpr float GROW_SECONDS = 0.5f;

/// The time spent in either world since the last batch.
struct Stopwatch {
    double seconds = 0;
};

GarbageData& Stored() { return UserControl::UserData().GarbageData; }

bool CatsMakeLitter() { return UserControl::UserData().userCatData.Confirm(CAT_TYPE::sherbet); }

}  // namespace

REGISTER_COMPONENT(GarbageManager);

void GarbageManager::Describe(Fields& fields) {
    fields("pivot", _pivot)("instanceItem", _instanceItem)("InsideCount", InsideCount)("OutsideCount", OutsideCount);
}

void GarbageManager::Init() {
    zone = CurrentWorld();
    MTest::AddButton("Garbage@Create", {this, &GarbageManager::NewCreate});
    if (CatsMakeLitter()) InitCreate();
}

void GarbageManager::InitCreate() {
    for (const GarbagePointData& point : Stored().GarbagePointList) {
        if (point.zone == zone) CreateItme(point, false);
    }
}

void GarbageManager::OnCreator() {
    // A second call must not start a second timer, which would count the time double.
    if (!_disposable) _disposable = Stream::EveryUpdate(this, [this] { CountWorldTime(); });
}

void GarbageManager::CountWorldTime() {
    // Held for the run and not by this manager, so a change of world does not restart the count.
    double& seconds = PerRun<Stopwatch>().seconds;
    seconds += Time::FRAME_TIME;
    if (seconds <= BATCH_SECONDS) return;
    seconds = 0;
    NewCreate();
}

void GarbageManager::NewCreate() {
    if (!CatsMakeLitter()) return;
    // The upper bound is left out of the draw, hence the + 1: a batch is 3 or 4 tries.
    for (int left = Random::Range(SMALLEST_BATCH, LARGEST_BATCH + 1); left > 0; --left) {
        // A failed try still counts, so 4 tries with one failure give 3 pieces.
        if (!Stored().CreateGarbage()) continue;
        const GarbagePointData point = Stored().GarbagePointList.back();
        if (point.zone == zone) CreateItme(point, true);
    }
}

void GarbageManager::CreateItme(GarbagePointData data, bool scaling) {
    if (data.area < 0 || data.area >= std::ssize(_pivot)) return;  // a damaged save must not stop the world's load
    const auto item = MObjectPool::Spawn(_instanceItem, _pivot[data.area]);
    item->Object()->SetActive(true);
    DCommon::LocalReset(item->Object());
    item->Init(data);
    if (scaling) Tween::Scale(item->Object(), 1, GROW_SECONDS).From(0).SetEase(Ease::OutBack);
    _garbageItemList.push_back(item);
}

void GarbageManager::RemoveItem(Ref<GarbageItem> item) {
    Stored().Remove(item->garbagePointData.zone, item->garbagePointData.area);
    std::erase(_garbageItemList, item);
}

void GarbageManager::SetInteraction(bool active) {
    for (const auto& item : _garbageItemList) item->SetInteraction(active);
}

void GarbageManager::Show() {
    for (const auto& item : _garbageItemList) item->Show();
}

void GarbageManager::Hide() {
    for (const auto& item : _garbageItemList) item->Hide();
}

void GarbageManager::Release() {
    // The list is emptied before the pieces go back, and all are back before the pool is
    // destroyed.
    for (const auto& item : std::exchange(_garbageItemList, {})) item->Release();
    MObjectPool::DestroyPooled(_instanceItem);
    _disposable.Dispose();
}

}  // namespace Tuvani::Velvetpaw
