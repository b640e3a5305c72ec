/*
 * Opens the album room. ShowScene starts a task that leaves the loading screen up for two seconds;
 * then the music starts and AlbumUI plays its opening.
 */
#include "foundation/scenes/d_content_base.h"
#include "rooms/album/album_ui.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {

/// The root of the album.
class AlbumScene : public DContentBase {
public:
    void Describe(Fields& fields) override {
        // The base class has fields of its own to describe.
        DContentBase::Describe(fields);
        fields("albumUI", _albumUI);
    }

private:
    static constexpr float LOADING_SCREEN_SECONDS = 2;

    void ShowScene() override { Run(Open()); }

    Task Open() {
        _screenEffectType = ScreenEffectType::Object;
        co_await Seconds(LOADING_SCREEN_SECONDS);
        Extension::Play("bgm_album");
        _albumUI->ShowAlbum();
    }

    Ref<AlbumUI> _albumUI;
};

REGISTER_COMPONENT(AlbumScene);

}  // namespace Tuvani::Velvetpaw
