#pragma once

#include "engine/canvas/text.hpp"

namespace torvane {

/// A text that shows an entry of the string table.
class MyText final : public engine::Text {
public:
    static void Describe(engine::Fields<MyText>& fields);

    const std::string& StringTemplateKey() const { return _stringTemplateKey; }
    void SetStringTemplateKey(std::string key);
    /// After a change of language.
    void ReloadText();

private:
    void OnStart() override;

    std::string _stringTemplateKey;
    /// Shows the key's text in the first frame: off for a text that the code writes.
    bool AutoUseSTKey = true;
};

}  // namespace torvane
