#pragma once

#include "engine/scene/AtlasNode.h"
#include "engine/text/LabelProtocol.h"

namespace rill {

/// One line of bytes, each drawn as a cell of a grid of consecutive characters. Far cheaper to change than a `Label`.
class LabelAtlas : public AtlasNode, public LabelProtocol {
public:
    static LabelAtlas* create() { return make<LabelAtlas>(); }
    ~LabelAtlas() override;

    bool initWithString(std::string_view text, Texture2D* texture, int itemWidth, int itemHeight, int firstChar);

    std::string getDescription() const override;

protected:
    void updateColor() override;

public:
    void updateAtlasValues() override;
    void setString(std::string_view text) override;
    const std::string& getString() const override { return string_; }

private:
    std::string string_;
    int mapStartChar_ = 0;
};

} // namespace rill
