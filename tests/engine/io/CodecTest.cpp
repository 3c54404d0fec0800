#include "engine/io/Base64.h"
#include "engine/io/MD5.h"
#include "engine/io/PropertyList.h"
#include "engine/io/WholeFile.h"
#include "engine/io/ZipUtils.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <zlib.h>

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
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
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
    EXPECT_TRUE(base64Decode("Zm9vQ===").isNull());
}

TEST(ZipUtils, InflatesZlibAndGzipOfAnySize) {
    const std::string large(700'000, 'x');
    EXPECT_TRUE(asText(ZipUtils::inflateMemory(asBytes(packed(large)))) == large);
    for (const std::size_t hint : {0, 5, 6})
        EXPECT_EQ(asText(ZipUtils::inflateMemoryWithHint(asBytes(packed("hello")), hint)), "hello");

    const Data gzip = base64Decode("H4sIAAAAAAACAyvIz0tRKE8sSS0CABWfPBYKAAAA");
    EXPECT_TRUE(ZipUtils::isGZipBuffer(gzip));
    EXPECT_EQ(asText(ZipUtils::inflateMemory(gzip)), "pond water");
    for (std::size_t length = 0; length < gzip.getSize(); ++length)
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

} // namespace
} // namespace rill
