/*
 * Turns art files, prefixed keys and encoded bytes into sprites that the catalogue holds. Art
 * files and prefixed keys become entries with a function that draws the picture when it is run.
 * Bytes are decoded at once, or in turn on the one worker thread of the decoder, which shares its
 * queue, results and stop flag with the main thread under a single mutex.
 */
#include "platform/render/sprite.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QBuffer>
#include <QImageReader>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/content/catalog.h"
#include "platform/render/art/pictures.h"
#include "platform/render/art/sheet.h"
#include "platform/render/graphics.h"

namespace Vantrel {
namespace {

constexpr std::string_view kPictogramPrefix = "emoji:";
constexpr int kLargestSide = 4096;
constexpr int kLowestPriority = 19;

/// Decodes a PNG, JPEG or GIF of a harmless size. Safe on any thread once the toolkit has started.
SharedPicture Decoded(std::string_view bytes) {
    // Wraps the bytes without copying them, so they must outlive the reader; the picture is read
    // in full before the return.
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // Not SVG, which can name other files and take any time to draw.
    if (!QByteArrayList{"png", "jpeg", "gif"}.contains(reader.format())) return nullptr;
    // The size is asked before the pixels are read, so a picture that is too large is refused
    // without being decoded. A side of 4096 passes and 4097 does not; a size that the reader
    // cannot tell counts as empty and is refused too.
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > kLargestSide || size.height() > kLargestSide) return nullptr;
    const QImage image = reader.read();
    return image.isNull() ? nullptr : Pictures::Bitmap(image);
}

Ref<Sprite> Adopted(SharedPicture art) {
    return art ? Catalog::Adopt(std::make_unique<Sprite>(std::move(art))).As<Sprite>() : nullptr;
}

/// Decodes on a thread of its own, one picture after another, and hands each over on the main thread as the next frame
/// starts.
class Decoder final : public Object {
public:
    using Done = std::function<void(const Ref<Sprite>&)>;

    Decoder() { Loop::On(Phase::Network).Add(this, &Decoder::HandOver); }

    ~Decoder() override {
        {
            // Set under the lock so that the worker cannot miss it between testing its condition
            // and going to sleep. A picture being decoded is finished before the join returns, and
            // jobs still queued are dropped without their callbacks.
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Add(Owner owner, std::string bytes, Done done) {
        const uint64_t id = ++lastId_;
        // The owner and the callback stay on this thread, and only the id and the bytes go to the
        // worker. The id joins them again in HandOver.
        waiting_.emplace(id, std::pair(owner, std::move(done)));
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back({id, std::move(bytes)});
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    bool aside = false;

private:
    struct Job {
        uint64_t id;
        std::string bytes;
    };

    void Run() {
        // Behind the game's own threads, so that it takes no time from their frames on a machine of one core.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            Job job = std::move(queue_.front());
            queue_.pop_front();
            // Decoding runs unlocked, so that Add and HandOver do not wait for a picture to
            // finish.
            lock.unlock();
            SharedPicture art = Decoded(job.bytes);
            job.bytes = {};
            lock.lock();
            decoded_.emplace_back(job.id, std::move(art));
        }
    }

    void HandOver() {
        std::vector<std::pair<uint64_t, SharedPicture>> decoded;
        {
            const std::scoped_lock lock(mutex_);
            // Taking out the whole batch lets the lock go before the callbacks run: one of them
            // may ask for another picture, and Add locks the same mutex.
            decoded.swap(decoded_);
        }
        for (auto& [id, art] : decoded) {
            const auto found = waiting_.find(id);
            if (found == waiting_.end()) continue;
            auto [owner, done] = std::move(found->second);
            waiting_.erase(found);
            // If the owner is gone, the art is dropped before the catalogue adopts it. A picture
            // that failed to decode still calls back, with an empty reference.
            if (owner.Alive()) LogIfThrows("a decoded picture's callback", [&] { done(Adopted(std::move(art))); });
        }
    }

    /// Main thread only.
    std::map<uint64_t, std::pair<Owner, Done>> waiting_;
    uint64_t lastId_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<std::pair<uint64_t, SharedPicture>> decoded_;
    bool stopping_ = false;
    std::thread thread_;
};
EngineLocal<Decoder> decoder;

SharedPicture LookUpPicture(const Data& key) {
    return AssetReadContext()
        .Resolve(
            key, [](Object& asset) { return dynamic_cast<Sprite*>(&asset) != nullptr; }, typeid(Sprite))
        .As<Sprite>()
        ->Art();
}

CatalogEntry EntryFor(std::string key, std::function<SharedPicture()> draw) {
    return {std::move(key), {}, [draw = std::move(draw)] { return std::make_unique<Sprite>(draw()); }};
}

void IndexSheet(const ContentFile& file) {
    for (const SheetSprite& sprite : ReadSheet(Data::ParseFile(file.path))) {
        // A sprite "coin" in a file named "icons" gets the key "icons/coin". The function keeps
        // its own copy of the sprite's definition, as it may run after the sheet's list is gone.
        Catalog::Add(EntryFor(file.name + "/" + sprite.name,
                              [sprite] { return Pictures::Drawn(sprite.Definition(), &LookUpPicture); }));
    }
}

}  // namespace

Ref<Sprite> Sprite::Find(std::string_view key) {
    const Ref<Sprite> sprite = Catalog::Get<Sprite>(key);
    if (!sprite) ContentCheck::Report(fmt::format("Art: there is no sprite '{}'", key));
    return sprite;
}

Ref<Sprite> Sprite::FromBytes(std::string_view bytes) {
    Graphics::EnsureStarted();
    return Adopted(Decoded(bytes));
}

void Sprite::Decode(Owner owner, std::string bytes, std::function<void(const Ref<Sprite>&)> done) {
    Graphics::EnsureStarted();
    if (decoder->aside) return decoder->Add(owner, std::move(bytes), std::move(done));
    const Ref<Sprite> sprite = FromBytes(bytes);
    if (owner.Alive()) done(sprite);
}

void Sprite::DecodeAside(bool aside) { decoder->aside = aside; }

void AddArtToCatalog() {
    Catalog::AddFileType("art", ".yaml", &IndexSheet);
    Catalog::AddFileType("art", ".svg", [](const ContentFile& file) {
        Catalog::Add(EntryFor(file.name, [path = file.path] { return Pictures::Svg(path); }));
    });
    Catalog::AddResolver([](std::string_view key) -> std::optional<CatalogEntry> {
        // Keys without the prefix are declined; for the others, what follows the prefix is passed
        // on as the characters to draw.
        if (!key.starts_with(kPictogramPrefix)) return std::nullopt;
        const std::string characters(key.substr(kPictogramPrefix.size()));
        return EntryFor(std::string(key), [characters] { return Pictures::Pictogram(characters); });
    });
}

}  // namespace Vantrel
