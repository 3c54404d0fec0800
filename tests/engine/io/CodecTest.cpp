#include "engine/io/Base64.h"
#include "engine/io/MD5.h"
#include "engine/io/PropertyList.h"
#include "engine/io/WholeFile.h"
#include "engine/io/ZipUtils.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <chrono>
#include <cmath>

namespace rill {
namespace {

using namespace std::string_literals;

std::string packed(std::string_view text) {
    uLongf size = compressBound(text.size());
    Data bytes(size);
    compress(bytes.getBytes(), &size, asBytes(text).data(), text.size());
    return std::string(asText(bytes).substr(0, size));
}

std::string container(const std::string& signatureTypeAndVersion, std::uint32_t size, const std::string& stream) {
    std::string header = signatureTypeAndVersion + std::string(4, '\0');
    for (int shift = 24; shift >= 0; shift -= 8)
        header += static_cast<char>(size >> shift);
    return header + stream;
}

TEST(MD5, MatchesKnownDigestsAroundTheBlockBoundaries) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890"
         "1234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"a\0\xff"s, "b400e11f5b771d40145d1dc70b3d7b8c"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(200, 'a'), "887f30b43b2867f4a9accceee7d16e6c"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(MD5::digestHex(text), digest) << text.size();
}

TEST(Base64, EncodesAndDecodesEveryPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"A", "QQ=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf\0"s, "+/+/AA=="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(base64Encode(asBytes(plain)), encoded);
        EXPECT_EQ(asText(base64Decode(encoded)), plain);
    }
}

TEST(Base64, SkipsNoiseDropsAnUnpaddedRestAndRefusesALoneDigit) {
    EXPECT_EQ(asText(base64Decode(" Zm\n9v\xff Yg==ignored")), "foob");
    EXPECT_EQ(asText(base64Decode("Zm9vYmE")), "foo");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(base64Decode("Zm9vQ===").isNull());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "base64Decode: encoding incomplete: at least 2 bits missing");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Base64Utils: error decoding");
}

TEST(Base64, BlocksReserveRoomAsTheirCallersExpect) {
    // Bytes in, room reserved for the text: one or two more than the text when the bytes end in a short group.
    const std::pair<std::string, std::size_t> encodings[] = {{"", 0},     {"A", 5},      {"fo", 6},    {"foo", 4},
                                                             {"foob", 9}, {"fooba", 10}, {"foobar", 8}};
    for (const auto& [plain, reserved] : encodings) {
        char* text = nullptr;
        EXPECT_EQ(base64Encode(asBytes(plain).data(), plain.size(), &text), reserved) << plain;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), base64Encode(asBytes(plain))) << plain;
        std::free(text);
    }

    struct Decoding {
        std::string text;
        int status;
        std::string bytes;
    };
    const Decoding decodings[] = {{"QQ==", kBase64Decoded, "A"},
                                  {"QQ", kBase64Decoded, ""},
                                  {"Zm9v\nYg=", kBase64Decoded, "foob"},
                                  {"Zm9vYmE=", kBase64Decoded, "fooba"},
                                  {"Zm9vQ===", kBase64Incomplete, "foo"}};
    for (const auto& [text, status, bytes] : decodings) {
        std::uint8_t output[8] = {};
        std::size_t count = 99;
        testing::internal::CaptureStderr();
        EXPECT_EQ(base64DecodeInto(text.data(), text.size(), output, &count), status) << text;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(output), count), bytes) << text;
    }

    std::uint8_t* block = nullptr;
    EXPECT_EQ(base64Decode("QQ==", 4, &block), 1u);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[0], 0x41);
    std::free(block);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(base64Decode("Q===", 4, &block), 0u);
    EXPECT_EQ(block, nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Base64Utils: error decoding");
}

