#pragma once

#include "engine/tween/tween.h"
#include "toys/toy_item.h"

namespace engine {
class BoxCollider;
class SkeletonAnimation;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class ToyItemKitchenElement;

/// The fridge, at which one cat at a time is fed in close-up. While it is open it holds an endless shelf of foods, two
/// to a row, which its arrows scroll.
class ToyItemKitchen : public ToyItem {
public:
    void Describe(Fields& fields) override;

    /// The close-up has begun: it opens for that cat.
    void CatIn(Ref<CatModel> cat);
    /// Sends the cat out, and ends the close-up.
    void CatOut();

    /// The cat chews, shows what it thinks of the food and wipes its mouth. `onCompleted` comes after that.
    void Eat(const DBFoodData& data, Action onCompleted = {});
    bool IsEat() const { return _isEat; }
    Vec2 GetCatMouthPosition() const;
    /// The cat turns to the food, or back to the child.
    void CatLookFood(bool look);
    /// Food that is let go there is eaten.
    bool EatCheck(Vec2 point) const;

    /// Lifts a pressed food over the shelf and the cat.
    void CatchFood(Ref<SceneObject> food);
    /// The arrows of a shut fridge stay off.
    void SetInteractionArrow(bool active);

    /// Pulses the arrows in turn, one after each `delay`. A guide that runs already is left alone.
    void NotouchGuide(float delay);
    void NotouchGuideRelease();

    /// Adds a button for each reaction to the test menu.
    void Test();

    Ref<BoxCollider> CatEyeBoundary;  ///< food in here is so near that the cat faces the front again

private:
    void ShowArrows(bool show);
    void OnClosed();
    void TestInput(const std::string& reaction);
    void PulseNextArrow();
    void PlayReaction(std::string_view reaction);
    /// "contents_1_cat_eat", and the ending.
    std::string EatSoundKey(std::string_view ending = {}) const;

    // The shelf, in kitchen_shelf.cpp.
    void Setup();
    void UserInputSetup();
    void SetupArrow(Ref<UserInput> arrow, const std::string& slot, void (ToyItemKitchen::*scroll)());
    Ref<ToyItemKitchenElement> SpawnRow(Ref<SceneObject> place, int firstFood);
    void Up();
    void Down();
    void ElementScrollUp();
    void ElementScrollDown();
    void ElementScroll(Ref<ToyItemKitchenElement> incoming, Ref<ToyItemKitchenElement> outgoing, Ref<SceneObject> exit);
    void ElementRelease();

    static constexpr const char* TOP_ARROW = "button_top";  // a slot and a bone
    static constexpr const char* BOTTOM_ARROW = "button_under";
    static constexpr float GUIDE_SECONDS = 4;

    Ref<SkeletonAnimation> _sk;
    Ref<UserInput> _upBtn;
    Ref<UserInput> _downBtn;
    Ref<ToyItemKitchenElement> _instanceElement;
    std::vector<Ref<SceneObject>> _pivots;  // from the top; the first and the last are out of sight
    Ref<BoxCollider> _eatCollider;
    Ref<SceneObject> _catchPivot;

    Ref<CatModel> _catModel;
    std::vector<Ref<ToyItemKitchenElement>> _elementList;  // the rows in sight, from the top
    bool _isDoorOpen = false;
    bool _isEat = false;
    int _eatCount = 0;  // since the last burp, whichever cats ate
    bool _guideToggle = false;
    Tween _guideSequence;
    Tween _guideTwenner;
};

}  // namespace Tuvani::Velvetpaw
