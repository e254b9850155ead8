#include "ui/core/my_text.hpp"

#include "game/common/game_util.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<MyText> registration;

}  // namespace

void MyText::Describe(engine::Fields<MyText>& fields) {
    fields.Inherit<Text>().Add("key", &MyText::stringTemplateKey).Add("autoUseSTKey", &MyText::autoUseSTKey);
}

void MyText::SetStringTemplateKey(std::string key) {
    stringTemplateKey = std::move(key);
    SetText(GameUtil::GetLanguage(stringTemplateKey));
}

void MyText::ReloadText() {
    if (!stringTemplateKey.empty()) SetText(GameUtil::GetLanguage(stringTemplateKey));
}

void MyText::OnStart() {
    if (autoUseSTKey) ReloadText();
}

}  // namespace torvane
