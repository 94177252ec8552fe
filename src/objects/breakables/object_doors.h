#pragma once

#include "objects/breakables/breakable.h"

namespace grove {

/// A rickety door that only the cow can smash. Its wreck stays.
class ObjectDoors final : public Breakable {
private:
    void Verify() override;
    void OnCreate() override;
    AllowType Breakers() const override { return AllowType::Cow; }
    Routine Break() override;
};

}  // namespace grove
