#pragma once

#include <string>

#include "engine/core/listeners.hpp"
#include "engine/scene/component.hpp"

namespace ORVIK {

enum class MoreGameEvent { Show, Close, Selected };

/// The object that the host addresses its up-messages to. The first one survives scene loads; a second destroys itself.
class RZApplication : public engine::Component {
public:
    static void Describe(engine::Fields<RZApplication>& fields);

    /// Null while there is none.
    static RZApplication* AppInstance();

    void Native_Callback(const std::string& message);
    virtual void ApplicationDidEnterBackground() { onApplicationDidEnterBackground.Send(); }
    virtual void ApplicationWillEnterForeground() { onApplicationWillEnterForeground.Send(); }
    virtual void OnMoreGameEvent(MoreGameEvent e) { onMoreGameEventCallback.Send(e); }

    /// Whether this frame has used up its time.
    bool Busy() const;

    engine::Listeners<> onApplicationDidEnterBackground;
    engine::Listeners<> onApplicationWillEnterForeground;
    engine::Listeners<MoreGameEvent> onMoreGameEventCallback;
    /// Seconds of real time since start-up, as the current frame began.
    float RealTimeAtFrameStartSinceStartup = 0;

protected:
    /// An override calls this first, and goes on only if it is then the `AppInstance`.
    virtual void SuperOnAwake();
    virtual void SuperOnStart() { OnApplicationStart(); }
    virtual void OnApplicationStart() {}

private:
    void OnObjectCreated() final;
    void OnStart() final;
    void NoteFrameStart();
};

}  // namespace ORVIK
