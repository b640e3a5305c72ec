/*
 * Fills the rows of the settings popup and sizes its background round them. The numbered setters
 * are how callers reach the rows through `PopupBase`.
 */
#include "services/popup/kinds/setting.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/buttons/custom_ui_button.h"

namespace Zelva {
namespace {

// Both margins of an axis are summed, giving 92 by 192: rows of 500 by 300 get a background of 592
// by 492.
constexpr Vec2 ROOM_ROUND_ROWS{46 + 46, 104 + 88};

}  // namespace

REGISTER_COMPONENT(Setting);

void Setting::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("backgroundImage", backgroundImage)("buttonsRectTr", buttonsRectTr);
    fields("likeButton", likeButton)("likeText", likeText)("likeImage", likeImage);
    fields("privacyButton", privacyButton)("privacyText", privacyText)("privacyImage", privacyImage);
    fields("gdprSettingButton", gdprSettingButton)("gdprSettingText", gdprSettingText);
    fields("GdprSettingButtonRoot", GdprSettingButtonRoot);
}

// Runs in `Awake` and, while `isUpdateRefresh` is set, in every frame, so the background follows
// rows that change their size.
void Setting::ResetPadding() { RectOf(backgroundImage)->SetSize(buttonsRectTr->Size() + ROOM_ROUND_ROWS); }

// The numbers must name the same rows as `AddListenerButton2` to `AddListenerButton4`, or a label
// would sit on another row's action.
void Setting::SetButton2Text(const std::string& contents) { likeText->text = contents; }
void Setting::SetButton3Text(const std::string& contents) { privacyText->text = contents; }
void Setting::SetButton4Text(const std::string& contents) { gdprSettingText->text = contents; }
void Setting::SetLikeSprite(Picture sprite) { likeImage->picture = sprite; }
void Setting::SetPriavcySprite(Picture sprite) { privacyImage->picture = sprite; }

}  // namespace Zelva
