#pragma once

#include <deque>

#include "foundation/library.h"
#include "services/server/server_records.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Zelva {

class ScrollEvent;

/// A carousel without ends: as it is dragged, the banner furthest behind moves round to the front.
class LoopBanner : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const std::vector<Server::Banner>& banners);
    void Clear();
    /// How many different banners it shows.
    int ContentCount() const { return _contentCount; }

    Event<int> onChangePage;

private:
    static constexpr float BANNER_WIDTH = 744;
    static constexpr float BANNER_SPACE = 38;
    static constexpr float BANNER_DISTANCE = BANNER_WIDTH + BANNER_SPACE;
    static constexpr float MARGIN_OF_ERROR = 4;
    static constexpr float SETTLE_RATE = 10;  // of the remaining distance, a second

    void Update() override;
    void WrapAround();
    void Settle();
    void OnBeginDrag() { _isDraging = true; }
    void OnEndDrag();
    /// Counts on past the last banner, and below 0.
    int GetNakedPageIndex() const;
    int GetPageIndex() const;
    void LastBannerMoveToFirst();
    void FirstBannerMoveToLast();
    Ref<RectTransform> CreateBanner(const Server::Banner& banner);
    static void OnClickBanner(const std::string& packageName);

    Ref<ScrollRect> _targetScroll;
    Ref<ScrollEvent> _scrollEvent;
    Ref<SceneObject> _bannerPrefab;

    Ref<RectTransform> _content;
    std::deque<Ref<RectTransform>> _bannerList;  // from left to right
    int _contentCount = 0;
    int _currentPage = 0;
    int _autoMoveToPage = 0;
    float _prevShiftDistance = 0;
    bool _isDraging = false;
};

}  // namespace Zelva
