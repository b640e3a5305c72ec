/*
 * Runs a menu of folders and buttons from a single instance that Init makes on demand. The static
 * functions all work on that instance: navigating stores the folder's path and calls Refresh,
 * which rebuilds the rows from the entries kept under exactly that path. Opening and closing only
 * slide the panel and toggle the open button.
 */
#include "devtools/test_menu/m_test.h"

#include "devtools/test_menu/m_test_item.h"
#include "engine/core/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/pool/m_object_pool.h"

namespace Zelva {
namespace {

constexpr float PANEL_SHIFT = 200;  // pixels into or out of the screen

// Held through PerRun, so the instance belongs to one run of the engine and not to the whole
// process.
struct Menu {
    Ref<MTest> instance;
};

// "Nav@Refresh" gives "Refresh". Without a separator rfind gives npos, and adding 1 wraps it to 0,
// so the whole path is the name.
std::string ButtonName(const std::string& path) { return path.substr(path.rfind(MTest::pattern) + 1); }

}  // namespace

REGISTER_COMPONENT(MTest);

MTest::ActionData::ActionData(std::string name, Type type, Action action) : name(name), type(type) {
    if (type == Type::ITEM_TEXT) {
        Log::Error("[ActionData] ActionData() {} must create with Action<string>", name);
    } else {
        // A folder ignores the action it was given and opens itself. Into adds the name to the
        // path shown at the time of the click, so the name must be that of a direct child.
        this->action = type == Type::FOLDER ? Action(WholeRun(), [name] { Into(name); }) : action;
    }
}

MTest::ActionData::ActionData(std::string name, Type type, Callback<const std::string&> actionWithString)
    : name(name), type(type) {
    if (type == Type::ITEM_TEXT) {
        this->actionWithString = actionWithString;
    } else {
        Log::Error("[ActionData] ActionData() {} must create with Action", name);
    }
}

void MTest::AddButton(const std::string& path, Action action) {
    AddButtonInternal(path, {ButtonName(path), ActionData::Type::ITEM, action});
}

void MTest::AddButtonWithText(const std::string& path, Callback<const std::string&> actionWithString) {
    AddButtonInternal(path, {ButtonName(path), ActionData::Type::ITEM_TEXT, actionWithString});
}

MTest& MTest::Init() {
    // This has to be a reference: the assignment below must reach the stored instance, or each
    // call would make another menu.
    Ref<MTest>& instance = PerRun<Menu>().instance;
    if (!instance) {
        instance = Instantiate(Resources::Template("M/Test/MTest"))->GetComponent<MTest>();
        instance->Object()->SurviveSceneLoads();
    }
    return *instance;
}

void MTest::Describe(Fields& fields) {
    fields("bt_openTrans", _bt_openTrans)("scrollRectTrans", _scrollRectTrans)("containerTrans", _containerTrans)(
        "canvasScaler", canvasScaler);
}

void MTest::Awake() {
    canvasScaler->referenceResolution = Screen::Size();
    _bt_openTrans->onClick.Add(this, [] { Open(); });
}

void MTest::Open() {
    // The rows are rebuilt before the panel slides in, so it opens with the current entries.
    Refresh();
    Init()._bt_openTrans->Object()->SetActive(false);
    Init()._scrollRectTrans->SetAnchoredPosition({-PANEL_SHIFT, 0});
}

void MTest::Close() {
    Init()._bt_openTrans->Object()->SetActive(true);
    Init()._scrollRectTrans->SetAnchoredPosition({PANEL_SHIFT, 0});
}

const std::string& MTest::NavigateString() { return Init().navigateString; }

// The separator goes last, so "Sub" entered from "Nav@" gives "Nav@Sub@", the form that Back and
// the lookup in Refresh expect.
void MTest::Into(const std::string& path) { Navigate(NavigateString() + path + pattern); }

void MTest::Back() {
    const size_t last = NavigateString().rfind(pattern);
    // Drops the final separator, and the next line cuts after the one before it: "A@B@" becomes
    // "A@B" and then "A@". From "A@" no separator is left, npos + 1 is 0, and the result is the
    // top. At the top it stays empty.
    const std::string rest = NavigateString().substr(0, last == std::string::npos ? 0 : last);
    Navigate(rest.substr(0, rest.rfind(pattern) + 1));
}

void MTest::Navigate(const std::string& path) {
    Init().navigateString = path;
    Refresh();
}

void MTest::Refresh() {
    MTest& menu = Init();
    // The list is emptied first, so it never holds rows that have gone back to the pool.
    for (const auto& item : std::exchange(menu._itemList, {})) MObjectPool::Recycle(item);
    const auto folder = menu._dataDic.find(menu.navigateString);
    // An unknown folder shows no rows, but its path stays the current one, so Back still works
    // from there.
    if (folder == menu._dataDic.end()) return;
    for (const ActionData& data : folder->second)
        menu._itemList.push_back(MTestItem::Create(menu._containerTrans, data));
}

}  // namespace Zelva
