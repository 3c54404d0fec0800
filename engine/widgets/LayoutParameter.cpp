/*
 * Copies layout parameters: `clone` makes an object of the same kind and lets `copyProperties`
 * fill it, the base taking the margin and each kind its own fields.
 */
#include "engine/widgets/LayoutParameter.h"

namespace rill::ui {

LayoutParameter* LayoutParameter::clone() {
    LayoutParameter* copy = createCloneInstance();
    if (copy)
        copy->copyProperties(this);
    return copy;
}

void LinearLayoutParameter::copyProperties(LayoutParameter* model) {
    LayoutParameter::copyProperties(model);
    if (const auto* linear = dynamic_cast<const LinearLayoutParameter*>(model))
        gravity_ = linear->gravity_;
}

void RelativeLayoutParameter::copyProperties(LayoutParameter* model) {
    LayoutParameter::copyProperties(model);
    // `put_` is not copied, as it describes a pass and not a wish.
    if (const auto* relative = dynamic_cast<const RelativeLayoutParameter*>(model)) {
        align_ = relative->align_;
        name_ = relative->name_;
        siblingName_ = relative->siblingName_;
    }
}

} // namespace rill::ui
