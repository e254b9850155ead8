#pragma once

#include <functional>
#include <memory>

#include "base/routines/lazy_loading.hpp"
#include "engine/canvas/ui_rect.hpp"

namespace ORVIK {

/// The base of the data of one entry of a scroll list.
struct ScrollItemDataBase {
    virtual ~ScrollItemDataBase() = default;
};

using ScrollItemData = std::shared_ptr<ScrollItemDataBase>;

/// The component on the template of a scroll list's items. One item shows many entries in its life, one at a time.
class ScrollListItem : public engine::Component {
public:
    engine::UiRect& GetRect() const { return *uiRect; }
    int Index() const { return index; }
    const ScrollItemData& Data() const { return data; }

    float Width() const { return uiRect->Width(); }
    float Height() const { return uiRect->Height(); }
    void SetWidth(float value);
    void SetHeight(float value);

    /// Draws the entry that it has been given.
    virtual void Refresh() {}
    /// Draws the same entry again.
    virtual void RefreshItem() {}
    /// The item no longer shows its entry, so the work that it put off is dropped.
    void UnRegister();

protected:
    void OnObjectCreated() override;
    virtual void UpdateRectSize(float w, float h);
    virtual void OnRecycled() {}

    /// Puts work off to a later frame.
    void Register(std::function<void()> callBack);

    std::shared_ptr<LazyLoading::LoadingRequest> mLoadingRequest;

private:
    friend class ScrollAdaptorBase;

    engine::Ref<engine::UiRect> uiRect;
    int index = 0;
    ScrollItemData data;
};

}  // namespace ORVIK
