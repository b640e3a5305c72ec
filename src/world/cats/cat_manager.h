#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/define.h"
#include "foundation/singleton/singleton.h"
#include "world/cats/cat_status.h"

namespace Tuvani::Velvetpaw {

class CatModel;
class UserCatData;
struct CatData;

/// The cats of the house or the garden: it brings them into the world, lets them make wishes in turn, and acts on
/// all of them at once for the scenes' set pieces. The template "Prefabs/CatManager" holds one.
class CatManager : public Singleton<CatManager> {
public:
    using CAT_STATUS = Velvetpaw::CAT_STATUS;
    using Cats = std::vector<Ref<CatModel>>;

    void Describe(Fields& fields) override;

    /// Creates the owned cats and starts their wishes. The cat boundary must be set.
    void Init();
    void Release();

    /// Empty when that cat is not in this world.
    Ref<CatModel> GetCatModel(CAT_TYPE catType) const;
    bool Confirm(CAT_TYPE type) const { return static_cast<bool>(GetCatModel(type)); }
    int CatCount() const { return static_cast<int>(CatModels.size()); }
    Cats GrownCats() const;
    /// The grown cats that are neither on a toy nor carried.
    Cats GetGrowCatList() const;
    /// Eggs and babies stand in a zigzag that spreads from the middle of the first room.
    static Vec2 GetEggSwpanPosition(int spawnPoint);

    void CatBalloonHideAll();
    /// Halts all cats and takes them off their toys, or sets them going again. The cat of `type` is left where it is.
    void CatStop(CAT_TYPE type, bool active);
    /// Switches the free cats' sense of toys.
    void CatColiisionOn(bool active);
    /// Deactivates every grown cat but these.
    void CatUnActiveList(const Cats& list);
    /// Fades out every cat but that one.
    void CatFadeHide(CAT_TYPE type);
    void CatFadeShow(CAT_TYPE type, float duration);
    void CatFadeShow();
    void CatAllReset();
    /// Puts down the cat that is being carried, unless it is that one.
    void CatchAlloff(Ref<CatModel> ignorecat = {});
    /// Brings a grown cat to the middle of the view.
    void CatCall(CAT_TYPE catType);
    /// The eggs that can hatch hop; the others stand.
    void EggReadyJump();
    /// These cats, or else all free ones, jump for joy.
    void CatAllJoy(std::optional<Cats> targetList, bool allReset);
    /// Starts the cycle of wishes afresh, or stops it.
    void AutoShowCatBalloon(bool active);

    Ref<SceneObject> CatPivot;      ///< the parent of every cat that is not on a seat
    Cats CatModels;                 ///< oldest first
    bool CatAnimationStop = false;  ///< every cat halts as soon as it would act by itself

private:
    enum class WishKind { Jelly, Game, Toy };
    using WishWeights = std::array<int, 3>;

    void CreateCat();
    void CreateNewCat();
    void UnLoadCat();
    void OnRefresh(UserCatData& userCatData, const std::string& message);
    Ref<CatModel> SpawnCat(Ref<CatData> data, Vec2 position);

    Task IAutoShowCatBalloon();
    Cats CatsThatMayWish() const;
    static WishKind RandomBalloonType(const WishWeights& value);
    static std::optional<TOY_TYPE> DrawWish(Ref<CatModel> cat);

    Ref<CatModel> catModel_instance;
    size_t _lastBalloonIndex = 0;  // whose turn it is, among the cats that may wish
    Subscription _balloonEnumerator;
    Subscription _newCats;
};

}  // namespace Tuvani::Velvetpaw
