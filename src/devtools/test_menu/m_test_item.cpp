/*
 * Shows one menu entry as a pooled row and carries out its action on a click. Create takes a row
 * from the pool and fills it through SetData, which keeps the entry for OnButtonClick to act on
 * later. Since rows are reused, SetData has to set everything that an earlier entry may have
 * changed.
 */
#include "devtools/test_menu/m_test_item.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/pool/m_object_pool.h"

namespace Zelva {

using Kind = MTest::ActionData::Type;

REGISTER_COMPONENT(MTestItem);

Ref<MTestItem> MTestItem::Create(Ref<SceneObject> parent, const MTest::ActionData& data) {
    const auto row = MObjectPool::Spawn("M/Test/MTestItem", parent)->GetComponent<MTestItem>();
    row->Object()->SetLocalScale(1);
    row->SetData(data);
    return row;
}

void MTestItem::Describe(Fields& fields) { fields("button", button)("text", text)("input", input); }

// Belongs here and not in SetData, which runs at every reuse and would add the listener again each
// time.
void MTestItem::Awake() { button->onClick.Add(this, &MTestItem::OnButtonClick); }

void MTestItem::SetData(const MTest::ActionData& data) {
    actionData = data;
    // Set both ways, as a reused row may still show the input field of a text entry.
    input->Object()->SetActive(data.type == Kind::ITEM_TEXT);
    switch (data.type) {
        case Kind::CLOSE: return Show("CLOSE", NAVIGATE_ITEM_COLOR);
        case Kind::BACK: return Show("< BACK", NAVIGATE_ITEM_COLOR);
        case Kind::FOLDER: return Show("[" + data.name + "]", FOLDER_ITEM_COLOR);
        // White clears the tint that a folder or navigation entry left behind.
        default: return Show(data.name, Color::White());
    }
}

void MTestItem::Show(std::string label, Color color) {
    text->text = std::move(label);
    button->TargetGraphic()->color = color;
}

void MTestItem::OnButtonClick() {
    switch (actionData.type) {
        case Kind::CLOSE: return MTest::Close();
        case Kind::BACK: return MTest::Back();
        case Kind::FOLDER:
        case Kind::ITEM: return actionData.action();
        // The text is read at the click, so the action gets what the field holds then.
        case Kind::ITEM_TEXT: return actionData.actionWithString(input->GetText());
        case Kind::NONE: return;
    }
}

}  // namespace Zelva
