#pragma once

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/loading/data_downloader.h"
#include "data/user_control.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"
#include "support/saved_state.h"

/// A running engine with the shipped design tables loaded.
class DataTest : public EngineTest {
protected:
    DataTest() {
        const auto loader = engine::Instantiate(engine::Resources::Template("Prefabs/DataDownloader"))
                                ->GetComponent<Tuvani::Velvetpaw::DataDownloader>();
        loader->Run(loader->ILoad());
    }

    /// Stores the state and reads it, as a world load does.
    static void Begin(const SavedState& state) {
        state.Store();
        Tuvani::Velvetpaw::UserControl::Init();
    }

    static Tuvani::Velvetpaw::UserData& User() { return Tuvani::Velvetpaw::UserControl::UserData(); }
    static Tuvani::Velvetpaw::GameData& Tables() { return *Tuvani::Velvetpaw::GameData::Instance(); }
};
