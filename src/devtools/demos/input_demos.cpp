/*
 * Holds two samples of input handling. The first lends its box to the input manager as the
 * boundary for dragging, listens to two inputs while it is enabled, and shows their state by
 * colour: green when pressed, blue when released. The second ties panels to their open and close
 * buttons by position in three parallel lists.
 */
#include "devtools/demos/demo_scene.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "foundation/buttons/custom_ui_button.h"
#include "foundation/input/input_manager.h"

namespace Zelva {

/// Two world objects to press and to drag inside a box.
class InputSampleScene : public Component {
public:
    void Describe(Fields& fields) override {
        fields("rectInput", rectInput)("polygonInput", polygonInput)("movableInput", movableInput);
    }

private:
    void OnEnable() override {
        // Set on every enable, so the boundary is this box again even if something else has
        // replaced it meanwhile.
        InputManager::Instance()->MovableBoundary = movableInput;
        for (const auto& input : {rectInput, polygonInput}) {
            input->onPress.Add(this, &InputSampleScene::OnPressInput);
            input->onRelease.Add(this, &InputSampleScene::OnReleaseInput);
            input->onDrag.Add(this, &InputSampleScene::OnDragInput);
        }
    }

    void OnDisable() override {
        // Undoes OnEnable, so the handlers do not pile up when the object is switched off and on.
        for (const auto& input : {rectInput, polygonInput}) input->RemoveAllListeners();
    }

    void Update() override {
        // Idle frames stay out of the log.
        if (InputManager::Instance()->GetState() == InputManager::State::None) return;
        const Vec2 point = InputManager::Instance()->GetInputWorldPosition();
        // The numbered places use each coordinate twice: the point (2, 3) gives "3d: (2, 3, 0)"
        // and "2d : (2, 3)".
        Log::Debug("[input position]  3d: ({0}, {1}, 0),  2d : ({0}, {1})", point.x, point.y);
    }

    void OnPressInput(Ref<UserInput> input) {
        input->GetComponent<Sprite>()->color = {0, 1, 0, 1};
        Log::Info("Press. IsEnter : {}", input->IsEnter);
    }

    void OnReleaseInput(Ref<UserInput> input) {
        input->GetComponent<Sprite>()->color = {0, 0, 1, 1};
        Log::Info("Release. IsEnter : {}", input->IsEnter);
    }

    void OnDragInput(Ref<UserInput> input) { Log::Debug("Drag. : {}", input->Object()->Name()); }

    Ref<UserInput> rectInput;
    Ref<UserInput> polygonInput;
    Ref<BoxCollider> movableInput;
};

/// Panels that the back key closes, the newest first.
class BackKeySampleScene : public Component {
public:
    void Describe(Fields& fields) override {
        fields("testPopups", testPopups)("popupOpenBtns", popupOpenBtns)("popupCloseBtns", popupCloseBtns);
    }

private:
    void Awake() override {
        // Panel i belongs to open button i and close button i. With fewer buttons than panels,
        // at() throws here and not at some later press.
        for (size_t i = 0; i < testPopups.size(); ++i) {
            CloseTestPopup(i);
            popupOpenBtns.at(i)->onClick.Add(this, [this, i] { OpenTestPopup(i); });
            popupCloseBtns.at(i)->onRelease.Add(this, [this, i] { CloseTestPopup(i); });
            popupCloseBtns.at(i)->onComplete.Add(this, [this, i] { CloseTestPopup(i); });  // the back key
        }
    }

    // The index comes only from the loop in Awake, which keeps it below the size, so plain
    // indexing is enough.
    void OpenTestPopup(size_t index) { testPopups[index]->SetActive(true); }
    void CloseTestPopup(size_t index) { testPopups[index]->SetActive(false); }

    std::vector<Ref<SceneObject>> testPopups;
    std::vector<Ref<Button>> popupOpenBtns;
    std::vector<Ref<CustomUIButton>> popupCloseBtns;
};

REGISTER_COMPONENT(InputSampleScene);
REGISTER_COMPONENT(BackKeySampleScene);

}  // namespace Zelva
