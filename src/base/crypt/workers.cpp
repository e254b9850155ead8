#include <future>

#include "base/crypt/crypt_utils.hpp"
#include "base/io/io_error.hpp"
#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scenes.hpp"

namespace ORVIK::CryptUtils {
namespace {

struct LastMd5 {
    std::string value;
};

/// Watches one piece of work on another thread, reports it, and destroys its object. Ending earlier, it waits for it.
class WorkerThread : public engine::Component {
public:
    /// A new watcher on an object of that name.
    template <class Watcher>
    static WorkerThread& Make(const char* name) {
        return engine::SceneObject::Create(name).AddComponent<Watcher>();
    }

    /// Starts the work.
    static void Watch(WorkerThread& watcher, std::function<std::string()> work, WorkCallback onFinished) {
        engine::Scenes().KeepAcrossScenes(watcher.Owner());
        watcher.result = std::async(std::launch::async, std::move(work));
        watcher.onFinished = std::move(onFinished);
    }

protected:
    /// Runs on the main thread, before the callback.
    virtual void OnWorkDone([[maybe_unused]] const std::optional<std::string>& outcome) {}

private:
    void OnUpdate() final {
        if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        std::optional<std::string> outcome;
        try {
            outcome = result.get();
        } catch (const std::exception& error) {
            engine::LogError(Owner().Name() + ": " + error.what());
        }
        OnWorkDone(outcome);
        if (onFinished) engine::Guarded(onFinished, outcome);
        engine::DestroyImmediate(Owner());
    }

    std::future<std::string> result;
    WorkCallback onFinished;
};

/// Keeps the digest that it reports, as the last one worked out away from the main thread.
class MD5Thread final : public WorkerThread {
    void OnWorkDone(const std::optional<std::string>& outcome) override {
        if (outcome) lastMd5Value() = *outcome;
    }
};

class LZMAThread final : public WorkerThread {};

void RunCoder(void (*code)(const engine::Path&, const engine::Path&), engine::Path inFile, engine::Path outFile,
              std::string key, WorkCallback onFinished) {
    const auto work = [code, inFile = std::move(inFile), outFile = std::move(outFile), key = std::move(key)] {
        code(inFile, outFile);
        return key;
    };
    WorkerThread::Watch(WorkerThread::Make<LZMAThread>("__LZMAThread__"), work, std::move(onFinished));
}

}  // namespace

std::string& lastMd5Value() {
    return engine::Global<LastMd5>().value;
}

void Md5Asyn(engine::Bytes bytes, WorkCallback onFinished) {
    WorkerThread::Watch(
        WorkerThread::Make<MD5Thread>("__MD5Thread__"), [bytes = std::move(bytes)] { return Md5(bytes); },
        std::move(onFinished));
}

void Md5FromFileAsyn(const engine::Path& filePath, WorkCallback onFinished) {
    Md5Asyn(IO::ReadAllBytes(filePath), std::move(onFinished));
}

void CompressFileLZMAAsyn(engine::Path inFile, engine::Path outFile, std::string key, WorkCallback onFinished) {
    RunCoder(CompressFileLZMA, std::move(inFile), std::move(outFile), std::move(key), std::move(onFinished));
}

void DecompressFileLZMAAsyn(engine::Path inFile, engine::Path outFile, std::string key, WorkCallback onFinished) {
    RunCoder(DecompressFileLZMA, std::move(inFile), std::move(outFile), std::move(key), std::move(onFinished));
}

}  // namespace ORVIK::CryptUtils
