/*
 * Mirrors a staging tree into the bundle. Each staged file is mapped to a stored name and an
 * optional cipher, and is written if its stored copy is absent or not newer than its inputs.
 * Stored files that no staged file claims are then removed, and the list of names is written last.
 */
#include "tools/content/Packer.h"

#include "game/base/DataUtil.h"
#include "game/base/Localization.h"
#include "game/base/SoundCipher.h"
#include "tools/content/Files.h"

#include <fstream>
#include <set>

namespace bramfin::content {

namespace fs = std::filesystem;

namespace {

/// How one resource is kept: the path that the game asks for, and the cipher, if any.
struct Storage {
    std::string path;
    std::string (*encode)(std::string_view) = nullptr;
};

// The sound cipher works in place, so this wraps it into the form that `Storage::encode` takes.
std::string scrambleSound(std::string_view sound) {
    std::string bytes(sound);
    applySoundCipher(bytes);
    return bytes;
}

Storage storageOf(const fs::path& name) {
    const auto folder = name.parent_path();
    if (folder == "master") {
        return {DataUtil::getMasterDataPath(name.filename().native()), DataUtil::applyDataCipher};
    }
    if (name == "json/coppa_list.json") {
        return {DataUtil::getEncryptedJsonPath(name.filename().native()), DataUtil::applyDataCipher};
    }
    if (name == "data/data.sql") {
        return {DataUtil::getSchemaScriptPath(), DataUtil::applyDataCipher};
    }
    if (folder == "localized_strings") {
        return {name, Localization::applyCipher};
    }
    if (folder == "sound_ckb") {
        return {name, scrambleSound};
    }
    // This looks at the first folder, at any depth below it, and must precede the PNG rule:
    // "site/a/logo.png" stays plain, while "images/logo.png" is scrambled.
    if (*name.begin() == "site") {
        return {name, nullptr}; // The services hand these to browsers.
    }
    return {name, name.extension() == ".png" ? DataUtil::scramble : nullptr};
}

/// A running game never sees half a file. Nothing is synced, since the next build can make it again.
void replaceFile(const fs::path& path, std::string_view bytes) {
    // The draft lies beside its target, so the rename stays within one file system and replaces
    // the old file in one step.
    const fs::path draft = path.native() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so the test after it covers opening, writing and flushing
    // alike.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + draft.native());
    }
    fs::rename(draft, path);
}

} // namespace

int packBundle(const fs::path& staging, const fs::path& bundle, fs::file_time_type rulesChanged) {
    const auto assets = (bundle / DataUtil::getAssetPath("")).parent_path();
    fs::create_directories(assets);

    int written = 0;
    std::string names;
    std::set<std::string> wanted;
    for (const auto& source : filesBelow(staging)) {
        const auto name = source.lexically_relative(staging);
        const auto storage = storageOf(name);
        const auto storedName = DataUtil::getAssetPath(storage.path);
        const auto target = bundle / storedName;
        names += storedName + ' ' + name.native() + '\n';
        // The sweep below compares paths as strings, so `target` and `assets` must both be built
        // from `bundle`, spelled the same way.
        wanted.insert(target);
        // Equal times count as stale. With a source from 10 and rules from 20, a stored file from
        // 20 is written again and one from 21 is kept.
        if (!fs::exists(target) || fs::last_write_time(target) <= std::max(fs::last_write_time(source), rulesChanged)) {
            const auto bytes = readFile(source);
            replaceFile(target, storage.encode ? storage.encode(bytes) : bytes);
            ++written;
        }
    }
    // This also clears drafts that an interrupted run left among the assets.
    for (const auto& stored : filesBelow(assets)) {
        if (!wanted.contains(stored)) {
            fs::remove(stored);
        }
    }
    replaceFile(bundle / "names.txt", names);
    return written;
}

} // namespace bramfin::content
