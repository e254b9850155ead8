/*
 * Resizes a list item and manages the work that it postpones. `Register` keeps the request in
 * `mLoadingRequest`, so that `UnRegister` can withdraw it when the item is recycled.
 */
#include "base/ui/scroll_list_item.hpp"

namespace ORVIK {
namespace {
const engine::RegisterComponents<ScrollListItem> registration;
}

void ScrollListItem::SetWidth(float value) {
    if (value != Width()) uiRect->SetSize(engine::AxisX, value);
}

void ScrollListItem::SetHeight(float value) {
    if (value != Height()) uiRect->SetSize(engine::AxisY, value);
}

void ScrollListItem::UnRegister() {
    OnRecycled();
    LazyLoading::LazyLoadingManager::Instance().UnRegisterRequest(mLoadingRequest);
}

void ScrollListItem::OnObjectCreated() {
    uiRect = Owner().GetOrAddComponent<engine::UiRect>();
}

void ScrollListItem::UpdateRectSize(float w, float h) {
    uiRect->SetSize(engine::AxisX, w);
    uiRect->SetSize(engine::AxisY, h);
}

void ScrollListItem::Register(std::function<void()> callBack) {
    mLoadingRequest = LazyLoading::LazyLoadingManager::Instance().RegisterRequest(
        [self = engine::Ref(this), callBack = std::move(callBack)] {
            // The request holds no ownership of the item, so the work is skipped if the item is
            // gone by then.
            if (self) callBack();
        });
}

}  // namespace ORVIK
