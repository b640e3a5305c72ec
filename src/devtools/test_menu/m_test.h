#pragma once

#include <string>

#include "foundation/library.h"

namespace engine {
class Button;
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace Zelva {

class MTestItem;

/// The developers' menu of test buttons. A path such as "Nav@Refresh" names the folders and then the button.
/// Registration is switched off: the hook keeps nothing, so a registered action never runs, and the menu is empty.
class MTest : public Component {
public:
    static constexpr char pattern = '@';

    /// One row of the menu.
    struct ActionData {
        enum class Type { NONE, CLOSE, BACK, FOLDER, ITEM, ITEM_TEXT };
        BOOST_DESCRIBE_NESTED_ENUM(Type, NONE, CLOSE, BACK, FOLDER, ITEM, ITEM_TEXT)

        ActionData() = default;
        /// For every kind but ITEM_TEXT.
        ActionData(std::string name, Type type, Action action);
        /// For ITEM_TEXT.
        ActionData(std::string name, Type type, Callback<const std::string&> actionWithString);
        std::string ToString() const { return fmt::format("[ActionData]{} : {}", name, type); }

        std::string name;
        Type type = Type::NONE;
        Action action;
        Callback<const std::string&> actionWithString;
    };

    static void AddButton(const std::string& path, Action action);
    static void AddButtonWithText(const std::string& path, Callback<const std::string&> actionWithString);
    static void Clear() {}

    // Each of these makes the menu if there is none yet.
    static void Open();
    static void Close();
    static void Into(const std::string& path);
    static void Back();
    static void Navigate(const std::string& path);
    static void Refresh();

    /// The folder shown now, each name followed by the separator; empty at the top.
    static const std::string& NavigateString();

    void Describe(Fields& fields) override;

private:
    static void AddButtonInternal(const std::string& path, const ActionData& actionDataItem) {}
    static MTest& Init();
    void Awake() override;

    std::string navigateString;
    std::map<std::string, std::vector<ActionData>> _dataDic;
    std::vector<Ref<MTestItem>> _itemList;
    Ref<Button> _bt_openTrans;
    Ref<RectTransform> _scrollRectTrans;
    Ref<SceneObject> _containerTrans;
    Ref<CanvasScaler> canvasScaler;
};

}  // namespace Zelva
