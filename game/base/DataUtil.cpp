/*
 * Works out the bundle names of the game's data files, deciphers and parses them, and scrambles
 * images. A master file goes from its hashed path through readEncryptedFile and the XOR cipher to
 * parseJsonArray, which turns each JSON object into a map of texts. The Base64 functions build on
 * xorToData, and decrypt also yields the two keys that applyDataCipher and scramble need. No state
 * is kept here between calls: the keys are deciphered anew each time.
 */
#include "game/base/DataUtil.h"

#include "engine/director/Application.h"
#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MD5.h"
#include "engine/renderer/ImageScramble.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"

#include <picojson.h>

#include <algorithm>
#include <stdexcept>

namespace bramfin::DataUtil {
namespace {

/// The key of the data files is kept enciphered itself, so that a look through the program's texts misses it.
constexpr std::string_view kDataKeyCipherText = "9dF1pMAn9BDXpDAjU8HBRDBH86MzhEYFl2YCoDLkIaEwk=";
constexpr std::string_view kDataKeyKeyText = "aBVmzrM740qRbpNA5Q5cuKv1hE7hKluHIquOt4Lg7pdQw8hJsUGehXQNUKrpspSQGA";

/// The scrambler's key, kept the same way. It is the key with which the engine's image loader unscrambles.
constexpr std::string_view kScrambleKeyCipherText = "gaNy1FJgYiGGsGMQoiVyRdFix+BAwiVyZEfgsVDyAZanE=";
constexpr std::string_view kScrambleKeyKeyText = "EpeD5VjGkFnXnGzS5wXSliP8H7SxpjK4YC4SkeHqNI4s6ZsOyxpYjSKlCcqMWQIC5m";

std::string_view withoutFiller(std::string_view stored) {
    constexpr std::size_t kFillerLength = 2;
    // substr throws when it starts past the end, so the length is capped: "xyab" gives "ab", and
    // "x" gives an empty text.
    return stored.substr(std::min(kFillerLength, stored.size()));
}

rill::FileUtils& files() {
    return *rill::FileUtils::getInstance();
}

} // namespace

std::string getAssetPath(std::string_view logicalPath) {
    return rill::FileUtils::hashedName(logicalPath);
}

std::string getLocalizedImagePath(std::string_view baseName) {
    return format("%s%s.png", baseName, LanguageUtils::getInfo(LanguageUtils::getLanguageType()).imageSuffix);
}

std::string getPlatformImagePath(std::string_view baseName) {
    // Spanish has one image name whatever the platform. Otherwise "badge" gives
    // "badge_android.png" on Android and "badge_ios.png" anywhere else, also when there is no
    // Application.
    if (LanguageUtils::getLanguageType() == Language::Spanish)
        return std::string(baseName) + ".png";
    const rill::Application* application = rill::Application::getInstance();
    const bool android = application && application->getTargetPlatform() == rill::TargetPlatform::Android;
    return std::string(baseName) + (android ? "_android.png" : "_ios.png");
}

std::string getMasterDataPath(std::string_view fileName) {
    // Only the bare name is hashed, not the folder, and its spelling must match exactly.
    return "master_data_enc/" + rill::MD5::digestHex(fileName);
}

std::string getEncryptedJsonPath(std::string_view fileName) {
    return "json/" + rill::MD5::digestHex(fileName);
}

std::string getSchemaScriptPath() {
    return "data/" + rill::MD5::digestHex("data.sql");
}

std::string applyDataCipher(std::string_view bytes) {
    // XOR undoes itself, which is why one function serves both directions. The deciphered key is
    // used whole, since decrypt has already taken the fillers off.
    return xorWithKey(bytes, decrypt(kDataKeyCipherText, kDataKeyKeyText));
}

std::string readEncryptedFile(std::string_view logicalPath) {
    return applyDataCipher(rill::asText(files().getDataFromFile(logicalPath)));
}

std::string readSchemaScript() {
    return readEncryptedFile(getSchemaScriptPath());
}

std::vector<rill::ValueMap> loadMasterData(std::string_view fileName) {
    std::vector<rill::ValueMap> records;
    loadMasterData(records, fileName);
    return records;
}

void loadMasterData(std::vector<rill::ValueMap>& records, std::string_view fileName) {
    try {
        // A missing file reads as an empty text, which the parser refuses, so it ends in the same
        // error as a damaged one.
        parseJsonArray(records, readEncryptedFile(getMasterDataPath(fileName)));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(format("The master file %s is missing or damaged: %s", fileName, error.what()));
    }
}

void parseJsonArray(std::vector<rill::ValueMap>& records, std::string_view json) {
    // The old records go before anything is checked, and those read before a bad element stay, so
    // after a throw the list is not to be relied on.
    records.clear();
    // The text ends at the first zero byte; without one, find gives npos and substr keeps it all.
    json = json.substr(0, json.find('\0'));
    picojson::value document;
    std::string complaint;
    picojson::parse(document, json.begin(), json.end(), &complaint);
    if (!complaint.empty() || !document.is<picojson::array>())
        throw std::runtime_error("not a JSON array");

    for (const picojson::value& element : document.get<picojson::array>()) {
        if (!element.is<picojson::object>())
            throw std::runtime_error("a record is not a JSON object");
        rill::ValueMap& record = records.emplace_back();
        // Numbers and literals become text too: 3 gives "3", true gives "true" and null gives
        // "null".
        for (const auto& [column, value] : element.get<picojson::object>())
            record.emplace(column, value.to_str());
    }
}

std::string xorWithKey(std::string_view bytes, std::string_view key) {
    std::string result(bytes);
    // The remainder below would otherwise divide by zero. With the key "ab", bytes 0, 1 and 2 meet
    // a, b and a.
    if (key.empty())
        return result;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    return result;
}

rill::Data xorToData(std::string_view bytes, std::string_view keyText) {
    return rill::Data(rill::asBytes(xorWithKey(bytes, withoutFiller(keyText))));
}

std::string base64DecodeToBytes(std::string_view base64) {
    return std::string(rill::asText(rill::base64Decode(base64)));
}

std::string encryptToBase64(std::string_view plain, std::string_view keyText) {
    return rill::base64Encode(xorToData(plain, keyText));
}

std::string decryptBase64ToBytes(std::string_view base64, std::string_view keyText) {
    return std::string(rill::asText(xorToData(base64DecodeToBytes(base64), keyText)));
}

std::string decryptToBytes(std::string_view base64, std::string_view keyText) {
    return decryptBase64ToBytes(base64, keyText);
}

std::string decryptBase64(std::string_view cipherText, std::string_view keyText) {
    // Only the cipher text's filler goes here; xorToData drops that of the key text.
    return decryptBase64ToBytes(withoutFiller(cipherText), keyText);
}

std::string decrypt(std::string_view cipherText, std::string_view keyText) {
    return decryptBase64(cipherText, keyText);
}

std::string scramble(std::string_view image) {
    // A second XOR with the same key would undo the first, so an image that bears the signature is
    // left alone.
    if (rill::scramble::hasSignature(rill::asBytes(image)))
        return std::string(image);
    return std::string(rill::scramble::kSignature) +
           xorWithKey(image, decrypt(kScrambleKeyCipherText, kScrambleKeyKeyText));
}

bool scrambleFile(const std::string& fullPath) {
    const rill::Data image = files().getDataFromFile(fullPath);
    // An empty file and one that could not be read look alike, and only the first may be replaced.
    if (static_cast<std::int64_t>(image.getSize()) != files().getFileSize(fullPath))
        return false;
    // A file that is already scrambled counts as a success without being written.
    return rill::scramble::hasSignature(image) || files().writeStringToFile(scramble(rill::asText(image)), fullPath);
}

bool copyToWritablePath(const std::string& logicalPath, const std::string& relativePath) {
    const rill::Data content = files().getDataFromFile(logicalPath);
    // A missing bundle file leaves the copy as it was, rather than making it empty.
    return !content.isNull() && files().writeDataToFile(content, files().getWritablePath() + relativePath);
}

} // namespace bramfin::DataUtil
