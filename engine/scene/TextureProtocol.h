#pragma once

#include "engine/renderer/BlendFunc.h"

namespace rill {

class Texture2D;

/// A node whose blend function can be chosen.
class BlendProtocol {
public:
    virtual ~BlendProtocol() = default;
    virtual void setBlendFunc(const BlendFunc& blendFunc) = 0;
    virtual const BlendFunc& getBlendFunc() const = 0;
};

/// A node that draws from one texture. Setting the texture resets the blend function to the one that suits it.
class TextureProtocol : public BlendProtocol {
public:
    virtual Texture2D* getTexture() const = 0;
    virtual void setTexture(Texture2D* texture) = 0;

protected:
    static BlendFunc alphaBlendFor(bool premultipliedAlpha) {
        return premultipliedAlpha ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
};

} // namespace rill
