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
    /// None: the fade depends on where the node's opacity stood.
    FadeTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    /// Where the fade of a reverse goes: where the fade that it undoes began, or `otherwise` while that one has not
    /// begun at all.
    static std::uint8_t startOf(const FadeTo* undone, std::uint8_t otherwise);

    std::uint8_t to_;

private:
    /// Unknown until the fade has begun.
    std::optional<std::uint8_t> from_;
};

/// Fades to fully opaque. Its reverse goes back to the opacity that it began with.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    explicit FadeIn(float duration) : FadeTo(duration, 255) {}

    /// The copy undoes nothing.
    FadeIn* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    friend class FadeOut;

    /// The fade-out that this one reverses. It is held, so that it cannot be gone by the time this one begins.
    RefPtr<FadeTo> reverseAction_;
};

/// Fades to invisible. Its reverse goes back to the opacity that it began with.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    explicit FadeOut(float duration) : FadeTo(duration, 0) {}

    /// The copy undoes nothing.
    FadeOut* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    friend class FadeIn;

    /// The fade-in that this one reverses, held as a fade-in holds its own.
    RefPtr<FadeTo> reverseAction_;
};

} // namespace rill
