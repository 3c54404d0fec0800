#pragma once

#include <string>
#include <string_view>

namespace rill {

/// A node that shows a text.
class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual void setString(std::string_view text) = 0;
    virtual const std::string& getString() const = 0;
};

} // namespace rill
