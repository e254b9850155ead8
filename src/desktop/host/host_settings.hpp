#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/field_codecs.hpp"

namespace torvane {

/// The words of the host's dialogs in one language. "{0}" in a purchase is its price.
struct HostTexts {
    static void Describe(engine::Fields<HostTexts>& fields);

    std::string yes;
    std::string no;
    std::string ok;
    std::string quitTitle;
    std::string quitQuestion;
    std::string purchaseTitle;
    std::string purchaseQuestion;
    std::string unknownProduct;
    std::string alreadyOwned;
};

/// What a phone's host application would have built in.
class HostSettings final : public engine::Asset {
public:
    static void Describe(engine::Fields<HostSettings>& fields);

    /// From the built-in store; throws when it has none.
    static const HostSettings& Instance();

    /// In the system's language, or else in English.
    const HostTexts& Texts() const;

    std::string channel;
    std::string adsRemovalProduct;

private:
    /// By the name of the language.
    std::map<std::string, HostTexts, std::less<>> texts;
};

}  // namespace torvane
