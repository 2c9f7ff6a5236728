// A scene component that shows ads: the integrations root hands it the scene's advertisement when
// the scene composes.
#pragma once

namespace vg {

class Advertisement;

class IAdvertisementUser {
public:
    virtual ~IAdvertisementUser() = default;
    // Borrowed: the advertisement lives as long as the scene.
    virtual void Initialize(Advertisement& advertisement) = 0;
};

}  // namespace vg
