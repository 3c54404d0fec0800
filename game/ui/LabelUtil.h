#pragma once

namespace rill {
class Label;
class Node;
} // namespace rill

namespace bramfin::LabelUtil {

/// These make the font smaller, in proportion, where the label is too large. They never make it larger.
void fitFontSizeToWidth(rill::Label* label, float maxWidth);
void fitFontSizeToHeight(rill::Label* label, float maxHeight);

/// Sets the node's scale to 1, or to what makes its content that wide if that is less.
void fitScaleToWidth(rill::Node* node, float maxWidth);

/// Puts a thinly outlined copy behind the label, which closes the gaps that a thick outline leaves. The copy does not
/// follow later changes, so call this last. Gives the label back.
rill::Label* addOutlineBehind(rill::Label* label);

} // namespace bramfin::LabelUtil
