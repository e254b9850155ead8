// The host application's messages: the bridge's callbacks, and the store's purchase messages, delivered to the objects
// that the host addresses them to. The first byte says which.
#include "engine/scene/application.hpp"
#include "engine/scene/scenes.hpp"
#include "native/ov_native.hpp"
#include "native/purchases/iap_system.hpp"
#include "native/rz_application.hpp"
#include "support/fuzz_support.hpp"

namespace {

using namespace ORVIK;

/// A host with a store, which answers nothing.
class SilentHost final : public HostApplication, public IabHelper, public std::enable_shared_from_this<SilentHost> {
public:
    void android_callaction_void(int, std::string_view) override {}
    // The callback is never made, so a request stays unanswered.
    void android_callaction_void_callback(int, int, std::string_view) override {}
    std::string android_callaction_retstring(int, std::string_view) override { return {}; }
    std::string android_call_action_return_string(int, std::string_view) override { return {}; }
    void android_call_action_void(int, std::string_view) override {}
    // Works only while a shared_ptr owns the host, which make_shared provides below.
    std::shared_ptr<IabHelper> getIabHelper() override { return shared_from_this(); }

    void syncIabInfo() override {}
    void purchaseItem(std::string_view) override {}
    void finishTransaction(std::string_view) override {}
};

// The order is part of the input format: an input's first byte, and the number in each seed, index
// this array.
constexpr HostMessageTarget Targets[] = {BridgeTarget, PurchaseTarget};

/// Messages of the shapes that the host sends, with its separators.
constexpr std::pair<int, std::string_view> Seeds[] = {
    {0, "7#$#Y#$#3"},
    {0, "0#$#gems#$#11"},
    {0, "2#$#1|slot#$#53"},
    {0, "0#$#1,banner#$#122"},
    {0, R"(0#$#{"adFormat": 1, "adRevenue": 0.02, "adCurrency": "USD", "adNetwork": "a"}#$#188)"},
    {0, "0#$#OnShowGDPRDialog,1#$#56"},
    {1, "12100##@##vip|||gems"},
    {1, "12110##@##0##@##gems##@####@####@####@####@##0.99##@##1700"},
    {1, "12900##@##0##@##vip"},
};

}  // namespace

void fuzz::WriteSeeds(const engine::Path& folder) {
    int number = 0;
    for (const auto& [target, message] : Seeds) {
        // The target's number goes in front as a raw byte, not a digit: the first seed is a zero
        // byte followed by "7#$#Y#$#3".
        WriteSeed(folder, fmt::format("message-{}", ++number),
                  engine::AsBytes(std::string(1, char(target)) += message));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // There is no byte to choose a target by; -1 tells libFuzzer to keep the input out of its
    // corpus.
    if (size == 0) return -1;
    const fuzz::FreshEngine engine;
    // The host, the object and the purchase system are in place before the message goes out, since
    // a message that nobody takes counts as a fault below.
    SetHost(std::make_shared<SilentHost>());
    engine::SceneObject::Create("Shell").AddComponent<RZApplication>();
    Velmora::GameArchitecture::Interface().GetSystem<IAPSystem>();

    // The remainder makes every byte valid: with two targets, 5 picks the second.
    const HostMessageTarget& target = Targets[data[0] % std::size(Targets)];
    // An input of one byte gives an empty message, which is still delivered.
    const std::string message(engine::AsText({data + 1, size - 1}));
    if (!engine::Scenes().SendMessage(target.object, target.handler, message)) fuzz::Fault("the message wasn't taken");
    // One frame in which no time passes, so that work a handler leaves to the frame loop runs
    // within this input.
    engine::App().Tick(0);
    return 0;
}
