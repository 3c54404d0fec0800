#include "engine/core/Utf.h"
#include "engine/io/PropertyListReaders.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace rill::PropertyList::detail {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestCharacterReference = 8;

/// Thrown at the first fault, and caught where the reading began.
struct Malformed {};

void require(bool condition) {
    if (!condition)
        throw Malformed{};
}

bool isXmlCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Decimal or, after "0x", hexadecimal, with an optional sign. Beyond 32 bits only the low ones count, so
/// 4294967295 is -1; beyond 64 bits the number is refused.
int parseInteger(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    require(!text.empty() && error == std::errc() && end == text.data() + text.size());
    require(!negative || magnitude <= std::uint64_t{1} << 63);
    return static_cast<int>(static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude));
}

/// Always with a point, whatever the locale; "inf", "infinity" and "nan" in any case, with a sign or without.
double parseReal(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    require(!text.empty() && error == std::errc() && end == text.data() + text.size());
    return number;
}

/// 2020-06-15T12:00:00Z, in UTC.
void checkDate(std::string_view text) {
    text = trimmed(text);
    constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:ddZ";
    require(text.size() == kPattern.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        require(kPattern[i] == 'd' ? text[i] >= '0' && text[i] <= '9' : text[i] == kPattern[i]);
    const auto field = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    require(field(5) >= 1 && field(5) <= 12 && field(8) >= 1 && field(8) <= 31);
    require(field(11) <= 23 && field(14) <= 59 && field(17) <= 60);
}

/// Base64, which may be broken into lines.
void checkData(std::string_view text) {
    for (const char c : text)
        require(isSpace(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                c == '/' || c == '=');
}

struct Tag {
    std::string_view name;
    /// Written as <name/>, so that nothing follows inside it.
    bool empty = false;
};

/// What a container has gathered so far.
struct Container {
    bool isDict = false;
    /// Deeper containers are read to their end, but what they hold is left out.
    bool kept = true;
    ValueMap map;
    ValueVector vector;
    std::optional<std::string> key;

    Value take() {
        if (!kept)
            return {};
        return isDict ? Value(std::move(map)) : Value(std::move(vector));
    }
};

class XmlReader {
public:
    explicit XmlReader(std::string_view document) : rest_(document) {}

    Value read() {
        if (rest_.starts_with(kByteOrderMark))
            rest_.remove_prefix(kByteOrderMark.size());
        require(isXmlText(rest_));
        skipMarkup();
        Tag tag = openTag();
        const bool wrapped = tag.name == "plist";
        Value root;
        if (wrapped && !tag.empty) {
            skipMarkup();
            if (!rest_.starts_with("</"))
                root = readValue(openTag());
            skipMarkup();
            closeTag("plist");
        } else if (!wrapped) {
            root = readValue(tag);
        }
        skipMarkup();
        require(rest_.empty());
        return root;
    }

private:
    bool accept(std::string_view text) {
        if (!rest_.starts_with(text))
            return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    void skipPast(std::string_view end) {
        const std::size_t at = rest_.find(end);
        require(at != std::string_view::npos);
        rest_.remove_prefix(at + end.size());
    }

    void skipSpace() {
        while (!rest_.empty() && isSpace(rest_.front()))
            rest_.remove_prefix(1);
    }

    /// A document type may hold declarations in brackets, and either may hold quoted text.
    void skipDocumentType() {
        int brackets = 0;
        for (char quote = 0; !rest_.empty(); rest_.remove_prefix(1)) {
            const char c = rest_.front();
            if (quote != 0) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[' || c == ']') {
                brackets += c == '[' ? 1 : -1;
            } else if (c == '>' && brackets == 0) {
                rest_.remove_prefix(1);
                return;
            }
        }
        throw Malformed{};
    }

    /// Space, comments, processing instructions and the document type: whatever may stand between elements.
    void skipMarkup() {
        while (true) {
            skipSpace();
            if (accept("<!--"))
                skipPast("-->");
            else if (accept("<?"))
                skipPast("?>");
            else if (accept("<!DOCTYPE"))
                skipDocumentType();
            else
                return;
        }
    }

    std::string_view name() {
        std::size_t length = 0;
        while (length < rest_.size() && isNameCharacter(rest_[length]))
            ++length;
        require(length > 0);
        const std::string_view found = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return found;
    }

    /// Attributes are read past: none of them means anything here.
    Tag openTag() {
        require(accept("<") && !rest_.starts_with('/'));
        Tag tag{.name = name()};
        while (true) {
            const bool spaced = !rest_.empty() && isSpace(rest_.front());
            skipSpace();
            if (accept("/>")) {
                tag.empty = true;
                return tag;
            }
            if (accept(">"))
                return tag;
            require(spaced);
            name();
            skipSpace();
            require(accept("="));
            skipSpace();
            require(!rest_.empty() && (rest_.front() == '"' || rest_.front() == '\''));
            const char quote[] = {rest_.front(), 0};
            rest_.remove_prefix(1);
            const std::size_t end = rest_.find(quote);
            require(end != std::string_view::npos && rest_.substr(0, end).find('<') == std::string_view::npos);
            rest_.remove_prefix(end + 1);
        }
    }

    void closeTag(std::string_view expected) {
        require(accept("</") && name() == expected);
        skipSpace();
        require(accept(">"));
    }

    void appendReference(std::string& text) {
        static constexpr std::array<std::pair<std::string_view, char>, 5> kNamed{
            {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}}};
        for (const auto& [entity, character] : kNamed) {
            if (accept(entity)) {
                text += character;
                return;
            }
        }
        require(accept("#"));
        const int base = accept("x") ? 16 : 10;
        const std::size_t end = rest_.find(';');
        require(end != std::string_view::npos && end > 0 && end <= kLongestCharacterReference);
        std::uint32_t code = 0;
        const auto [stop, error] = std::from_chars(rest_.data(), rest_.data() + end, code, base);
        require(error == std::errc() && stop == rest_.data() + end && isXmlCharacter(code));
        rest_.remove_prefix(end + 1);
        std::string encoded;
        require(StringUtils::UTF32ToUTF8(std::u32string(1, code), encoded));
        text += encoded;
    }

    /// The text up to the element's end tag, which it takes too. Comments inside it are left out.
    std::string readText(const Tag& tag) {
        std::string text;
        if (tag.empty)
            return text;
        while (true) {
            require(!rest_.empty());
            if (accept("<![CDATA[")) {
                const std::size_t end = rest_.find("]]>");
                require(end != std::string_view::npos);
                text += rest_.substr(0, end);
                rest_.remove_prefix(end + 3);
            } else if (accept("<!--")) {
                skipPast("-->");
            } else if (rest_.starts_with("</")) {
                closeTag(tag.name);
                return text;
            } else if (accept("&")) {
                appendReference(text);
            } else {
                require(rest_.front() != '<');
                // One search for either, which stops at the nearer: two would each run on to the end of the document
                // for every stretch of text between references.
                const std::size_t end = rest_.find_first_of("<&");
                text += rest_.substr(0, end);
                rest_.remove_prefix(std::min(end, rest_.size()));
            }
        }
    }

    /// Nothing for the kinds that are left out; a fault throws.
    Value readScalar(const Tag& tag) {
        if (tag.name == "string")
            return readText(tag);
        if (tag.name == "integer")
            return parseInteger(readText(tag));
        if (tag.name == "real")
            return parseReal(readText(tag));
        if (tag.name == "true" || tag.name == "false") {
            require(trimmed(readText(tag)).empty());
            return tag.name == "true";
        }
        if (tag.name == "date")
            checkDate(readText(tag));
        else if (tag.name == "data")
            checkData(readText(tag));
        else
            throw Malformed{};
        return {};
    }

    /// The tag of the container's next value, having read its key if it is a dictionary; nothing once the
    /// container's end tag has been read.
    std::optional<Tag> nextIn(Container& container) {
        skipMarkup();
        if (rest_.starts_with("</")) {
            require(!container.key);
            closeTag(container.isDict ? "dict" : "array");
            return std::nullopt;
        }
        Tag tag = openTag();
        if (container.isDict) {
            require(tag.name == "key");
            container.key = readText(tag);
            skipMarkup();
            tag = openTag();
        }
        require(tag.name != "key");
        return tag;
    }

    static void add(Container& container, Value value) {
        if (container.isDict) {
            std::string key = std::move(*container.key);
            container.key.reset();
            if (!value.isNull())
                container.map[std::move(key)] = std::move(value);
        } else if (!value.isNull()) {
            container.vector.push_back(std::move(value));
        }
    }

    /// The next tag within the innermost open container, as nextIn.
    std::optional<Tag> nextWithin(std::vector<Container>& open, const std::vector<bool>& deeper) {
        if (deeper.empty())
            return nextIn(open.back());
        Container leftOut{.isDict = deeper.back(), .kept = false};
        return nextIn(leftOut);
    }

    /// Without recursion, so that the depth of a document costs only memory: a bit for each container beyond the
    /// bound, whose contents are read past.
    Value readValue(Tag tag) {
        std::vector<Container> open;
        std::vector<bool> deeper; // Whether each is a dictionary.
        while (true) {
            const bool kept = open.size() + deeper.size() <= static_cast<std::size_t>(kMaxDepth);
            if ((tag.name == "dict" || tag.name == "array") && !tag.empty) {
                if (kept)
                    open.push_back({.isDict = tag.name == "dict"});
                else
                    deeper.push_back(tag.name == "dict");
            } else {
                Value value;
                if (tag.name == "dict" || tag.name == "array")
                    value = Container{.isDict = tag.name == "dict", .kept = kept}.take();
                else if (Value scalar = readScalar(tag); kept)
                    value = std::move(scalar);
                if (open.empty())
                    return value;
                if (deeper.empty())
                    add(open.back(), std::move(value));
            }
            std::optional<Tag> next;
            while (!(next = nextWithin(open, deeper))) {
                if (!deeper.empty()) {
                    deeper.pop_back();
                    if (deeper.empty())
                        add(open.back(), Value()); // Its key goes with it.
                    continue;
                }
                Value finished = open.back().take();
                open.pop_back();
                if (open.empty())
                    return finished;
                add(open.back(), std::move(finished));
            }
            tag = *next;
        }
    }

    std::string_view rest_;
};

} // namespace

bool isXmlText(std::string_view text) {
    std::u32string characters;
    if (!StringUtils::UTF8ToUTF32(text, characters))
        return false;
    for (const char32_t c : characters) {
        if (!isXmlCharacter(c))
            return false;
    }
    return true;
}

Value parseXml(std::string_view document) {
    try {
        return XmlReader(document).read();
    } catch (const Malformed&) {
        return {};
    }
}

} // namespace rill::PropertyList::detail
