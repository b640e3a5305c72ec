#pragma once

/// The keys of the stored preferences. Players' saves hold them, so their spelling stays as it is.
namespace Tuvani::Velvetpaw::DGameKeyBundle {

// JSON texts
constexpr const char* UserCat = "velvetpaw_catdata";
constexpr const char* Content_ToyData = "velvetpaw_toydata";
constexpr const char* Content_FoodData = "velvetpaw_fooddata";
constexpr const char* Content_ContentArea = "velvetpaw_contentarea";
constexpr const char* Cat_customizeDic = "velvetpaw_customizedic_key";
constexpr const char* HiddenShowcase = "velvetpaw_hiddenshowcase_key";
constexpr const char* HiddenShowcaseParticleList = "velvetpaw_hiddenshowcaseList";
constexpr const char* Garbage = "velvetpaw_garbage";
constexpr const char* MiniGame = "velvetpaw_minigamedata";
constexpr const char* MiniGameAlarm = "velvetpaw_minigamedataalarm";
constexpr const char* Attendancy = "velvetpaw_attendancy";
constexpr const char* DressRoomNewItemWatched = "velvetpaw_dressroom_newitemwatched";

// Plain texts
constexpr const char* SketchbookLastImage = "velvetpaw_sketchbook_last_image_name";

// Integers
constexpr const char* UserGold = "velvetpaw_user_gold";
constexpr const char* InsideTutorialIndex = "velvetpaw_insideTutorialIndex";
constexpr const char* Content_Boxnumber = "velvetpaw_content_boxbumner";  ///< the next gift box's look, 0 to 4
constexpr const char* Content_LastContentSceneIndex = "velvetpaw_lastcontentsceneindex";
constexpr const char* CoinBoxkey = "velvetpaw_coinbox";                        ///< 0 offered, 1 collected
constexpr const char* CoinBoxSpriteIndexKey = "velvetpaw_coinboxspriteIndex";  ///< the box's look, 0 to 4
constexpr const char* CoinboxBalloon = "velvetpaw_coinboxBalloon";             ///< 0 shows the plus balloon, 1 seen
constexpr const char* SketchbookTutorial = "velvetpaw_sketchbook_game_tutorial_intro";  ///< 1 once done

// The theme, 0 to 2, of each mini game's next play
constexpr const char* FoodLastThema = "velvetpaw_foodlastthema";
constexpr const char* RunThemaIndex = "velvetpaw_runindex";
constexpr const char* JumpThemaIndex = "velvetpaw_jumpindex";
constexpr const char* TrampolineThemaIndex = "velvetpaw_trampolinethemaindex";
constexpr const char* RhythmThemaIndex = "velvetpaw_rhythmthemaindex";
constexpr const char* MotionThemaIndex = "velvetpaw_motionthemaindex";

// Flags: the key exists once the thing has happened
constexpr const char* IntroSceneSkip = "velvetpaw_intro_skip";
constexpr const char* CoinBoxParticlekey = "velvetpaw_coinboxparticle";
constexpr const char* ToyItemCombine = "velvetpaw_firstopen_combine";
constexpr const char* CatListGuide = "velvetpaw_catlistguide";
constexpr const char* Content_ContentOutsideOpen = "velvetpaw_outsideopen";
constexpr const char* Content_Outside_Tutorial = "velvetpaw_outside_tutorial";
constexpr const char* DressRoomFirst = "velvetpaw_dressroom_first";
constexpr const char* StudioScrollFirst = "velvetpaw_studio_scroll_first";
constexpr const char* StudioCaptureFirst = "velvetpaw_studio_capture_first";
constexpr const char* SketchbookFirst = "velvetpaw_sketchbook_firstsave";

// Never written; only the test menu deletes it
constexpr const char* FoodPlayInfo = "velvetpaw_foodplayinfo";

}  // namespace Tuvani::Velvetpaw::DGameKeyBundle