TEST(ZipUtils, HandsOutBlocksOnlyOnSuccess) {
    std::string stream = packed(std::string(300'000, 'x'));
    std::uint8_t* block = nullptr;
    EXPECT_EQ(ZipUtils::inflateMemory(asBytes(stream).data(), stream.size(), &block), 300'000u);
    ASSERT_NE(block, nullptr);
    std::free(block);
    std::uint8_t stale = 0;
    block = &stale;
    EXPECT_EQ(ZipUtils::inflateMemoryWithHint(asBytes(stream).data(), stream.size() / 2, &block, 1000), 0u);
    EXPECT_EQ(block, nullptr);

    for (const std::string& header : {"RLZ!\0\0\0\2"s, "RLZ!\0\0\0\3"s, "RLZ!\0\1\0\0"s, "RLZp\0\0\0\1"s}) {
        std::string bytes = container(header, 6, packed("pixels"));
        const bool accepted = header == "RLZ!\0\0\0\2"s;
        block = &stale;
        const std::ptrdiff_t size =
            ZipUtils::inflateRLZBuffer(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), &block);
        EXPECT_EQ(size, accepted ? 6 : -1) << testing::PrintToString(header);
        EXPECT_EQ(block != nullptr, accepted) << testing::PrintToString(header);
        std::free(block);
    }
}

TEST(ZipUtils, InflatesZlibAndGzipOfAnySize) {
    const std::string large(700'000, 'x');
    EXPECT_TRUE(asText(ZipUtils::inflateMemory(asBytes(packed(large)))) == large);
    for (const std::size_t hint : {0, 5, 6})
        EXPECT_EQ(asText(ZipUtils::inflateMemoryWithHint(asBytes(packed("hello")), hint)), "hello");

    const Data gzip = base64Decode("H4sIAAAAAAACAyvIz0tRKE8sSS0CABWfPBYKAAAA");
    EXPECT_TRUE(ZipUtils::isGZipBuffer(gzip));
    EXPECT_EQ(asText(ZipUtils::inflateMemory(gzip)), "pond water");
    for (std::int32_t length = 0; length < gzip.getSize(); ++length)
        EXPECT_TRUE(ZipUtils::inflateMemoryWithHint(ByteSpan(gzip).first(length), 10).isNull()) << length;
}

TEST(ZipUtils, TheContainerMustTellTheTruth) {
    const std::string stream = packed("pixels");
    const auto unpack = [](const std::string& bytes) { return ZipUtils::inflateRLZBuffer(asBytes(bytes)); };
    EXPECT_EQ(asText(unpack(container("RLZ!\0\0\0\2"s, 6, stream))), "pixels");

    for (const std::string& bad : {
             container("RLZ!\0\0\0\3"s, 6, stream),
             container("RLZ!\0\1\0\0"s, 6, stream),
             container("RLZ?\0\0\0\0"s, 6, stream),
             container("RLZ!\0\0\0\0"s, 5, stream),
             container("RLZ!\0\0\0\0"s, 600, stream),
             container("RLZ!\0\0\0\0"s, 0xffffffff, stream),
             container("RLZ!\0\0\0\0"s, 6, stream.substr(0, 8)),
             container("RLZ!\0\0\0\0"s, 10,
                       std::string(asText(base64Decode("H4sIAAAAAAACAyvIz0tRKE8sSS0CABWfPBYKAAAA")))),
             "RLZp"s,
         })
        EXPECT_TRUE(unpack(bad).isNull()) << testing::PrintToString(bad);
}

TEST(ZipUtils, UnmasksAContainer) {
    const Data masked = base64Decode("UkxacAAAAAAAAAAA8Hr3k6QliEXfmFRMPzx78QKW");
    EXPECT_EQ(asText(ZipUtils::inflateRLZBuffer(masked)), "pixels");
}

TEST(ZipUtils, ReadsAnArchiveEntryOnlyWhenItIsIntact) {
    const test::TempFolder folder;
    const std::string path = folder.path("pack.zip");
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    zipOpenNewFileInZip(zip, "dir/Entry", nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
    zipWriteInFileInZip(zip, "contents", 8);
    zipClose(zip, nullptr);

    EXPECT_EQ(asText(ZipUtils::readArchiveEntry(path, "dir/Entry")), "contents");
    EXPECT_TRUE(ZipUtils::readArchiveEntry(path, "dir/entry").isNull());

    const std::string intact(asText(readWholeFile(path)));
    std::string flipped = intact;
    flipped[flipped.find("contents")] = 'C';
    std::string overstated = intact;
    overstated[intact.find("PK\3\4") + 22] = overstated[intact.find("PK\1\2") + 24] = 100;
    for (const std::string& damaged : {flipped, overstated, intact.substr(0, intact.size() / 2)})
        EXPECT_TRUE(ZipUtils::readArchiveEntry(folder.write("damaged.zip", damaged), "dir/Entry").isNull());
}

constexpr std::string_view kPropertyList = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array>
    <true/><integer>4294967295</integer><date>2020-01-01T00:00:00Z</date><real>1.5</real><string>a &amp; 池</string>
    <string/><dict><key>raw</key><data>QQ==</data><key>list</key><array/></dict></array></plist>)";

TEST(PropertyList, ReadsEveryTypeAndLeavesOutDatesAndData) {
    EXPECT_EQ(PropertyList::parse(kPropertyList).getDescription(),
              Value(ValueVector{true, -1, 1.5, "a & 池", "", Value(ValueMap{{"list", Value(ValueVector())}})})
                  .getDescription());
}

TEST(PropertyList, ReadsBackWhatItWrites) {
    const Value written(ValueVector{-7, 0.1f, Value(), false, "<x>", Value(ValueMap{{"none", Value()}, {"a&b", 2}})});
    const Value expected(ValueVector{-7, double{0.1f}, false, "<x>", Value(ValueMap{{"a&b", 2}})});
    EXPECT_EQ(PropertyList::parse(PropertyList::toXml(written)).getDescription(), expected.getDescription());
}

TEST(PropertyList, MalformedInputGivesNothing) {
    for (std::size_t length = 0; length < kPropertyList.rfind("</array>"); ++length)
        EXPECT_TRUE(PropertyList::parse(kPropertyList.substr(0, length)).asValueVector().empty()) << length;
    EXPECT_TRUE(PropertyList::parse("bplist00" + std::string(64, '\xff')).isNull());
    EXPECT_TRUE(PropertyList::parse("not a property list").isNull());
}

/// The value's nesting: 1 for an empty container, and one more for each container that holds the first.
int depthOf(const Value& value) {
    int depth = 0;
    for (const Value* level = &value; level->getType() == Value::Type::VECTOR; ++depth) {
        if (level->asValueVector().empty())
            return depth + 1;
        level = &level->asValueVector().front();
    }
    return depth;
}

std::string bigEndian(std::uint64_t number, int bytes) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        text += static_cast<char>(number >> shift);
    return text;
}

/// A reference to an object of binaryList.
std::string ref(std::size_t object) {
    return bigEndian(object, 2);
}

/// A binary property list of these objects, the first being the root.
std::string binaryList(const std::vector<std::string>& objects) {
    std::string file = "bplist00";
    std::string table;
    for (const std::string& object : objects) {
        table += bigEndian(file.size(), 4);
        file += object;
    }
    const std::size_t tableOffset = file.size();
    return file + table + std::string(6, '\0') + "\4\2" + bigEndian(objects.size(), 8) + bigEndian(0, 8) +
           bigEndian(tableOffset, 8);
}

/// An ASCII string object.
std::string ascii(const std::string& text) {
    return static_cast<char>(0x50 | text.size()) + text;
}

/// Arrays that each hold the next, `count` of them, in both forms.
std::pair<std::string, std::string> nestedArrays(std::size_t count) {
    std::string opening;
    std::string closing;
    std::vector<std::string> objects;
    for (std::size_t i = 0; i < count; ++i) {
        opening += "<array>";
        closing += "</array>";
        objects.push_back(i + 1 < count ? "\xA1" + ref(i + 1) : "\xA0");
    }
    return {"<plist>" + opening + closing + "</plist>", binaryList(objects)};
}

std::string inDictionary(std::string_view entry) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>a</key><integer>1</integer>)" +
           std::string(entry) + "</dict></plist>";
}

