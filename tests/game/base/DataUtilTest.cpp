/*
 * Checks how game data is stored and read back: JSON tables, ciphered strings and scrambled
 * pictures. The table tests write a ciphered file and load it through DataUtil, so path, cipher
 * and parser are tested together. The picture test undoes the scrambling with the engine's own
 * functions.
 */
#include "game/base/DataUtil.h"

#include "engine/io/FileUtils.h"
#include "engine/io/WholeFile.h"
#include "engine/renderer/ImageScramble.h"
#include "tests/support/GameDataTest.h"

#include <gmock/gmock.h>

namespace bramfin {
namespace {

using namespace std::string_literals;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class DataUtilTest : public ::testing::Test {
protected:
    // Builds the path and the cipher with DataUtil's own functions, so that loadMasterData finds
    // and can read the file.
    void writeMaster(std::string_view name, std::string_view json) {
        // The writable folder is the first search path.
        environment_.folder().write("data/" + DataUtil::getAssetPath(DataUtil::getMasterDataPath(name)),
                                    DataUtil::applyDataCipher(json));
    }

    test::GameEnvironment environment_;
};

TEST_F(DataUtilTest, MasterRecordsComeInOrderWithEveryValueAsText) {
    writeMaster("t.json", R"([{"id": 3, "name": "魚", "on": true, "big": "12345678901234", "rate": 1.5}, {"id": 4}])");
    auto records = DataUtil::loadMasterData("t.json");
    ASSERT_EQ(records.size(), 2U);
    const std::pair<const char*, const char*> columns[] = {
        {"id", "3"}, {"name", "魚"}, {"on", "true"}, {"big", "12345678901234"}, {"rate", "1.5"}};
    for (const auto& [column, expected] : columns)
        EXPECT_EQ(records[0][column].asString(), expected);
    EXPECT_EQ(records[1]["id"].asInt(), 4);

    writeMaster("t.json", "[]");
    EXPECT_TRUE(DataUtil::loadMasterData("t.json").empty());
}

TEST_F(DataUtilTest, AMissingOrMalformedMasterFileIsNamed) {
    const auto load = [] { DataUtil::loadMasterData("t.json"); };
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("t.json")));
    // In turn: no array, a record that is no object, a text cut short, and a string with a zero
    // byte in it. The s suffix keeps that byte; a plain literal would end there.
    for (const std::string& json : {"{}"s, "[1]"s, R"([{"id": 1}, )"s, "[{\"id\": \"1\0\"}]"s}) {
        writeMaster("t.json", json);
        EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("t.json"))) << json;
    }
}

TEST_F(DataUtilTest, TheStringCipherSkipsItsFillers) {
    EXPECT_EQ(DataUtil::encryptToBase64("abc", "..\x01\x02"), "YGBi");
    EXPECT_EQ(DataUtil::decryptToBytes("YGBi", "??\x01\x02"), "abc");
    // decrypt and decryptBase64 also skip two characters at the front of the text, here "ZZ".
    EXPECT_EQ(DataUtil::decrypt("ZZYGBi", "??\x01\x02"), "abc");
    EXPECT_EQ(DataUtil::decryptBase64("ZZYGBi", "??\x01\x02"), "abc");
    EXPECT_EQ(DataUtil::decryptBase64ToBytes("YGBi", "??\x01\x02"), "abc");
    EXPECT_EQ(rill::asText(DataUtil::xorToData("abc", "..\x01\x02")), "``b");
}

TEST_F(DataUtilTest, AFileIsScrambledOnceAndAsTheImageLoaderExpects) {
    const std::string picture(50, 'p');
    const std::string path = environment_.folder().write("picture.png", picture);
    ASSERT_TRUE(DataUtil::scrambleFile(path));
    // The second call must succeed and change nothing: below, one signature is cut off and one
    // pass of the key restores the picture.
    ASSERT_TRUE(DataUtil::scrambleFile(path));

    rill::Data file = rill::readWholeFile(path);
    ASSERT_TRUE(rill::scramble::hasSignature(file));
    const auto body = std::span(file).subspan(rill::scramble::kSignature.size());
    rill::scramble::applyKey(body);
    EXPECT_EQ(rill::asText(body), picture);
    EXPECT_FALSE(DataUtil::scrambleFile(environment_.folder().path("missing.png")));

    const std::string empty = environment_.folder().write("empty.png", "");
    ASSERT_TRUE(DataUtil::scrambleFile(empty));
    EXPECT_EQ(rill::asText(rill::readWholeFile(empty)), rill::scramble::kSignature);
}

} // namespace
} // namespace bramfin
