/*
 * Lays banners out in a row inside the scroll's content and makes it endless by moving the banner
 * at one end round to the other. Each update wraps first, then eases towards the chosen page
 * unless a drag is on, and last reports a page change. Pages are worked out from the content's
 * position alone, which keeps growing or falling as the user goes round. Init adds to the row, so
 * Clear must come before a refill.
 */
#include "services/more_apps/loop_banner.h"

#include "services/more_apps/promoted_app.h"
#include "services/more_apps/scroll_event.h"

namespace Zelva {

REGISTER_COMPONENT(LoopBanner);

void LoopBanner::Describe(Fields& fields) {
    fields("targetScroll", _targetScroll)("scrollEvent", _scrollEvent)("bannerPrefab", _bannerPrefab);
}

void LoopBanner::Init(const std::vector<Server::Banner>& banners) {
    const auto others = PromotedApp::FilterThisApp(banners);
    _contentCount = static_cast<int>(others.size());
    _content = _targetScroll->Content();
    _bannerPrefab->SetActive(false);

    // Two banners cannot fill the middle and both sides, so each is shown twice.
    const int copies = _contentCount == 2 ? 4 : _contentCount;
    // With banners A and B the row is A B A B, and after the move below B A B A, with A in the
    // middle. Without banners the loop does not run, so nothing is divided by zero.
    for (int i = 0; i < copies; ++i) {
        _bannerList.push_back(CreateBanner(others[i % _contentCount]));
        _bannerList.back()->SetAnchoredPosition({BANNER_DISTANCE * i, 0});
    }
    _targetScroll->horizontal = copies > 1;
    // Page 0 starts in view, so it needs a neighbour on its left: of three banners at 0, 782 and
    // 1564, the last goes to -782.
    if (copies > 1) LastBannerMoveToFirst();

    _scrollEvent->onBeginDrag = {this, &LoopBanner::OnBeginDrag};
    _scrollEvent->onEndDrag = {this, &LoopBanner::OnEndDrag};
}

void LoopBanner::Clear() {
    for (const Ref<RectTransform>& banner : _bannerList) Destroy(banner->Object());
    _bannerList.clear();
    _autoMoveToPage = 0;
    _prevShiftDistance = 0;
    _isDraging = false;
    // The content is unknown until the first Init. It goes back to 0 together with the shift,
    // because Init places its banners from 0 again.
    if (_content) _content->SetAnchoredPosition({0, 0});
}

void LoopBanner::Update() {
    if (_bannerList.size() < 2) return;
    WrapAround();
    if (!_isDraging) Settle();
    const int page = GetPageIndex();
    if (std::exchange(_currentPage, page) != page) onChangePage.Invoke(page);
}

// The shift records how far the row has been moved to make up for scrolling. With the content at
// -400 and no shift, -400 is past -391, so the first banner goes to the end and the shift becomes
// 782. That leaves 382, inside the limits, so the banner does not jump straight back.
void LoopBanner::WrapAround() {
    const float offCentre = _content->AnchoredPosition().x + _prevShiftDistance;
    if (offCentre >= BANNER_DISTANCE / 2) {
        LastBannerMoveToFirst();
        _prevShiftDistance -= BANNER_DISTANCE;
    } else if (offCentre <= -BANNER_DISTANCE / 2) {
        FirstBannerMoveToLast();
        _prevShiftDistance += BANNER_DISTANCE;
    }
}

void LoopBanner::Settle() {
    const Vec2 position = _content->AnchoredPosition();
    const Vec2 target{-BANNER_DISTANCE * _autoMoveToPage, 0};
    const bool isThere = glm::distance(position, target) < MARGIN_OF_ERROR;
    // At 60 updates a second this covers a sixth of the way each time. The cap stops a long frame
    // from overshooting, and the snap within 4 pixels ends an approach that would otherwise only
    // get closer.
    const float share = std::min(Time::Delta() * SETTLE_RATE, 1.0f);
    _content->SetAnchoredPosition(isThere ? target : glm::mix(position, target, share));
}

void LoopBanner::OnEndDrag() {
    _isDraging = false;
    // The unwrapped page is needed here. Going on from the last of three banners gives page 3 and
    // a target of -2346; the wrapped page 0 would scroll all the way back.
    _autoMoveToPage = GetNakedPageIndex();
}

int LoopBanner::GetNakedPageIndex() const {
    return _content ? static_cast<int>(std::round(-_content->AnchoredPosition().x / BANNER_DISTANCE)) : 0;
}

int LoopBanner::GetPageIndex() const {
    const int nakedPage = GetNakedPageIndex();
    // The second remainder brings negative pages into range, as C++ keeps the sign: of three
    // banners, page -1 gives -1, then 2. Doubled banners fold back too, so page 3 of two is page
    // 1.
    return _contentCount == 0 ? nakedPage : (nakedPage % _contentCount + _contentCount) % _contentCount;
}

void LoopBanner::LastBannerMoveToFirst() {
    _bannerList.back()->SetAnchoredX(_bannerList.front()->AnchoredPosition().x - BANNER_DISTANCE);
    _bannerList.push_front(_bannerList.back());
    _bannerList.pop_back();
}

void LoopBanner::FirstBannerMoveToLast() {
    _bannerList.front()->SetAnchoredX(_bannerList.back()->AnchoredPosition().x + BANNER_DISTANCE);
    _bannerList.push_back(_bannerList.front());
    _bannerList.pop_front();
}

Ref<RectTransform> LoopBanner::CreateBanner(const Server::Banner& banner) {
    // The handler keeps its own copy of the package name, since the list the banner comes from
    // ends with Init.
    return PromotedApp::CreateCard(_bannerPrefab, banner.package_name, banner.img_url, banner.img_text,
                                   {this, [package = banner.package_name] { OnClickBanner(package); }})
        ->GetComponent<RectTransform>();
}

void LoopBanner::OnClickBanner(const std::string& packageName) {
    PromotedApp::Visit(packageName, "moreapp_banner", {.banner = 1});
}

}  // namespace Zelva
