/*
 * Looks up the stored key in the string table and shows the result, on start, when the key changes
 * and when the text is reloaded.
 */
#include "ui/core/my_text.hpp"

#include "game/common/game_util.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<MyText> registration;

}  // namespace

void MyText::Describe(engine::Fields<MyText>& fields) {
    fields.Inherit<Text>()
        .Add("_stringTemplateKey", &MyText::_stringTemplateKey)
        .Add("AutoUseSTKey", &MyText::AutoUseSTKey);
}

void MyText::SetStringTemplateKey(std::string key) {
    _stringTemplateKey = std::move(key);
    SetText(GameUtil::GetLanguage(_stringTemplateKey));
}

void MyText::ReloadText() {
    // Without a key there is nothing to look up, so text written by code stays.
    if (!_stringTemplateKey.empty()) SetText(GameUtil::GetLanguage(_stringTemplateKey));
}

void MyText::OnStart() {
    if (AutoUseSTKey) SetText(GameUtil::GetLanguage(_stringTemplateKey));
}

}  // namespace torvane
