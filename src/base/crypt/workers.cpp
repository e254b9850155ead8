#include <array>
#include <atomic>
#include <thread>

#include "base/crypt/crypt_utils.hpp"
#include "base/io/io_error.hpp"
#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/destruction.hpp"

namespace ORVIK::CryptUtils {

std::string lastMd5Value;

namespace {

[[maybe_unused]] const bool lastMd5ValueResets = engine::ResetsWithGlobals(lastMd5Value);

/// One piece of work on a thread of its own, made before it is started. What the work gives or throws is kept for
/// the watcher, which reads it once the thread has ended.
class WorkerThread {
public:
    explicit WorkerThread(std::function<std::string()> work) : work(std::move(work)) {}
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread() {
        if (thread.joinable()) thread.join();
    }

    void Start() {
        thread = std::thread([this] {
            try {
                result = work();
            } catch (const std::exception& error) {
                failure = error.what();
            }
            ended = true;
        });
    }
    bool IsAlive() const { return !ended; }

    /// Once it has ended: the result, or nothing after a failure, which is logged under the watcher's name.
    std::optional<std::string> Outcome(const engine::SceneObject& watcher) {
        thread.join();
        if (!failure.empty()) engine::LogError(watcher.Name() + ": " + failure);
        return failure.empty() ? std::optional(std::move(result)) : std::nullopt;
    }

private:
    std::function<std::string()> work;
    std::string result;
    std::string failure;
    std::atomic<bool> ended = false;
    std::thread thread;
};

// The watchers below start their worker when they start, and report from the first frame in which it has ended; then
// their object goes. A watcher's object belongs to the scene it was made in, so a scene change ends it with no report;
// ending earlier, a watcher waits for its worker.

template <class Watcher>
Watcher& MakeWatcher(const char* name) {
    return engine::SceneObject::Create(name).AddComponent<Watcher>();
}

/// Each report carries its own digest, so that two digests worked out at once don't take each other's place.
class MD5Thread final : public engine::Component {
public:
    void Watch(engine::Bytes input, WorkCallback callback) {
        bytes = std::make_shared<const engine::Bytes>(std::move(input));
        thread.emplace([input = bytes] { return Md5(*input); });
        onFinished = std::move(callback);
    }

private:
    void OnStart() override { thread->Start(); }

    void OnUpdate() override {
        if (thread->IsAlive()) return;
        const std::optional<std::string> outcome = thread->Outcome(Owner());
        if (outcome) lastMd5Value = *outcome;
        if (onFinished) engine::Guarded(onFinished, outcome);
        engine::DestroyImmediate(Owner());
    }

    std::optional<WorkerThread> thread;
    WorkCallback onFinished;
    std::shared_ptr<const engine::Bytes> bytes;
};

class LZMAThread final : public engine::Component {
public:
    using Coder = void (*)(const engine::Path&, const engine::Path&);

    void Watch(Coder code, std::string key, engine::Path inFile, engine::Path outFile, WorkCallback callback) {
        mName = std::move(key);
        mFilePaths = {std::move(inFile), std::move(outFile)};
        mThread.emplace([code, paths = mFilePaths, key = mName] {
            code(paths[0], paths[1]);
            return key;
        });
        onFinished = std::move(callback);
    }

private:
    void OnStart() override { mThread->Start(); }

    void OnUpdate() override {
        if (mThread->IsAlive()) return;
        const std::optional<std::string> outcome = mThread->Outcome(Owner());
        if (onFinished) engine::Guarded(onFinished, outcome);
        engine::DestroyImmediate(Owner());
    }

    std::string mName;
    std::optional<WorkerThread> mThread;
    WorkCallback onFinished;
    std::array<engine::Path, 2> mFilePaths;
};

}  // namespace

void Md5Asyn(engine::Bytes bytes, WorkCallback onFinished) {
    MakeWatcher<MD5Thread>("__MD5Thread__").Watch(std::move(bytes), std::move(onFinished));
}

void Md5FromFileAsyn(const engine::Path& filePath, WorkCallback onFinished) {
    Md5Asyn(IO::ReadAllBytes(filePath), std::move(onFinished));
}

void CompressFileLZMAAsyn(engine::Path inFile, engine::Path outFile, std::string key, WorkCallback onFinished) {
    MakeWatcher<LZMAThread>("__LZMAThread__")
        .Watch(CompressFileLZMA, std::move(key), std::move(inFile), std::move(outFile), std::move(onFinished));
}

void DecompressFileLZMAAsyn(engine::Path inFile, engine::Path outFile, std::string key, WorkCallback onFinished) {
    MakeWatcher<LZMAThread>("__LZMAThread__")
        .Watch(DecompressFileLZMA, std::move(key), std::move(inFile), std::move(outFile), std::move(onFinished));
}

}  // namespace ORVIK::CryptUtils
