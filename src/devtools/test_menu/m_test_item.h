/*
 * Declares a menu row that is filled from one ActionData and reacts to its button according to the
 * entry's type.
 */
#pragma once

#include "devtools/test_menu/m_test.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Zelva {

/// One row of the test menu.
class MTestItem : public Component {
public:
    static constexpr Color NAVIGATE_ITEM_COLOR{1, 0.8f, 0.6f, 1};
    static constexpr Color FOLDER_ITEM_COLOR{0.4f, 0.8f, 0.6f, 1};

    static Ref<MTestItem> Create(Ref<SceneObject> parent, const MTest::ActionData& data);

    void Describe(Fields& fields) override;
    void SetData(const MTest::ActionData& data);
    void OnButtonClick();

private:
    void Awake() override;
    void Show(std::string label, Color color);

    // A copy, so the row can still act on its entry if the menu's own list changes.
    MTest::ActionData actionData;
    Ref<Button> button;
    Ref<Text> text;
    Ref<InputField> input;
};

}  // namespace Zelva
