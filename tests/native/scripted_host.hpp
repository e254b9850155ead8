/*
 * Stands in for the platform side of the bridge, so tests can read what was asked of it and choose
 * what it answers. The fixture installs the host and a shell object; calls go down into the host's
 * list, and Up sends messages back through the scene.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/scenes.hpp"
#include "native/host_application.hpp"
#include "native/ov_native.hpp"
#include "native/rz_application.hpp"
#include "support/engine_test.hpp"

namespace ORVIK {

/// Writes down every call as one line, and answers from a table.
class ScriptedHost final : public HostApplication, public IabHelper, public std::enable_shared_from_this<ScriptedHost> {
public:
    void android_callaction_void(int action, std::string_view param) override { Note("void {} {}", action, param); }
    void android_callaction_void_callback(int action, int tag, std::string_view param) override {
        Note("callback {} {} {}", action, tag, param);
    }
    std::string android_callaction_retstring(int action, std::string_view param) override {
        Note("text {} {}", action, param);
        // An action without an entry answers with an empty text, since the map creates one on
        // lookup. Both text calls share this table.
        return answers[action];
    }
    std::string android_call_action_return_string(int action, std::string_view param) override {
        Note("channel {} {}", action, param);
        return answers[action];
    }
    void android_call_action_void(int action, std::string_view param) override { Note("ad {} {}", action, param); }

    // Works only while a shared_ptr owns the host, as the fixture's make_shared ensures.
    std::shared_ptr<IabHelper> getIabHelper() override { return shared_from_this(); }
    void syncIabInfo() override { Note("sync"); }
    void purchaseItem(std::string_view productId) override { Note("purchase {}", productId); }
    void finishTransaction(std::string_view productId) override { Note("finish {}", productId); }

    // Empties the list, so a check sees only the calls made since the last one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::map<int, std::string> answers;

private:
    template <class... Args>
    void Note(fmt::format_string<Args...> pattern, Args&&... args) {
        // Trimming drops the space left by an empty parameter: "text 126 " is kept as "text 126".
        calls.emplace_back(engine::Trim(fmt::format(pattern, std::forward<Args>(args)...)));
    }

    std::vector<std::string> calls;
};

/// A fixture whose bridge talks to a scripted host, and a shell object that takes the host's messages.
class NativeTest : public support::EngineTest {
protected:
    NativeTest() { Connect(); }

    // Kept apart from the constructor so that a test can connect again after Restart().
    void Connect() {
        SetHost(host);
        engine::SceneObject::Create("Shell").AddComponent<RZApplication>();
    }

    static OVNative& Native() { return OVNative::Instance(); }
    static void Up(const std::string& message, HostMessageTarget target = BridgeTarget) {
        ASSERT_TRUE(engine::Scenes().SendMessage(target.object, target.handler, message));
    }

    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
};

}  // namespace ORVIK
