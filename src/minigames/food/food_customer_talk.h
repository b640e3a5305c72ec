#pragma once

#include "foundation/library.h"

namespace engine {
class Image;
}

namespace Tuvani::Velvetpaw {

/// A customer's speech balloon: the dishes that it orders, and the clock of its patience.
class FoodCustomerTalk : public Component {
public:
    /// The share of its patience beyond which a customer frets and the clock ticks.
    static constexpr float IMPATIENT = 0.5f;

    /// One ordered dish, with the mark that it gets when served.
    struct FoodIcon {
        void Describe(Fields& fields);
        void Reset() const;
        void Init(int index);
        void OnCheck() const;

        Ref<Image> icon;
        Ref<SceneObject> check;
        int FoodIndex = 0;
    };

    void Describe(Fields& fields) override;

    void Init(const std::vector<int>& orderList);
    void Hide();
    void OnCheck(int foodIndex);
    void SetFill(float amount);
    void TimerHide() { _timerRect->SetActive(false); }
    static void TimerSoundStop();
    void ResetParent() { Object()->SetParent(_initParent); }

private:
    Ref<Image> _talkImage;
    std::vector<FoodIcon> _foodIcon;
    Ref<SceneObject> _timerRect;
    Ref<Image> _timeFill;
    Ref<SceneObject> _rectTransform;  ///< what pops open and bobs
    Ref<SceneObject> _initParent;
};

}  // namespace Tuvani::Velvetpaw