TEST(PropertyList, RefusesAnyDocumentThatItCouldNotReadTruly) {
    for (const char* entry : {
             "<key>b</key><integer>abc</integer>",
             "<key>b</key><integer></integer>",
             "<key>b</key><integer/>",
             "<key>b</key><integer>1.5</integer>",
             "<key>b</key><integer>18446744073709551616</integer>",
             "<key>b</key><real>1,5</real>",
             "<key>b</key><real/>",
             "<key>b</key><date>yesterday</date>",
             "<key>b</key><date>2020-13-01T00:00:00Z</date>",
             "<key>b</key><data>#</data>",
             "<key>b</key><true>yes</true>",
             "<key>b</key><string>a&#0;b</string>",
             "<key>b</key><string>a&#7;b</string>",
             "<key>b</key><string>a&nbsp;b</string>",
             "<key>b</key><string>a\x07"
             "b</string>",
             "<key>b</key><string>\xff</string>",
             "<key>b</key><colour>red</colour>",
             "<key>b</key><string>x</string><string>y</string>",
             "<key>b</key><string>x</strong>",
         }) {
        EXPECT_TRUE(PropertyList::parse(inDictionary(entry)).isNull()) << entry;
    }

    // A dictionary of two numbers, whose first key is the second object.
    const auto twoNumbers = [](const std::string& firstKey) {
        return binaryList({"\xD2" + ref(1) + ref(2) + ref(3) + ref(4), firstKey, ascii("a"), "\x10\x01", "\x10\x02"});
    };
    const Value sound = PropertyList::parse(twoNumbers(ascii("b")));
    EXPECT_EQ(sound.asValueMap().size(), 2u);
    EXPECT_EQ(valueAt(sound.asValueMap(), "a").asInt(), 2);

    std::vector<std::string> doubling;
    for (std::size_t i = 0; i < 40; ++i)
        doubling.push_back("\xA2" + ref(i + 1) + ref(i + 1));
    doubling.push_back("\x10\x07");
    // 60,000 uses of one string of 60,000 letters, as values and as keys: gigabytes from a few hundred kilobytes.
    std::string manyUses;
    for (int i = 0; i < 60000; ++i)
        manyUses += ref(1);
    const std::string longText = "\x5F\x11" + bigEndian(60000, 2) + std::string(60000, 'x');
    const std::string manyValues = "\xAF\x11" + bigEndian(60000, 2) + manyUses;
    const std::string manyKeys = "\xDF\x11" + bigEndian(30000, 2) + manyUses;
    for (const std::string& binary : {
             twoNumbers(ascii("a\0b"s)),
             twoNumbers("\x62\0a\0\0"s),
             twoNumbers("\x61\xD8\0"s),
             twoNumbers("\x10\x05"),
             binaryList({"\xA2" + ref(1) + ref(0), "\x09"}),
             binaryList(doubling),
             binaryList({manyValues, longText}),
             binaryList({manyKeys, longText}),
             binaryList({"\x75" + "hello"s}),
             binaryList({"\xA1" + ref(9)}),
         }) {
        EXPECT_TRUE(PropertyList::parse(binary).isNull()) << testing::PrintToString(binary);
    }
}

