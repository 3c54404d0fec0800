#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace bramfin::play {

/// Ends the script, and says why.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script, taken word by word. A word that is missing or of the wrong kind throws a `Failure`.
class Command {
public:
    /// Double quotes make one word of a text, in which \" and \n are escapes. "#" begins a comment.
    explicit Command(std::string_view line);

    bool atEnd() const { return next_ == words_.size(); }
    bool nextIsText() const { return !atEnd() && words_[next_].quoted; }
    bool nextIsNumber() const;

    /// Takes the next word if it is this keyword.
    bool accept(std::string_view keyword);
    void require(std::string_view keyword);
    void requireEnd() const;

    std::string word();
    float number();
    std::int64_t integer64();
    int integer() { return static_cast<int>(integer64()); }
    int integerOr(int absent) { return atEnd() ? absent : integer(); }
    rill::Vec2 point();

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::vector<Word> words_;
    std::size_t next_ = 0;
};

} // namespace bramfin::play
