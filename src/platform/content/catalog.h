// The catalogue: every asset in content/, by key and by label.
#pragma once

#include <optional>

#include "platform/content/content_file.h"
#include "platform/content/load_handle.h"

namespace Vantrel {

struct CatalogEntry {
    std::string key;
    std::vector<std::string> labels;
    /// Reads the asset; throws a `ContentError` for a mistake in its file.
    std::function<std::unique_ptr<Asset>()> make;
    /// A counted asset is unloaded with its last handle. The others (art, layouts, graphs) stay once loaded, so a
    /// `Ref` to one is safe to keep.
    bool counted = false;
    /// The bundle that must be fetched first (see bundles.h); empty for what ships with the game.
    std::string bundle;
};

class Catalog {
public:
    /// Starts a load, which completes in the next frame at the earliest. An unknown key, an asset of another class and
    /// a mistake in the file each fail the load; only the last is also logged.
    ///
    ///     Catalog::Load<Sprite>(key).OnCompleted(this, [this](const LoadHandle& load) { Show(load.Result<Sprite>());
    ///     });
    template <class T>
    static LoadHandle Load(std::string_view key) {
        return StartLoad(std::string(key), false, &Is<T>);
    }
    template <class T>
    static LoadHandle Load(const AssetReference& reference) {
        return Load<T>(reference.key);
    }
    /// Every asset of the class under a label, in the order of their keys. An unknown label fails the load.
    template <class T>
    static LoadHandle LoadAll(std::string_view label) {
        return StartLoad(std::string(label), true, &Is<T>);
    }

    /// Loads at once and for good. Empty for an unknown key or another class; throws for a mistake in the file.
    template <class T>
    [[nodiscard]] static Ref<T> Get(std::string_view key) {
        return Pin(key).As<T>();
    }

    [[nodiscard]] static bool Contains(std::string_view key);
    /// Reads an asset that is not read yet, so that holding it later only enables it. False when it is unknown or read
    /// already; a mistake in its file is left for that holding to report.
    static bool ReadAhead(std::string_view key);
    /// Both in alphabetical order.
    [[nodiscard]] static std::vector<std::string> Keys(std::string_view prefix = {});
    [[nodiscard]] static std::vector<std::string> KeysWithLabel(std::string_view label);
    /// The bundles that a key or a label needs; nothing when it is neither.
    [[nodiscard]] static std::optional<std::vector<std::string>> BundlesOf(std::string_view keyOrLabel);

    /// Takes over an asset that code made, and runs its hooks. It has no key.
    static Ref<Asset> Adopt(std::unique_ptr<Asset> asset);
    /// Disables and frees an adopted asset or a clone.
    static void Destroy(const Ref<Asset>& asset);

    /// Replaces an entry of the same key.
    static void Add(CatalogEntry entry);
    /// Has `index` called, before the first lookup, for each such file under content/`folder`. It adds the file's
    /// entries, and should parse nothing yet: start-up waits for it. Registering a type twice is harmless.
    static void AddFileType(std::string folder, std::string extension, std::function<void(const ContentFile&)> index);
    /// The usual indexer: an entry for each YAML document, under its `key:` (or the file's name) and `labels:`.
    /// `make` gets the document without those two.
    static void AddDocuments(const ContentFile& file, std::function<std::unique_ptr<Asset>(const Data&)> make,
                             bool counted = false);
    /// Asked for keys that no file has, such as "emoji:🦊".
    static void AddResolver(std::function<std::optional<CatalogEntry>(std::string_view key)> resolve);

    /// Makes a data asset from its `type:` and fields.
    static std::unique_ptr<Asset> ReadDataAsset(const Data& document);
    /// Runs the disable hook of every asset; the engine calls it when it shuts down.
    static void UnloadAll();

private:
    friend class LoadHandle;
    using Accepts = bool (*)(const Asset&);

    template <class T>
    static bool Is(const Asset& asset) {
        return IsA<T>(asset);
    }
    static LoadHandle StartLoad(std::string keyOrLabel, bool byLabel, Accepts accepts);
    static std::string Fulfil(LoadOperation& operation, const std::string& keyOrLabel, bool byLabel, Accepts accepts);
    static Ref<Asset> Hold(std::string_view key);
    static void Unhold(std::string_view key);
    static Ref<Asset> Pin(std::string_view key);
    static void Enable(Asset& asset);
    static void Disable(std::unique_ptr<Asset> asset);
};

}  // namespace Vantrel
