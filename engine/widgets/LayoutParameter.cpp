#include "engine/widgets/LayoutParameter.h"

namespace rill::ui {

LinearLayoutParameter* LinearLayoutParameter::clone() const {
    LinearLayoutParameter* copy = create();
    copy->setMargin(getMargin());
    copy->gravity_ = gravity_;
    return copy;
}

RelativeLayoutParameter* RelativeLayoutParameter::clone() const {
    RelativeLayoutParameter* copy = create();
    copy->setMargin(getMargin());
    copy->align_ = align_;
    copy->name_ = name_;
    copy->siblingName_ = siblingName_;
    return copy;
}

} // namespace rill::ui
