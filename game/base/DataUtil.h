#pragma once

#include "engine/core/Data.h"
#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

/// Names, ciphers and loaders of the bundle's data files. Bytes travel as strings.
///
/// The ciphers only keep the files from being read at a glance; nothing secret may rest on them.
namespace bramfin::DataUtil {

/// The name under which the bundle keeps the resource with a logical path.
std::string getAssetPath(std::string_view logicalPath);

/// An image's name with the suffix of the language in force: "logo" gives "logo_en.png".
std::string getLocalizedImagePath(std::string_view baseName);
std::string getPlatformImagePath(std::string_view baseName);

/// The logical paths of the enciphered files: a master file ("fields.json"), a file of the "json" folder
/// ("coppa_list.json"), and the schema script.
std::string getMasterDataPath(std::string_view fileName);
std::string getEncryptedJsonPath(std::string_view fileName);
std::string getSchemaScriptPath();

/// Turns the content of one of those files into the form kept in the bundle, and back.
std::string applyDataCipher(std::string_view bytes);

/// The deciphered content of a bundle file; empty when it is missing.
std::string readEncryptedFile(std::string_view logicalPath);
std::string readSchemaScript();

/// The records of a master file in file order, each value held as text. Throws std::runtime_error, naming the file,
/// when it is missing or is no array of objects.
std::vector<rill::ValueMap> loadMasterData(std::string_view fileName);
void loadMasterData(std::vector<rill::ValueMap>& records, std::string_view fileName);

/// Replaces `records` by those of a JSON array of objects. Throws std::runtime_error for any other text.
void parseJsonArray(std::vector<rill::ValueMap>& records, std::string_view json);

/// Each byte XOR the key, which repeats from its first character.
std::string xorWithKey(std::string_view bytes, std::string_view key);

/// The same with a key text, whose first two characters are filler.
rill::Data xorToData(std::string_view bytes, std::string_view keyText);

std::string base64DecodeToBytes(std::string_view base64);
std::string encryptToBase64(std::string_view plain, std::string_view keyText);

/// Undoes encryptToBase64. decryptToBytes hands its arguments on to decryptBase64ToBytes.
std::string decryptBase64ToBytes(std::string_view base64, std::string_view keyText);
std::string decryptToBytes(std::string_view base64, std::string_view keyText);

/// The same for a cipher text that begins with two filler characters. decrypt hands its arguments on to
/// decryptBase64.
std::string decryptBase64(std::string_view cipherText, std::string_view keyText);
std::string decrypt(std::string_view cipherText, std::string_view keyText);

/// An image file's bytes in the scrambled form that the engine's image loader reads; unchanged if they have it.
std::string scramble(std::string_view image);

/// Scrambles a file in place, and says whether it is scrambled afterwards.
bool scrambleFile(const std::string& fullPath);

/// Copies a bundle file to a path below the writable folder.
bool copyToWritablePath(const std::string& logicalPath, const std::string& relativePath);

} // namespace bramfin::DataUtil
