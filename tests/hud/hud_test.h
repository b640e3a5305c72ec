/*
 * Gives the HUD tests the shipped prefabs with their data tables and sounds. The constructor
 * places these for each test, which then stores a SavedState through Load or ShowHud and finds
 * objects by name below the UI manager. Shown and PointOf use what Named returns without a null
 * check, so they need a name that exists.
 */
#pragma once

#include "data/loading/data_downloader.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_test.h"
#include "hud/absolute_ui.h"
#include "hud/ui_manager.h"
#include "services/sound/sound_manager.h"
#include "support/saved_state.h"

namespace Tuvani::Velvetpaw {

/// The shipped UI manager in a scene without a world.
class HudTest : public UiTest {
protected:
    HudTest() {
        Place("Prefabs/EffectManager");
        const auto tables = Place("Prefabs/DataDownloader")->GetComponent<DataDownloader>();
        tables->Run(tables->ILoad());
        SoundManager::Instance()->InitSoundSourceData(SoundSourceData::Load({"common"}));
        _canvas = Place("Prefabs/UIManager");
        _ui = UIManager::Instance();
        // Gives the loading started above and the new objects some frames before the test begins.
        RunFrames(10);
    }

    static Ref<SceneObject> Place(std::string_view path) { return Instantiate(Resources::Template(path)); }

    static void Load(const SavedState& state) {
        state.Store();
        // Must follow Store, so that the user data is set up from the new state and not from the
        // one before.
        UserControl::Init();
    }

    Ref<AbsoluteUI> ShowHud(const SavedState& state) {
        Load(state);
        _ui->ShowAbsoluteUI();
        RunFrames();
        return _ui->AbsoluteUI;
    }

    /// The first object of that name below the manager, active or not.
    Ref<SceneObject> Named(std::string_view name) const { return FindBelow(_canvas, name); }
    bool Shown(std::string_view name) const { return Named(name)->IsActiveInHierarchy(); }
    Vec2 PointOf(std::string_view name) const { return Named(name)->GetComponent<RectTransform>()->ScreenCenter(); }

    Ref<UIManager> _ui;

private:
    // Searches depth first and gives null when nothing matches. Of two objects with the same name,
    // the one in the earlier branch wins, even if the other lies higher up.
    static Ref<SceneObject> FindBelow(Ref<SceneObject> object, std::string_view name) {
        if (object->Name() == name) return object;
        for (const auto& child : object->Children()) {
            if (const auto found = FindBelow(child, name)) return found;
        }
        return {};
    }
};

}  // namespace Tuvani::Velvetpaw