TEST(PropertyList, ReadsTheFormsThatOtherWritersUse) {
    const Value xml = PropertyList::parse("\xEF\xBB\xBF" + inDictionary(R"(
        <!-- A comment. --><key>negative zero</key><real>-0.0</real>
        <key>spaced</key><integer> 0x1F </integer><key>below</key><integer>-5</integer>
        <key>beyond</key><real>+infinity</real><key>CDATA</key><string>a<![CDATA[<&>]]>&#x6C60;</string>)"));
    const ValueMap& map = xml.asValueMap();
    ASSERT_EQ(map.size(), 6u) << xml.getDescription();
    EXPECT_EQ(valueAt(map, "negative zero").getType(), Value::Type::DOUBLE);
    EXPECT_TRUE(std::signbit(valueAt(map, "negative zero").asDouble()));
    EXPECT_EQ(valueAt(map, "spaced").asInt(), 31);
    EXPECT_EQ(valueAt(map, "below").asInt(), -5);
    EXPECT_TRUE(std::isinf(valueAt(map, "beyond").asDouble()));
    EXPECT_EQ(valueAt(map, "CDATA").asString(), "a<&>池");

    const Value binary = PropertyList::parse(binaryList({
        "\xA5" + ref(1) + ref(2) + ref(3) + ref(4) + ref(5),
        "\x22\x3F\xC0\0\0"s,
        "\x13" + std::string(8, '\xff'),
        "\x62\x6C\x60\0\x21"s,
        "\x33" + std::string(8, '\0'),
        "\x08",
    }));
    EXPECT_EQ(binary.getDescription(), Value(ValueVector{1.5f, -1, "池!", false}).getDescription());
    EXPECT_EQ(binary.asValueVector().at(0).getType(), Value::Type::FLOAT);
}

TEST(PropertyList, ReadsALongTextOfManyReferencesInTime) {
    std::string text;
    for (int i = 0; i < 1'400'000; ++i)
        text += "x&amp;";
    const auto start = std::chrono::steady_clock::now();
    const Value read = PropertyList::parse("<plist><string>" + text + "</string></plist>");
    EXPECT_EQ(read.asString().size(), 2u * 1'400'000);
    // Linear, it takes a fraction of a second; searching the rest of the document at each reference took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(PropertyList, LeavesOutWhatLiesTooDeepInEitherForm) {
    const auto [xml, binary] = nestedArrays(30000);
    EXPECT_EQ(depthOf(PropertyList::parse(xml)), 129);
    EXPECT_EQ(depthOf(PropertyList::parse(binary)), 129);
    EXPECT_EQ(depthOf(PropertyList::parse(nestedArrays(129).first)), 129);
    EXPECT_EQ(depthOf(PropertyList::parse(nestedArrays(129).second)), 129);

    // Beside what lies beyond the bound, the dictionaries keep the rest.
    std::string arrays;
    std::string ends;
    for (int i = 0; i < 127; ++i) {
        arrays += "<array>";
        ends += "</array>";
    }
    const Value read = PropertyList::parse("<plist>" + arrays +
                                           "<dict><key>deep</key><dict><key>x</key><array><integer>1</integer></"
                                           "array></dict><key>kept</key><true/></dict>" +
                                           "<integer>2</integer>" + ends + "</plist>");
    const Value* level = &read;
    for (int i = 0; i < 127 && level->getType() == Value::Type::VECTOR && !level->asValueVector().empty(); ++i)
        level = &level->asValueVector().front();
    EXPECT_EQ(level->getDescription(),
              Value(ValueMap{{"deep", Value(ValueMap())}, {"kept", Value(true)}}).getDescription());
}

TEST(PropertyList, WritesOnlyWhatXmlCanHold) {
    const ValueMap written{{"bell", "ding\x07"}, {"bad\xff", 1}, {"key\x07", 2}, {"fine", "a\tb\nc"}};
    const std::string xml = PropertyList::toXml(Value(written));
    EXPECT_EQ(xml.find('\x07'), std::string::npos);
    EXPECT_EQ(PropertyList::parse(xml).getDescription(), Value(ValueMap{{"fine", "a\tb\nc"}}).getDescription());
}

} // namespace
} // namespace rill
