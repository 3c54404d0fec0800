#pragma once

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

#include <cstdint>
#include <optional>

namespace rill {

/// Changes the node's own opacity to a value from 0 to 255.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);

    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), to_(opacity) {}

    FadeTo* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    /// Has `reversed` end where this fade last began, once this one has begun at all.
    FadeTo* undoneBy(FadeTo* reversed) const;

private:
    RefPtr<FadeTo> undoes_;
    std::optional<std::uint8_t> from_;
    std::uint8_t to_;
};

/// Fades to fully opaque. Its reverse goes back to the opacity that it began with.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    explicit FadeIn(float duration) : FadeTo(duration, 255) {}

    FadeIn* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;
};

/// Fades to invisible. Its reverse goes back to the opacity that it began with.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    explicit FadeOut(float duration) : FadeTo(duration, 0) {}

    FadeOut* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;
};

} // namespace rill
