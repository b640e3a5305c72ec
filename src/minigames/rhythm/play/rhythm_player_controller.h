#pragma once

#include "foundation/input/user_input.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class SkeletonPlayer;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The cat that the child drags to and fro. It eats what falls into its mouth, and after the song catches coins in a
/// jar.
class RhythmPlayerController : public Component, public IUserInputEventHandler {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Release();

    void OnPress(Ref<UserInput> userInput) override;
    void OnDrag(Ref<UserInput> userInput) override;
    void OnRelease(Ref<UserInput> userInput) override;
    void SetUserInputActive(bool active) { _userInput->SetInteractable(active); }
    Vec2 CatPosition() const { return Cat()->Position(); }

    /// A life is lost: it can neither move nor eat until Continue.
    void MissFood();
    void Continue();
    void OnMissParticle();
    void CoinMode();
    void Completed();

    void Animation_Ready();
    void Animation_Fail();

    /// The tutorial refuses steps in that direction.
    bool _leftLimit = false;
    bool _rightLimit = false;

private:
    Ref<SceneObject> Cat() const;
    void SetupUserInput();
    void SetupObservable();
    void Catch(Ref<Collider> other);
    void EatCoin();
    void Animation_Idle();
    void Animation_Eat();
    void Animation_Surprise();
    void Lament(std::string_view animation);
    void OnEatParticle();
    void ShowCaption(const std::string& picture);

    Ref<BoxCollider> _inputcol;
    Ref<Collider> _hitcol;  ///< the mouth
    Ref<UserInput> _userInput;
    Ref<SkeletonPlayer> _target;
    Ref<SkeletonPlayer> _bottle;
    Ref<ParticleSystem> _coinParticle;
    Ref<SceneObject> _readyParticle;
    Ref<Sprite> _fontSpriteRenderer;

    bool _firstEat = false;
    bool _isDrag = false;
    bool _isCoinMode = false;
    int _coincount = 0;
    float _lastInputX = 0;
    int _fontparticleIndex = 0;
    int _fontmissParticleIndex = 0;
    Subscriptions _disposable;
};

}  // namespace Tuvani::Velvetpaw
