// Something that plays one sound when asked (a block placed, a shot, a click).
#pragma once

namespace vg {

class ISoundSource {
public:
    virtual ~ISoundSource() = default;
    virtual void Play() = 0;
};

}  // namespace vg
